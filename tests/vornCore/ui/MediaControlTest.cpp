#include "engine/input/EventDispatcher.h"
#include "engine/render/ProgramState.h"
#include "engine/scene/Director.h"
#include "engine/scene/particles/ParticleSystem.h"
#include "engine/widget/EditBox.h"
#include "tests/support/Paths.h"
#include "tests/vornCore/ui/UIStage.h"
#include "vornCore/component/particle/ExtendParticleDataManager.h"
#include "vornCore/component/particle/ParticleGroup.h"
#include "vornCore/component/ui/media/UIParticleBox.h"
#include "vornCore/component/ui/media/UIVideoPlayBox.h"
#include "vornCore/component/ui/media/UIVideoPlayBoxCache.h"
#include "vornCore/component/ui/value/UIEditBox.h"

using namespace cc;
using namespace engine;
using namespace test;
using testing::ElementsAre;

using MediaControlTest = UIStage;

TEST_F(MediaControlTest, AModalNineSliceDimsTheScreenAndActsOnTapsOutside)
{
    show(
        R"("box": {"type": "nineSlice", "image": "bar.png", "size": [600, 100], "insetsX": [110, 10], "insetsY": [5, 5],
                    "color": "#0000ff", "touch": "modal", "outside": "dim"})");
    element("box").setTouchEndCallback(note("end"));
    render();
    EXPECT_THAT(pixel({155, 640}), looksLike(kRed));
    EXPECT_THAT(pixel({165, 640}), looksLike(kGreen));
    EXPECT_THAT(pixel({2, 1278}), looksLike(kBlue));

    for (const auto& [point, opacity] : {std::pair(kCenter, 255), {{5, 5}, 100}}) {
        tap(point);
        stepSeconds(0.3f);
        EXPECT_EQ(element("box").getOpacity(), opacity);
    }
    EXPECT_THAT(events, ElementsAre("end", "end"));
}

TEST_F(MediaControlTest, ANineSliceHasABackdropForAnyColourButNone)
{
    show(R"("clear": {"type": "nineSlice", "color": "#0000ff00"}, "none": {"type": "nineSlice"})");
    EXPECT_THAT(colorLayersUnder(element("clear")), ElementsAre(Color4B(0, 0, 255, 0)));
    EXPECT_EQ(element("clear").getChildren().at(0)->getLocalZOrder(), -1);
    EXPECT_THAT(colorLayersUnder(element("none")), testing::IsEmpty());
}

TEST_F(MediaControlTest, ATapOutsideAModalNineSliceRunsItsActionFromWhereTheBoxIs)
{
    show(
        R"("box": {"type": "nineSlice", "image": "bar.png", "size": [600, 100], "touch": "modal", "outside": "popIn"})");
    tap({5, 5});
    EXPECT_EQ(element("box").getScale(), 1) << "not from the half size at which the action file starts it";
    step();
    EXPECT_EQ(element("box").getScale(), 1);
}

TEST_F(MediaControlTest, BackgroundsWrapInAllFourWays)
{
    show(R"(
        "a": {"type": "background", "image": " bar.png ", "size": [600, 100], "at": [360, 180]},
        "b": {"type": "background", "image": "bar.png", "size": [600, 100], "at": [360, 380], "wrapX": "mirror"},
        "c": {"type": "background", "image": "bar.png", "size": [600, 100], "at": [360, 580], "wrapX": "edge"},
        "d": {"type": "background", "image": "bar.png", "size": [600, 100], "at": [360, 780], "wrapX": "border", "border": "#0000ff"})");
    render();
    const std::pair<float, std::array<Color4B, 3>> kRows[] = {{1140, {kRed, kRed, kGreen}},
                                                              {940, {kRed, kGreen, kRed}},
                                                              {740, {kRed, kGreen, kGreen}},
                                                              {540, {kRed, kBlue, kBlue}}};
    for (const auto& [y, colors] : kRows)
        for (float x = 310; const Color4B color : colors) {
            EXPECT_THAT(pixel({x, y}), looksLike(color)) << x << ", " << y;
            x = x < 360 ? 510 : 610;
        }
}

TEST_F(MediaControlTest, VideosFinishOnceAndPauseTogether)
{
    show(
        R"("once": {"type": "video", "source": "a.mp4"}, "loop": {"type": "video", "source": "b.mp4", "loop": true, "finish": "slideIn"},
            "gone": {"type": "video"})");
    auto& once = element<UIVideoPlayBox>("once");
    once.getPlayer()->setDuration(0.5f);
    once.playVideo(UIVideoPlayBox::SourceType::File, "c.mp4", [this] { events.push_back("done"); });
    element("gone").removeFromParent();
    step();
    UIVideoPlayBoxCache::getInstance().pauseAllVideoBoxPlayingStatus();
    stepSeconds(1);
    EXPECT_THAT(events, ElementsAre());
    UIVideoPlayBoxCache::getInstance().resumeAllVideoBoxStatus();
    stepSeconds(2);
    EXPECT_THAT(events, ElementsAre("done"));
    EXPECT_EQ(once.getPlayer()->getState(), VideoPlayer::State::Stopped);
    EXPECT_EQ(element<UIVideoPlayBox>("loop").getPlayer()->getState(), VideoPlayer::State::Playing);
    EXPECT_NEAR(element("loop").getPositionX(), kCenter.x + 100, 0.01);
}

TEST_F(MediaControlTest, EditBoxesTakeKeysOneAtATime)
{
    show(
        R"("name": {"type": "editBox", "image": "white.png", "size": [300, 80], "text": "ab", "maxLength": 4, "anchor": "topLeft"},
            "sum": {"type": "editBox", "image": "white.png", "size": [300, 80], "at": [360, 200], "inputMode": "decimal"})");
    EventDispatcher& input = EventDispatcher::getInstance();
    const auto text = [&](const char* name) { return element<UIEditBox>(name).getEditBox()->getText(); };
    input.dispatchText("unheard");
    tap(kCenter + Vec2(140, -30));
    input.dispatchText("é\ncd");
    EXPECT_EQ(text("name"), "abéc");
    for (const KeyCode key : {KeyCode::Left, KeyCode::Backspace, KeyCode::Home, KeyCode::Backspace, KeyCode::Delete})
        input.dispatchKey(key, true);

    tap({360, 1080});
    input.dispatchText("-1x.5.-2");
    tap({5, 5});
    input.dispatchText("7");
    EXPECT_EQ(text("name"), "bc");
    EXPECT_EQ(text("sum"), "-1.52");
}

TEST_F(MediaControlTest, AnEditEndsOnATouchElsewhereAlsoAfterAHostHasRemovedEveryListener)
{
    show(R"("name": {"type": "editBox", "image": "white.png", "size": [300, 80]})"); // of an earlier game
    EventDispatcher::getInstance().removeAllListeners();
    EditBox* box = EditBox::create({300, 80}, "white.png");
    Director::getInstance().getRunningScene()->addChild(box);
    tap(box->convertToWorldSpace(box->getContentSize().toVec2() / 2.0f));
    ASSERT_TRUE(box->isEditing());
    tap(kCenter);
    EXPECT_FALSE(box->isEditing());
}

TEST_F(MediaControlTest, ParticlesWaitForTheirDelay)
{
    ExtendParticleDataManager::getInstance().groups["dust"].x = 50;
    // The sources name both groups, but the manager holds only the one above.
    assets.particleGroups({"dust", "absent"});
    assets.source("files/plain.plist", R"(<plist><dict><key>maxParticles</key><integer>60</integer>
        <key>duration</key><real>0.5</real><key>particleLifespan</key><real>0.5</real>
        <key>textureFileName</key><string>ball.png</string></dict></plist>)");
    show(
        R"("group": {"type": "particles", "effect": "dust", "delay": 0.5}, "none": {"type": "particles", "effect": "absent"},
            "plain": {"type": "particles", "effect": "plain.plist", "delay": 0.5, "autoRemove": true})");
    auto& plain = element<UIParticleBox>("plain");
    const RefPtr<ParticleGroup> group = element<UIParticleBox>("group").getGroup();
    stepSeconds(0.4f);
    EXPECT_FALSE(group->isVisible());
    EXPECT_EQ(group->getPosition(), Vec2(0));
    EXPECT_EQ(plain.getSystem()->getParticleCount(), 0);
    stepSeconds(0.3f);
    EXPECT_TRUE(group->isVisible());
    EXPECT_GT(plain.getSystem()->getParticleCount(), 0);
    stepSeconds(1.5f);
    EXPECT_EQ(plain.getSystem(), nullptr);
    plain.reset();
}

TEST_F(MediaControlTest, ANineSliceDissolvesWithItsThreshold)
{
    for (const std::string file : {"shader/dissolve.fsh", "CodeUse/dissolve.png"})
        assets.source("files/" + file, FileUtils::getInstance().getStringFromFile(buildPath("Resources/" + file)));
    show(R"("box": {"type": "nineSlice", "image": "white.png", "size": [300, 300], "dissolve": true})");
    ProgramState& state = *element("box").getBaseGLProgramState();
    const auto percentLeftAt = [&](float threshold) {
        state.setUniformFloat("_DissolveThreshold", threshold);
        render();
        int percent = 0;
        for (int i = 0; i < 100; ++i)
            percent += pixel(kCenter + Vec2(i % 10, i / 10) * 30.f - 135.f).r > 250;
        return percent;
    };
    EXPECT_EQ(percentLeftAt(0), 100);
    EXPECT_EQ(percentLeftAt(1), 0);
    EXPECT_NEAR(percentLeftAt(0.5f), 50, 25);
    state.setUniformVec4("_Color", {1, 0.5f, 0, 1});
    screenshot("ui-dissolve");
}
