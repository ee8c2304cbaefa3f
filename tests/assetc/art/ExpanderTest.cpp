#include "tools/assetc/markup/Expander.h"

#include "tests/support/Paths.h"
#include "tools/assetc/core/Files.h"
#include "tools/assetc/markup/Typeface.h"

#include <gtest/gtest.h>

using namespace assetc;

TEST(Expander, LeavesPlainElements)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"(<a v="{1+2*3} {(1+2)*-3} {8-4-2} {7%4/2} {2>=2} {1 > 2} {cos(90)}"/>)", R"(<a v="7 -9 2 1.5 1 0 0"/>)"},
        {R"(<a each="i in -1..2" if="i != 0" v="{i}@{i#}"/>)", R"(<a v="-1@0"/><a v="1@2"/><a v="2@3"/>)"},
        // A range counts its values from its ends, also where adding 1 no longer changes a number; a range whose
        // count is no number, such as inf..inf, has none.
        {R"(<a each="i in 1e17..1e17" v="{i}"/><b each="i in 0.5..2.7" v="{i}"/><c each="i in inf..inf"/>)",
         R"(<a v="100000000000000000"/><b v="0.5"/><b v="1.5"/><b v="2.5"/>)"},
        {R"(<a each="r in t" v="{r}{r.n*2}{y.n}"/><table id="t"><row id="x" n="1"/><row id="y" n="5"/></table>)",
         R"(<a v="x25"/><a v="y105"/>)"},
        {R"(<set v="1"/><group><set v="{v+1}"/><a v="{v}"/></group><a v="{v}"/>)", R"(<a v="2"/><a v="1"/>)"},
        // Content sees the variables of the place where it was written, also through a second template.
        {R"(<template id="in" v="9"><b v="{v}"><content/></b></template>
            <template id="out" v="?" w="{v*2}"><in v="{w}"><content/></in></template>
            <set v="1"/><apply template="out" v="3" opacity="0.5"><a v="{v}"/></apply>)",
         R"(<g opacity="0.5"><b v="6"><a v="1"/></b></g>)"},
    };
    const Typeface typeface(readFile(test::buildPath("Resources/fonts/default.ttf")).value());
    for (const auto& [source, expected] : cases) {
        Expander expander(typeface);
        Element file = Element::parse(std::string("<svg>") + source + "</svg>", "a.svg");
        expander.takeDefinitions(file);
        std::string xml;
        for (const Element& element : expander.expand(file))
            xml += element.toXml();
        EXPECT_EQ(xml, expected) << source;
    }
}
