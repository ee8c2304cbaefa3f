/*
 * Builds particle files in memory, loads them into a manager and checks what it keeps. Damaged
 * files are refused whole, a name that is already there keeps its first definition, and a group
 * that asks for too much memory is dropped while its neighbours load. Lookup and deletion go by
 * paths of names, and the tests for them fill the manager directly, without a load.
 */
#include "vornCore/component/particle/ExtendParticleDataManager.h"
#include "tests/support/BinaryFixtures.h"
#include "tests/support/LogCapture.h"
#include "tests/vornCore/particle/HandWrittenParticleFile.h"
#include "tools/assetc/particle/ParticleFileWriter.h"

#include <gmock/gmock.h>

#include <optional>

using namespace cc;
using namespace test;
using testing::ElementsAre;
using testing::Key;

namespace {

TEST(ParticleFile, TheManagerRejectsDamageAndOnlyAddsNewNames)
{
    ExtendParticleDataManager manager;
    // Each load goes to the same manager, so what one leaves behind is there for the next.
    const auto load = [&](const std::string& path) { return manager.initWithFile(path); };
    test::expectTruncationsRejected(handWrittenFile(), load, test::EmptyFile::Quiet);
    {
        const LogCapture log;
        EXPECT_FALSE(manager.initWithFile("nowhere/particle.bin"));
        EXPECT_THAT(log.lines, testing::IsEmpty()) << "a game without effects still plays";
    }
    // The cast leaves the manager's own members out of the comparison. Equality also shows that
    // the refused loads before it left no trace.
    EXPECT_EQ(static_cast<const ParticleFile&>(manager), parseParticleFile(handWrittenFile()));

    ParticleFile second;
    // The manager already has a "g", with a zOrder of 3. This one has the default, so the check
    // below would notice if it replaced the first.
    second.groups["g"].name = "g";
    second.groups["h"].name = "h";
    EXPECT_TRUE(test::loadBytes(assetc::writeParticleFile(second), load));
    EXPECT_THAT(manager.groups, ElementsAre(Key("g"), Key("h")));
    EXPECT_EQ(manager.groups["g"].zOrder, 3);

    auto* emitters = &second.groups["h"].layers["l"].emitters;
    // Indexing creates each level as the pointer steps down into it, giving a chain of 100
    // emitters.
    for (int depth = 0; depth < 100; ++depth)
        emitters = &(*emitters)["e"].children;
    EXPECT_FALSE(test::loadBytes(assetc::writeParticleFile(second), load)) << "nested too deep";
}

TEST(ParticleFile, DefinitionsAreFoundAndDeletedByPath)
{
    ExtendParticleDataManager manager;
    static_cast<ParticleFile&>(manager) = parseParticleFile(handWrittenFile());
    const auto find = [&](const std::string& path) {
        auto parts = splitParticlePath(path);
        // A path that is not found gives an empty name, so the lambda can be used for hits and
        // misses alike.
        return orEmpty(manager.getParticleEmitterEditorData(parts)).name;
    };
    EXPECT_EQ(find("g\\l\\e"), "e");
    EXPECT_EQ(find("g\\l\\e\\c"), "c");
    // The joined names are empty only if all three lookups miss: a path that stops at the layer,
    // an unknown child and an unknown group.
    EXPECT_EQ(find("g\\l") + find("g\\l\\e\\x") + find("x\\l\\e"), "");

    // The layer does not exist, so nothing may be removed, as the lookups below confirm.
    manager.DeleteParticleEditorDataByPath("g\\x\\e");
    manager.DeleteParticleEditorDataByPath("g\\l\\e\\c");
    EXPECT_EQ(find("g\\l\\e") + find("g\\l\\e\\c"), "e");
    manager.DeleteParticleEditorDataByPath("g");
    EXPECT_TRUE(manager.groups.empty());
    // Records are kept apart from the tree of groups, so deleting the group leaves the emitter's
    // record in place.
    EXPECT_NE(manager.getParticleDataByNamePath("g\\l\\e"), nullptr);
}

/// A file of a group "g", whose layer holds a chain of emitters, each within the one before, and an empty group "h".
/// Each emitter has a record with a pool of that many particles, or none where the pool is missing. The group and the
/// innermost record run `path`, if it has points.
std::string effectFile(const std::vector<std::optional<int>>& pools, PathData path = {})
{
    ParticleFile file;
    // The empty group is the neighbour that must load even where "g" is left out.
    file.groups["h"].name = "h";
    ParticleGroupEditorData& group = file.groups["g"] = {{.name = "g"}};
    auto* emitters = &(group.layers["l"] = {{.name = "l"}}).emitters;
    std::string parentPath = "g\\l";
    ExtendParticleData* innermost = nullptr;
    for (size_t depth = 0; depth < pools.size(); ++depth) {
        const std::string name = "e" + std::to_string(depth);
        ParticleEmitterEditorData& emitter = (*emitters)[name] = {{.name = name}, joinParticlePath(parentPath, name)};
        parentPath = emitter.path;
        // A level without a pool gets no record, and `innermost` stays at the last level that has
        // one.
        if (pools[depth])
            innermost = &(file.particleDatas[emitter.path] = {.totalParticles = *pools[depth], .path = emitter.path});
        emitters = &emitter.children;
    }
    // Both users of the path are set by name. This needs at least one pool with a value, since
    // `innermost` is null otherwise.
    if (!path.points.empty()) {
        group.pathName = innermost->pathName = path.name = "p";
        file.paths["p"] = path;
    }
    return assetc::writeParticleFile(file);
}

TEST(ParticleFile, AGroupThatWouldTakeTooMuchMemoryIsLeftOutAlone)
{
    constexpr int kMost = engine::kMaxParticles;
    const auto path = [](int points, bool rebuilt, int repeats, bool forever = false) {
        return PathData{.repeatForever = forever,
                        .repeatCount = repeats,
                        .rebuildEachPass = rebuilt,
                        .points = std::vector<PathPointData>(size_t(points), {.duration = 1})};
    };
    // Nested pools multiply, as each particle can carry its own sub-system: {100, none, 4} comes
    // to 100 * 1 * 4 = 400, while two full pools exceed the limit. Path points count in the same
    // way, so 1000 instances with 10 points are refused where 1 point passes. Repeats matter for a
    // path that is rebuilt each pass, unless it runs forever.
    const struct {
        std::vector<std::optional<int>> pools;
        PathData path;
        bool good;
    } cases[] = {
        {{kMost}, {}, true},
        {{kMost, kMost}, {}, false},
        {{100, std::nullopt, 4}, {}, true},
        {{1, std::nullopt, kMost, kMost}, {}, false}, // an emitter without a record has a pool of one
        {{1000, 1}, path(10, false, 1000), false},    // each instance of a sub-system runs its path
        {{1000, 1}, path(1, false, 1000), true},
        {{1}, path(1, true, 3), true},
        {{1}, path(1, true, INT32_MAX), false}, // every pass is built up front
        {{1}, path(1, true, INT32_MAX, true), true},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        ExtendParticleDataManager manager;
        // Made anew for each case, so the count below covers one load only.
        const LogCapture log;
        // The load succeeds even where "g" is refused, because leaving out a group is not a
        // failure of the file.
        EXPECT_TRUE(test::loadBytes(effectFile(cases[i].pools, cases[i].path),
                                    [&](const std::string& file) { return manager.initWithFile(file); }))
            << "case " << i;
        EXPECT_EQ(manager.groups.contains("g"), cases[i].good) << "case " << i;
        EXPECT_EQ(log.count("The particle group g is left out"), cases[i].good ? 0 : 1) << "case " << i;
        EXPECT_TRUE(manager.groups.contains("h")) << "case " << i;
    }
}

} // namespace
