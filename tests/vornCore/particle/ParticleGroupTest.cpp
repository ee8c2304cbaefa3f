/*
 * Plays particle groups on a test stage and checks how they end, spawn other groups, drive
 * sub-emitters and follow motion paths. The tests share the ExtendParticleDataManager singleton:
 * records are defined there first, play() builds a group from them, and stepping the stage
 * advances it. Results are read from the group itself or from the running emitters, looked up by
 * record path. Times matter throughout, since a default emitter's particle lives one second and
 * most expectations count what fits into the stepped time.
 */
#include "engine/action/Actions.h"
#include "engine/io/FileUtils.h"
#include "engine/render/ProgramState.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RecordingAudioDevice.h"
#include "tests/support/TempFolder.h"
#include "tests/support/stage/Stage.h"
#include "tests/vornCore/particle/ParticleFixtures.h"

#include <glm/geometric.hpp>
#include <gmock/gmock.h>

#include <set>

using namespace cc;
using namespace test;
using engine::RefPtr;
using engine::Vec2;
using engine::Vec3;
using testing::ElementsAre;
using testing::HasSubstr;
using enum TimeLineType;

namespace {

struct Group : Stage {
    // In editor mode finished groups stay in the scene, which would defeat the tests that wait for
    // their removal.
    Group() { leaveEditorMode(); }

    // The returned reference keeps the group alive after it has left the scene, so its state can
    // still be read.
    RefPtr<ParticleGroup> play(int z = 0) { return add(particleData().createParticleGroupByName("g"), z); }
    /// The running emitters with a record of that path.
    static std::vector<ExtendParticleSystem*> emitters(const std::string& path)
    {
        auto all = ExtendParticleSystem::getAllParticleSystems();
        std::erase_if(all, [&](const auto* emitter) { return emitter->getDataPath() != path; });
        return all;
    }
};

TEST_F(Group, EndsWithItsLastLayerAndLeavesATurnLater)
{
    EXPECT_EQ(particleData().createParticleGroupByName("g"), nullptr);
    defineOneShot("g\\a\\e", 0.1f);
    defineOneShot("g\\b\\e", 0.5f);
    const auto group = play();
    int ends = 0;
    group->onGroupEnd = [&](ParticleGroup*) { ++ends; };
    stepSeconds(0.4f);
    EXPECT_TRUE(group->isVisible() && group->isRunning());

    // Stops in the frame that reports the end, which the checks after it depend on: the group is
    // then hidden but still has its parent, and one more step takes it out.
    for (int frame = 0; frame < 20 && ends == 0; ++frame)
        step();
    EXPECT_FALSE(group->isVisible());
    EXPECT_NE(group->getParent(), nullptr);
    step();
    EXPECT_EQ(group->getParent(), nullptr);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(ExtendParticleSystem::getAllParticleSystems().empty());
}

TEST_F(Group, MayBeRemovedFromItsOwnCallbacks)
{
    defineOneShot("g\\l\\e", 0.1f);
    const int nodes = engine::Node::getLiveCount();
    // The returned reference dies with the statement, so the test holds nothing that would keep
    // the group alive when its callback removes it. The node count taken before both groups must
    // be reached again, or one of them has leaked.
    play()->onGroupEnd = [](ParticleGroup* group) { group->removeFromParent(); };
    play()->onEmissionEnd = [](ParticleGroup* group) { group->removeFromParent(); };
    stepSeconds(0.5f);
    EXPECT_EQ(engine::Node::getLiveCount(), nodes);
}

TEST_F(Group, OneWhoseEmittersStayCanBeShownAgainAndPaused)
{
    // Emitters that removed themselves would leave nothing to run again when the group is shown a
    // second time.
    defineOneShot("g\\l\\e", 0.1f).removeWhenFinished = false;
    const auto group = play();
    int emissionEnds = 0;
    group->onEmissionEnd = [&](ParticleGroup*) { ++emissionEnds; };
    stepSeconds(0.5f);
    EXPECT_FALSE(group->isRunning());

    group->setVisible(true);
    EXPECT_TRUE(group->isRunning());
    stepSeconds(0.5f);
    EXPECT_EQ(emissionEnds, 2);

    group->reset();
    group->setPauseEmissions(true);
    step();
    EXPECT_EQ(emitters("g\\l\\e").at(0)->getParticleCount(), 0);
}

TEST_F(Group, AnEditorKeepsFinishedGroupsButNotSpawnedOnes)
{
    defineOneShot("g\\l\\e", 0.1f);
    particleData().editorMode = true;
    const auto kept = play();
    const RefPtr spawned = add(particleData().createParticleGroupByName("g", {3, 4}));
    // Both groups come from the same record; the tag marks this one as spawned, so it is removed
    // at its end even in editor mode.
    spawned->setTag(kSpawnedGroupTag);
    EXPECT_EQ(spawned->getPosition(), Vec2(3, 4));
    EXPECT_FALSE(spawned->isRunning());
    stepSeconds(0.5f);
    EXPECT_TRUE(!kept->isVisible() && kept->getParent());
    EXPECT_EQ(spawned->getParent(), nullptr);
}

TEST_F(Group, EventsSpawnGroupsBesideTheirOwner)
{
    defineEmitter("spark\\l\\e");
    const EventData spawn{.type = kParticleEventSpawn, .percent = 51, .groupName = "spark"};
    defineEmitter("g\\l\\e", {{Speed, 60}}).particleEvents = {spawn};
    defineEmitter("g\\l\\e\\sub").emitterEvents = {spawn}; // has no owner
    play(5)->setPosition(100, 200);
    // The particle is just over half-way through its one-second life when the event fires. At 60
    // units a second it has moved about 30, from x = 100 to 130. Stopping at 0.9 seconds keeps its
    // next life, and a second spark, out of the test.
    stepSeconds(0.9f);

    ASSERT_EQ(emitters("spark\\l\\e").size(), 1u);
    const engine::Node* spark = scene().getChildByTag(kSpawnedGroupTag);
    EXPECT_EQ(spark->getLocalZOrder(), 6);
    EXPECT_LT(glm::distance(spark->getPosition(), Vec2(130, 200)), 0.01f);
}

TEST_F(Group, AGroupThatWouldSpawnItselfOrItsSpawnerIsCutOnce)
{
    const EventData spawnG{.type = kParticleEventSpawn, .percent = 50, .groupName = "g"};
    // Four ways back to g: its own particle event, the death of a sub-emitter's particle, a step
    // of its layer's motion path, and a detour through h, whose particles spawn g when they die.
    const std::function<void()> cycles[] = {
        [&] { defineEmitter("g\\l\\e").particleEvents = {spawnG}; },
        [&] {
            defineEmitter("g\\l\\e");
            defineEmitter("g\\l\\e\\sub").deathGroupName = "g";
        },
        [&] {
            defineEmitter("g\\l\\e");
            particleData().groups["g"].layers["l"].pathName = "path";
            particleData().paths["path"] = {.repeatForever = true, .points = {{.duration = 0.5f, .events = {spawnG}}}};
        },
        [&] {
            defineEmitter("g\\l\\e").emitterEvents = {{.type = kParticleEventSpawn, .percent = 50, .groupName = "h"}};
            defineEmitter("h\\l\\e").deathGroupName = "g";
        },
    };
    for (size_t i = 0; i < std::size(cycles); ++i) {
        // Clears the previous case's records. The reset also undoes the mode set by the fixture,
        // so leaving editor mode has to come after it.
        particleData() = {};
        leaveEditorMode();
        cycles[i]();
        const LogCapture log;
        const auto group = play();
        // Long enough for several lives or path passes, so the spawn is tried repeatedly and must
        // still be logged once.
        stepSeconds(4.2f);
        EXPECT_EQ(emitters("g\\l\\e").size(), 1u) << "case " << i;
        EXPECT_THAT(log.lines, ElementsAre(HasSubstr("particle group g "))) << "case " << i;
        group->removeFromParent();
        // Spawned groups are siblings of their spawner, so removing the group alone would leave
        // them to the next case.
        scene().removeAllChildren();
    }
}

TEST_F(Group, AnEffectSpawnsNoMoreThanItsMemoryAllows)
{
    ExtendParticleData& spawner = defineEmitter("g\\l\\e");
    spawner.totalParticles = 40;
    spawner.particleEvents = {{.type = kParticleEventSpawn, .groupName = "h"}}; // as each particle is born
    defineOneShot("h\\l\\e", 0.5f).totalParticles = engine::kMaxParticles / 2;
    const auto weight = [](const std::string& name) {
        return particleWeight(particleData().groups[name], particleData());
    };
    // The spawner's own weight counts too, and the division rounds down because a group fits whole
    // or not at all. With room below 40, the limit and not the number of particles decides how
    // many groups appear.
    const size_t room = size_t((kHeaviestEffect - weight("g")) / weight("h"));
    ASSERT_LT(room, 40u);

    const LogCapture log;
    play();
    stepSeconds(0.2f);
    EXPECT_EQ(emitters("h\\l\\e").size(), room);
    // At 1.2 seconds the first groups, which live half a second, are gone, and the spawner's
    // particles have been reborn after one second. The count is full again, with still a single
    // log line for both rounds of refusals.
    stepSeconds(1);
    EXPECT_EQ(emitters("h\\l\\e").size(), room) << "those that have ended make room for those of the next cycle";
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("particle group h ")));
}

TEST_F(Group, EmitterEventsFireInEveryCycleUnlessPaused)
{
    defineEmitter("g\\l\\e").emitterEvents = {
        {.type = 7, .value = 1}, {.type = 7, .percent = 51, .value = 2}, {.type = 8}};
    std::vector<int> fired;
    particleData().eventHandlers[7] = [&](int, auto&, int value, auto&&...) { fired.push_back(value); };
    const auto group = play();
    stepSeconds(1.2f);
    group->setPauseEmissions(true);
    stepSeconds(1);
    // Value 1 fires at the start, 2 at about 0.51 seconds and 1 again in the next cycle, just
    // after one second. The pause at 1.2 comes before the second 2. Type 8 has no handler and
    // passes silently.
    EXPECT_THAT(fired, testing::ElementsAre(1, 2, 1));
}

TEST_F(Group, ASoundEventPlaysItsFileOnce)
{
    TempFolder assets;
    assets.write("pop.mp3", "mp3");
    engine::FileUtils::setAssetRoot(assets.path());
    const RecordingAudioDevice& audio = RecordingAudioDevice::install();
    defineEmitter("g\\l\\e").emitterEvents = {{.type = kParticleEventSound, .percent = 11, .soundName = "pop.mp3"}};
    play();
    stepSeconds(0.5f);
    EXPECT_THAT(audio.sounds, testing::ElementsAre(testing::Pair(
                                  testing::_, testing::FieldsAre("pop.mp3", false, 0.3f, false, false, testing::_))));
}

TEST_F(Group, SubSystemsFollowTheirParticlesThroughDeaths)
{
    ExtendParticleData& parent = defineEmitter("g\\l\\e");
    parent.duration = 10;
    // The curve falls from 40 to 0 within the first hundredth of the ten seconds, so 40 particles
    // are born early and none replaces the dead. With lives of 0.9 to 1.1 seconds, some have died
    // after one second and some have not.
    parent.timeLines[MaxParticles].points = {{0, 40}, {1, 0}, {100, 0}};
    parent.totalParticles = 40;
    parent.deathGroupName = "dust";
    setCurves(parent,
              {{LifeVar, 0.1f}, {Speed, 50}, {SpeedVar, 20}, {AngleVar, 180}, {StartColorR, 99}, {StartColorVarR, 99}});
    ExtendParticleData& trail = defineEmitter("g\\l\\e\\trail", {{Life, 9}});
    trail.inheritParentAngle = trail.inheritParentSpeed = trail.inheritParentColor = true;
    defineEmitter("dust\\l\\e");
    const auto group = play();
    stepSeconds(1);

    const ExtendParticleSystem& emitter = *emitters("g\\l\\e").at(0);
    const ExtendParticleBuffers& p = emitter.getParticles();
    ASSERT_THAT(emitter.getParticleCount(), testing::AllOf(testing::Gt(5), testing::Lt(35)));
    EXPECT_EQ(std::ssize(emitters("dust\\l\\e")), 40 - emitter.getParticleCount());

    // Speed, angle and colour vary so that the tuples tell particles apart. Sets ignore order, so
    // each running trail has to match some living particle exactly, whatever slot either of them
    // holds.
    std::set<std::array<float, 4>> particles, followers;
    for (int i = 0; i < emitter.getParticleCount(); ++i)
        particles.insert({p.posX[i], p.dirX[i], p.dirY[i], p.colorR[i]});
    for (const ExtendParticleSystem* instance : emitters("g\\l\\e\\trail"))
        if (!instance->isPaused())
            followers.insert({instance->getPositionX(), instance->getParticles().dirX[0],
                              instance->getParticles().dirY[0], instance->getParticles().colorR[0]});
    EXPECT_EQ(followers, particles);
}

TEST_F(Group, SubSystemsEmitOnlyForALivingParticleAndMayFinish)
{
    // Particles are born every 0.2 seconds and live 0.1, so at 0.23 the second one is alive and a
    // single sub-emitter runs.
    defineEmitter("g\\l\\e", {{MaxParticles, 1}, {BurstInterval, 0.2f}, {Life, 0.1f}}).totalParticles = 2;
    defineOneShot("g\\l\\e\\puff", 0.05f).duration = 0.25f;
    const auto group = play();
    const auto unpaused = [] {
        return std::ranges::count(emitters("g\\l\\e\\puff"), false, &ExtendParticleSystem::isPaused);
    };
    EXPECT_EQ(unpaused(), 0);
    stepSeconds(0.23f);
    EXPECT_EQ(unpaused(), 1);

    stepSeconds(3);
    EXPECT_EQ(emitters("g\\l\\e\\puff").size(), 1u) << "the used one has removed itself";
    // Raising the limit from 2 to 5 adds three sub-emitters to the one left, which makes 4; the
    // finished one is not recreated.
    emitters("g\\l\\e").at(0)->setTotalParticles(5);
    group->reset();
    stepSeconds(0.1f);
    EXPECT_EQ(emitters("g\\l\\e\\puff").size(), 4u);
}

TEST_F(Group, PathsReachOneEmitterOfTheTree)
{
    defineEmitter("g\\l\\e\\sub");
    defineEmitter("g\\m\\e");
    const auto group = play();
    const RefPtr state = engine::ProgramState::getDefault();
    const auto reached = [&](const std::string& path) {
        group->setGLProgramState(nullptr);
        group->setGLProgramState(path, state);
        return std::ranges::count(ExtendParticleSystem::getAllParticleSystems(), state.get(),
                                  &engine::Node::getGLProgramState);
    };
    // These paths use slashes, unlike the record paths. A lone name must be the group's, but in a
    // longer path the first name is not compared, so x/m still finds layer m. Naming an emitter
    // includes its sub-emitters: g/l/e reaches two.
    for (const auto& [path, count] :
         {std::pair{"g", 3}, {"x", 0}, {"x/m", 1}, {"g/l/e", 2}, {"g/l/e/sub", 1}, {"g/l/x", 0}})
        EXPECT_EQ(reached(path), count) << path;

    defineEmitter("g\\l\\e\\sub").totalParticles = 7;
    group->refreshParticleSystemBaseOptions("g\\l\\e\\sub");
    EXPECT_EQ(emitters("g\\l\\e\\sub").at(0)->getTotalParticles(), 7);

    defineEmitter("g\\m\\new");
    particleData().groups["g"].layers["m"].emitters["new"].zOrder = 4;
    group->addParticleSystem("new", "g\\m");
    group->addParticleSystem("new", "g\\m");
    ASSERT_EQ(emitters("g\\m\\new").size(), 1u);
    EXPECT_EQ(emitters("g\\m\\new")[0]->getLocalZOrder(), 4);
}

struct MotionPath : Group {
    MotionPath()
    {
        defineEmitter("g\\l\\e");
        particleData().groups["g"].pathName = "path";
        particleData().groups["g"].x = 100;
    }

    // A reference into the manager, so a test that changes it changes the record the next play()
    // reads.
    PathData& path = particleData().paths["path"] = {
        .startOffset = {0, 5, 0}, .repeatCount = 2, .points = {{.duration = 0.5f, .target = {10, 0, 2}}}};
};

TEST_F(MotionPath, RunsItsPassesByTheTwoFlags)
{
    const struct {
        bool forever, rebuild;
        float passesTravelled;
    } cases[] = {{false, false, 2}, {false, true, 2}, {true, false, 3.4f}, {true, true, 0.4f}};
    for (const auto& [forever, rebuild, passes] : cases) {
        path.repeatForever = forever;
        path.rebuildEachPass = rebuild;
        const auto group = play();
        stepSeconds(1.7f);
        EXPECT_LT(glm::distance(group->getPosition3D(), Vec3(100, 5, 0) + passes * Vec3(10, 0, 2)), 1.5f) << passes;
        group->reset();
        EXPECT_EQ(group->getPosition3D(), Vec3(100, 5, 0));
        EXPECT_EQ(group->getNumberOfRunningActions(), 1);
    }
}

TEST_F(MotionPath, AStepCurvesTurnsScalesSkewsAndFires)
{
    defineEmitter("spark\\l\\e");
    path.points = {{.moveType = PathMoveType::Bezier,
                    .duration = 0.5f,
                    .target = {0, 40, 0},
                    .control1 = {80, 0, 0},
                    .rotateEnabled = true,
                    .rotation = {0, 0, 30},
                    .scaleRelative = true,
                    .scaleEnabled = true,
                    .scale = {2, 3, 1},
                    .skewEnabled = true,
                    .skew = {4, 0},
                    .events = {{.type = kParticleEventSpawn, .groupName = "spark"}}}};
    const auto group = play();
    stepSeconds(0.25f);
    // Half-way along the cubic curve the first control point weighs 3/8, so x is 100 + 3/8 * 80 =
    // 130.
    EXPECT_NEAR(group->getPositionX(), 130, 3);
    stepSeconds(1);
    // Two passes have run. The moves add up, 5 + 2 * 40 = 85, as do the skews, 4 + 4 = 8; the
    // relative scale multiplies, 3 * 3 = 9; the rotation ends at 30, not 60. The event fired once
    // a pass.
    EXPECT_LT(glm::distance(group->getPosition(), Vec2(100, 85)), 0.01f);
    EXPECT_FLOAT_EQ(group->getRotation(), 30);
    EXPECT_FLOAT_EQ(group->getScaleY(), 9);
    EXPECT_FLOAT_EQ(group->getSkew().x, 8);
    EXPECT_EQ(emitters("spark\\l\\e").size(), 2u);
}

TEST_F(MotionPath, EachFamilyOfEasesGoesInThenInOutThenOut)
{
    const auto progress = [&](int ease, float time) {
        // Moving by one unit in one second makes the node's x equal to the eased progress.
        engine::Node* node = engine::Node::create();
        engine::Action* move =
            ExtendParticleDataManager::createEaseAction(EaseType(ease), engine::act::moveBy(1, {1, 0}));
        move->startWithTarget(node);
        move->seek(time);
        return node->getPositionX();
    };
    using enum engine::Ease;
    // Ids run in threes: 1, 2 and 3 are BackIn, BackInOut and BackOut, 4 starts the next family,
    // and 30 is the last. Out mirrors In, so its value at 0.3 is one minus In at 0.7.
    int first = 1;
    for (const auto in : {BackIn, BounceIn, CircIn, CubicIn, ElasticIn, ExpoIn, QuadIn, QuartIn, QuintIn, SineIn}) {
        EXPECT_NEAR(progress(first, 0.7f), engine::applyEase(in, 0.7f), 1e-5) << first;
        EXPECT_NEAR(progress(first + 1, 0.5f), 0.5, 1e-3) << first;
        EXPECT_NEAR(progress(first + 2, 0.3f), 1 - progress(first, 0.7f), 2e-3) << first;
        first += 3;
    }
    // The first id past the last family: the path then runs no action at all.
    path.easeType = EaseType(31);
    EXPECT_EQ(play()->getNumberOfRunningActions(), 0);
}

} // namespace
