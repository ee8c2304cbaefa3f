// Each name and number that a source gives is checked by the build, which names the file, the key (or the line and
// the attribute) and the reason.

#include "tests/support/CompiledAssets.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Its one animation, "a", has number 0, hence the range "from 0 to 0" in the errors of cases that
// ask for animation 1.
constexpr const char* kSkeleton = R"(<svg><skeleton name="k"><bone name="b"/><animation name="a" duration="1"/>
    </skeleton></svg>)";
/// A clip of one action with two steps.
constexpr const char* kClip = R"(<svg><clip name="c" box="10 10"><picture name="d" box="10 10"/>
    <action name="a"><step><show picture="d"/></step><step/></action></clip></svg>)";

/// The sources beside which each case adds or replaces some: a form, a skeleton and a clip that a scene lists, and a
/// level.
void addSurroundings(test::CompiledAssets& assets)
{
    // The cases lean on these details: form f has the single element "a", the scene lists both k
    // and c so that forms can show them, and the only level is number 1. A case that gives one of
    // these paths again, such as scene/s.json, replaces the file instead of adding one.
    assets.source("forms/f.json", R"({"elements": {"a": {}}})")
        .source("art/p/pack.json", "{}")
        .source("art/p/k.svg", kSkeleton)
        .source("art/p/c.svg", kClip)
        .source("scene/s.json", R"({"animations": ["k", "c"]})")
        .source("levels/1.json", R"({"mode": "score", "moves": 10, "colours": ["blue", "orange", "yellow"],
                                     "stars": [100, 200, 300], "items": [". . .", ". . .", ". . ."]})");
}

using Sources = std::vector<std::pair<std::string, std::string>>;

// Needs at least one source, because a failed check prints the last one. The error is matched as a
// part of the message, so it may leave out the end.
struct Case {
    Sources sources;
    std::string error;
};

/// Compiles each case's sources over the surroundings, which compile cleanly alone.
void expectEachFails(const std::vector<Case>& cases)
{
    for (const auto& [sources, error] : cases) {
        // A fresh set for each case keeps the sources of one case from causing or hiding an error
        // in the next.
        test::CompiledAssets assets;
        addSurroundings(assets);
        // Compiling before the case's sources are added shows that the error which follows comes
        // from them and not from the surroundings.
        assets.compile();
        for (const auto& [path, text] : sources)
            assets.source(path, text);
        // One matcher in the list means exactly one error, so each case must contain a single
        // mistake and nothing that fails as a consequence. The printed source is cut to 300
        // characters because some cases generate texts of many thousands.
        EXPECT_THAT(assets.tryCompile(), ElementsAre(HasSubstr(error))) << sources.back().second.substr(0, 300);
    }
}

// Makes a guide of one step on the surroundings' form f. `keys` holds one or more further members
// of that step, without a leading comma. As the form is fixed and exists, a case about a missing
// form has to write out its whole source.
std::string guide(const std::string& keys, const std::string& type = "tapElement")
{
    return R"({"steps": [{"type": ")" + type + R"(", "form": "f", )" + keys + "}]}";
}

// `objects` holds the attributes that follow "at" in the one <objects> element. `group` goes both
// into the map's list of groups and onto the objects, so the two always agree. It also decides
// what a name means: the cases look up "ghost" among skeletons for "adornment" and among particle
// groups for "adornment2".
std::string map(const std::string& objects, const std::string& group = "adornment", const std::string& file = "m.tmx",
                int height = 64)
{
    return R"(<svg><map file="background/)" + file + R"(" width="64" height=")" + std::to_string(height) +
           R"(" groups=")" + group + R"(">
        <objects group=")" +
           group + R"(" at="10,10" )" + objects + "/></map></svg>";
}

// Takes the whole object of the element, braces included. The element is called "a", so the keys
// in the errors begin with "elements.a".
std::string form(const std::string& element)
{
    return R"({"elements": {"a": )" + element + "}}";
}

// `run` is a JSON list whose first entry is the name of the action's function, so the arguments
// count from a.run[1]. A list nested in a sequence adds an index: the first argument of the first
// inner call is a.run[1][1].
std::string action(const std::string& run)
{
    return R"({"a": {"run": )" + run + "}}";
}

/// A particle group with one emitter, and what it needs.
Sources particles(const std::string& keys)
{
    // The emitter already has a picture, emission, count, life and size, so what `keys` adds is
    // the only thing that can be wrong. Its errors begin with "g[0]", the first emitter of group
    // g.
    return {{"particles/pictures.json", R"({"dot": 8})"},
            {"particles/pictures/dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 8"/>)"},
            {"particles/templates.json", "{}"},
            {"particles/x.groups.json",
             R"({"g": [{"picture": "dot", "emit": "once", "count": 3, "life": 1, "size": 5, )" + keys + "}]}"}};
}

/// A sound file of a one-track tune, and its instrument.
Sources sounds(const std::string& sounds)
{
    // The argument is the complete text of the sound file. Tracks in it can play "sine", the one
    // instrument defined here.
    return {{"audio/instruments.json", R"({"sine": {"partials": [[1, 1, 0]], "release": 0.01}})"},
            {"audio/x.sounds.json", sounds}};
}

// Many cases put a valid name before the wrong one, so that the index in the error proves the
// valid one passed: tabs ["a", "nobody"] must fail at tabs[1]. What a name may refer to depends on
// its key. "g" is refused as a radio group member although a form of that name exists, and
// labelLike takes a form first and an element second, so its two cases fail at different indexes.
TEST(NameChecks, ANameThatNothingAnswersFailsWhereItIsGiven)
{
    // The ranges in the errors come from the surroundings: clip c has one action of two steps, so
    // its animations are 0 to 0 and its frames 0 to 1, and the single level gives 1 to 1. The
    // fixed ranges are tried just past their end, with 256 for a dim that stops at 255 and 9 for a
    // cell that stops at 8.
    expectEachFails({
        {{{"forms/g.json", form(R"({"type": "label", "font": "fonts/none.ttf"})")}},
         R"(forms/g.json: elements.a.font: no source makes "fonts/none.ttf")"},
        {{{"forms/g.json", form(R"({"type": "progressBar", "image": "bar.png"})")}},
         R"(forms/g.json: elements.a.image: no source makes "bar.png")"},
        {{{"forms/g.json", form(R"({"show": "c:5"})")}},
         R"(forms/g.json: elements.a.show: "c" has no animation 5; its numbers are 0 to 0)"},
        {{{"forms/g.json", form(R"({"show": "c:a:2", "play": "hold"})")}},
         R"(forms/g.json: elements.a.show: animation 0 of "c" has no frame 2; its frames are 0 to 1)"},
        {{{"forms/g.json", form(R"({"show": "k:a:0"})")}},
         R"(forms/g.json: elements.a.show: "k" is a skeleton, which has no frames to hold)"},
        {{{"forms/g.json", form(R"({"type": "tabGroup", "tabs": ["a", "nobody"]})")}},
         R"(forms/g.json: elements.a.tabs[1]: "nobody" is no element of the form "g")"},
        {{{"forms/g.json", form(R"({"type": "tabGroup", "layers": ["f", "nobody"]})")}},
         R"(forms/g.json: elements.a.layers[1]: "nobody" is no form of forms/)"},
        {{{"forms/g.json", form(R"({"type": "tabBar", "layers": ["nobody"]})")}},
         R"(forms/g.json: elements.a.layers[0]: "nobody" is no form of forms/)"},
        {{{"forms/g.json", form(R"({"type": "tabBar", "labelLike": ["g", "nobody"]})")}},
         R"(forms/g.json: elements.a.labelLike[1]: "nobody" is no element of the form "g")"},
        {{{"forms/g.json", form(R"({"type": "tabBar", "labelLike": ["nobody", "a"]})")}},
         R"(forms/g.json: elements.a.labelLike[0]: "nobody" is no form of forms/)"},
        {{{"forms/g.json", form(R"({"type": "radioGroup", "members": ["g"]})")}},
         R"(forms/g.json: elements.a.members[0]: "g" is no element of the form "g")"},
        {{{"forms/g.json", form(R"({"type": "richText", "text": "A <img src='none.png' width='9' height='9'/>"})")}},
         R"(forms/g.json: elements.a.text: no source makes "none.png")"},
        {{{"forms/g.json", form(R"({"type": "particles", "effect": "nosuch"})")}},
         R"(forms/g.json: elements.a.effect: no source makes "nosuch")"},
        {{{"actions/a.json", action(R"(["playSound", "sounds/none.mp3"])")}},
         R"(actions/a.json: a.run[1]: no source makes "sounds/none.mp3")"},
        {{{"actions/a.json", action(R"(["openPopUp", "nobody"])")}},
         R"(actions/a.json: a.run[1]: "nobody" is no form of forms/)"},
        {{{"actions/a.json", action(R"(["sequence", ["playAnimation", "nosuch", 0]])")}},
         R"(actions/a.json: a.run[1][1]: no source makes "ANIMATION/nosuch.actor" or "ANIMATION/nosuch.sp")"},
        {{{"actions/a.json", action(R"(["playAnimation", "k", 1])")}}, "actions/a.json: a.run[2]: must be from 0 to 0"},
        {{{"actions/a.json", action(R"(["runOnElement", 1, "f", "ghost", "a"])")}},
         R"(actions/a.json: a.run[3]: "ghost" is no element of the form "f")"},
        {{{"actions/a.json", action(R"(["playParticles", "nosuch"])")}},
         R"(actions/a.json: a.run[1]: "nosuch" is no particle group of particles/)"},
        {{{"scene/s.json", R"({"animations": ["k", "c", "ghost"]})"}},
         R"(scene/s.json: animations[2]: no source makes "ANIMATION/ghost.actor" or "ANIMATION/ghost.sp")"},
        {{{"scene/s.json", R"({"animations": ["k"], "sounds": ["none.mp3"]})"}},
         R"(scene/s.json: sounds[0]: no source makes "sounds/none.mp3")"},
        {{{"scene/t.json", R"({"scenes": ["nowhere"]})"}},
         R"(scene/t.json: scenes[0]: no source makes "Scene/nowhere.sc")"},
        {{{"scene/t.json", R"({"additiveImages": ["c.png", "ghost.png"]})"}},
         R"(scene/t.json: additiveImages[1]: no source makes "vfs/ghost.bin")"},
        {{{"art/p/m.svg", map(R"(name="ghost" animation="a")")}},
         R"(art/p/m.svg: line 2: <objects>: name: "ghost" is no skeleton of a pack in art/)"},
        {{{"art/p/m.svg", map(R"(name="k" animation="jump")")}},
         R"(art/p/m.svg: line 2: <objects>: "jump" is not an animation of "k")"},
        {{{"art/p/m.svg", map(R"(name="ghost")", "adornment2")}},
         R"(art/p/m.svg: line 2: <objects>: "ghost" is no particle group of particles/)"},
        {{{"gamedata/d.json", R"({"effects": [{"name": "e", "animation": ["k", 1]}]})"}},
         "gamedata/d.json: effects[0].animation[1]: must be from 0 to 0"},
        {{{"gamedata/d.json", R"({"teach": [{"level": 2, "animation": "k", "text": "?"}]})"}},
         "gamedata/d.json: teach[0].level: is no level of levels/, whose numbers are 1 to 1"},
        {{{"gamedata/d.json", R"({"mapGifts": [{"openLevel": 999, "standLevel": 1}]})"}},
         "gamedata/d.json: mapGifts[0].openLevel: is no level of levels/, whose numbers are 1 to 1"},
        {{{"gamedata/d.json", R"({"mapGifts": [{"openLevel": 1, "standLevel": -4}]})"}},
         "gamedata/d.json: mapGifts[0].standLevel: is no level of levels/, whose numbers are 1 to 1"},
        {{{"gamedata/d.json", R"({"props": [{"id": 1, "particles": "nosuch"}]})"}},
         R"(gamedata/d.json: props[0].particles: "nosuch" is no particle group of particles/)"},
        {{{"guides/g.json", R"({"steps": [{"type": "tapElement", "form": "nobody", "element": "a"}]})"}},
         R"(guides/g.json: steps[0].form: "nobody" is no form of forms/)"},
        {{{"guides/g.json", guide(R"("element": "ghost")")}},
         R"(guides/g.json: steps[0].element: "ghost" is no element of the form "f")"},
        {{{"guides/g.json", guide(R"("element": "a", "dim": 170, "hole": {"image": "hole.png"})")}},
         R"(guides/g.json: steps[0].hole.image: no source makes "hole.png")"},
        {{{"guides/g.json", guide(R"("element": "a", "dim": 256)")}},
         "guides/g.json: steps[0].dim: must be from 0 to 255"},
        {{{"guides/g.json", guide(R"("cells": [[0, 0], [9, 0]])", "tapCells")}},
         "guides/g.json: steps[0].cells[1][0]: must be from 0 to 8"},
        {{{"guides/g.json", guide(R"("cells": [[0, 0]], "path": [[0, 8], [0, 9]])", "swap")}},
         "guides/g.json: steps[0].path[1][1]: must be from 0 to 8"},
    });
}

// The error is reported at the later use and points back to the earlier one. Uniqueness holds
// across files as well as within one, as the effect "e" in d.json and e.json shows. The repeated
// entries differ in their other fields, such as price or name, so the id, level or name alone
// decides.
TEST(NameChecks, ASecondUseOfWhatMustBeUniqueNamesBothPlaces)
{
    // Both guides share these valid steps, which leaves their numbers as the only conflict. The
    // number is read from the digits that start the file name and compared as a number, so "0-a"
    // and "00-b" are both guide 0.
    const std::string guideSteps = R"({"steps": [{"type": "wait"}]})";
    expectEachFails({
        {{{"guides/0-a.json", guideSteps}, {"guides/00-b.json", guideSteps}},
         R"(guides/00-b.json: "0" is also the number of a guide at guides/0-a.json)"},
        {{{"gamedata/d.json", R"({"teach": [{"level": 1, "text": "?"}, {"level": 1, "text": "!"}]})"}},
         R"(gamedata/d.json: teach[1].level: "1" is also the level of a guide at gamedata/d.json: teach[0].level)"},
        {{{"gamedata/d.json", R"({"effects": [{"name": "e"}]})"},
          {"gamedata/e.json", R"({"effects": [{"name": "e"}]})"}},
         R"(gamedata/e.json: effects[0].name: "e" is also the name of an effect at gamedata/d.json: effects[0].name)"},
        {{{"gamedata/d.json", R"({"shop": [{"id": 3, "price": "1"}, {"id": 3, "price": "2"}]})"}},
         R"(gamedata/d.json: shop[1].id: "3" is also the id of a shop item at gamedata/d.json: shop[0].id)"},
        {{{"gamedata/d.json", R"({"props": [{"id": 7, "name": "A"}, {"id": 7, "name": "B"}]})"}},
         R"(gamedata/d.json: props[1].id: "7" is also the id of a prop at gamedata/d.json: props[0].id)"},
    });
}

TEST(NameChecks, ANumberThatTheDocsRuleOutFails)
{
    // Writes a goods table of one row and then `days` sign-in rows, each listing `goods`. The
    // default "0" refers to that one row, so only the number of days can be wrong. With "0, 1" and
    // the right 7 days, the second reference is past the end of the table.
    const auto signDays = [](int days, const std::string& goods = "0") {
        std::string rows;
        // The separator goes before every row but the first, so two days give {"goods": [0]},
        // {"goods": [0]}.
        for (int day = 0; day < days; ++day)
            rows += std::string(day ? ", " : "") + R"({"goods": [)" + goods + "]}";
        return R"({"goods": [{"item": 1, "count": 1}], "signDays": [)" + rows + "]}";
    };
    const std::string bone = R"(<svg><picture name="e" box="9 9"/><skeleton name="s"><bone name="b" picture="e" )";
    // Particles and bones measure alpha differently: a particle's runs from 0 to 255 and a bone's
    // from 0 to 1, so a bone's 5 is refused. A curve is checked at each point, and its error
    // carries the point's key, as in "alpha.0". The map's height of 1408 falls short of the 1440
    // that its error names.
    expectEachFails({
        {{{"gamedata/d.json", signDays(6)}},
         "gamedata/d.json: signDays[5]: signDays has 6 rows; it has one for each of 7 days, or none"},
        {{{"gamedata/d.json", signDays(8)}},
         "gamedata/d.json: signDays[7]: signDays has 8 rows; it has one for each of 7 days, or none"},
        {{{"gamedata/d.json", signDays(7, "0, 1")}},
         "gamedata/d.json: signDays[0].goods[1]: is no row of the goods table, which has 1"},
        {{{"gamedata/d.json", R"({"props": [{"id": 1, "modes": ["Classic", "Klassic"]}]})"}},
         R"(gamedata/d.json: props[0].modes[1]: "Klassic" is not the name of a game mode)"},
        {{{"art/p/m.svg", map(R"(name="k" animation="a")", "adornment", "background2.tmx", 1408)}},
         "art/p/m.svg: line 1: <map>: height: a page of the cycle must be taller than the tallest view, 1440"},
        {particles(R"("alpha": 300)"), "particles/x.groups.json: g[0].alpha: must be from 0 to 255"},
        {particles(R"("alpha": {"0": -50, "100": 0})"), "particles/x.groups.json: g[0].alpha.0: must be from 0 to 255"},
        {{{"art/p/s.svg", bone + R"(alpha="5"/></skeleton></svg>)"}},
         "art/p/s.svg: line 1: <bone>: alpha: must be from 0 to 1, not 5"},
        {{{"art/p/s.svg",
           bone +
               R"(/><animation name="a" duration="1"><keys of="b" alpha="0:0 1:-3"/></animation></skeleton></svg>)"}},
         "art/p/s.svg: line 1: <keys>: alpha: must be from 0 to 1, not -3"},
        {{{"forms/g.json", form(R"({"type": "label", "fontSize": -56})")}},
         "forms/g.json: elements.a.fontSize: must be 1 or more"},
    });
}

// The pixel cases work out exactly. At pixelsPerUnit 2 a box of 2048 by 2048 takes 4096 * 4096 =
// 16777216 pixels, and four of those are 67108864, the limit itself. The fifth picture is
// therefore the first to fail. In pack g four pictures fill the limit and pass, and the <ground>
// after them goes over it.
TEST(NameChecks, WhatASourceMakesTheBuildHoldIsBounded)
{
    const std::string sheet = R"({"sheets": {"q.plist": "q/"}})";
    const auto art = [&](const std::string& markup) {
        return Sources{{"art/q/pack.json", sheet}, {"art/q/q.svg", "<svg>\n" + markup + "</svg>"}};
    };
    std::string manyWords;
    // The bound is inclusive, so this makes 10001 words, one more than a loop may repeat. Each
    // word is one value of the loop, and its leading space also separates the first one from "in".
    for (int word = 0; word <= 10000; ++word)
        manyWords += " w";
    // Doubles the variable x, 1024 characters long, so many times around `inner`.
    const auto doubled = [](int times, std::string inner) {
        // Each pass wraps the text so far in another group, so the outermost set runs first and
        // `inner` sees x after all the doublings. Ten of them give 1024 * 2^10 = 1048576
        // characters, exactly the limit for one value, and the eleventh gives the 2097152 of the
        // error.
        for (int twice = 0; twice < times; ++twice)
            inner = R"(<group><set x="{x}{x}"/>)" + inner + "</group>";
        return R"(<picture name="q/z" box="9 9"/><set x=")" + std::string(1024, 'x') + R"("/>)" + inner;
    };
    // Several cases keep each part within its own limit and exceed a total. Two loops of 800 are
    // allowed singly but make 640000 elements together. Seventy copies of a 1048576-character x
    // come to 73400320, above 67108864. In the tune, $a is 256 notes and $b 256 * 256 = 65536, so
    // "$b*2" makes 131072, more than 120000, and is named in the error although the track plays
    // $c. Four transpositions of a 500-second note last 2000 seconds.
    expectEachFails({
        {art(R"(<picture name="q/z" box="9 9"><rect each="i in 1..50000000"/></picture>)"),
         "art/q/q.svg: line 2: <rect>: each: repeats 50000000 times; at most 10000"},
        {art(R"(<picture name="q/z" box="9 9"><rect each="i in)" + manyWords + R"("/></picture>)"),
         "art/q/q.svg: line 2: <rect>: each: repeats 10001 times; at most 10000"},
        {art(R"(<picture name="q/z" box="9 9"><g each="i in 1..800"><rect each="j in 1..800"/></g></picture>)"),
         "art/q/q.svg: line 2: <rect>: makes more than 500000 elements with the loops and templates around it"},
        {art(doubled(11, "")),
         "art/q/q.svg: line 2: <set>: x: is 2097152 characters long once worked out; at most 1048576"},
        {art(doubled(10, R"(<picture name="q/y" box="9 9"><rect each="i in 1..70" d="{x}"/></picture>)")),
         "art/q/q.svg: line 2: <rect>: d: takes the attributes of the pack beyond 67108864 characters once worked out"},
        {art(R"(<picture name="q/z" box="9 9"><lettering text=")" + std::string(1001, 'o') +
             R"(" size="9"><path d="{letters}"/></lettering></picture>)"),
         "art/q/q.svg: line 2: <lettering>: text: has 1001 letters; at most 1000"},
        {art(R"(<picture each="i in 1..5" name="q/{i}" box="2048 2048"/>)"),
         "art/q/q.svg: line 2: <picture>: box: its pack's pictures would take more than 67108864 pixels"},
        {art(R"(<picture each="i in 1..5" file="q{i}.png" box="2048 2048" pixelsPerUnit="2"/>)"),
         "art/q/q.svg: line 2: <picture>: box: its pack's pictures would take more than 67108864 pixels"},
        {{{"art/g/pack.json", "{}"},
          {"art/g/g.svg", R"(<svg><picture each="i in 1..4" file="g{i}.png" box="2048 2048" pixelsPerUnit="2"/>
<map file="background/g.tmx" width="64" height="64"><ground/></map></svg>)"}},
         "art/g/g.svg: line 2: <ground>: its pack's pictures would take more than 67108864 pixels"},
        {{{"art/p/m.svg", map(R"(name="k" animation="a")", "adornment", "m.tmx", 4096)}},
         "art/p/m.svg: line 1: <map>: height: must be above 0 and at most 4094"},
        {sounds(R"({"sounds/x.mp3": {"step": 0.001, "phrases": {"a": "c4*256", "b": "$a*256", "c": "$b*2"},
                                      "tracks": [{"play": "sine", "notes": "$c"}]}})"),
         R"(audio/x.sounds.json: sounds/x.mp3.tracks[0].notes: "$b*2": makes more than 120000 notes)"},
        {sounds(R"({"sounds/x%d.mp3": {"step": 1, "transpose": {"1": 0, "2": 1, "3": 2, "4": 3},
                                        "tracks": [{"play": "sine", "notes": "c4:500"}]}})"),
         "audio/x.sounds.json: sounds/x%d.mp3: the sounds of the file up to this one last 2000 s, beyond the limit"},
    });
}

} // namespace
