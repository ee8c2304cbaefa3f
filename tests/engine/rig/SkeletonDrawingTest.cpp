/*
 * Draws a puppet skeleton on a GL stage and checks the pixels that come out. addPuppet builds a
 * node from the fixture's current data, poses it by advancing one second and leaves it in the
 * scene, so the puppets of one test add up from render to render. The tests then probe the pose,
 * the mixing of slot and node colours, and the batching of draw calls.
 */
#include "engine/rig/SkeletonNode.h"
#include "engine/scene/drawn/Sprite.h"
#include "tests/engine/rig/RigAssets.h"

namespace {

using namespace engine;
using namespace test;

class SkeletonDrawing : public GLStage {
protected:
    rig::SkeletonNode* addPuppet(Vec2 position, const char* animation)
    {
        auto* node = add(rig::SkeletonNode::create(data));
        node->setPosition(position);
        node->setAnimation(0, animation, false);
        node->advance(1);
        return node;
    }

    RigAssets assets;
    std::shared_ptr<rig::SkeletonData> data = assets.loadPuppet();
};

TEST_F(SkeletonDrawing, PicturesSitOnTheirBones)
{
    addPuppet({100, 100}, "still");
    render();
    EXPECT_EQ(inkBounds(), Rect(180, 100, 40, 80));
    EXPECT_THAT(pixel({200, 110}), looksLike(kBlue));
    EXPECT_THAT(pixel({200, 130}), looksLike(kRed));
    EXPECT_THAT(pixel({200, 160}), looksLike(kGreen));

    addPuppet({100, 300}, "turn");
    // Mirrored after it was posed: what the left puppet shows at 100 + offset, this one must show
    // at 500 - offset.
    addPuppet({500, 300}, "turn")->getSkeleton().setFlippedX(true);
    screenshot("posed-skeletons");
    for (const auto& [offset, color] : {std::pair(90, kBlue), {70, kRed}, {40, kGreen}}) {
        EXPECT_THAT(pixel({100 + offset, 300}), looksLike(color));
        EXPECT_THAT(pixel({500 - offset, 300}), looksLike(color));
    }
}

TEST_F(SkeletonDrawing, SlotsTintAddAndFadeWithTheNode)
{
    auto* puppet = addPuppet({100, 100}, "shine");
    render();
    EXPECT_THAT(pixel({200, 130}), looksLike({255, 255, 0, 255})) << "green added to red";
    EXPECT_THAT(pixel({200, 160}), looksLike({0, 128, 0, 255}));

    puppet->setOpacity(128);
    // Cyan takes away the red and opacity 128 halves what remains, so green 255 becomes 128 and
    // green 128 becomes 64.
    puppet->setColor({0, 255, 255});
    render();
    EXPECT_THAT(pixel({200, 130}), looksLike({0, 128, 0, 255}));
    EXPECT_THAT(pixel({200, 160}), looksLike({0, 64, 0, 255}));
}

TEST_F(SkeletonDrawing, ABoardOfSkeletonsAndSpritesOnOnePageIsOneDrawCall)
{
    for (int cell = 0; cell < 81; ++cell) {
        const Vec2 position(cell % 9 * 70, cell / 9 * 70);
        // Loaded again for each cell, so puppets from separate loads must still batch together.
        data = assets.loadPuppet();
        addPuppet(position, "shine");
        add(Sprite::create("page.png"))->setPosition(position);
    }
    render();
    EXPECT_EQ(drawCalls(), 1);
}

} // namespace
