/*
 * Most tests here edit one emitter definition, start an emitter from it, advance it by hand with
 * chosen time steps and compare its quads or particle count with values worked out beforehand. An
 * emitter is made from the definition on each start, so changes to the definition go before
 * start(). The definitions and the static settings for speed, pause and particle count are shared
 * by all emitters, which is why tests that change a static setting put it back. Two tests at the
 * top need no emitter and check the curve reader and the random sequence alone.
 */
#include "tests/support/stage/Stage.h"
#include "tests/vornCore/particle/ParticleFixtures.h"

#include <glm/geometric.hpp>
#include <gmock/gmock.h>

#include <set>

using namespace cc;
using namespace test;
using engine::Vec2;
using enum TimeLineType;
using testing::ElementsAre;

namespace {

MATCHER_P(IsNear, point, "")
{
    *result_listener << "at " << arg.x << ", " << arg.y;
    // The tolerance is a fifth of a unit, enough for rounding yet small enough to tell the
    // expected points apart.
    return glm::distance(arg, point) < 0.2f;
}

// The record is a reference into the shared definitions, so an edit through it is what the next
// start() reads. Each start() adds another emitter to the stage and points `emitter` at the
// newest, while earlier ones stay on the stage.
struct Emitter : Stage {
    Emitter() { leaveEditorMode(); }

    ExtendParticleSystemQuad* start()
    {
        return emitter = add(ExtendParticleSystemQuad::createNamed("e", "g\\l\\e", 0));
    }
    /// The particle count after each of some updates.
    std::vector<int> counts(int updates, float seconds)
    {
        std::vector<int> all;
        while (updates-- > 0) {
            emitter->update(seconds);
            all.push_back(emitter->getParticleCount());
        }
        return all;
    }
    Vec2 position(int index = 0) const { return centreOf(emitter->getQuads()[index]); }
    /// Where a fresh emitter's particles are after one update.
    std::vector<Vec2> positionsAfter(float seconds)
    {
        start()->update(seconds);
        std::vector<Vec2> all;
        for (const engine::Quad& quad : emitter->getQuads())
            all.push_back(centreOf(quad));
        return all;
    }

    ExtendParticleData& record = defineEmitter("g\\l\\e");
    ExtendParticleSystemQuad* emitter = nullptr;
};

TEST(TimeLine, FollowsItsSegmentsOrTheNearestPoint)
{
    // Rises by 2 per percent up to 50 and falls as fast after it. The read at 120 runs on along
    // the last segment: 0 - 2 * 20 = -40. Before the first point, as in the case that starts at
    // 20, the first value holds.
    const std::vector<TimeLinePropertyData> peak{{0, 0}, {50, 100}, {100, 0}};
    const struct {
        std::vector<TimeLinePropertyData> points;
        std::vector<std::pair<float, float>> reads;
    } cases[] = {
        {peak, {{25, 50}, {75, 50}, {120, -40}, {10, 20}, {50, 100}, {0, 0}}},
        {{}, {{30, 0}}},
        {{{40, 7}}, {{0, 7}, {90, 7}}},
        {{{20, 1}, {60, 5}}, {{0, 1}, {40, 3}}},
        {{{0, 1}, {50, 2}, {50, 9}}, {{25, 1.5}, {50, 9}, {80, 9}}},
    };
    for (const auto& [points, reads] : cases) {
        const TimeLine curve{points};
        // One checker serves all reads of a case, and they jump back as well as forward, so a read
        // must not depend on the one before it.
        TimeLineChecker checker(&curve);
        // The time is given as a part of a duration of 2, so 25 percent is passed as 0.5.
        for (const auto& [percent, value] : reads)
            EXPECT_FLOAT_EQ(checker.getTimeLineValue(percent / 50, 2), value) << "at " << percent;
        // A duration of zero would make the percentage 0 / 0, which must not reach the caller as
        // NaN.
        EXPECT_FALSE(std::isnan(checker.getTimeLineValue(0, 0)));
    }
    EXPECT_EQ(TimeLineChecker().getTimeLineValue(1, 2), 0);
}

TEST(ParticleRandom, IsTheAgreedSequence)
{
    // The expected values keep the low fifteen bits of a seed: 0x8406 becomes 0x0406, or 1030, and
    // 1030 / 16384 - 1 is about -0.94. Results thus run from -1 to just under 1.
    engine::ParticleRandom random(1); // the next seeds end in 0x8406 and 0xac1f
    EXPECT_EQ(random.next(), 0x0406 / 16384.f - 1);
    EXPECT_EQ(random.next(), 0x2c1f / 16384.f - 1);
}

TEST_F(Emitter, EmitsAtTheRateThatKeepsItsTargetAlive)
{
    record.continuousEmission = true;
    record.totalParticles = 6;
    record.duration = 100;
    setCurves(record, {{MaxParticles, 8}, {Life, 4}});
    // The factor scales the target of 8 to 4.4, which counts as 4. That is below the pool of 6,
    // and 4 particles over a life of 4 seconds make the rate 1 per second.
    ExtendParticleSystem::setTotalParticleCountFactor(0.55f);
    start();
    EXPECT_THAT(counts(6, 0.5f), ElementsAre(1, 1, 1, 2, 2, 3)) << "the first does not wait";
    EXPECT_EQ(emitter->getEmissionRate(), 1);

    ExtendParticleSystem::setTotalParticleCountFactor(1);
    // An update of no length is enough to work out the rate again. The target is now 8, cut to the
    // pool of 6, and 6 / 4 = 1.5.
    emitter->update(0);
    EXPECT_EQ(emitter->getEmissionRate(), 1.5f) << "the pool caps the target";
}

TEST_F(Emitter, BurstsAtItsIntervalUntilThePoolIsFull)
{
    record.totalParticles = 5;
    record.duration = 100;
    setCurves(record, {{MaxParticles, 3}, {Life, 50}, {BurstInterval, 1}});
    start();
    // A burst comes once the time since the last one exceeds the interval, so with half-second
    // steps it falls on the third and sixth updates. The second burst finds room for only 2 of its
    // 3 particles, and the life of 50 keeps deaths out of the counts.
    EXPECT_THAT(counts(7, 0.5f), ElementsAre(0, 0, 3, 3, 3, 5, 5));
    EXPECT_TRUE(emitter->isFull());
}

TEST_F(Emitter, FinishesOneDurationAfterItsLastCycleUnlessStopped)
{
    record.loop = false;
    record.loopCount = 2;
    setCurves(record, {{Life, 0.5f}});
    int finished = 0;
    start()->onFinished = [&] { ++finished; };
    stepSeconds(2.9f);
    // Neither number can be negative, so a sum of zero shows both that the callback has not run
    // and that no particle is left.
    EXPECT_EQ(finished + emitter->getParticleCount(), 0);
    stepSeconds(1);
    EXPECT_EQ(finished, 1);

    emitter->start();
    step();
    // Stopping ends the births but leaves the living particle to run out its life. The callback
    // stays at its one earlier call.
    emitter->stop();
    step();
    EXPECT_EQ(emitter->getParticleCount(), 1);
    stepSeconds(5);
    EXPECT_EQ(emitter->getParticleCount(), 0);
    EXPECT_EQ(finished, 1);
}

// Each case takes two updates of 0.1 seconds, and velocity changes before position does. For
// gravity, y moves by -1 and then -2, giving -3. Radial acceleration has no direction at the
// centre, so it acts from the second update: 10 + 15 = 25. Turns are clockwise and come before the
// move, giving (0, -10) and then (-10, 0). In the radius cases a particle lies opposite its angle,
// and an end radius of -1 keeps the start radius.
TEST_F(Emitter, MovesByItsMode)
{
    const struct {
        const char* what;
        std::vector<std::pair<TimeLineType, float>> curves;
        Vec2 afterTwoTenths;
    } cases[] = {
        {"gravity", {{Speed, 100}, {GravityY, -100}}, {20, -3}},
        {"half of the movement", {{Speed, 100}, {Angle, 90}, {MoveScale, 50}}, {0, 10}},
        {"radial", {{Speed, 100}, {RadialAccel, 1000}, {RadialAccelScale, 50}}, {25, 0}},
        {"tangential", {{Speed, 100}, {TangentialAccel, 1000}, {TangentialAccelScale, 100}}, {20, 10}},
        {"acceleration without its scale", {{Speed, 100}, {RadialAccel, 1000}}, {20, 0}},
        {"quarter turns", {{Speed, 100}, {TurnPerFrame, 90}}, {-10, -10}},
        {"orbit", {{StartRadius, 50}, {EndRadius, -1}, {RotatePerSecond, 450}}, {0, -50}},
        {"spiral", {{StartRadius, 50}, {EndRadius, 150}, {Angle, 180}}, {70, 0}},
    };
    // The copy is put back before each case, so that the curves of one case do not leak into the
    // next.
    const ExtendParticleData plain = record;
    for (const auto& [what, curves, expected] : cases) {
        record = plain;
        for (const auto& curve : curves)
            setCurves(record, {curve});
        // The bool picks the mode by number: 0 without a start radius, 1 with one.
        record.emitterMode = engine::ParticleMode(record.timeLines.contains(StartRadius));
        start();
        counts(2, 0.1f);
        EXPECT_THAT(position(), IsNear(expected)) << what;
    }
}

TEST_F(Emitter, AFanIsEvenlySpaced)
{
    record.totalParticles = 3;
    record.fanEmission = true;
    setCurves(record, {{Speed, 100}, {Angle, 135}, {FanHalfAngle, 135}});
    // The fan covers 135 - 135 = 0 to 270 degrees. Three particles split it into steps of 270 / 3
    // = 90 from the lower edge, so they fly at 0, 90 and 180, and the upper edge itself gets none.
    EXPECT_THAT(positionsAfter(0.1f), ElementsAre(IsNear(Vec2(10, 0)), IsNear(Vec2(0, 10)), IsNear(Vec2(-10, 0))));
}

TEST_F(Emitter, ParticlesAreBornInTheirZone)
{
    record.totalParticles = 400;
    setCurves(record, {{ZoneWidth, 200}, {ZoneHeight, 100}});
    for (const auto shape : {CreateZoneShape::Rectangle, CreateZoneShape::Ellipse}) {
        for (const bool edgeOnly : {false, true}) {
            record.createZoneShape = shape;
            record.zoneEdgeOnly = edgeOnly;
            // The start value of 9 lies above any reach a particle in the zone can have, so the
            // first point replaces it.
            float nearest = 9, farthest = 0;
            std::set<std::pair<bool, bool>> quadrants;
            for (const Vec2& point : positionsAfter(0)) {
                // Dividing by half the zone's size puts its edge at a reach of 1 for both shapes.
                // The rectangle measures by the larger coordinate, the ellipse by the length.
                const Vec2 unit = glm::abs(point / Vec2(100, 50));
                const float reach = shape == CreateZoneShape::Ellipse ? glm::length(unit) : std::max(unit.x, unit.y);
                nearest = std::min(nearest, reach);
                farthest = std::max(farthest, reach);
                quadrants.insert({point.x < 0, point.y < 0});
            }
            // Particles on the edge must all have a reach of 1. Filled zones are random, so the
            // bounds only ask that some of the 400 come near the centre and some near the edge.
            EXPECT_NEAR(nearest, edgeOnly ? 1 : 0, edgeOnly ? 0.001 : 0.2);
            EXPECT_NEAR(farthest, 1, 0.02);
            EXPECT_EQ(quadrants.size(), 4u);
        }
    }

    setCurves(record, {{ZoneWidth, 0}, {ZoneHeight, 0}});
    // No zone of that name is defined yet, so the particles start at the emitter itself.
    record.createZoneShape = CreateZoneShape::Custom;
    EXPECT_THAT(positionsAfter(0), testing::Each(IsNear(Vec2())));
    // Sets the record's zone name and uses it as the key at once. The point packs 16 in its upper
    // half and 32 in its lower. The expected place is 16 - 10 = 6 and 10 - 32 = -22, so y is
    // turned over.
    particleData().createZones[record.customZoneName = "z"] = {"z", 10, 10, {16 << 16 | 32}};
    EXPECT_THAT(positionsAfter(0), testing::Each(IsNear(Vec2(6, -22))));
}

TEST_F(Emitter, ColoursChangeByTheColourMode)
{
    setCurves(record, {{StartColorR, 200}, {StartColorA, 200}, {EndColorR, 100}, {EndColorA, 100}});
    record.blendSrc = int(engine::BlendFactor::SrcAlpha);
    // Half a second is half of a life here, so a channel that changes goes from 200 to 150 and one
    // that the mode leaves out stays at 200.
    const auto expectHalfway = [&](int red, int alpha, uint8_t opacity = 255) {
        start()->setOpacity(opacity);
        emitter->update(0.5f);
        EXPECT_NEAR(emitter->getQuads()[0].bottomRight.color.r, red, 1);
        EXPECT_NEAR(emitter->getQuads()[0].topLeft.color.a, alpha, 1);
    };
    using enum ParticleColorMode;
    for (const auto& [mode, red, alpha] :
         {std::tuple{All, 150, 150}, {None, 200, 200}, {AlphaOnly, 200, 150}, {ColorOnly, 150, 200}}) {
        record.colorMode = mode;
        expectHalfway(red, alpha);
    }
    // The loop has left the mode at ColorOnly, so alpha is still 200, and an opacity of 128 brings
    // it to 200 * 128 / 255, about 100.
    expectHalfway(150, 100, 128);
    // The alpha curve takes the place of the 200. Red is multiplied by it: 150 * 51 / 255 = 30.
    setCurves(record, {{AlphaOverLife, 51}});
    record.blendSrc = int(engine::BlendFactor::One);
    expectHalfway(30, 51, 128); // premultiplied, which the node's opacity does not reach
}

TEST_F(Emitter, QuadsAreSizedAndTurned)
{
    record.keepSize = false;
    setCurves(record, {{EndSize, 30}, {SizeScale, 50}});
    // Halfway from 10 to 30 the size is 20, and a scale of 50 percent makes it 10, so the corner
    // lies 5 from the centre each way.
    start()->update(0.5f);
    EXPECT_THAT(Vec2(emitter->getQuads()[0].topRight.position), IsNear(Vec2(5, 5)));

    record.separateSizeXY = true;
    // Halfway, the width is 80 / 2 = 40 and the height 40 / 2 * 50 percent = 10. The angle is the
    // base of 30 plus half of 120, which is 90 degrees clockwise and takes the corner (20, 5) to
    // (5, -20).
    setCurves(record,
              {{StartSizeX, 80}, {SizeXScale, 100}, {EndSizeY, 40}, {SizeYScale, 50}, {SpinBase, 30}, {EndSpin, 120}});
    start()->update(0.5f);
    EXPECT_THAT(Vec2(emitter->getQuads()[0].topRight.position), IsNear(Vec2(5, -20))) << "40 by 10, a quarter turn on";
}

TEST_F(Emitter, BothSidesAreDrawnBeforeTheirEnds)
{
    record.separateSizeXY = true;
    setCurves(record, {{StartSizeY, 50}, {StartSizeYVar, 40}});
    const auto heightAtBirth = [&](bool keepSize) {
        record.keepSize = keepSize;
        // The same seed gives both runs the same random numbers. Were an end size drawn between
        // the two start sizes, the height would depend on whether ends are drawn at all.
        std::srand(1);
        start()->update(0);
        return emitter->getParticles().sizeY[0];
    };
    EXPECT_EQ(heightAtBirth(true), heightAtBirth(false));
}

TEST_F(Emitter, TheSettingsForAllEmittersScaleAndHoldItsTime)
{
    setCurves(record, {{Speed, 100}});
    ExtendParticleSystem::globleTimeScale_ = 2;
    start()->update(0.1f);
    EXPECT_THAT(position(), IsNear(Vec2(20, 0)));

    ExtendParticleSystem::globleTimeScale_ = 1;
    ExtendParticleSystem::allPause_ = true;
    emitter->update(0.1f);
    EXPECT_THAT(position(), IsNear(Vec2(20, 0)));

    // A step time lets an update through although the pause still holds. The particle moves 10
    // units, which is the 0.1 seconds of the update and not a whole second.
    ExtendParticleSystem::pauseStepTime_ = 1;
    emitter->update(0.1f);
    EXPECT_THAT(position(), IsNear(Vec2(30, 0)));
    ExtendParticleSystem::allPause_ = false;
}

TEST_F(Emitter, ThePositionTypeDecidesWhatLivingParticlesFollow)
{
    using enum engine::ParticlePositionType;
    // The parent is turned by 90 degrees and doubled, so the emitter's move of 10 along x becomes
    // (0, -20) in the world. Free particles stay put, Relative ones follow the parent's move of
    // 100 alone, and Grouped ones follow both.
    for (const auto& [type, world] :
         {std::pair{Free, Vec2(0, 0)}, {Relative, Vec2(100, 0)}, {Grouped, Vec2(100, -20)}}) {
        record.positionType = type;
        auto* parent = add(engine::Node::create());
        parent->setScale(2);
        parent->setRotation(90);
        parent->addChild(start());
        step();
        parent->setPositionX(100);
        emitter->setPositionX(10);
        step();
        // Quads are in the emitter's own space, which has itself moved, so the types can only be
        // compared in world coordinates.
        EXPECT_THAT(emitter->convertToWorldSpace(position()), IsNear(world)) << int(type);
    }
}

TEST_F(Emitter, LivesOfZeroAndHugePoolsAreHarmless)
{
    record.continuousEmission = true;
    record.totalParticles = 1'000'000;
    setCurves(record, {{Life, 0}, {MaxParticles, 2}});
    record.particleEvents = {{.type = 7, .percent = 40}};
    int fired = 0;
    particleData().eventHandlers[7] = [&](auto&&...) { ++fired; };
    start();
    EXPECT_THAT(counts(3, 0.1f), ElementsAre(0, 0, 0));
    // Two particles are born in each of the three updates and die in the same one, so the counts
    // stay 0. Their event at 40 percent of life still fires, 2 * 3 = 6 times.
    EXPECT_EQ(fired, 6);
    EXPECT_EQ(emitter->getTotalParticles(), engine::kMaxParticles);
}

struct FlipBookEmitter : Emitter {
    FlipBookEmitter()
    {
        record.dynamicTextureName = "book";
        particleData().clipTextures["clip"] = {"clip", "white", 4, 2};
    }
    /// The cell of the grid that a particle shows.
    int frame(int index = 0) const
    {
        const Vec2 corner = emitter->getQuads()[index].topLeft.texCoords;
        // The grid has 4 columns and 2 rows. A corner at (0.25, 0.5) gives 1 + 4 = 5, the second
        // cell of the second row.
        return int(corner.x * 4 + corner.y * 8);
    }
    std::vector<int> frames(int updates)
    {
        std::vector<int> shown;
        for (start(); updates-- > 0; shown.push_back(frame()))
            emitter->update(0);
        return shown;
    }

    ParticleDynamicTextrueData& book =
        particleData().dynamicTextures["book"] = {.clipTextureName = "clip", .sequences = {{5, 2}, {2, 1}}};
};

TEST_F(FlipBookEmitter, StepsByItsModeAndSkipsFramesThatDoNotExist)
{
    // Frame 5 lasts two updates and frame 2 lasts one, after which the sequence starts over.
    EXPECT_THAT(frames(6), ElementsAre(5, 5, 2, 5, 5, 2));
    EXPECT_EQ(emitter->getQuads()[0].bottomRight.texCoords, Vec2(0.75, 0.5));
    book.mode = FlipBookMode::Hold;
    EXPECT_THAT(frames(4), ElementsAre(5, 5, 5, 5));
    book.mode = FlipBookMode::Once;
    EXPECT_THAT(frames(5), ElementsAre(5, 5, 2, 2, 2));

    particleData().clipTextures["clip"].columns = 0;
    EXPECT_THAT(frames(1), ElementsAre(0));
    // The list holds three frames, so frame 5 has no entry and the first two updates read as cell
    // 0. The third shows frame 2, whose rectangle starts at (6, 4) and reads as 3 + 4 = 7.
    particleData().packedInfos[record.packedTextureName = "pack"] = {
        "pack", "white", {{"white", {{}, {}, {6, 4, 2, 4}}}}};
    EXPECT_THAT(frames(3), ElementsAre(0, 0, 7));
}

TEST_F(FlipBookEmitter, ASurvivorKeepsItsFrameWhenItTakesADeadParticlesSlot)
{
    book.sequences = {{1, 2}, {6, 100}};
    record.totalParticles = 2;
    setCurves(record, {{MaxParticles, 1}});
    start()->update(0.6f);
    // Holds back the second birth until the first particle has moved on to frame 6, so that the
    // two differ.
    emitter->pauseEmissions();
    counts(3, 0);
    emitter->resumeEmissions();
    emitter->update(0);
    ASSERT_THAT((std::array{frame(0), frame(1)}), ElementsAre(6, 1));
    // The first particle reaches an age of 1.1 seconds and dies, and the second takes slot 0. It
    // is on its second update and must still show 1. With the dead particle's progress it would
    // show 6.
    emitter->update(0.5f);
    ASSERT_EQ(emitter->getParticleCount(), 1);
    EXPECT_EQ(frame(), 1);
}

TEST_F(Emitter, AnEditorSeesTheSelectedZone)
{
    record.timeLines[ZoneWidth].points = {{0, 0}, {100, 400}};
    particleData().editorMode = true;
    particleData().selectedEmitterPath = record.path;
    particleData().selectedCreateZoneIndex = ExtendParticleSystem::kRebuildCreateZone;
    // At 50 percent the width curve gives 200. The expected scale of 2 on the first child
    // therefore means 100 units at a scale of 1.
    particleData().previewPercent = 50;
    start();
    counts(2, 0.25f);
    ASSERT_EQ(emitter->getChildrenCount(), 2);
    EXPECT_FLOAT_EQ(emitter->getChildren()[0]->getScaleX(), 2);
    EXPECT_FLOAT_EQ(emitter->getChildren()[1]->getScaleX(), 1);
    EXPECT_FLOAT_EQ(emitter->getChildren()[1]->getScaleY(), 0.03f);
    emitter->createAndUpdateCreateZoneShow(ExtendParticleSystem::kHideCreateZone);
    EXPECT_FALSE(emitter->getChildren()[0]->isVisible());
}

} // namespace
