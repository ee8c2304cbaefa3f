/*
 * Renders small scenes of clip nodes and compares the area they leave visible with areas worked
 * out by hand. The content is a sprite far larger than the clips, so the edges that show come from
 * the clip and not from the content. A scene is changed and rendered again within one test, so
 * later expectations build on the earlier state. The last test needs no pixels and follows the
 * enter and exit callbacks instead.
 */
#include "engine/scene/drawn/ClippingNode.h"
#include "engine/scene/drawn/ColorLayer.h"
#include "engine/scene/drawn/RenderTexture.h"
#include "engine/scene/drawn/ScissorNode.h"
#include "tests/support/stage/GLStage.h"

using namespace engine;
using namespace test;

namespace {

using ClippingTest = GLStage;

// Returns the clip with its own type, so that a caller can go on to configure it.
template <class Clip>
Clip* filled(Clip* clip, Color4B color = kRed)
{
    clip->addChild(solidSprite(color, {-1000, -1000, 3000, 3000}));
    return clip;
}

TEST_F(ClippingTest, AnInvisibleLayerIsAFreeWindowUntilItTurns)
{
    ColorLayer* stencil = ColorLayer::create({255, 255, 255, 0}, 100, 100);
    ClippingNode* window = add(filled(ClippingNode::create(stencil)));
    window->addChild(stencil);
    window->setPosition(200, 300);
    window->setScale(2);
    render();
    EXPECT_EQ(inkBounds(), Rect(200, 300, 200, 200));
    // The one call is the content: this clip must not cost a draw of its stencil.
    EXPECT_EQ(drawCalls(), 1);

    // The window is centred on (300, 400) and half its diagonal is 100 * 1.41 = 141. (180, 400) is
    // 120 from the centre and so inside, while (210, 310) is 90 + 90 = 180 away along the axes and
    // so outside.
    stencil->setRotation(45);
    render();
    EXPECT_EQ(pixel({180, 400}), kRed);
    EXPECT_EQ(pixel({210, 310}), kBlack);

    stencil->setRotation(0);
    // An empty window must hide everything, and not be taken for no clip.
    stencil->setContentSize({100, 0});
    render();
    EXPECT_TRUE(inkBounds().isEmpty());
}

TEST_F(ClippingTest, AnInvertedStencilCutsHolesWhereItsAlphaPassesTheThreshold)
{
    // Alpha 60 / 255 is 0.24, below the threshold of 0.5, so just the white left half, x 100 to
    // 150 in the scene, cuts a hole.
    Image picture(100, 100, {60, 60, 60, 60});
    picture.paste({50, 100, kWhite}, 0, 0);
    Node* holes = Node::create();
    Sprite* hole = Sprite::createWithTexture(Texture2D::create(picture));
    hole->setPosition(150, 150);
    holes->addChild(hole);
    ClippingNode* clip = add(filled(ClippingNode::create(holes)));
    clip->setInverted(true);
    clip->setAlphaThreshold(0.5f);
    render();
    EXPECT_EQ(pixel({125, 150}), kBlack);
    EXPECT_EQ(pixel({175, 150}), kRed);
    EXPECT_EQ(pixel({500, 500}), kRed);

    clip->setAlphaThreshold(1);
    render();
    EXPECT_EQ(pixel({175, 150}), kBlack);
}

TEST_F(ClippingTest, NestedClipsIntersectAndEndWithTheirNodes)
{
    ScissorNode* scissor = add(ScissorNode::create({0, 0, 700, 250}));
    ClippingNode* outer = ClippingNode::create(solidSprite(kWhite, {100, 100, 200, 200}));
    ClippingNode* inner = filled(ClippingNode::create(solidSprite(kWhite, {200, 200, 200, 200})));
    // The global z takes the content out of tree order, but the clips must still hold it.
    inner->getChildren()[0]->setGlobalZOrder(5);
    scissor->addChild(outer);
    outer->addChild(inner);
    render();
    // Outer and inner share x 200 to 300; y runs from inner's 200 to the scissor's 250.
    EXPECT_EQ(inkBounds(), Rect(200, 200, 100, 50));

    outer->addChild(solidSprite(kGreen, {0, 0, 150, 150}));
    add(filled(ClippingNode::create(solidSprite(kWhite, {500, 500, 10, 10})), kBlue));
    add(solidSprite(kWhite, {600, 600, 10, 10}));
    render();
    EXPECT_EQ(inkBounds(), Rect(100, 100, 510, 510));
    EXPECT_EQ(pixel({125, 125}), kGreen);
    // Past the green sprite's 150 and before inner's 200.
    EXPECT_EQ(pixel({175, 175}), kBlack);
    EXPECT_EQ(pixel({250, 225}), kRed);
    EXPECT_EQ(pixel({505, 505}), kBlue);
}

TEST_F(ClippingTest, ClipsInsideARenderTexture)
{
    ScissorNode* scissor = ScissorNode::create({0, 0, 100, 30});
    scissor->addChild(filled(ClippingNode::create(solidSprite(kWhite, {10, 10, 50, 50}))));
    RenderTexture* canvas = add(RenderTexture::create(100, 100));
    canvas->setPosition(50, 50);
    canvas->render(*scissor);
    render();
    EXPECT_EQ(inkBounds(), Rect(10, 10, 50, 20));
}

TEST_F(Stage, AStencilEntersAndExitsOnceWhetherOrNotItIsAChild)
{
    for (const bool isChild : {false, true}) {
        std::string calls;
        Node* stencil = Node::create();
        stencil->setOnEnterCallback([&] { calls += "enter "; });
        stencil->setOnExitCallback([&] { calls += "exit "; });
        ClippingNode* clip = ClippingNode::create(stencil);
        // As a child the stencil is also reached through the clip's children, and must not be told
        // twice.
        if (isChild)
            clip->addChild(stencil);
        add(clip)->removeFromParent();
        EXPECT_EQ(calls, "enter exit ");
    }
}

} // namespace
