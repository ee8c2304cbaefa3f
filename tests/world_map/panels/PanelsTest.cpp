/*
 * Puts single widgets of the world map into an empty scene and checks their numbers, animations
 * and callbacks. The fixture starts the whole game, waits for its cover and then swaps the scene,
 * so widgets find their resources loaded but nothing else on the screen. A test adds a widget,
 * calls it, lets frames pass and reads the result from the named parts of the control inside it.
 * Counters in the callbacks show that each is made as often as it should be.
 */
#include "engine/rig/AnimationState.h"
#include "engine/rig/data/Animation.h"
#include "engine/scene/Director.h"
#include "tests/support/RecordingAudioDevice.h"
#include "tests/support/game/DrivenGame.h"
#include "vornCore/component/animation/Rig.h"
#include "vornCore/component/ui/label/UILabelBase.h"
#include "world_map/panels/LevelTargetPanel.h"
#include "world_map/panels/LoadingBar.h"
#include "world_map/panels/RabbitHat.h"
#include "world_map/panels/ScoreLabel.h"
#include "world_map/panels/ScoreProgressBar.h"

using namespace engine;
using namespace testing;

namespace {

struct Panels : test::DrivenGame {
    Panels()
    {
        driver.await("cover");
        Director::getInstance().replaceScene(Scene::create());
        // The frame lets the swap take place, so that scene() hands out the empty scene when a
        // test adds its widget.
        driver.frames(1);
    }

    // The scene keeps the node alive, so the reference holds as long as the node stays a child
    // there.
    template <class T>
    T& add(T* node)
    {
        scene().addChild(node);
        return *node;
    }
    static Scene& scene() { return *Director::getInstance().getRunningScene(); }
    /// An element of the control that is the widget's first child.
    static cc::UIBase& part(const Node& widget, const char* name)
    {
        return *dynamic_cast<cc::UIBase&>(*widget.getChildren().front()).findElement(name);
    }
    static std::string text(const Node& widget, const char* name)
    {
        return dynamic_cast<cc::UILabelBase&>(part(widget, name)).getString();
    }

    // Initialised before the constructor's body runs, so the recording is in place before the
    // cover is awaited.
    test::RecordingAudioDevice& audio = test::RecordingAudioDevice::install();
};

TEST_F(Panels, TargetsFormACentredRowOfAnyLengthOnce)
{
    for (const int count : {1, 4, 5}) {
        LevelTargetPanel& panel = add(LevelTargetPanel::create());
        panel.setTargets(std::vector<Target>(size_t(count), {1, 1, 10}));
        // The second call must change nothing. With four targets the scale is 1 - 3/12 = 0.75, and
        // the last icon stands 0.75 * 3 / 2 = 1.125 of its widths right of the middle.
        panel.setTargets({{1, 2, 10}});

        ASSERT_THAT(panel.getIcons(), SizeIs(count));
        const TargetBase& last = *panel.getIcons().back();
        EXPECT_FLOAT_EQ(last.getScale(), 1 - float(count - 1) / 12);
        EXPECT_FLOAT_EQ(last.getPositionX(), last.getContentSize().width * last.getScale() * float(count - 1) / 2);
        EXPECT_EQ(last.getPositionY(), 0);
    }
}

TEST_F(Panels, ATargetThatDoesNotFlyFinishesAtOnceAndOnce)
{
    LevelTargetPanel& panel = add(LevelTargetPanel::create());
    panel.setTargets({{1, 1, 10, false}});
    const TargetBase& icon = *panel.getIcons()[0];
    int done = 0;
    const auto collect = [&](int id, int left) {
        panel.setTargetNumber(1, id, left, {}, &scene(), 0, [&](bool) { ++done; });
    };

    // In turn: an id that the panel does not have, a lower count, a higher one that is ignored,
    // then zero twice. The callback is made for the first zero alone.
    collect(2, 0);
    collect(1, 4);
    collect(1, 7);
    EXPECT_EQ(text(icon, "tb2"), "4") << "the count never goes up";
    EXPECT_FALSE(part(icon, "or3").isVisible());
    collect(1, 0);
    collect(1, 0);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(part(icon, "or3").isVisible());
}

TEST_F(Panels, TheCountAndTheFlyOverWaitForTheFlights)
{
    LevelTargetPanel& panel = add(LevelTargetPanel::create());
    panel.setTargets({{6, 0, 3}});
    const TargetBase& icon = *panel.getIcons()[0];
    Node& layer = add(Node::create());

    panel.setTargetNumber(6, 0, 2, {100, 500}, &layer, 3);
    EXPECT_EQ(layer.getChildren().front()->getPosition(), Vec2(135, 430));
    driver.frames(20);
    // Sent while the first flight is under way. The label stays at 3, since the number changes
    // when a flight lands and not when it starts.
    panel.setTargetNumber(6, 0, 1, {100, 500}, &layer, 1);
    EXPECT_EQ(text(icon, "tb2"), "3");

    std::vector<int> flightsAtCall;
    // Notes how many flights are left at each call, so a single 0 proves both that it was called
    // once and that both flights had gone.
    panel.registerTargetFlyOverCallBack([&] { flightsAtCall.push_back(layer.getChildrenCount()); });
    driver.frames(240);
    EXPECT_THAT(flightsAtCall, ElementsAre(0));
    EXPECT_EQ(text(icon, "tb2"), "1");

    panel.setTargetNumber(6, 0, 0, {}, &layer, 99);
    driver.frames(240);
    EXPECT_TRUE(part(icon, "or3").isVisible()) << "a flight without its animations still arrives";
}

TEST_F(Panels, StarsLightAsTheBarPassesThemAndAgainAfterAReset)
{
    ScoreProgressBar& bar = add(ScoreProgressBar::create(100, 500, 1000));
    const auto lit = [&] {
        return part(bar, "or15").isVisible() + part(bar, "or16").isVisible() + part(bar, "or17").isVisible();
    };
    for (int run = 0; run < 2; ++run) {
        bar.setScore(600);
        EXPECT_EQ(text(bar, "tb6"), "600");
        // A score of 600 is past the second star at 500, but the bar is still filling: at about 25
        // percent it has passed one star, and one is lit.
        driver.frames(31);
        EXPECT_NEAR(bar.getPercentage(), 25, 1);
        EXPECT_EQ(lit(), 1);
        bar.setScore(1000);
        driver.frames(120);
        EXPECT_EQ(lit(), 3);
        bar.reset();
        EXPECT_EQ(lit(), 0);
    }
    // Three stars in each of two runs, so the reset makes them sound again.
    EXPECT_EQ(std::ranges::count(audio.playedPaths(), "sounds/battle_star.mp3"), 6);

    ScoreProgressBar& unrated = add(ScoreProgressBar::create(0, 0, 0));
    // With all three targets at 0 there is nothing to divide the score by, and the percentage must
    // still be a number.
    unrated.setScore(50000);
    driver.frames(10);
    EXPECT_TRUE(std::isfinite(unrated.getPercentage()));
}

TEST_F(Panels, AScoreLabelTakesTheAnimalsColourAndRemovesItself)
{
    // Held weakly, because the label removes itself within the 90 frames and a plain reference
    // would then dangle.
    const WeakPtr<ScoreLabel> label = &add(ScoreLabel::create(GameItemType::Animal, AnimalTypeConfig::Color3));
    label->setString("30");
    EXPECT_EQ(dynamic_cast<cc::UILabelBase&>(part(*label, "tb7")).getBaseLabel()->getStyle().outline->color,
              Color4B(255, 78, 0, 255));
    EXPECT_EQ(ScoreLabel::getColorbyItemType(GameItemType::Animal, AnimalTypeConfig::RowLine),
              ScoreLabel::getColorbyItemType(GameItemType::Coin, AnimalTypeConfig::Color3));
    driver.frames(90);
    EXPECT_EQ(label.get(), nullptr);
}

TEST_F(Panels, TheHatReportsEveryRabbitEvenWhenTheyOverlap)
{
    RabbitHat& hat = add(RabbitHat::create());
    int arrived = 0;
    hat.runDropAnimation(1, [&] { ++arrived; });
    driver.frames(5);
    // Starts five frames into the first drop; neither callback may replace or swallow the other.
    hat.runDropAnimation(2, [&] { ++arrived; });
    EXPECT_EQ(arrived, 0);
    driver.frames(400);
    EXPECT_EQ(arrived, 2);
}

TEST_F(Panels, TheHatDropsABoyOnlyForGenderOne)
{
    for (const auto& [gender, animation] : {std::pair(0, "girl_collect"), {1, "boy_collect"}, {2, "girl_collect"}}) {
        RabbitHat& hat = add(RabbitHat::create());
        // An empty callback is allowed. The animation is read right after the call, with no frame
        // in between.
        hat.runDropAnimation(gender, {});
        const auto& rig = dynamic_cast<const cc::Rig&>(*hat.getChildren().front());
        EXPECT_EQ(rig.getState()->current(0)->animation().name, animation) << gender;
    }
}

TEST_F(Panels, TheLoadingBarFillsOnlyWhenEnabled)
{
    LoadingBar& bar = add(LoadingBar::create());
    int finished = 0;
    bar.onFinished = [&] { ++finished; };
    for (const bool enabled : {false, true}) {
        bar.enabled = enabled;
        bar.setProgressBarEnable(true);
        driver.frames(65);
        EXPECT_EQ(bar.isVisible(), enabled);
        // The same bar is used twice, so the count is 0 after the disabled run and 1 after the
        // enabled one.
        EXPECT_EQ(finished, int(enabled));
    }
    EXPECT_EQ(driver.stats().missingAssets, 0);
}

} // namespace
