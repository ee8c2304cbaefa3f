/*
 * Runs the camera manager one update at a time and compares the scale or position with values
 * worked out by hand. The fixture sets the shared screen sizes, then gives the manager a node on
 * the stage. Tests choose a target and a move mode, call update and read the node's position,
 * which also carries the shake offset.
 */
#include "vornCore/component/camera/GameCameraManager.h"

#include "tests/support/stage/Stage.h"
#include "vornCore/component/base/GlobleConfig.h"

#include <gmock/gmock.h>

using engine::Rect;
using engine::Vec2;
using Manager = cc::GameCameraManager;
using State = Manager::CameraScaleState;

namespace {

struct GameCamera : test::Stage {
    GameCamera()
    {
        // The sizes live in a singleton, so they are written before init for each test.
        cc::GlobleConfig::getInstance().screenSize = kDesignSize;
        cc::GlobleConfig::getInstance().halfScreenSize = kDesignSize / 2;
        camera.init(add(engine::Node::create()), 2);
    }

    Vec2 positionAfterUpdate()
    {
        camera.update();
        return camera.getCamera()->getPosition();
    }
    void follow(Vec2 point, Manager::MoveMode mode)
    {
        camera.followMode = Manager::FollowMode::Point;
        camera.fixedPoint = point;
        camera.moveMode = mode;
    }

    Manager camera;
};

TEST_F(GameCamera, IsHarmlessOnceItsCameraIsGone)
{
    setScreen(kDesignSize);
    step();
    // Zero durations are passed as well, so neither the lost node nor an empty zoom may cause
    // trouble.
    camera.setCameraScaleTo(2, 0, 0, 0);
    camera.update();
    EXPECT_EQ(camera.getCameraScale(), 0);
    EXPECT_EQ(camera.getCameraOffset(), Vec2(0, 0));
    EXPECT_EQ(camera.getCameraSceneRect(), Rect());
}

TEST_F(GameCamera, ZoomsInHoldsAndReturns)
{
    int steps = 0;
    camera.onZoomStep = [&] { ++steps; };
    camera.setCameraScaleTo(2, 10, 20, 10);
    for (int update = 1; update <= 45; ++update) {
        camera.update();
        // Update 1 still shows 1, update 11 reaches 2, the hold lasts through update 33, and
        // update 43 is back at 1. The callback count of 43 therefore includes the hold but not the
        // two idle updates.
        const float expected = std::clamp(std::min(1 + (update - 1) * 0.1f, 2 - (update - 33) * 0.1f), 1.0f, 2.0f);
        EXPECT_NEAR(camera.getCameraScale(), expected, 1e-4) << "update " << update;
    }
    EXPECT_EQ(steps, 43);
    EXPECT_EQ(camera.getCameraScaleState(), State::Idle);
}

TEST_F(GameCamera, ARequestedZoomHoldsAndNarrowsTheView)
{
    camera.setCameraScaleTo(State::ZoomingIn, 2, 2, false);
    for (int i = 0; i < 20; ++i)
        camera.update();
    EXPECT_EQ(camera.getCameraScaleState(), State::Holding);
    // Scale 2 halves the 720 by 1280 view to 360 by 640, and the offset is minus half of that.
    EXPECT_EQ(camera.getCameraOffset(), Vec2(-180, -320));
    EXPECT_EQ(camera.getCameraSceneRect(), Rect(0, 0, 360, 640));
}

TEST_F(GameCamera, FollowsWithinTheMapTheLimitsAndTheLock)
{
    follow({-50, 9000}, Manager::MoveMode::Jump);
    EXPECT_EQ(positionAfterUpdate(), Vec2(-50, 9000));
    camera.mapRect = {0, 0, 3000, 3000};
    // The view's centre stays half a screen inside the map: x is at least 360 and y at most 3000 -
    // 640 = 2360. A top limit of 2000 lowers that to 1360, and the lock then puts x at the
    // rectangle's middle, 1050.
    EXPECT_EQ(positionAfterUpdate(), Vec2(360, 2360));
    camera.setCameraStaticLimit(Manager::CameraStaticLimitType::Top, 2000);
    EXPECT_EQ(positionAfterUpdate(), Vec2(360, 1360));
    camera.lockMode = Manager::LockMode::X;
    camera.lockRect = {1000, 0, 100, 100};
    EXPECT_EQ(positionAfterUpdate(), Vec2(1050, 1360));
}

TEST_F(GameCamera, ArrivesExactlyAndReportsOnlyMoves)
{
    int reports = 0;
    camera.onCameraMoved = [&](Manager&) { ++reports; };
    follow({25, 0}, Manager::MoveMode::ConstantSpeed);
    for (float x : {10, 20, 25, 25})
        EXPECT_FLOAT_EQ(positionAfterUpdate().x, x);
    EXPECT_EQ(reports, 3);

    follow({125, 0}, Manager::MoveMode::Ease);
    // Ease covers a tenth of the remaining 100. After 52 such updates about 0.4 would still be
    // left, so the exact match below needs a final snap to the target.
    EXPECT_FLOAT_EQ(positionAfterUpdate().x, 35);
    for (int i = 0; i < 50; ++i)
        camera.update();
    EXPECT_EQ(positionAfterUpdate(), Vec2(125, 0));
}

TEST_F(GameCamera, ShakesDieAway)
{
    follow({0, 0}, Manager::MoveMode::Jump);
    camera.shake.startSwing({5, 0}, 0);
    // Each update flips the sign and takes one off the size. The followed point is the origin, so
    // the position is the offset itself.
    for (float x : {-4, 3, -2, 1, 0, 0})
        EXPECT_EQ(positionAfterUpdate(), Vec2(x, 0));

    camera.shake.startJitter(400, 9);
    Vec2 last(0, 0);
    for (int left = 9; left >= 0; --left) {
        const Vec2 offset = positionAfterUpdate();
        // The offset changes on every third update, at 9, 6, 3 and 0 left, and the last change
        // brings it back to zero.
        EXPECT_EQ(std::exchange(last, offset) != offset, left % 3 == 0) << left;
        EXPECT_LE(std::max(std::abs(offset.x), std::abs(offset.y)), 400);
    }
    EXPECT_EQ(last, Vec2(0, 0));
}

} // namespace
