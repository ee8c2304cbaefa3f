/*
 * Builds particle systems from a description, runs them for a known time and measures the rendered
 * picture. Tests change entries of the shared description before they call start, which adds the
 * system to the stage. With 60 particles that live for one second, 60 are born per second, and the
 * expected counts follow from that.
 */
#include "engine/scene/particles/ParticleSystem.h"

#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/stage/GLStage.h"

using namespace engine;
using namespace test;

namespace {

/// A white pixel as a PNG file, gzipped, in base64.
constexpr const char* kEmbeddedPixel =
    "H4sIAAAAAAACA+sM8HPn5ZLiYmBg4PX0cAkC0owgzAEkGKzqZocCKS5PF8eQijnJP/gZGBkZGTZafBMByXq6+rmsc0poAgAT6WEmQwAAAA==";

struct StockParticles : GLStage {
    ParticleSystem* start()
    {
        ParticleSystem* system = ParticleSystem::create();
        EXPECT_TRUE(system->initWithDictionary(description, ""));
        return add(system);
    }

    ValueMap description{
        {"maxParticles", 60},      {"particleLifespan", 1},    {"duration", -1},
        {"startParticleSize", 10}, {"finishParticleSize", -1}, {"sourcePositionx", 300},
        {"sourcePositiony", 400},  {"startColorRed", 1},       {"startColorAlpha", 1},
        {"finishColorGreen", 1},   {"finishColorAlpha", 1},    {"textureImageData", kEmbeddedPixel},
    };
};

TEST_F(StockParticles, FlyAndChangeColourAndStayBehindWhenFree)
{
    description["speed"] = 200;
    ParticleSystem* system = start();
    stepSeconds(2);
    // After two seconds births and deaths balance, at 60 per second times one second of life.
    EXPECT_NEAR(system->getParticleCount(), 60, 1);
    render();
    EXPECT_THAT(pixel({302, 400}), looksLike(kRed, 10));
    // At 200 units per second this point, 100 from the source, is reached at half a life, where
    // red has turned halfway to green. The oldest particles are almost 200 away, which puts the
    // right edge near 503.
    EXPECT_THAT(pixel({400, 400}), looksLike({128, 128, 0, 255}, 10));
    EXPECT_NEAR(inkBounds().getMaxX(), 503, 3);

    // Moves the system without a step, so no particle is born at the new height and the old ones
    // must stay at 400.
    system->setPositionY(600);
    render();
    EXPECT_EQ(inkBounds().getMidY(), 400);
}

TEST_F(StockParticles, CircleInRadiusMode)
{
    description.insert({{"emitterType", 1}, {"maxRadius", 100}, {"minRadius", -1}, {"rotatePerSecond", 360}});
    start();
    stepSeconds(2);
    render();
    // Twice the radius of 100 plus a particle's size of 10. The centre stays black, as the radius
    // does not shrink.
    EXPECT_NEAR(inkBounds().size.width, 210, 2);
    EXPECT_THAT(pixel({300, 400}), looksLike(kBlack));
}

TEST_F(StockParticles, WaitWhilePausedAndLeaveWhenDone)
{
    description["duration"] = 0.5;
    // Holds the system beyond its own removal, so that its parent can still be asked for.
    const RefPtr system = start();
    system->setAutoRemoveOnFinish(true);
    system->pauseEmissions();
    // Longer than the whole duration, which must not run down during the pause.
    stepSeconds(2);
    EXPECT_EQ(system->getParticleCount(), 0);
    system->resumeEmissions();
    stepSeconds(0.8f);
    // Half a second of births gives 30, and after 0.8 seconds none has reached its full second
    // yet. The last dies at about 1.5 seconds, before the next check at 1.6.
    EXPECT_NEAR(system->getParticleCount(), 30, 1);
    stepSeconds(0.8f);
    EXPECT_EQ(system->getParent(), nullptr);
}

TEST_F(StockParticles, BadDescriptionsCostALogLine)
{
    const LogCapture log;
    const TempFolder folder;
    EXPECT_EQ(ParticleSystem::create(folder.write("empty.plist", "<plist><dict/></plist>")), nullptr);
    EXPECT_EQ(log.count("empty.plist"), 1);

    description["textureFileName"] = "dot.png";
    // The first text is not base64 at all. The second is cut after 40 characters, which are whole
    // groups of four, so it decodes and the gzip data inside is what ends too soon.
    for (const std::string& damaged : {std::string("not base64!"), std::string(kEmbeddedPixel, 40)}) {
        description["textureImageData"] = damaged;
        // The description is still accepted, but the system has no texture and draws nothing.
        EXPECT_EQ(start()->getTexture(), nullptr);
    }
    EXPECT_EQ(log.count("dot.png"), 2);
    step(5);
    render();
    EXPECT_TRUE(inkBounds().isEmpty());
}

} // namespace
