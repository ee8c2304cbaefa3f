#include "tests/support/BinaryFixtures.h"
#include "tools/assetc/particle/ParticleFileWriter.h"
#include "tools/assetc/particle/PresetFile.h"
#include "vornCore/component/data/InputStream.h"
#include "vornCore/component/particle/ExtendParticleDataManager.h"
#include "vornCore/component/particle/ParticleDataManager.h"

#include <gmock/gmock.h>

using namespace cc;
using test::bytes;
using testing::ElementsAre;
using testing::Key;

namespace {

/// The decimals from `first` to `last`, one after another.
std::string decimals(int first, int last)
{
    std::string all;
    for (int value = first; value <= last; ++value)
        all += bytes("00 000000") + char(value);
    return all;
}

/// One of everything, with values that tell neighbouring fields apart.
std::string handWrittenFile()
{
    return bytes("006a 0001'p'"
                 // an atlas with a frame of two rectangles
                 "00000001 0001'a' 0005'a.png' 00000001 0001'f' 00000002 00100020 00300040 ffff0005 00010002"
                 // a group, its layer, an emitter and its child
                 "00000001 0001'g' 0000 010000000f 0000000002 00000003 0001'm'"
                 "00000001 0001'l' 0000 0000000004 0000000005 00000006 0000"
                 "00000001 0001'e' 0000000007 0000000008 ffffffff 0000"
                 "00000001 0001'c' 0000000000 0000000000 00000009 0000 00000000"
                 // a record
                 "00000001 0001'e' 0005'g'5c'l'5c'e' 0001'm' 0001'f' 0001'a' 0001'd' 0001'z'"
                 "01 00 01 02 0000001e 0100000019 00000004 02 01 00 01 0302 0001 00 03"
                 "00 01 00 00 01 00 01 0001'y'"
                 "00000001 00000001 0000000032 0001'g' 00000007 0100000005 0001's' 00000000"
                 "0001 0009 0000000001 0000000002 00000002 0000000000 0000000003 0000000064 0000000004"
                 // a zone, a clip texture and a dynamic texture
                 "0001 0001'z' 0003 fffe 00000001 20001000"
                 "0001 0001'k' 0001'f' 00000004 00000002"
                 "0001 0001'y' 0001'k' 01 01 00000001 0005 0002"
                 // a path of one point
                 "0001 0001'm'") +
           decimals(1, 6) + bytes("00 00000003 1e 01 00000001 01") + decimals(7, 8) + bytes("02") + decimals(9, 26) +
           bytes("01 00 03") + decimals(27, 32) + bytes("00 01 04") + decimals(33, 38) + bytes("01 00 05") +
           decimals(39, 42) + bytes("0001 00000001 0001'g' 05000000 0000000002 0001's'");
}

ParticleFile read(const std::string& file)
{
    InputStream in(file.data(), file.size());
    ParticleFile parsed = readParticleFile(in);
    EXPECT_FALSE(in.failed());
    EXPECT_EQ(in.remaining(), 0u);
    return parsed;
}

// clang-format off
const PathPointData kPoint{
    PathMoveType::Bezier, 7, 8, EaseType::BackInOut,
    {9, 10, 11}, {12, 13, 14}, {15, 16, 17}, {18, 19, 20}, {21, 22, 23}, {24, 25, 26},
    true, false, EaseType::BackOut, {27, 28, 29}, {30, 31, 32},
    false, true, EaseType::BounceIn, {33, 34, 35}, {36, 37, 38},
    true, false, EaseType::BounceInOut, {39, 40}, {41, 42},
    {{1, 0, "g", 5, 2, "s"}}};
// clang-format on

TEST(ParticleFile, ReadsEveryFieldAndWritesTheSameBytes)
{
    const ParticleFile file = read(handWrittenFile());
    EXPECT_EQ(file.version, 106);
    EXPECT_EQ(file.name, "p");
    EXPECT_EQ(file.packedInfos.at("a"), (PackedInfo{"a", "a.png", {{"f", {{16, 32, 48, 64}, {-1, 5, 1, 2}}}}}));

    const ParticleEmitterEditorData child{{"c", "", 0, 0, 9}, "g\\l\\e\\c"};
    const ParticleEmitterEditorData emitter{{"e", "", 7, 8, -1}, "g\\l\\e", {{"c", child}}};
    const ParticleLayerEditorData layer{{"l", "", 4, 5, 6}, "g\\l", {{"e", emitter}}};
    EXPECT_EQ(file.groups.at("g"), (ParticleGroupEditorData{{"g", "m", 1.5, 2, 3}, {{"l", layer}}}));

    const ExtendParticleData record{
        .emitterMode = engine::ParticleMode::Radius,
        .createZoneShape = CreateZoneShape::Custom,
        .positionType = engine::ParticlePositionType::Grouped,
        .colorMode = ParticleColorMode::ColorOnly,
        .zoneEdgeOnly = true,
        .sameStartSize = true,
        .inheritParentAngle = true,
        .inheritParentColor = true,
        .duration = 2.5,
        .loop = false,
        .rotationIsDir = true,
        .separateSizeXY = true,
        .continuousEmission = false,
        .loopCount = 4,
        .totalParticles = 30,
        .name = "e",
        .path = "g\\l\\e",
        .blendSrc = 770,
        .blendDst = 1,
        .storedBlendSrc = 770,
        .storedBlendDst = 1,
        .textureFile = "f",
        .packedTextureName = "a",
        .deathGroupName = "d",
        .customZoneName = "z",
        .dynamicTextureName = "y",
        .pathName = "m",
        .timeLines = {{TimeLineType::MoveScale, {{{0, 3}, {100, 4}}, 1, 2}}},
        .emitterEvents = {{1, 50, "g", 7, 0.5, "s"}},
    };
    EXPECT_EQ(file.particleDatas.at("g\\l\\e"), record);
    EXPECT_EQ(file.createZones.at("z"), (ParticleCustomCreateZoneData{"z", 3, -2, {16 << 16 | 32}}));
    EXPECT_EQ(file.clipTextures.at("k"), (ParticleClipTextureData{"k", "f", 4, 2}));
    EXPECT_EQ(file.dynamicTextures.at("y"), (ParticleDynamicTextrueData{"y", FlipBookMode::Once, true, "k", {{5, 2}}}));
    EXPECT_EQ(file.paths.at("m"), (PathData{"m", {1, 2, 3}, {4, 5, 6}, false, 3, EaseType::SineOut, true, {kPoint}}));

    EXPECT_EQ(assetc::writeParticleFile(file), handWrittenFile());
}

TEST(ParticleFile, OlderVersionsLackTheLaterFields)
{
    for (int version = 100; version <= 105; ++version) {
        SCOPED_TRACE(version);
        const auto since = [&](int first, std::string_view more) { return version >= first ? bytes(more) : ""; };
        const std::string twoCurvesOfOneType =
            bytes("0002 0001") + decimals(1, 2) + bytes("ffffffff 0001") + decimals(3, 4) + bytes("00000000");
        const ParticleFile file =
            read(bytes("00") + char(version) + since(105, "0001'p'") + bytes("00000001 0001'g' 0001'?'") +
                 decimals(1, 2) + bytes("00000003") + since(103, "0001'm'") + bytes("00000000") +
                 bytes("00000001 0001'e' 0001'e' 0000 0000 0000") + since(101, "0001'z'") +
                 bytes("00 01 00 00 00000005 0000000001 00000001 00 00 00 00 0001 0303 01") + since(101, "02") +
                 since(105, "00 00 01 00 00 00 00") + since(102, "0001'y' 00000000 00000000") + twoCurvesOfOneType +
                 since(101, "0000") + since(102, "0000 0000") +
                 (version >= 103 ? bytes("0001 0001'm'") + decimals(1, 6) : "") + since(103, "01 00000000 00") +
                 since(104, "01") + since(103, "00000000"));

        const ExtendParticleData& record = file.particleDatas.at("e");
        EXPECT_EQ(record.colorMode == ParticleColorMode::AlphaOnly, version >= 101);
        EXPECT_EQ(record.dynamicTextureName == "y", version >= 102);
        EXPECT_EQ(file.groups.at("g").pathName == "m", version >= 103);
        EXPECT_EQ(orEmpty(valueAt(file.paths, "m")).rebuildEachPass, version >= 104);
        EXPECT_EQ(record.keepSize, version >= 105);
        EXPECT_EQ(record.timeLines.at(TimeLineType::Life), (TimeLine{{}, 1, 2}));
    }
}

TEST(ParticleFile, TheManagerRejectsDamageAndOnlyAddsNewNames)
{
    ExtendParticleDataManager manager;
    const auto load = [&](const std::string& path) { return manager.initWithFile(path); };
    test::expectTruncationsRejected(handWrittenFile(), load);
    EXPECT_EQ(static_cast<const ParticleFile&>(manager), read(handWrittenFile()));

    ParticleFile second;
    second.groups["g"].name = "g";
    second.groups["h"].name = "h";
    EXPECT_TRUE(test::loadBytes(assetc::writeParticleFile(second), load));
    EXPECT_THAT(manager.groups, ElementsAre(Key("g"), Key("h")));
    EXPECT_EQ(manager.groups["g"].zOrder, 3);

    auto* emitters = &second.groups["h"].layers["l"].emitters;
    for (int depth = 0; depth < 100; ++depth)
        emitters = &(*emitters)["e"].children;
    EXPECT_FALSE(test::loadBytes(assetc::writeParticleFile(second), load)) << "nested too deep";
}

/// A file of one group, whose layer holds a chain of emitters, each within the one before. Each has a record with a
/// pool of that many particles, or none where the pool is missing. The group and the innermost record run `path`, if it
/// has points.
std::string effectFile(const std::vector<std::optional<int>>& pools, PathData path = {})
{
    ParticleFile file;
    ParticleGroupEditorData& group = file.groups["g"] = {{.name = "g"}};
    auto* emitters = &(group.layers["l"] = {{.name = "l"}}).emitters;
    std::string parentPath = "g\\l";
    ExtendParticleData* innermost = nullptr;
    for (size_t depth = 0; depth < pools.size(); ++depth) {
        const std::string name = "e" + std::to_string(depth);
        ParticleEmitterEditorData& emitter = (*emitters)[name] = {{.name = name}, joinParticlePath(parentPath, name)};
        parentPath = emitter.path;
        if (pools[depth])
            innermost = &(file.particleDatas[emitter.path] = {.totalParticles = *pools[depth], .path = emitter.path});
        emitters = &emitter.children;
    }
    if (!path.points.empty()) {
        group.pathName = innermost->pathName = path.name = "p";
        file.paths["p"] = path;
    }
    return assetc::writeParticleFile(file);
}

TEST(ParticleFile, AGroupThatWouldTakeTooMuchMemoryFailsTheFile)
{
    constexpr int kMost = engine::kMaxParticles;
    const auto path = [](int points, bool rebuilt, int repeats, bool forever = false) {
        return PathData{.repeatForever = forever,
                        .repeatCount = repeats,
                        .rebuildEachPass = rebuilt,
                        .points = std::vector<PathPointData>(size_t(points), {.duration = 1})};
    };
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
        EXPECT_EQ(test::loadBytes(effectFile(cases[i].pools, cases[i].path),
                                  [&](const std::string& file) { return manager.initWithFile(file); }),
                  cases[i].good)
            << "case " << i;
    }
}

TEST(ParticleFile, DefinitionsAreFoundAndDeletedByPath)
{
    ExtendParticleDataManager manager;
    static_cast<ParticleFile&>(manager) = read(handWrittenFile());
    const auto find = [&](const std::string& path) {
        auto parts = splitParticlePath(path);
        return orEmpty(manager.getParticleEmitterEditorData(parts)).name;
    };
    EXPECT_EQ(find("g\\l\\e"), "e");
    EXPECT_EQ(find("g\\l\\e\\c"), "c");
    EXPECT_EQ(find("g\\l") + find("g\\l\\e\\x") + find("x\\l\\e"), "");

    manager.DeleteParticleEditorDataByPath("g\\x\\e");
    manager.DeleteParticleEditorDataByPath("g\\l\\e\\c");
    EXPECT_EQ(find("g\\l\\e") + find("g\\l\\e\\c"), "e");
    manager.DeleteParticleEditorDataByPath("g");
    EXPECT_TRUE(manager.groups.empty());
    EXPECT_NE(manager.getParticleDataByNamePath("g\\l\\e"), nullptr);
}

TEST(ParticleFile, PathPointsAreParsedFromAnEditorsText)
{
    const std::string fields = "1&7&8&2&9&10&11&12&13&14&15&16&17&18&19&20&21&22&23&24&25&26&"
                               "1&2&3&27&28&29&30&31&32&0&1&4&33&34&35&36&37&38&1&0&5&39&40&41&42&";
    PathData path;
    path.parseStringToPathPointData(fields + "1#g#5#2#s|1&2&3|" + fields + "1#g#5");
    ASSERT_EQ(path.points.size(), 2u);
    EXPECT_EQ(path.points[0], kPoint);
    EXPECT_TRUE(path.points[1].events.empty());
}

TEST(ParticlePresets, AreReadAsWrittenAndNeverInPart)
{
    const std::string groups = bytes("0002 0000 0001 fffe 0003'pop' 0001 0002 0003 0004 0005 0006 0007 0008"
                                     "0009 000a 000b 000c 000d 000e 000f 0010");
    const assetc::ParticlePreset preset{"pop", {-2, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}};
    EXPECT_EQ(assetc::writePresetFile({{}, {preset}}), bytes("0000") + groups);

    ParticleDataManager manager;
    test::expectTruncationsRejected(bytes("0002 ffff 0001 000100020003") + groups,
                                    [&](const std::string& path) { return manager.initWithFile(path); });
    ASSERT_EQ(manager.getFlyerGroupCount(), 2);
    EXPECT_EQ(manager.getFlyerGroups()[1].at(0).name, "pop");
    EXPECT_THAT(manager.getFlyerGroups()[1].at(0).values, testing::ElementsAreArray(preset.values));
}

} // namespace
