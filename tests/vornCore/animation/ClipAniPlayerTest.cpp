/*
 * Plays the clips of AnimationAssets and checks timing, key-frame data, drawing and camera
 * handling of the clip player. Players that do not update themselves are driven by node->update
 * through run(), which turns the walk into a string of step digits. Self-updating ones are driven
 * by stepping and rendering, and are judged by their call count or by pixels. Module coordinates
 * grow downwards while pixels are read upwards, so expected heights are the node's y minus the
 * module's y.
 */
#include "vornCore/component/animation/clip/ClipAniPlayer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Camera.h"
#include "tests/vornCore/animation/AnimationAssets.h"
#include "vornCore/component/animation/AniPlayer.h"
#include "vornCore/component/camera/GameCameraManager.h"

namespace {

using namespace cc;
using namespace engine;
using namespace test;
using Assets = AnimationAssets;

class ClipPlayerTest : public GLStage {
protected:
    // Adds a fresh node each time and leaves earlier ones on the stage; node refers to the latest.
    // The cast holds because kFlip is a clip.
    ClipAniPlayer& play(int action, bool selfUpdate, AniPlayState state = {}, AniPlayType type = {})
    {
        node = add(AniPlayer::create(Assets::kFlip, action, 2, selfUpdate, state, type));
        // A clip player reports with a null entry, so a "?" in a result would mean that some entry
        // was passed.
        node->setPlayOverFunction([this](void* entry) { shown += entry ? "?" : "!"; });
        return static_cast<ClipAniPlayer&>(*node->getPlayer());
    }

    /// For each animation call of the walk, the step that it shows; "!" marks a report of play-over.
    std::string run(int calls)
    {
        while (calls-- > 0) {
            // A report made during this call is appended before the call's own digit, hence
            // "001!222": the fourth call both reaches step 2 and reports the end.
            node->update(0);
            shown += std::to_string(int(node->getPlayer()->getChildren()[0]->getPositionX()) / 100);
        }
        return std::exchange(shown, {});
    }

    Assets assets;
    AniPlayer* node = nullptr;
    std::string shown;
};

TEST_F(ClipPlayerTest, StepsLastTheirDurationsInEachStateAndDirection)
{
    using enum AniPlayState;
    using enum AniPlayType;
    // The walk takes four calls: step 0 lasts two, and steps 1 and 2 one each, even though step 1
    // has duration 0. Once reports on the last call of its final step and then stays there. Over
    // reports on every call. An unknown direction stays on step 0.
    const std::tuple<AniPlayState, AniPlayType, std::string> cases[] = {
        {Loop, Forward, "001200"},   {Loop, Backward, "210021"},      {Once, Forward, "001!222"},
        {Once, Backward, "210!000"}, {Over, Forward, "!0!0!0!0!0!0"}, {Loop, AniPlayType(5), "000000"}};
    for (const auto& [state, type, expected] : cases) {
        play(Assets::kWalk, false, state, type);
        EXPECT_EQ(run(6), expected);
    }
}

TEST_F(ClipPlayerTest, ItCanBeHeldMovedAndPaused)
{
    ClipAniPlayer& player = play(Assets::kWalk, false);
    // The hold comes on top of the step's own time and is used up once: 3 + 2 calls of step 0,
    // then 1, 2 and an ordinary 00.
    player.setExDuration(3);
    EXPECT_EQ(run(9), "000001200");
    player.setSequenceID(2);
    // Naming the action that already plays, with false, does not restart it, so the step set just
    // before is the next one shown.
    player.setActionID(Assets::kWalk, false, 0);
    EXPECT_EQ(run(2), "20");

    player.setPauseWhenHidden(true);
    node->setVisible(false);
    // Without the pause these calls would go on to steps 1 and 2.
    EXPECT_EQ(run(4), "0000");
}

TEST_F(ClipPlayerTest, AnActionOrStepThatDoesNotExistShowsFrameZeroAndStillEnds)
{
    play(99, false, AniPlayState::Once, AniPlayType::Backward);
    EXPECT_EQ(run(3), "!000");
    play(Assets::kWalk, false, AniPlayState::Once).setSequenceID(99);
    EXPECT_EQ(run(2), "!00");
}

TEST_F(ClipPlayerTest, AStepBringsItsSoundItsDataAndOnlyItsSprites)
{
    ClipAniPlayer& player = play(Assets::kWalk, false);
    run(2);
    // After two calls the sprites are still those of step 0, but the key-frame queries already
    // answer for step 1, the one due next. One call later the picture shows step 1 and its data is
    // gone.
    EXPECT_TRUE(player.getChildren()[1]->isVisible());
    EXPECT_TRUE(player.isKeyFrameDataNeedToDeal());
    EXPECT_EQ(player.getKeyFrameCustomData(3), 33);
    run(1);
    EXPECT_FALSE(player.getChildren()[1]->isVisible());
    EXPECT_FALSE(player.isKeyFrameCustomDataExist(3));

    player.setEnablePlaySound(false);
    // Eight calls pass step 1 twice more, so the total staying at 1 shows that the switch silences
    // it.
    run(8);
    EXPECT_EQ(assets.soundsPlayed(), 1u);
}

TEST_F(ClipPlayerTest, ASelfUpdatingOneKeepsTimeHoweverSeldomItIsDrawnAndRestsWhileHidden)
{
    const ClipAniPlayer& player = play(Assets::kWalk, true);
    const auto countCalls = [&](int steps) {
        const int before = player.getAnimationCallCount();
        // Several steps but a single render: the player must make up the calls of the frames that
        // were not drawn.
        step(steps);
        render();
        return player.getAnimationCallCount() - before;
    };
    for (const int steps : {1, 4, 2, 1})
        EXPECT_EQ(countCalls(steps), steps);

    node->setVisible(false);
    EXPECT_EQ(countCalls(4), 0);
    node->setVisible(true);
    // Time spent hidden is not made up, otherwise this would be 6.
    EXPECT_EQ(countCalls(2), 2);
    node->setCameraMask(2);
    EXPECT_EQ(countCalls(4), 0) << "no camera sees it";
}

TEST_F(ClipPlayerTest, ASelfUpdatingOneMayBeRemovedByItsPlayOver)
{
    const WeakPtr<ClipAniPlayer> player = &play(Assets::kWalk, true, AniPlayState::Once);
    node->setPlayOverFunction([this](void*) { node->removeFromParent(); });
    // A self-updating player ignores update() from outside, so its count stays 0. The four renders
    // then take the walk to its end, where the function removes the node from within the player's
    // own call.
    node->update(0);
    EXPECT_EQ(player->getAnimationCallCount(), 0);
    for (int call = 0; call < 4; ++call)
        render();
    step();
    EXPECT_FALSE(player);

    const WeakPtr<ClipAniPlayer> undrawn = &play(Assets::kWalk, true, AniPlayState::Once);
    node->setPlayOverFunction([this](void*) { node->removeFromParent(); });
    // Steps without a render must also reach the end and free the player; six are more than the
    // walk's four calls.
    step(6);
    EXPECT_FALSE(undrawn);
}

TEST_F(ClipPlayerTest, TheEightOrientationsAndTheirMirrorImages)
{
    play(Assets::kOrientations, true);
    node->setPosition(0, 400);
    play(Assets::kOrientations, true).setFlippedX(true);
    node->setPosition(720, 300);
    screenshot("clip-orientations");

    // Where the card's red corner lands, from the module's top left.
    const Vec2 corners[] = {{10, 10}, {10, 30}, {30, 50}, {50, 10}, {30, 10}, {10, 50}, {50, 30}, {10, 10}};
    for (int code = 0; code < 8; ++code) {
        const float x = 10 + code * 80 + corners[code].x;
        // For code 3 the sample lies at x = 10 + 240 + 50 = 300 and y = 400 - 10 = 390. Its mirror
        // image, reflected about the second node's x of 720, is at 420, 290.
        EXPECT_THAT(pixel({x, 400 - corners[code].y}), looksLike(kRed)) << code;
        EXPECT_THAT(pixel({720 - x, 300 - corners[code].y}), looksLike(kRed)) << code << " mirrored";
    }
}

TEST_F(ClipPlayerTest, TintsTurnScaleAndFadeAndAdditiveImagesIgnoreTheCustomBlend)
{
    play(Assets::kTinted, true).setCustomBlendFunc(BlendFunc::opaque());
    node->setPosition(100, 100);
    render();
    // The card is doubled to 80 by 60 and turned by 90 degrees about its own centre at (120, 70),
    // so it covers 60 by 80 from (90, 30).
    EXPECT_EQ(inkBounds(), Rect(90, 30, 60, 80));
    EXPECT_THAT(pixel({145, 105}), looksLike({128, 0, 0, 255}));
    // Half-transparent blue with green added. Under the opaque blend set above, the green image
    // would have replaced the blue instead.
    EXPECT_THAT(pixel({110, 60}), looksLike({0, 255, 128, 255}));
}

TEST_F(ClipPlayerTest, SuitChangesAndTranslationsReplaceTheImage)
{
    ClipAniPlayer& player = play(Assets::kOrientations, true);
    node->setPosition(0, 100);
    const auto shownColor = [&] {
        player.reset();
        render();
        return pixel({30, 50});
    };
    // The card has one alternate, index 0, so index 1 falls back to the card itself, which the
    // translation below can then replace.
    player.setSuitChange(0, 1);
    EXPECT_THAT(shownColor(), looksLike(kBlue)) << "there is no such alternate";
    node->setCheckI18nFunc([](const std::string& path) { return path == "vfs/card.png" ? "vfs/glow.png" : path; });
    EXPECT_THAT(shownColor(), looksLike(kGreen));
    player.setSuitChange(0, 0);
    EXPECT_THAT(shownColor(), looksLike(kWhite));
}

TEST_F(ClipPlayerTest, ACustomShaderGetsItsUniformsAndSurvivesANewPool)
{
    assets.write("flat.fsh", "uniform vec4 u_ink; void main() { gl_FragColor = u_ink; }");
    ClipAniPlayer& player = play(Assets::kWalk, true);
    node->setPosition(100, 100);
    player.setUseCustomFSHShader("flat.fsh");
    player.setUniformVec4("u_ink", {1, 1, 0, 1});
    // Builds the sprites anew after the shader and uniform were set; the yellow pixel, where the
    // card is blue, shows that the new ones receive both.
    player.initAllPlayerAniChildren();
    render();
    EXPECT_THAT(pixel({120, 60}), looksLike({255, 255, 0, 255}));
}

TEST_F(ClipPlayerTest, OnlyItsOwnCameraDrivesItAndTheGameCameraCullsItsSprites)
{
    constexpr uint16_t kGameFlag = 2;
    GlobleConfig::getInstance().screenSize = kDesignSize;
    GlobleConfig::getInstance().halfScreenSize = kDesignSize / 2;
    GameCameraManager::getInstance().init(&scene(), kGameFlag);
    GameCameraManager::getInstance().getCamera()->setPosition(360, 640);
    ClipAniPlayer& player = play(Assets::kWalk, true, AniPlayState::Over);
    node->setCameraMask(kGameFlag);

    // Step 0 has 40-unit-wide sprites at 0 and 50. At x = -85 the first ends at -45 and the second
    // at 5, so one is left; at -95 the second ends at -5 and both are culled.
    for (const auto& [x, quads] : {std::pair(100, 2), {-85, 1}, {-95, 0}}) {
        node->setPosition(x, 600);
        render();
        EXPECT_EQ(Renderer::getInstance().getStats().vertices, 4 * quads) << x;
    }
    // One call per render although two cameras draw the scene, and also when nothing of it is in
    // view.
    EXPECT_EQ(player.getAnimationCallCount(), 3);
}

TEST_F(ClipPlayerTest, BoxesAreOutlinedAndMirrored)
{
    ClipAniPlayer& player = play(Assets::kWalk, true, AniPlayState::Over);
    node->setPosition(300, 100);
    player.setFlippedX(true);
    player.setShowColAtkBoxRect(true);
    screenshot("clip-boxes");
    // Mirrored about x = 300, the collision box spans 260 to 300 with its lower edge at y = 40,
    // and the attack box 170 to 180 with its lower edge at 90. Both samples lie on those edges.
    EXPECT_THAT(pixel({280, 40}), looksLike(kGreen));
    EXPECT_THAT(pixel({175, 90}), looksLike(kRed));

    player.setShowColAtkBoxRect(false);
    render();
    EXPECT_THAT(pixel({280, 40}), looksLike(kBlue));
}

} // namespace
