/*
 * Buttons and animation boxes are built from form descriptions, driven by simulated touches and
 * frame steps, and judged by their callbacks, scale, opacity and pixels. Callbacks made by note
 * add a word to a shared event list, which each look at it is expected to empty, so a check covers
 * what happened since the last one. The later tests play clips and skeletons through the same box
 * and compare how both report their ends. Sources have to be written before the form is compiled,
 * and the form loaded before its elements are fetched.
 */
#include "engine/core/Scheduler.h"
#include "engine/rig/SkeletonNode.h"
#include "tests/vornCore/ui/UIStage.h"
#include "tools/assetc/animation/ClipFile.h"
#include "vornCore/component/animation/rig/RigAniPlayer.h"
#include "vornCore/component/ui/box/UISkillButton.h"
#include "vornCore/component/ui/input/ControlManager.h"

using namespace cc;
using namespace engine;
using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;
using enum TouchPhase;

namespace {

// AniBoxTest is a second name for this class, so a change here reaches both suites.
class ButtonTest : public UIStage {
public:
    // The extra fields follow a comma and so must not begin with one. Without them the comma
    // stands before the closing brace, which the reader of forms has to accept.
    UIButton& showButton(const std::string& fields = {})
    {
        show(R"("group": {"elements": {"bt": {"type": "button", "show": "tiles:0", "size": [100, 100], )" + fields +
             "}}}");
        UIButton& button = element<UIButton>("bt");
        button.setTouchEndCallback(note("end"));
        button.setTouchCancelCallback(note("cancel"));
        return button;
    }

    // Renders without stepping, so looking at the colour does not move any animation on.
    Color4B centerColor()
    {
        render();
        return pixel(kCenter);
    }

    /// The skeleton "lamp": a square that is green for a second, red for 0.2 s, or white for no time at all. The
    /// skeleton "bulb" of another file is blue for 0.3 s, and the clip "blocks" beside "tiles" blue for 10 frames.
    void addLamp()
    {
        // This only writes sources, so it has to be called before the form that uses them is
        // compiled.
        assets.source("scene/lamp.json", R"({"animations": ["lamp", "bulb", "blocks"]})")
            .source("art/lamp/pack.json", "{}")
            .source("art/lamp/lamp.svg", R"(<svg>
            <picture name="glass" box="80 80"><rect x="-40" y="-40" width="80" height="80" fill="#ffffff"/></picture>
            <skeleton name="lamp"><bone name="glass" picture="glass"/>
                <animation name="green" duration="1"><keys of="glass" color="0:#00ff00"/></animation>
                <animation name="red" duration="0.2"><keys of="glass" color="0:#ff0000"/></animation>
                <animation name="white" duration="0"/>
            </skeleton>
            <skeleton name="bulb"><bone name="glass" picture="glass"/>
                <animation name="blue" duration="0.3"><keys of="glass" color="0:#0000ff"/></animation>
            </skeleton></svg>)");
        assetc::ClipFile blocks;
        blocks.images.push_back({"tile2.png"});
        // The module cuts the whole 100 pixel tile from image 0. The frame puts it at -50, -50,
        // which centres it on the box.
        blocks.modules.push_back({0, {0, 0, 100, 100}});
        blocks.actions.push_back({{.frame = {{{0, -50, -50}}, {-50, -50, 100, 100}}, .duration = 10}});
        assets.source("files/ANIMATION/blocks.actor", blocks.bytes());
    }

    /// Gives a top-level element of the compiled forms another action of its second animation.
    void setSecondAction(const std::string& element, int action)
    {
        constexpr size_t kSecondAction =
            20; // in the record: kind, z, three for the first animation... then file, action
        std::string file = assets.read("UI/uiform.bin");
        // A name is stored behind its length in two bytes, here followed by an empty string. The
        // length keeps "box1" from being found inside "box10": one begins with 0 4, the other with
        // 0 5.
        const std::string names = std::string{'\0', char(element.size())} + element + std::string(2, '\0');
        const size_t at = file.find(names);
        // A fatal failure leaves only this function; the test that called it goes on with the form
        // unchanged.
        ASSERT_NE(at, file.npos) << element;
        // Each entry of the record takes two bytes, the high one first, so the action lies 40
        // bytes after the names, and 9 is written as 0 9. The file keeps its length, so nothing
        // behind it moves.
        file[at + names.size() + 2 * kSecondAction] = char(action >> 8);
        file[at + names.size() + 2 * kSecondAction + 1] = char(action & 0xff);
        assets.overwrite("UI/uiform.bin", file);
    }

    // The buttons are 100 wide and end 50 from the centre, so this point is just past the edge.
    const Vec2 outside = kCenter + Vec2(51, 0);
};

using AniBoxTest = ButtonTest;

} // namespace

TEST_F(ButtonTest, ShrinksWhilePressedAndClicksOnlyInside)
{
    UIButton& button = showButton(R"("click": "dim")");
    touch(Began, kCenter);
    stepSeconds(0.1f);
    EXPECT_FLOAT_EQ(button.getScale(), 0.7f);
    touch(Moved, outside);
    touch(Moved, outside + 1.f);
    // Coming back does not revive a press that has left the button: the end inside gives no click.
    touch(Ended, kCenter);
    stepSeconds(0.2f);
    EXPECT_THAT(takeEvents(), ElementsAre("cancel", "cancel"));
    EXPECT_EQ(button.getScale(), 1);
    // The click action would have dimmed the button, so a cancelled press has not run it.
    EXPECT_EQ(button.getOpacity(), 255);

    // One pixel inside the corner still counts as a hit.
    tap(kCenter + Vec2(49, -49));
    stepSeconds(0.2f);
    EXPECT_THAT(takeEvents(), ElementsAre("end"));
    EXPECT_EQ(button.getOpacity(), 100);
}

TEST_F(ButtonTest, RefusesPressesThatItShould)
{
    UIButton& button = showButton(R"("enter": "popIn")");
    tap(kCenter); // during its enter action
    stepSeconds(0.3f);
    // A button without multiTouch does not listen to a second finger.
    touch(Began, kCenter, 1);
    touch(Ended, kCenter, 1);
    button.setEnableUserTouch(false);
    tap(kCenter);
    button.setEnableUserTouch(true);
    // Hiding the parent is enough to refuse a press, though the button itself is still visible.
    element("group").setVisible(false);
    tap(kCenter);
    EXPECT_THAT(takeEvents(), IsEmpty());

    element("group").setVisible(true);
    // The function replaces itself and removes its button while it runs, and then still uses what
    // it captured. Whoever calls it has to keep both function and button alive until it returns.
    button.setTouchEndCallback([&](UIBase*) {
        button.setTouchEndCallback({});
        element("group").removeFromParent();
        events.push_back("gone");
    });
    tap(kCenter);
    step(2);
    EXPECT_THAT(takeEvents(), ElementsAre("gone"));
}

TEST_F(ButtonTest, FeedbackComesFromActionsOrASecondAnimation)
{
    // Both buttons lie in the centre, and neither swallows the touch, so one press reaches the two
    // of them.
    show(R"("a": {"type": "button", "show": "tiles:0", "pressed": "tiles:1", "size": [100, 100], "swallow": false},
            "b": {"type": "button", "size": [100, 100], "press": "dim", "release": "undim", "swallow": false})");
    touch(Began, kCenter);
    stepSeconds(0.2f);
    EXPECT_THAT(centerColor(), looksLike(kGreen));
    EXPECT_EQ(element("b").getOpacity(), 100);
    // Feedback of its own replaces the usual shrinking to 0.7, so neither button changes its
    // scale.
    EXPECT_EQ(element("a").getScale() * element("b").getScale(), 1);
    touch(Ended, kCenter);
    stepSeconds(0.2f);
    EXPECT_THAT(centerColor(), looksLike(kRed));
    EXPECT_EQ(element("b").getOpacity(), 255);
}

TEST_F(ButtonTest, HoldsOncePerPressAndNotAfterACancelledTouch)
{
    UIButton& button = showButton();
    button.setTouchAndHoldCallback(note("hold"), 0.5f);
    touch(Began, kCenter);
    stepSeconds(0.4f);
    EXPECT_THAT(takeEvents(), IsEmpty());
    // This is four times the delay, yet the hold is reported once. The release that follows still
    // counts as an end.
    stepSeconds(2);
    touch(Ended, kCenter);
    EXPECT_THAT(takeEvents(), ElementsAre("hold", "end"));

    touch(Began, kCenter);
    touch(Cancelled, kCenter);
    // Set after the touch was cancelled, this must stay silent, as must the hold, although a
    // second passes.
    button.setTouchingCallback(note("touching"));
    stepSeconds(1);
    EXPECT_THAT(takeEvents(), ElementsAre("cancel"));
}

TEST_F(ButtonTest, PairsQuickPresses)
{
    UIButton& button = showButton();
    button.setTouchEndCallback({});
    button.setTouchDoubleCallback(note("double"));
    // The first tap has no partner, and 0.3 s is too long a pause. The tap after 0.15 s makes a
    // pair and uses it up, so the next one only starts a new pair, which the last completes.
    for (const auto& [pause, doubles] : {std::pair(0.f, 0u), {0.3f, 0}, {0.15f, 1}, {0.05f, 0}, {0.05f, 1}}) {
        stepSeconds(pause);
        tap(kCenter);
        EXPECT_EQ(takeEvents().size(), doubles) << pause;
    }
}

TEST_F(ButtonTest, AMultiTouchButtonFollowsOneFingerOfAny)
{
    UIButton& button = showButton(R"("multiTouch": true)");
    touch(Began, kCenter, 3);
    // The button already follows finger 3, so finger 4 neither presses nor releases it.
    touch(Began, kCenter, 4);
    touch(Ended, kCenter, 4);
    EXPECT_TRUE(button.isPressed());
    touch(Ended, kCenter, 3);
    // Once released, the button takes whichever finger comes next.
    touch(Began, kCenter, 5);
    touch(Cancelled, kCenter, 5);
    EXPECT_THAT(takeEvents(), ElementsAre("end", "cancel"));

    touch(Began, kCenter);
    // Disabling in the middle of a press ends it without a word: no end, no cancel, and no pressed
    // state left over.
    button.setTouchEnable(false);
    touch(Ended, kCenter);
    EXPECT_FALSE(button.isPressed());
    EXPECT_THAT(takeEvents(), IsEmpty());
}

TEST_F(ButtonTest, ThePadSeesEachPulseForOneTurn)
{
    using enum ControlManager::ControlState;
    ControlManager& pad = ControlManager::getInstance();
    // Steps the given frames and lists the states that hold for button 0, in the order written
    // here and not in that of their occurrence.
    const auto statesAfter = [&](int frames) {
        step(frames);
        std::vector<ControlManager::ControlState> states{DoubleTap, Pressed, Released, Held, Idle};
        std::erase_if(states, [&](auto state) { return !pad.testButtonState(0, state); });
        return states;
    };
    pad.initButtonControlCount(1);
    show(R"("bt": {"type": "button", "size": [100, 100], "padButton": 0})");
    touch(Began, kCenter);
    // A touch reaches the pad with the next frame, not at once.
    EXPECT_THAT(statesAfter(0), ElementsAre(Idle));
    // Pressed and Released each last a single frame; in between the button is Held.
    EXPECT_THAT(statesAfter(1), ElementsAre(Pressed));
    EXPECT_THAT(statesAfter(10), ElementsAre(Held));
    touch(Ended, kCenter);
    EXPECT_THAT(statesAfter(1), ElementsAre(Released));
    EXPECT_THAT(statesAfter(1), ElementsAre(Idle));

    pad.setButtonState(0, Pressed, true);
    // The button goes while a state set for it may still be waiting. Later frames must cope with
    // that, and a button that does not exist is in no state, not even Idle.
    pad.initButtonControlCount(0);
    EXPECT_THAT(statesAfter(2), IsEmpty());
    pad.initButtonControlCount(1);
    pad.setActivate(false);
    pad.setButtonState(0, Held, true);
    EXPECT_THAT(statesAfter(0), ElementsAre(Idle));
}

TEST_F(ButtonTest, ASkillButtonFollowsItsState)
{
    show(R"("bt": {"type": "skillButton", "show": "tiles:0", "mask": "tiles:2", "font": "digits.fnt", "extra": 7,
                   "size": [100, 100]})");
    auto& skill = element<UISkillButton>("bt");
    EXPECT_THAT(centerColor(), looksLike(kRed));
    // The animation and the number come by reference. Writing the first switches the tile shown,
    // and the second starts as the form's "extra", 7.
    skill.setStateCallback([](UISkillButton* button, AnimationID& animation, int& extra) {
        animation = {0, kGreenTile};
        button->setCount(extra);
    });
    step(2);
    render();
    // Off the centre the tile is seen; in the centre the digit of the count covers it in white.
    EXPECT_THAT(pixel(kCenter + 40.f), looksLike(kGreen));
    EXPECT_THAT(pixel(kCenter), looksLike(kWhite));
    EXPECT_EQ(skill.getCountLabel()->getString(), "7");

    skill.setTouchEndCallback(note("end"));
    tap(kCenter);
    EXPECT_THAT(takeEvents(), ElementsAre("end"));
}

TEST_F(AniBoxTest, PlaysItsIntroAndThenItsSecondAnimation)
{
    show(R"("box": {"show": "tiles:3", "then": "tiles:1", "third": "tiles:2", "play": "onceThenLoop"})");
    auto& box = element<UIAniBox>("box");
    const auto play = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            step();
            render();
        }
        return box.getBasePlayer()->getActionID();
    };
    // The intro lasts 15 frames, so it still runs after 8 and is over after 24.
    EXPECT_EQ(play(8), kFlashingTile);
    EXPECT_EQ(play(16), kGreenTile);
    // Resetting starts again from the intro, not from the loop that was playing.
    box.reset();
    EXPECT_EQ(play(8), kFlashingTile);
    EXPECT_EQ(play(16), kGreenTile);

    box.setAnimationIDByEditorAniID(UIAniBox::EditorAniID::Third, AniPlayState::Once,
                                    [&](void*) { events.push_back("over"); });
    EXPECT_EQ(play(10), kBlueTile);
    EXPECT_THAT(takeEvents(), testing::Contains("over"));
}

// Whatever played before it, a play-once request reports to its own function, once, with what a play-over function
// receives (null from a clip, the finishing entry from a skeleton, written after an "@"), and a clip and a skeleton
// agree. The second animation of each box is one that its file does not list, or none at all.
TEST_F(AniBoxTest, APlayOnceRequestReportsOnceToItsOwnFunction)
{
    // The moment at which a case makes its request. Some requests come between turns, others from
    // a finishing function or from a posted one, that is, while a turn runs.
    enum class Asked {
        AtTheEndOfTheLastOne,
        RightAfterOneOfNoLength,
        DuringALoop,
        DuringATurn,
        InTheTurnItsIntroEnds,
        LoopingAfterIt,
        ForTheThirdInATurn,
    };
    // The first members describe a case: the fields of its box, when it asks, and the reports it
    // expects, in order. The last two are filled in as the test runs.
    struct Case {
        std::string box;
        Asked asked;
        std::vector<std::string> expected;
        /// A skeleton's own end of a listed action leaves "over" to the function that replaced its hook.
        bool endsOver = true;
        /// The frame in whose turn a request for the third animation is made.
        int frame = 0;
        std::vector<std::string> reports = {};
        bool wasAsked = false;
    };
    std::vector<Case> cases = {
        {R"("show": "lamp:red", "then": "lamp:9", "play": "once")",
         Asked::AtTheEndOfTheLastOne,
         {"red@red", "unlisted"}},
        {R"("show": "tiles:0", "then": "tiles:12", "play": "once")", Asked::AtTheEndOfTheLastOne, {"red", "unlisted"}},
        {R"("show": "lamp:red", "then": "lamp:9", "third": "lamp:white", "play": "once")",
         Asked::RightAfterOneOfNoLength,
         {"unlisted"}},
        {R"("show": "lamp:green", "then": "lamp:9", "play": "loop")", Asked::DuringALoop, {"unlisted"}},
        {R"("show": "tiles:3", "then": "tiles:12", "play": "loop")", Asked::DuringALoop, {"unlisted"}},
        // Nothing to play ends at once, and the loop that goes on is not the request's.
        {R"("show": "lamp:green", "play": "loop")", Asked::DuringALoop, {"unlisted"}, false},
        {R"("show": "tiles:3", "play": "loop")", Asked::DuringALoop, {"unlisted"}, false},
        // Asked for while a turn runs, it ends before its function takes over.
        {R"("show": "lamp:green", "third": "lamp:white", "play": "once")", Asked::DuringATurn, {"white@white"}, false},
        // The change to the second animation that the end of the first has set going gives way to it.
        {R"("show": "lamp:red", "then": "lamp:green", "third": "lamp:white", "play": "onceThenLoop")",
         Asked::InTheTurnItsIntroEnds,
         {"white@white"},
         false},
        {R"("show": "tiles:3", "then": "tiles:1", "third": "tiles:2", "play": "onceThenLoop")",
         Asked::InTheTurnItsIntroEnds,
         {"blue"}},
        // A loop that follows is not the request's to hear.
        {R"("show": "lamp:red", "then": "lamp:green", "play": "once")", Asked::LoopingAfterIt, {"red@red"}, false},
        {R"("show": "tiles:0", "then": "tiles:1", "play": "once")", Asked::LoopingAfterIt, {"red"}, false},
        // What the box played before the third animation of another file had started is not its end.
        {R"("show": "lamp:green", "third": "bulb:blue", "play": "loop")",
         Asked::ForTheThirdInATurn,
         {"third@blue"},
         false},
        {R"("show": "tiles:3", "third": "blocks:0", "play": "loop")", Asked::ForTheThirdInATurn, {"third"}},
        {R"("show": "tiles:3:1", "third": "blocks:0", "play": "hold")", Asked::ForTheThirdInATurn, {"third"}},
    };
    // Nor is what it played before a player of the other kind took over, which starts no second animation, in whichever
    // turn of the first animation it is asked for: the intros are 12 and 15 frames long.
    for (int frame = 0; frame <= 16; ++frame) {
        // Frame 0 asks before the first step and 16 lies behind the end of both intros, so each
        // turn of an intro is covered, its last included.
        cases.push_back({R"("show": "lamp:red", "then": "lamp:green", "third": "tiles:2", "play": "onceThenLoop")",
                         Asked::ForTheThirdInATurn,
                         {"third"},
                         true,
                         frame});
        cases.push_back({R"("show": "tiles:3", "then": "tiles:1", "third": "lamp:red", "play": "onceThenLoop")",
                         Asked::ForTheThirdInATurn,
                         {"third@red"},
                         false,
                         frame});
    }
    addLamp();
    // The compiler refuses the action 9 that "lamp" lacks, so the boxes that ask for it get it in the file after.
    std::string elements;
    std::vector<std::string> unlisted;
    for (size_t index = 0; index < cases.size(); ++index) {
        std::string box = cases[index].box;
        // A stand-by action that does compile takes the place of the missing one, and the box is
        // noted for the change in the compiled file.
        if (const size_t at = box.find("lamp:9"); at != box.npos) {
            box.replace(at, 6, "lamp:white");
            unlisted.push_back("box" + std::to_string(index));
        }
        elements += std::string(index ? ", \"" : "\"") + "box" + std::to_string(index) + "\": {" + box + "}";
    }
    define("main", elements);
    // The order is fixed: compiling writes the file that is then patched, and loading has to come
    // after the patch to see it.
    assets.compile();
    for (const std::string& box : unlisted)
        setSecondAction(box, 9);
    load();
    ui.runWithFormByName("main");

    // Makes a function that notes its word for one case: "red" when it receives null, "red@red"
    // when it receives the entry of the animation "red". It keeps a reference to the case, so the
    // list of cases must not grow or move from here on.
    const auto report = [](Case& of, std::string what) {
        return [&of, what](void* entry) {
            const auto* track = static_cast<const engine::rig::TrackEntry*>(entry);
            of.reports.push_back(track ? what + "@" + track->animation().name : what);
        };
    };
    const auto askForTheUnlisted = [&](UIAniBox& box, Case& of) {
        box.setAnimationIDByEditorAniID(UIAniBox::EditorAniID::Second, AniPlayState::Once, report(of, "unlisted"));
    };
    const auto introHasEnded = [](UIAniBox& box) {
        // A skeleton is judged by the entry on track 0: one that does not loop and whose time has
        // reached its duration. A clip's player says itself that it is over.
        if (const auto* rig = dynamic_cast<cc::RigAniPlayer*>(box.getBasePlayer())) {
            const engine::rig::TrackEntry* shown = rig->getSkeletonNode()->getState().current(0);
            return !shown->isLooping() && shown->time() >= shown->duration();
        }
        return box.getBasePlayer()->isOver();
    };
    int frames = 0;
    // Makes the request of each case that waits for this moment. The mark keeps a case from asking
    // twice, as two of the moments are tried after every frame.
    const auto ask = [&](Asked when) {
        for (size_t index = 0; index < cases.size(); ++index) {
            auto& box = element<UIAniBox>("box" + std::to_string(index));
            Case& of = cases[index];
            if (of.asked != when || of.wasAsked || (when == Asked::InTheTurnItsIntroEnds && !introHasEnded(box)) ||
                (when == Asked::ForTheThirdInATurn && of.frame != frames))
                continue;
            of.wasAsked = true;
            if (when == Asked::AtTheEndOfTheLastOne) {
                // The next request is made from inside the function that reports the end of the
                // first. Box and case are references to objects that outlive this loop, so the
                // function may run frames later.
                box.setAnimationIDByEditorAniID(UIAniBox::EditorAniID::First, AniPlayState::Once, [&](void* entry) {
                    report(of, "red")(entry);
                    askForTheUnlisted(box, of);
                });
            } else if (when == Asked::DuringATurn) {
                // The green animation lasts 60 frames and is replaced long before that, so its own
                // function must never be heard.
                box.setAnimationIDByEditorAniID(UIAniBox::EditorAniID::First, AniPlayState::Once, report(of, "green"));
                // Posting moves the request into a coming turn, instead of making it here between
                // two steps.
                engine::post([&box, &of, report] {
                    box.setAnimationIDByEditorAniID(UIAniBox::EditorAniID::Third, AniPlayState::Once,
                                                    report(of, "white"));
                });
            } else if (when == Asked::LoopingAfterIt) {
                // The loop is started without a function. If that of "red" stayed attached, the
                // green second would be reported at each of its rounds in the remaining time.
                box.setAnimationIDByEditorAniID(UIAniBox::EditorAniID::First, AniPlayState::Once, [&](void* entry) {
                    report(of, "red")(entry);
                    box.setAnimationIDByEditorAniID(UIAniBox::EditorAniID::Second, AniPlayState::Loop);
                });
            } else if (when == Asked::ForTheThirdInATurn) {
                engine::post([&box, &of, report] {
                    box.setAnimationIDByEditorAniID(UIAniBox::EditorAniID::Third, AniPlayState::Once,
                                                    report(of, "third"));
                });
            } else if (when == Asked::InTheTurnItsIntroEnds) {
                // The boxes of this moment have "white" as third animation if they show a skeleton
                // and "blue" if they show a clip.
                const char* third = box.getAniPlayer()->getPlayerType() == AniPlayerType::Rig ? "white" : "blue";
                box.setAnimationIDByEditorAniID(UIAniBox::EditorAniID::Third, AniPlayState::Once, report(of, third));
            } else {
                // The animation without length is replaced before a frame has run, so only the
                // unlisted one may report.
                if (when == Asked::RightAfterOneOfNoLength)
                    box.setAnimationIDByEditorAniID(UIAniBox::EditorAniID::Third, AniPlayState::Once,
                                                    report(of, "white"));
                askForTheUnlisted(box, of);
            }
        }
    };
    const auto play = [&](float seconds) {
        for (int frame = 0; frame < int(seconds * 60); ++frame) {
            step();
            render();
            // Counted before asking, so a case with frame 3 asks after exactly three steps.
            ++frames;
            ask(Asked::InTheTurnItsIntroEnds);
            ask(Asked::ForTheThirdInATurn);
        }
    };
    // These are asked before the first step; the last of them serves the cases of frame 0.
    ask(Asked::AtTheEndOfTheLastOne);
    ask(Asked::RightAfterOneOfNoLength);
    ask(Asked::LoopingAfterIt);
    ask(Asked::ForTheThirdInATurn);
    // Thirty frames take every box past an intro of 12 or 15 frames, so the loops are running when
    // the next requests come.
    play(0.5f);
    ask(Asked::DuringALoop);
    ask(Asked::DuringATurn);
    // Long enough for each remaining animation to end, and for a loop of one second to go round
    // several times and betray a function left attached.
    play(5);
    for (size_t index = 0; index < cases.size(); ++index) {
        const Case& of = cases[index];
        // Tells a case whose moment never came from one whose function was not called.
        EXPECT_TRUE(of.wasAsked) << of.box;
        EXPECT_EQ(of.reports, of.expected) << of.box << ", frame " << of.frame;
        EXPECT_EQ(element<UIAniBox>("box" + std::to_string(index)).getBasePlayer()->isOver(), of.endsOver) << of.box;
    }
}

TEST_F(AniBoxTest, HoldsAFrameAndGetsAPlayerLate)
{
    show(R"("still": {"show": "tiles:3:1", "play": "hold", "hidden": true}, "bare": {"size": [50, 200]})");
    // The box was hidden when it was built, and must show its held frame once it is visible. All
    // 12 looks have to find the same green of a tile that otherwise flashes.
    element("still").setVisible(true);
    for (int i = 0; i < 12; ++i, step())
        ASSERT_THAT(centerColor(), looksLike(kGreen));

    auto& bare = element<UIAniBox>("bare");
    // A box without an animation has no player yet; resetting it must do no harm, and resizing
    // reports 0.
    bare.reset();
    EXPECT_EQ(bare.resizeAniplayerByCollisionBox(), 0);
    bare.setAnimationID("tiles", kBlueTile, 0, true, AniPlayState::Loop);
    // The 100 pixel tile is fitted to a box of 50 by 200, so it is scaled by 0.5 across, the
    // number returned, and by 2 upwards. That is why a point 90 above the centre is blue.
    EXPECT_EQ(bare.resizeAniplayerByCollisionBox(), 0.5f);
    render();
    EXPECT_THAT(pixel(kCenter + Vec2(20, 90)), looksLike(kBlue));
}

TEST_F(AniBoxTest, ShowsSkeletonsByTheNamesOfTheirAnimations)
{
    addLamp();
    show(R"("box": {"show": "lamp:red", "then": "lamp:green", "play": "onceThenLoop", "out": "dim"})");
    // The red intro takes 0.2 s, so it shows after one step and has given way to green 0.4 s
    // later. The second round proves that a reset brings it back.
    for (int round = 0; round < 2; ++round) {
        step();
        EXPECT_THAT(centerColor(), looksLike(kRed));
        stepSeconds(0.4f);
        EXPECT_THAT(centerColor(), looksLike(kGreen));
        element<UIAniBox>("box").reset();
    }
    element("box").runOutAction();
    // Long enough for the dimming to reach an opacity of 100, yet shorter than the red intro that
    // the last reset started, so the colour is a red of 100.
    stepSeconds(0.15f);
    EXPECT_THAT(centerColor(), looksLike({100, 0, 0, 255}));
}
