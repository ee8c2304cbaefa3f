// Each name that a source gives is checked by the build, which names the file, the key and the reason.

#include "tests/support/CompiledAssets.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr const char* kSkeleton = R"(<svg><skeleton name="k"><bone name="b"/><animation name="a" duration="1"/>
    </skeleton></svg>)";

/// The sources beside which each case adds or replaces one: a form, a skeleton that a scene lists, and a level.
void addSurroundings(test::CompiledAssets& assets)
{
    assets.source("forms/f.json", R"({"elements": {"a": {}}})")
        .source("art/p/pack.json", "{}")
        .source("art/p/k.svg", kSkeleton)
        .source("scene/s.json", R"({"animations": ["k"]})")
        .source("levels/1.json", R"({"mode": "score", "moves": 10, "colours": ["blue", "orange", "yellow"],
                                     "stars": [100, 200, 300], "items": [". . .", ". . .", ". . ."]})");
}

std::string guide(const std::string& keys)
{
    return R"({"steps": [{"type": "tapElement", "form": "f", "element": "a", )" + keys + "}]}";
}

std::string map(const std::string& adornment)
{
    return R"(<svg><map file="background/m.tmx" width="64" height="64" groups="adornment">
        <objects group="adornment" at="10,10" )" +
           adornment + "/></map></svg>";
}

TEST(NameChecks, ANameThatNothingMakesFailsWhereItIsGiven)
{
    const struct {
        std::string path, source, error;
    } cases[] = {
        {"forms/g.json", R"({"elements": {"a": {"type": "label", "font": "fonts/none.ttf"}}})",
         R"(forms/g.json: elements.a.font: no source makes "fonts/none.ttf")"},
        {"forms/g.json", R"({"elements": {"a": {"type": "progressBar", "image": "bar.png"}}})",
         R"(forms/g.json: elements.a.image: no source makes "bar.png")"},
        {"actions/a.json", R"({"a": {"run": ["playSound", "sounds/none.mp3"]}})",
         R"(actions/a.json: a.run[1]: no source makes "sounds/none.mp3")"},
        {"actions/a.json", R"({"a": {"run": ["openPopUp", "nobody"]}})",
         R"(actions/a.json: a.run[1]: "nobody" is no form of forms/)"},
        {"scene/s.json", R"({"animations": ["k", "ghost"]})",
         R"(scene/s.json: animations[1]: no source makes "ANIMATION/ghost.actor" or "ANIMATION/ghost.sp")"},
        {"scene/s.json", R"({"animations": ["k"], "sounds": ["none.mp3"]})",
         R"(scene/s.json: sounds[0]: no source makes "sounds/none.mp3")"},
        {"art/p/m.svg", map(R"(name="ghost" animation="a")"),
         R"(art/p/m.svg: line 2: <objects>: name: "ghost" is no skeleton of a pack in art/)"},
        {"art/p/m.svg", map(R"(name="k" animation="jump")"),
         R"(art/p/m.svg: line 2: <objects>: "jump" is not an animation of "k")"},
        {"gamedata/d.json", R"({"effects": [{"name": "e", "animation": ["k", 1]}]})",
         "gamedata/d.json: effects[0].animation[1]: must be from 0 to 0"},
        {"gamedata/d.json", R"({"teach": [{"level": 2, "animation": "k", "text": "?"}]})",
         "gamedata/d.json: teach[0].level: is no level of levels/, whose numbers are 1 to 1"},
        {"guides/g.json", R"({"steps": [{"type": "tapElement", "form": "nobody", "element": "a"}]})",
         R"(guides/g.json: steps[0].form: "nobody" is no form of forms/)"},
        {"guides/g.json", guide(R"("dim": 170, "hole": {"image": "hole.png"})"),
         R"(guides/g.json: steps[0].hole.image: no source makes "hole.png")"},
        {"guides/g.json", guide(R"("dim": 256)"), "guides/g.json: steps[0].dim: must be from 0 to 255"},
    };
    for (const auto& [path, source, error] : cases) {
        test::CompiledAssets assets;
        addSurroundings(assets);
        assets.compile();
        EXPECT_THAT(assets.source(path, source).tryCompile(), ElementsAre(HasSubstr(error))) << source;
    }
}

} // namespace
