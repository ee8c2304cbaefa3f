/*
 * Compiles a small set of assets and compares the two binary files that forms become with expected
 * bytes, then tries the defaults of every control type and the wording of the errors. The
 * fixture's constructor lays down the actions, scene, art and styles that the elements refer to. A
 * test then passes its elements to define(), which has to happen before it compiles.
 */
#include "tests/support/BinaryFixtures.h"
#include "tests/support/CompiledAssets.h"
#include "tools/assetc/forms/ControlSchemas.h"

using test::bytes;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class FormCompilerTest : public testing::Test {
public:
    // The skeleton's animations are numbered in order, idle 0 and lit 1. The clip belongs to no
    // pack, so it can be shown by number ("clip:0:4") but not by name. The style "loop" refers to
    // itself, which is an error only for an element that uses it, since the other tests compile
    // with it in place.
    FormCompilerTest()
    {
        assets.source("actions/a.json", R"({"pop": {"id": 7, "run": "show"}})")
            .source("scene/a.json", R"({"animations": ["ui", "clip"]})")
            .source("files/ANIMATION/clip.actor", "a clip of no pack")
            .source("art/ui/pack.json", "{}")
            .source("art/ui/ui.svg", R"(<svg><skeleton name="ui"><bone name="root"/>
                <animation name="idle" duration="1"/><animation name="lit" duration="1"/></skeleton></svg>)")
            .source("forms/styles/a.json", R"({
                "small": {"size": [10, 20], "hidden": true, "out": 3},
                "pinned": {"style": "small", "elements": {"p": {"type": "relativeBox", "pin": "top", "at": [1, 2]}}},
                "loop": {"style": "loop"}})");
    }

    // Takes the members of "elements" without their braces. Each call replaces forms/f.json, so
    // one fixture can go through many cases.
    void define(const std::string& elements) { assets.source("forms/f.json", R"({"elements": {)" + elements + "}}"); }

    test::CompiledAssets assets;
};

} // namespace

TEST_F(FormCompilerTest, WritesBothFilesByteForByte)
{
    // The element inherits through two styles, "pinned" and then "small": size and "out" come from
    // "small", and null takes back its "hidden". The child p keeps the type and position that
    // "pinned" gives it and changes only its pin.
    define(R"("a": {"style": "pinned", "show": "ui:lit", "third": "clip:0:4", "at": [100, 200], "align": "bottom",
                    "scale": [0.5, 2], "hidden": null, "enter": "pop", "color": "#11223344", "touch": "modal",
                    "elements": {"p": {"pin": "left"}}})");
    assets.compile();

    // "at" is the centre and the file holds the corner: 100 - 10/2 is 95 (005f) and 200 - 20/2 is
    // 190 (00be). The child adds its own offset to its parent's centre, giving 101 and 202 (0065
    // 00ca). Scales are percentages, so 0.5 and 2 become 0032 and 00c8. "ui:lit" is written as
    // 0000 0001 ffff, where ffff stands for no frame.
    EXPECT_EQ(assets.read("UI/uiform.bin"), bytes("0002 0002 'ui' 0004 'clip'  0000  0001 0003 0001 'f'"
                                                  "0001 'f' 0000"
                                                  "0000 0000 ffff ffff ffff ffff 0000 0000 0000 0000 0000 02d0 0500"
                                                  "0000 0000 0064 0064 0000 0000 ffff ffff ffff"
                                                  "0001 'a' 0000"
                                                  "0003 0001 0000 0001 ffff 0022 0000 0000 0000 005f 00be 000a 0014"
                                                  "0000 0000 0032 00c8 0000 0000 ffff ffff ffff 0001 0000 0004"
                                                  "0001 'p' 0001 'a'"
                                                  "0000 0001 ffff ffff ffff ffff 0000 0000 0000 0065 00ca 0000 0000"
                                                  "0000 0000 0064 0064 0000 0000 ffff ffff ffff"));
    const std::string controls = assets.read("UI/uicontrol.bin");
    // Only the head and the tail are compared, so the types after "box" can change without
    // touching this test, as long as their count stays 24 (0018).
    EXPECT_TRUE(controls.starts_with(bytes("0018 0003 'box' 0009 0006 0003 0003 0004 0006 0003 0006 0003 0003")));
    // The colour moves its alpha to the front, #11223344 becoming 44112233, and "pop" is written
    // as its id, 7.
    EXPECT_TRUE(controls.ends_with(bytes("0001 0001 'f' 0002"
                                         "0001 'a' 0000 0009 0000 0007 0003 44112233 0002 ffff 0000 0000 0000"
                                         "0001 'p' 0015 0003 ffff ffff 0007")));
}

TEST_F(FormCompilerTest, EveryTypeCompilesFromItsDefaults)
{
    std::string elements;
    // Going through the schemas themselves means a new type is covered as soon as it is listed.
    // The name serves as both element and type, and the comma left after the last one is accepted
    // by the parser.
    for (const assetc::ControlSchema& schema : assetc::controlSchemas())
        elements.append("\"").append(schema.name).append(R"(": {"type": ")").append(schema.name).append("\"},");
    define(elements);
    assets.compile();
}

TEST_F(FormCompilerTest, NamesMistakes)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"("a": {"text": "hi"})", "forms/f.json: elements.a.text: is not a field of the type box"},
        {R"("a": {"type": "clip", "anchor": "top"})", "elements.a.anchor: is not a field"},
        {R"("a": {"style": "big"})", "there is no style \"big\""},
        {R"("a": {"style": "loop"})", "forms/styles/a.json: loop: is its own style"},
        {R"("a": {"elements": {"a": {}}})", "elements.a.elements.a: needs a name"},
        {R"("a": {"elements": {"b": {"align": "top"}}})", "only top-level"},
        {R"("a": {"enter": "plop"})", "\"plop\" is not an action"},
        {R"("a": {"show": "ui:dark"})", "\"dark\" is not an animation"},
        {R"("a": {"show": "clip:dark"})", "go by number"},
        {R"("a": {"show": "other:0"})", "\"other\" is not among"},
        {R"("a": {"color": "red"})", "must be #rrggbb"},
        {"", "needs an element"},
    };
    for (const auto& [elements, complaint] : cases) {
        define(elements);
        // Exactly one error is allowed, so a mistake may not set off further complaints.
        EXPECT_THAT(assets.tryCompile(), ElementsAre(HasSubstr(complaint)));
    }
}
