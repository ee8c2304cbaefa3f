/*
 * Draws particles with a real renderer and checks pixels, the bounds of what was drawn and the
 * number of draw calls. The first tests use small definitions and files made on the spot. The
 * later ones load the game's own effects and play each group, to check that it shows, that it ends
 * when it should and that it finds its assets. Animations advance only through explicit steps, and
 * render() comes before a check of the picture.
 */
#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/drawn/ColorLayer.h"
#include "tests/support/Paths.h"
#include "tests/support/TempFolder.h"
#include "tests/support/stage/GLStage.h"
#include "tests/vornCore/particle/ParticleFixtures.h"
#include "vornCore/component/particle/Particle.h"

#include <set>

using namespace cc;
using namespace test;
using engine::Rect;
using enum TimeLineType;

namespace {

using ParticleDrawing = GLStage;

TEST_F(ParticleDrawing, ParticlesLieAboveTheirSubSystemsAndNeedATexture)
{
    leaveEditorMode();
    defineEmitter("g\\l\\e", {{StartSize, 20}, {StartColorR, 255}, {StartColorA, 255}}).colorMode =
        ParticleColorMode::None;
    defineEmitter("g\\l\\e\\sub", {{StartSize, 60}});
    defineEmitter("g\\l\\untextured", {{StartSize, 200}}).textureFile = "missing.png";
    add(particleData().createParticleGroupByName("g"))->setPosition(100, 200);
    step(2);
    render();
    EXPECT_THAT(pixel({100, 200}), looksLike(kRed));
    // This point lies 20 from the centre, outside the red particle's half width of 10 but inside
    // the sub-system's 30.
    EXPECT_THAT(pixel({120, 200}), looksLike(kWhite));
    // The bounds are those of the sub-system, 60 wide around (100, 200). The emitter without a
    // texture would have drawn 200 wide.
    EXPECT_EQ(inkBounds(), Rect(70, 170, 60, 60));
    EXPECT_EQ(drawCalls(), 1);
}

TEST_F(ParticleDrawing, ABatchNodeDrawsItsEmittersForAsLongAsTheyHaveParticles)
{
    leaveEditorMode();
    defineOneShot("g\\l\\e", 0.2f);
    auto* emitter = ExtendParticleSystemQuad::createWithExtendParticalDataNamePath("g\\l\\e");
    auto* batch = add(engine::ParticleBatchNode::create(emitter->getTexture()));
    batch->addChild(emitter);
    emitter->setPosition(100, 200);
    emitter->setBatchNode(batch);
    // Changes the pool when the emitter already belongs to the batch, so the drawing below also
    // covers a resize in that state.
    emitter->setTotalParticles(3);
    step();
    render();
    EXPECT_EQ(inkBounds(), Rect(95, 195, 10, 10));
    // Goes well past the one shot's 0.2 seconds, after which the batch must have nothing left to
    // draw.
    stepSeconds(0.5f);
    render();
    EXPECT_TRUE(inkBounds().isEmpty());
}

TEST_F(ParticleDrawing, APropertyListIsReadOnceWithItsTextureBesideIt)
{
    const TempFolder folder;
    engine::FileUtils::setAssetRoot(folder.path());
    const auto describe = [&](const std::string& keys) {
        folder.write("fx/a.plist", "<plist><dict>" + keys + "</dict></plist>");
    };
    // The texture is named without a folder although it lies in "fx", so it can only be found
    // relative to the list.
    describe("<key>maxParticles</key><real>5</real><key>speed</key><real>7</real>"
             "<key>textureFileName</key><string>dot.png</string>");
    engine::Image(4, 4).savePng(folder.path("fx/dot.png"));
    EXPECT_EQ(ExtendParticleSystemQuad::create("fx/a.plist")->getSpeed(), 7);
    EXPECT_NE(Particle::create("fx/a.plist")->getTexture(), nullptr);
    // Empties the file on disk. The next particle is still active because the contents read
    // earlier are used again.
    describe("");
    EXPECT_TRUE(Particle::create("fx/a.plist")->isActive());
    // A list that does not exist still gives an object that can be asked, but one that is not
    // active.
    EXPECT_FALSE(Particle::create("fx/none.plist")->isActive());
}

struct GameEffects : GLStage {
    GameEffects()
    {
        // The root must be set first, as the particle file and its textures are given relative to
        // it.
        engine::FileUtils::setAssetRoot(buildPath("Resources"));
        EXPECT_TRUE(particleData().initWithFile("ParticleEx/particle.bin"));
    }

    ParticleGroup* play(const std::string& name, engine::Vec2 position = kDesignSize.toVec2() / 2.f)
    {
        ParticleGroup* group = add(particleData().createParticleGroupByName(name));
        group->setPosition(position);
        return group;
    }
    float secondsUntilGone(const std::string& name)
    {
        // The reference keeps the group alive when it removes itself at its end, so getParent()
        // can still be asked.
        const engine::RefPtr group = play(name);
        float seconds = 0;
        for (; group->getParent() && seconds < kLongest; seconds += engine::kFrameTime)
            step();
        // An endless group is still on the stage here and would show up in later checks.
        group->removeFromParent();
        return seconds;
    }

    // The wait is cut off here, so a result of at least 8 seconds means that the group did not end
    // by itself.
    static constexpr float kLongest = 8;
};

TEST_F(GameEffects, AllShowInOneDrawCallAndEndUnlessTheirOwnerRemovesThem)
{
    const std::set<std::string> endless{"add_moves",       "gold_tuowei", "map_fireflies", "map_petals",   "map_snow",
                                        "portal_entrance", "portal_exit", "vesk_fail",     "vesk_yuansu_2"};
    for (const auto& [name, definition] : particleData().groups) {
        ParticleGroup* group = play(name);
        stepSeconds(0.3f);
        render();
        EXPECT_FALSE(inkBounds().isEmpty()) << name;
        EXPECT_EQ(drawCalls(), 1) << name;
        // Takes the group away before it is played again for its length, so that the next group's
        // picture and draw calls are its own.
        group->removeFromParent();
        EXPECT_EQ(secondsUntilGone(name) >= kLongest, endless.contains(name)) << name;
    }
    EXPECT_GT(secondsUntilGone("vesk_hengxiao"), secondsUntilGone("element_heng"));
    EXPECT_GT(secondsUntilGone("vesk_shuxiao"), secondsUntilGone("element_shu"));
    // Comes after all groups have played, so it covers the assets of each.
    EXPECT_EQ(engine::getMissingAssetCount(), 0);
}

TEST_F(GameEffects, Gallery)
{
    constexpr int kColumns = 5;
    constexpr float kCell = 144;
    // Added before the effects so that it lies beneath them.
    add(engine::ColorLayer::create({52, 78, 130, 255}));
    int index = 0;
    for (const auto& [name, definition] : particleData().groups) {
        // Places groups row by row at the centres of their cells. With index 7, column 2 and row 1
        // give (2.5 * 144, 1.5 * 144) = (360, 216).
        play(name, (engine::Vec2(index % kColumns, index / kColumns) + 0.5f) * kCell)->setScale(0.3f);
        ++index;
    }
    stepSeconds(0.3f);
    screenshot("particles");
    EXPECT_LE(drawCalls(), 4) << "the backdrop, and the groups before, at and after the additive one";
}

} // namespace
