/*
 * Exercises the visual effects on a stage: a shaking action, a sprite with its own shader, a
 * darkness layer with lights cut out, and rippling water. Most tests advance the frames and then
 * check positions or rendered pixels. The ripple tests also read the height grid directly, where
 * exact numbers can be followed step by step.
 */
#include "engine/render/ProgramState.h"
#include "tests/support/LogCapture.h"
#include "tests/support/stage/AssetStage.h"
#include "tests/vornCore/object/TestObject.h"
#include "vornCore/component/effects/LayerLightShadow.h"
#include "vornCore/component/effects/PhysicsRippleSprite.h"
#include "vornCore/component/effects/ShaderNode.h"
#include "vornCore/component/effects/ShakeAction.h"

#include <cmath>

namespace {

using namespace test;
using cc::PhysicsRippleSprite;
using engine::Image;
using engine::Sprite;
using engine::Texture2D;
using engine::Vec2;

using ShakeActionTest = Stage;
using EffectsTest = AssetStage;

TEST_F(ShakeActionTest, MovesAtItsRateWithinItsStrengthEveryTimeItRuns)
{
    const Vec2 home(100, 200);
    engine::Node* node = add(engine::Node::create());
    node->setPosition(home);
    // Ten moves a second would make the tenth fall on the sixtieth frame, which goes home instead,
    // so 59 frames show nine. A rate of 0 moves on every frame.
    for (const auto& [rate, expectedMoves] : {std::pair(10.f, 9), {0.f, 59}}) {
        // The negative strength has to act as its size, and reversing and cloning must keep the
        // settings.
        const engine::RefPtr shake = ShakeAction::create(1.f, -5.f, 3.f, rate)->reverse()->clone();
        // The same action object runs twice, so no progress or home position may be left over from
        // the first run.
        for (int run = 0; run < 2; ++run) {
            node->runAction(shake);
            int moves = 0;
            for (int frame = 0; frame < 59; ++frame) {
                const Vec2 before = node->getPosition();
                step();
                moves += node->getPosition() != before;
                EXPECT_LE(std::abs(node->getPositionX() - home.x), 5);
                EXPECT_LE(std::abs(node->getPositionY() - home.y), 3);
            }
            // The sixtieth step ends the action and has to restore the exact starting position.
            step();
            EXPECT_EQ(moves, expectedMoves);
            EXPECT_EQ(node->getPosition(), home);
        }
    }
}

TEST_F(EffectsTest, AShaderNodeDrawsWithItsOwnUniforms)
{
    writePicture("quarters.png", quartered(100));
    // The swizzle exchanges red and blue, so amount 1 turns the red quarter blue, and 0.5 gives an
    // even purple.
    folder.write("swap.fsh", R"(varying vec2 v_texCoord; uniform sampler2D u_texture; uniform float amount;
        void main() { vec4 c = texture2D(u_texture, v_texCoord); gl_FragColor = mix(c, c.bgra, amount); })");
    const auto amount = [](float value) {
        return [=](Sprite* sprite) { sprite->getGLProgramState()->setUniformFloat("amount", value); };
    };
    ShaderNode* swapped = add(ShaderNode::create("quarters.png", "swap.fsh", amount(1)));
    ShaderNode* animated = add(ShaderNode::create(swapped->getTexture(), {0, 0, 40, 40}, "swap.fsh", amount(0)));
    // With no shader to load, the node still has to draw its picture unchanged.
    ShaderNode* plain = add(ShaderNode::create(swapped->getTexture(), "missing.fsh", amount(1)));
    swapped->setPosition(100, 100);
    // A null texture must leave the current picture in place, since the blue pixel is still
    // expected below.
    swapped->setTexture(nullptr);
    animated->setPosition(200, 100);
    // The node starts with amount 0, so purple can appear only if the update function ran.
    animated->setUpdateFunc(amount(0.5f));
    animated->scheduleUpdate();
    plain->setPosition(300, 100);
    step();
    screenshot("shader-node");

    EXPECT_THAT(pixel({75, 125}), looksLike(kBlue));
    EXPECT_THAT(pixel({200, 100}), looksLike({128, 0, 128, 255}));
    EXPECT_THAT(pixel({275, 125}), looksLike(kRed));
    EXPECT_NE(ShaderNode::create("swap.fsh", {})->getGLProgramState(), nullptr);
    const LogCapture quiet;
    EXPECT_EQ(ShaderNode::create("missing.png", "swap.fsh", {}), nullptr);
}

/// 20 pixels across: opaque in the middle, and clear at the rim.
Sprite* glow()
{
    Image image(20, 20);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            // Alpha is 1 out to 4.75 pixels from the centre and reaches 0 at 9.5. Colour is
            // multiplied by it as well.
            const float alpha = 2 - std::hypot(float(x) - 9.5f, float(y) - 9.5f) / 4.75f;
            image.at(x, y) = engine::Color4F(alpha, alpha, alpha, alpha).toBytes();
        }
    }
    return Sprite::createWithTexture(Texture2D::create(image));
}

TEST_F(EffectsTest, LightsAreCutOutOfTheDarknessWhileTheirSourcesLast)
{
    const Vec2 lamp(150, 1000), spark(550, 900), hero(360, 300);
    add(solidSprite(kGreen, {{}, kDesignSize}));
    auto* night = add(cc::LayerLightShadow::create(kDesignSize, "night"));
    night->setPosition(360, 640);
    auto* object = add(TestObject::create());
    object->setPosition(hero);
    const engine::WeakPtr sparkLight = glow();
    night->addObjectLight(object, glow());
    night->addStaticLight(lamp, glow());
    night->addTempLight(sparkLight, {spark, 8, 2});

    stepSeconds(0.15f);
    screenshot("light-layer");
    // The hero's light is centred above the object's own position: 160 above is lit, while 130
    // below is dark.
    for (const Vec2& lit : {lamp, spark, hero + Vec2(0, 160)})
        EXPECT_THAT(pixel(lit), looksLike(kGreen));
    EXPECT_THAT(pixel(hero - Vec2(0, 130)), looksLike(kBlack));

    // An object's light goes with its object, the temporary one runs out by itself, and the static
    // lamp stays.
    object->removeFromParent();
    stepSeconds(0.5f);
    render();
    EXPECT_THAT(pixel(lamp), looksLike(kGreen));
    EXPECT_THAT(pixel(spark), looksLike(kBlack));
    EXPECT_THAT(pixel(hero + Vec2(0, 80)), looksLike(kBlack));
    EXPECT_FALSE(sparkLight);
}

TEST_F(EffectsTest, ARippleSpreadsAtTheConfiguredInterval)
{
    auto* water =
        PhysicsRippleSprite::create(Texture2D::create(quartered(100)), cc::PhysicsRippleSpriteConfig{10, 10, 2, 0.1f});
    water->addRipple({5, 95}, 1);
    // Each cell is 10 pixels wide, so the point falls in column 0, row 9. With radius 2 the depth
    // of 512 halves one cell out.
    EXPECT_FLOAT_EQ(water->getWaterHeight(0, 9), -512);
    EXPECT_NEAR(water->getWaterHeight(1, 9), -256, 0.01);
    water->reset();

    water->addRipple({55, 35}, 0); // radius 1: a single cell
    // 0.06 is short of the 0.1 interval. The next 0.06 gives one step with 0.02 left over, which
    // 0.09 completes to a second.
    water->update(0.06f);
    EXPECT_EQ(water->getWaterHeight(6, 3), 0);
    water->update(0.06f);
    // Half of -512, less a thirty-second part, is -248. The next cell gets the same from -248:
    // -124 becomes -120.125. A wave moves one cell a step.
    EXPECT_FLOAT_EQ(water->getWaterHeight(6, 3), -248);
    EXPECT_EQ(water->getWaterHeight(7, 3), 0);
    water->update(0.09f); // with the remainder, another step
    EXPECT_FLOAT_EQ(water->getWaterHeight(7, 3), -120.125f);
}

TEST_F(EffectsTest, ARippleSurvivesZeroesAndStrayPoints)
{
    Texture2D* texture = Texture2D::create(quartered(100));
    EXPECT_EQ(PhysicsRippleSprite::create(texture, cc::PhysicsRippleSpriteConfig{0, 10, 2, 0.1f}), nullptr);
    // With an interval of 0 each update makes one step, and a radius of 0 still touches one cell,
    // so the second update gives the same -120.125 as above.
    auto* water = PhysicsRippleSprite::create(texture, cc::PhysicsRippleSpriteConfig{10, 10, 0, 0});
    // A coordinate this large does not fit an integer cell index, so it has to be dropped before
    // conversion.
    water->addRipple({-1e30f, 1e30f}, 1);
    water->addRipple({55, 35}, 1);
    water->update(0);
    water->update(0);
    EXPECT_FLOAT_EQ(water->getWaterHeight(7, 3), -120.125f);
}

TEST_F(EffectsTest, WaterBendsThePictureAroundARippleAndCalmsAgain)
{
    Image tiles(640, 640);
    for (int i = 0; i < 100; ++i)
        tiles.paste(quartered(64), i % 10 * 64, i / 10 * 64);
    writePicture("tiles.png", tiles);
    auto* water = add(PhysicsRippleSprite::create("tiles.png", cc::PhysicsRippleSpriteConfig{80, 80, 4, 1 / 60.f}));
    const Image calm = render();
    EXPECT_THAT(pixel({16, 624}), looksLike(kRed));
    const auto changedBelow = [&](int y) {
        const auto now = render().pixels();
        int changed = 0;
        // Image rows run from the top, so starting at row 1280 - y counts only pixels below height
        // y. A red change above 100 means a tile edge has moved.
        for (size_t i = size_t(1280 - y) * 720; i < now.size(); ++i)
            changed += std::abs(now[i].r - calm.pixels()[i].r) > 100;
        return changed;
    };

    water->addRipple({320, 400}, 1);
    // Cells are 8 pixels, so 24 steps carry the wave about 192 pixels beyond its 32-pixel radius,
    // down to about 176. Below 150 nothing may have changed yet.
    step(24);
    screenshot("ripple");
    EXPECT_GT(changedBelow(640), 2000);
    EXPECT_EQ(changedBelow(150), 0);
    water->reset();
    step();
    EXPECT_EQ(changedBelow(640), 0);
}

} // namespace
