/*
 * Plays each of the 64 action types on a real scene and compares what it did with a short text.
 * The fixture compiles all of kRows into one table, along with the forms, clip and sound that the
 * rows name, and loads it into the game's singletons. For each row the test then sets up a new
 * scene with a new Target, runs the action, and calls the row's probe after a quarter of a second
 * and again after two seconds. A last test feeds the library bare nodes that have a type and
 * nothing else.
 */
#include "engine/core/Log.h"
#include "engine/render/ProgramState.h"
#include "tests/support/BinaryFixtures.h"
#include "tests/support/CompiledAssets.h"
#include "tests/support/RecordingAudioDevice.h"
#include "tests/support/stage/Stage.h"
#include "tools/assetc/animation/ClipFile.h"
#include "vornCore/component/action/ActionCreatorRegistry.h"
#include "vornCore/component/action/GameActionLibrary.h"
#include "vornCore/component/animation/AniPlayer.h"
#include "vornCore/component/base/Tools.h"
#include "vornCore/component/particle/ExtendParticleDataManager.h"
#include "vornCore/component/sound/SoundManager.h"
#include "vornCore/component/ui/UIManager.h"

#include <cmath>
#include <set>

namespace {

cc::UIManager& ui()
{
    return cc::UIManager::getInstance();
}

/// Rounded to one decimal place.
template <class... Numbers>
std::string text(Numbers... numbers)
{
    std::string all;
    // Adding 0 turns a negative zero into a plain one, so -0.04 becomes "0" and not "-0". Flags
    // pass through float as well and read "1" or "0".
    for (const float number : {float(numbers)...})
        all += (all.empty() ? "" : " ") + cc::Tools::toString(std::round(number * 10) / 10 + 0.0f);
    return all;
}

/// An element that calls itself part of the form "a". It starts at (100, 100), with every other property off its
/// default too, so that "to" and "by" differ.
struct Target : cc::CreateT<Target, cc::UIBase> {
    Target()
    {
        setUIElementName("a", "target");
        setPosition(100, 100);
        setScale(2);
        setRotation(10);
        setSkew({4, 4});
        setOpacity(100);
        setColor({100, 100, 100});
    }
    // Gives the uniform actions a state of the target's own to write to, which level() and tint()
    // then read.
    engine::ProgramState* getBaseGLProgramState() const override { return state; }

    engine::RefPtr<engine::ProgramState> state = engine::ProgramState::create(engine::Program::getDefault());
    const test::RecordingAudioDevice& audio = test::RecordingAudioDevice::install();
    // Written by the callback that setUpScene() installs, and still 0 if callHost never reaches
    // it.
    int hostNumber = 0;
};

// What a row looks at.
// clang-format off
std::string position(Target& t) { return text(t.getPositionX(), t.getPositionY()); }
// The way covered since the start at 100. The easing rows move 100 units in a second, so after a
// quarter this is the eased progress in percent: sineIn gives 1 - cos(22.5 degrees) = 0.076, hence
// "7.6".
std::string x(Target& t)        { return text(t.getPositionX() - 100); }
// From a scale of 2, scaleTo 4 ends at 4 while scaleBy 4 multiplies and ends at 8; a quarter of
// the way they stand at 2.5 and 3.5.
std::string scale(Target& t)    { return text(t.getScaleX(), t.getScaleY()); }
// The target starts at 10 about z, so rotateTo 50 and rotateBy 40 both pass 20 and end at 50.
std::string rotation(Target& t) { return text(t.getRotation3D().x, t.getRotation3D().y, t.getRotation3D().z); }
std::string skew(Target& t)     { return text(t.getSkew().x, t.getSkew().y); }
// The fadeTo row asks for 300, of which a byte keeps 300 - 256 = 44. A quarter of the way there
// from 100 is 86.
std::string opacity(Target& t)  { return text(t.getOpacity()); }
// The blue of the tint rows is too large for a byte on purpose: 396 wraps to 140, and a change of
// 65576 counts as 40, which also leads from 100 to 140.
std::string color(Target& t)    { return text(t.getColor().r, t.getColor().g, t.getColor().b); }
std::string visible(Target& t)  { return text(t.isVisible()); }
std::string attached(Target& t) { return text(t.getParent() != nullptr); }
// The setTouch row sends 0 and then 2 and still expects "0", so 2 must leave the setting as it is.
std::string touch(Target& t)    { return text(t.getEnableUserTouch()); }
std::string zOrder(Target& t)   { return text(t.getLocalZOrder()); }
std::string host(Target& t)     { return text(t.hostNumber); }
// The uniformFloat row runs from 2 to 6 in one second, so a quarter of the way it reads 2 + 4 / 4
// = 3.
std::string level(Target& t)    { return text(cc::orEmpty(t.state->getUniform<float>("level"))); }
// The x part of the node's transformed x axis, about 2 at the start. Half a turn of the orbit in
// one second makes it 2 * cos(45 degrees) = 1.4 after a quarter and -2 at the end.
std::string width(Target& t)    { return text(t.getNodeToParentTransform()[0].x); }
// clang-format on

std::string tint(Target& t)
{
    // Tells a uniform that was never set from one set to zeros, which is what the row with three
    // numbers in place of four expects.
    const auto* value = t.state->getUniform<engine::Vec4>("tint");
    return value ? text(value->x, value->y, value->z, value->w) : "unset";
}

std::string sounds(Target& t)
{
    std::string all;
    // A stopped sound stays in the list, so music that has ended reads "pop stopped" and differs
    // from silence, which is empty.
    for (const auto& [id, sound] : t.audio.sounds)
        all += sound.path + (sound.stopped ? " stopped" : sound.loop ? " looping" : "");
    return all;
}

std::string child(Target& t)
{
    engine::Node* node = t.getChildren().empty() ? nullptr : t.getChildren().front().get();
    // An empty text means that the action added no child, or that the child has gone again, as the
    // player has by the second look.
    return !node ? "" : (dynamic_cast<cc::AniPlayer*>(node) ? "player " : "particles ") + text(node->getPositionX());
}

/// The main forms and the pop-ups, bottom first; a capital for one whose element "e" is hidden, as its out action does.
std::string forms(Target&)
{
    std::string all;
    const auto note = [&all](cc::UIBase* form) {
        const char name = form->getFormName().front();
        // With "m" below the pop-ups "a", "a" and "b", closing the upper "a" turns "m|aab" into
        // "m|aAb"; removing it gives "m|ab".
        all += form->findElement("e")->isVisible() ? name : char(std::toupper(name));
    };
    for (const auto& form : ui().getMainFormLayer()->getChildren())
        note(static_cast<cc::UIBase*>(form.get()));
    all += '|';
    std::ranges::for_each(ui().getPopUpForms(), note);
    return all;
}

struct Row {
    // Several rows may share a type, so the game action id is the row's index and not this number.
    int type;
    const char* source;
    std::string (*probe)(Target&);
    // What the probe returns after 15 frames. In the bezierBy row x has then moved by 3 * 0.75 *
    // 0.75 * 0.25 * 64 + 0.25 * 0.25 * 0.25 * 64 = 27 + 1, which gives 128. In the jump rows a
    // quarter of the time is the middle of the first of two jumps, so y is at its peak, 100 + 30.
    const char* afterQuarterSecond;
    /// When it differs from that.
    const char* afterTwoSeconds = nullptr;
    // Runs the row on a new node that belongs to no form. The target counts as part of "a", so
    // closeOwnPopUp closes the upper "a"; for a plain node it closes the topmost pop-up, "b".
    bool onPlainNode = false;
};

// clang-format off
const Row kRows[] = {
    {0, R"(["sequence", ["moveBy", 1, [40, 0]], ["moveBy", 1, [0, 80]]])", position, "110 100", "140 180"},
    {1, R"(["spawn", ["moveBy", 1, [40, 0]], ["moveBy", 1, [0, 80]]])", position, "110 120", "140 180"},
    {2, R"(["repeatForever", ["moveBy", 0.25, [10, 0]]])", x, "10", "80"},
    {3, R"(["repeat", 3, ["moveBy", 0.25, [10, 0]]])", x, "10", "30"},
    {4, R"(["moveTo", 1, [20, 60.5]])", position, "80 90.1", "20 60.5"},
    {5, R"(["moveBy", 1, [20, 60]])", position, "105 115", "120 160"},
    {6, R"(["scaleTo", 1, 4, 6])", scale, "2.5 3", "4 6"},
    {7, R"(["scaleBy", 1, 4, 6])", scale, "3.5 4.5", "8 12"},
    {8, R"(["rotateTo", 1, [4, 8, 50]])", rotation, "1 2 20", "4 8 50"},
    {9, R"(["rotateBy", 1, 40])", rotation, "0 0 20", "0 0 50"},
    {10, R"(["skewTo", 1, 8, 12])", skew, "5 6", "8 12"},
    {11, R"(["skewBy", 1, 8, 12])", skew, "6 7", "12 16"},
    {12, R"(["jumpTo", 1, [20, 100], 30, 2])", position, "80 130", "20 100"},
    {13, R"(["jumpBy", 1, [20, 0], 30, 2])", position, "105 130", "120 100"},
    {14, R"(["bezierTo", 1, [164, 100], [100, 164], [164, 164]])", position, "128 110", "164 164"},
    {15, R"(["bezierBy", 1, [64, 0], [0, 64], [64, 64]])", position, "128 110", "164 164"},
    {16, R"(["fadeIn", 1])", opacity, "139", "255"},
    {17, R"(["fadeOut", 1])", opacity, "75", "0"},
    {18, R"(["fadeTo", 1, 300])", opacity, "86", "44"},
    {19, R"(["tintTo", 1, 20, 60, 396])", color, "80 90 110", "20 60 140"},
    {20, R"(["tintBy", 1, -40, 0, 65576])", color, "90 100 110", "60 100 140"},
    {21, R"(["blink", 1, 1])", visible, "0", "1"},
    {22, R"(["sequence", ["delay", 1], "hide"])", visible, "1", "0"},
    {23, R"(["orbitCamera", 1, 1, 0, 0, 180, 0, 0])", width, "1.4", "-2"},
    {24, R"(["cardinalSplineTo", 0.25, 0.5, [[0, 0], [10, 30], [20, 5]]])", position, "20 5"},
    {25, R"(["cardinalSplineBy", 0.25, 0.5, [[0, 0], [10, 30], [20, 5]]])", position, "120 105"},
    {26, R"(["catmullRomTo", 0.25, [[0,0], [1,0], [2,0], [3,0], [4,0], [5,0], [6,0], [7,0], [8,0], [9,4]]])", position, "9 4"},
    {27, R"(["catmullRomBy", 0.25, [[0, 0], [20, 5]]])", position, "120 105"},
    {28, R"(["bounceIn", ["moveBy", 1, [100, 0]]])", x, "2.7", "100"},
    {29, R"(["bounceOut", ["moveBy", 1, [100, 0]]])", x, "47.3", "100"},
    {30, R"(["bounceInOut", ["moveBy", 1, [100, 0]]])", x, "11.7", "100"},
    {31, R"(["backIn", ["moveBy", 1, [100, 0]]])", x, "-6.4", "100"},
    {32, R"(["backOut", ["moveBy", 1, [100, 0]]])", x, "81.7", "100"},
    {33, R"(["backInOut", ["moveBy", 1, [100, 0]]])", x, "-10", "100"},
    {34, R"(["elasticIn", ["moveBy", 1, [100, 0]]])", x, "-0.6", "100"},
    {35, R"(["elasticOut", ["moveBy", 1, [100, 0]]])", x, "91.2", "100"},
    {36, R"(["elasticInOut", ["moveBy", 1, [100, 0]]])", x, "-0.8", "100"},
    {37, R"(["exponentialIn", ["moveBy", 1, [100, 0]]])", x, "0.6", "100"},
    {38, R"(["exponentialOut", ["moveBy", 1, [100, 0]]])", x, "82.3", "100"},
    {39, R"(["exponentialInOut", ["moveBy", 1, [100, 0]]])", x, "1.6", "100"},
    {40, R"(["sineIn", ["moveBy", 1, [100, 0]]])", x, "7.6", "100"},
    {41, R"(["sineOut", ["moveBy", 1, [100, 0]]])", x, "38.3", "100"},
    {42, R"(["sineInOut", ["moveBy", 1, [100, 0]]])", x, "14.6", "100"},
    {43, R"(["callHost", 7])", host, "7"},
    {44, R"(["runAction", "vanish"])", visible, "0"},
    {45, R"(["removeForm", "m"])", forms, "|aab"},
    {45, R"(["removeForm", "n"])", forms, "m|aab"},
    {46, R"(["showForm", "n"])", forms, "Mn|aab"},
    {47, R"("removeOwnPopUp")", forms, "m|ab"},
    {47, R"("removeOwnPopUp")", forms, "m|aa", nullptr, true},
    {48, R"("closeOwnPopUp")", forms, "m|aAb"},
    {48, R"("closeOwnPopUp")", forms, "m|aaB", nullptr, true},
    {49, R"(["openPopUp", "n"])", forms, "m|aabn"},
    {50, R"("hide")", visible, "0"},
    {51, R"(["sequence", "hide", "show"])", visible, "1"},
    {52, R"(["playSound", "pop"])", sounds, "pop"},
    {52, R"(["sequence", "hide", ["playSound", "pop"]])", sounds, ""},
    {53, R"("removeSelf")", attached, "0"},
    {54, R"(["removePopUp", "b"])", forms, "m|aa"},
    {55, R"(["closePopUp", "b"])", forms, "m|aaB"},
    {55, R"(["closePopUp", "n"])", forms, "m|aab"},
    {56, R"(["sequence", ["playMusic", "pop"], ["delay", 1], ["playMusic", ""]])", sounds, "pop looping", "pop stopped"},
    {56, R"(["sequence", ["playMusic", "pop"], "hide", ["playMusic", ""]])", sounds, "pop looping"},
    {57, R"(["sequence", ["setTouch", 0], ["setTouch", 2], ["delay", 1], ["setTouch", 1]])", touch, "0", "1"},
    {58, R"(["runOnElement", 1, "a", "e", "vanish"])", forms, "m|aAb"},
    {58, R"(["runOnElement", 0, "m", "e", "vanish"])", forms, "M|aab"},
    {58, R"(["spawn", ["runOnElement", 2, "m", "e", "vanish"], ["runOnElement", 0, "m", "x", "vanish"]])", forms, "m|aab"},
    {59, R"(["setZOrder", -3])", zOrder, "-3"},
    {60, R"(["playAnimation", "clip", 0])", child, "player 0", ""},
    {60, R"(["playAnimation", "missing", 0])", child, ""},
    {61, R"(["playParticles", "dust"])", child, "particles 0"},
    {61, R"(["playParticles", "missing"])", child, ""},
    {62, R"(["uniformFloat", 1, 2, 6, "level"])", level, "3", "6"},
    {63, R"(["uniformVec4", "tint", "1|0.5|0|1"])", tint, "1 0.5 0 1"},
    {63, R"(["uniformVec4", "tint", "1|2|3"])", tint, "0 0 0 0"},
};
// clang-format on

bool holdsType(const cc::ActionData& node, int type)
{
    // Many rows wrap the type under test in a sequence or another action, so the whole tree is
    // searched.
    return node.type == type ||
           std::ranges::any_of(node.children, [type](const auto& child) { return holdsType(child, type); });
}

struct ActionTypes : test::Stage {
    /// Row i is game action i.
    ActionTypes()
    {
        // No row has an id, so the compiler numbers them in order. "vanish" comes last in order
        // not to shift them; other rows run it by name, and it is the out action of element "e" in
        // each form.
        std::string actions = "{";
        for (int id = 0; const Row& row : kRows)
            actions += engine::format(R"("row%d": {"run": %s},)", id++, row.source);
        // Short enough for the player to be there after 15 frames and gone after 120.
        const std::string clip = assetc::ClipFile{.actions = {{{.duration = 30}}}}.bytes();
        assets.source("actions/rows.json", actions + R"("vanish": {"run": "hide"}})")
            .source("files/pop", "mp3")
            .source("files/ANIMATION/clip.actor", clip)
            .source("files/ANIMATION/missing.actor", clip)
            .particleGroups({"dust", "missing"});
        for (const std::string form : {"a", "b", "m", "n"})
            assets.source("forms/" + form + ".json", R"({"elements": {"e": {"out": "vanish"}, "x": {}}})");
        assets.compile();
        // What the rows name that the compiler finds, the game does not: the element "?", the animation and the
        // particle group "missing", which the manager below does not hold.
        assets.overwrite("gameaction.bin", test::withText(assets.read("gameaction.bin"), "x", "?"));
        assets.remove("ANIMATION/missing.actor");

        // gtest does not allow ASSERT_TRUE in a constructor, so a failed load is reported and the
        // set-up goes on.
        EXPECT_TRUE(library.initWithFile("gameaction.bin"));
        cc::ActionCreatorRegistry::getInstance().init();
        ui().initUIDataWithFile("UI/uiform.bin");
        ui().initUIControlDataWithFile("UI/uicontrol.bin");
        cc::registerUIDefaultCreater();
        // This x must not reach the new child, which the playParticles row expects at 0.
        cc::ExtendParticleDataManager::getInstance().groups["dust"].x = 50;
    }

    /// A new scene with the main form "m" and the pop-ups "a", "a" and "b".
    engine::RefPtr<Target> setUpScene()
    {
        // Starts from an empty scene, so that no node of the previous row is left for a probe to
        // find.
        setScreen(kDesignSize);
        ui().initUISystem(&scene());
        ui().runWithFormByName("m");
        for (const char* name : {"a", "a", "b"})
            ui().popUpFormByName(name);
        // Ends what the previous row left playing before the new Target installs the recording
        // device for this row.
        cc::SoundManager::getInstance().setAllSoundStop();
        Target* target = add(Target::create());
        // The callback holds a plain pointer to the target, so each new target needs a new
        // callback.
        cc::ActionCreatorRegistry::getInstance().customCallback = [target](int number) { target->hostNumber = number; };
        return target;
    }

    /// Clips advance only when they are drawn.
    void play(int frames)
    {
        for (int frame = 0; frame < frames; ++frame) {
            step();
            engine::Director::getInstance().drawScene();
        }
    }

    test::CompiledAssets assets;
    cc::GameActionLibrary& library = cc::GameActionLibrary::getInstance();
};

TEST_F(ActionTypes, EachOfThe64DoesWhatItShould)
{
    std::set<int> types;
    for (int id = 0; const Row& row : kRows) {
        SCOPED_TRACE(row.source);
        // Catches a row whose number does not fit its source, which the probe alone would not
        // notice.
        EXPECT_TRUE(holdsType(library.getFile().gameActions.at(id).action, row.type));
        types.insert(row.type);

        // The reference keeps the target alive for the probe even after removeSelf has taken it
        // out of the scene.
        const auto target = setUpScene();
        // The loop header has no increment, so id moves on to the next row here, after its last
        // use.
        library.runActionByNode(row.onPlainNode ? add(engine::Node::create()) : target.get(), id++);
        play(15);
        EXPECT_EQ(row.probe(*target), row.afterQuarterSecond);
        // Together with the 15 frames before, this makes 120, which is two seconds.
        play(105);
        EXPECT_EQ(row.probe(*target), row.afterTwoSeconds ? row.afterTwoSeconds : row.afterQuarterSecond);
    }
    // Distinct types are counted, so a second row for one type cannot make up for a missing one.
    EXPECT_EQ(types.size(), 64u);
}

TEST_F(ActionTypes, ANodeThatLacksItsSlotsOrChildrenBuildsNothing)
{
    // removeOwnPopUp, closeOwnPopUp, hide, show and removeSelf, which the rows write without any
    // parameter or child.
    const std::set<int> needNothing{47, 48, 50, 51, 53};
    // The range goes one beyond the types 0 to 63 at either end, and neither -1 nor 64 may build
    // anything.
    for (int type = -1; type <= 64; ++type)
        EXPECT_EQ(library.createGameActionBy({.type = type}) != nullptr, needNothing.contains(type)) << type;
}

} // namespace
