/*
 * Checks the binary particle format from both sides: hand-assembled bytes are parsed, compared
 * with expected records and written back byte for byte. Layouts of older versions are built by
 * leaving the later fields out. The text form of path points follows, then the preset file, which
 * the asset tool writes and ParticleDataManager reads.
 */
#include "tests/support/BinaryFixtures.h"
#include "tests/support/LogCapture.h"
#include "tests/vornCore/particle/HandWrittenParticleFile.h"
#include "tools/assetc/particle/ParticleFileWriter.h"
#include "tools/assetc/particle/PresetFile.h"
#include "vornCore/component/particle/ParticleDataManager.h"

#include <gmock/gmock.h>

using namespace cc;
using namespace test;

namespace {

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
    const ParticleFile file = parseParticleFile(handWrittenFile());
    EXPECT_EQ(file.version, 106);
    EXPECT_EQ(file.name, "p");
    EXPECT_EQ(file.packedInfos.at("a"), (PackedInfo{"a", "a.png", {{"f", {{16, 32, 48, 64}, {-1, 5, 1, 2}}}}}));

    // The tree nests by value, so it is built from the leaf up: child, emitter, layer, group. A
    // node's key in its parent is its bare name, while its own path joins the names from the group
    // down with backslashes.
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

    // Byte equality also catches what the comparisons above cannot, such as sections written in
    // another order.
    EXPECT_EQ(assetc::writeParticleFile(file), handWrittenFile());
}

TEST(ParticleFile, OlderVersionsLackTheLaterFields)
{
    for (int version = 100; version <= 105; ++version) {
        SCOPED_TRACE(version);
        // Yields the field's bytes from its first version on and nothing before, so one expression
        // describes six layouts. At version 102, since(101, ...) adds bytes and since(103, ...)
        // adds none.
        const auto since = [&](int first, std::string_view more) { return version >= first ? bytes(more) : ""; };
        // Both curves have type 1. The record must end up with 1 and 2, so the first curve wins
        // and the one with 3 and 4 is dropped. The ffffffff, where the second curve has a zero,
        // must give an empty point list.
        const std::string twoCurvesOfOneType =
            bytes("0002 0001") + decimals(1, 2) + bytes("ffffffff 0001") + decimals(3, 4) + bytes("00000000");
        const ParticleFile file =
            parseParticleFile(bytes("00") + char(version) + since(105, "0001'p'") + bytes("00000001 0001'g' 0001'?'") +
                              decimals(1, 2) + bytes("00000003") + since(103, "0001'm'") + bytes("00000000") +
                              bytes("00000001 0001'e' 0001'e' 0000 0000 0000") + since(101, "0001'z'") +
                              bytes("00 01 00 00 00000005 0000000001 00000001 00 00 00 00 0001 0303 01") +
                              since(101, "02") + since(105, "00 00 01 00 00 00 00") +
                              since(102, "0001'y' 00000000 00000000") + twoCurvesOfOneType + since(101, "0000") +
                              since(102, "0000 0000") + (version >= 103 ? bytes("0001 0001'm'") + decimals(1, 6) : "") +
                              since(103, "01 00000000 00") + since(104, "01") + since(103, "00000000"));

        const ExtendParticleData& record = file.particleDatas.at("e");
        // Comparing with a bool tests both sides of the boundary: the value must appear from its
        // first version on and be absent before it.
        EXPECT_EQ(record.colorMode == ParticleColorMode::AlphaOnly, version >= 101);
        EXPECT_EQ(record.dynamicTextureName == "y", version >= 102);
        EXPECT_EQ(file.groups.at("g").pathName == "m", version >= 103);
        // Before 103 there is no path to look up, so a missing key has to be tolerated; at 103 the
        // path exists but its flag is still false.
        EXPECT_EQ(orEmpty(valueAt(file.paths, "m")).rebuildEachPass, version >= 104);
        EXPECT_EQ(record.keepSize, version >= 105);
        EXPECT_EQ(record.timeLines.at(TimeLineType::Life), (TimeLine{{}, 1, 2}));
    }
}

TEST(ParticleFile, PathPointsAreParsedFromAnEditorsText)
{
    // In the run 1&2&3 the second flag is 2, which must read as false: kPoint expects true, false,
    // BackOut there.
    const std::string fields = "1&7&8&2&9&10&11&12&13&14&15&16&17&18&19&20&21&22&23&24&25&26&"
                               "1&2&3&27&28&29&30&31&32&0&1&4&33&34&35&36&37&38&1&0&5&39&40&41&42&";
    PathData path;
    // Bars separate points. The middle one has too few fields and yields no point, hence two
    // results; the cut-off event 1#g#5 is dropped, but its point is kept.
    path.parseStringToPathPointData(fields + "1#g#5#2#s|1&2&3|" + fields + "1#g#5");
    ASSERT_EQ(path.points.size(), 2u);
    EXPECT_EQ(path.points[0], kPoint);
    EXPECT_TRUE(path.points[1].events.empty());
}

TEST(ParticlePresets, AreReadAsWrittenAndNeverInPart)
{
    // Two groups, the first empty, the second with one preset. The value fffe is -2 in 16 bits and
    // is stored before the name, the other sixteen values after it.
    const std::string groups = bytes("0002 0000 0001 fffe 0003'pop' 0001 0002 0003 0004 0005 0006 0007 0008"
                                     "0009 000a 000b 000c 000d 000e 000f 0010");
    const assetc::ParticlePreset preset{"pop", {-2, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}};
    EXPECT_EQ(assetc::writePresetFile({{}, {preset}}), bytes("0000") + groups);

    ParticleDataManager manager;
    const auto load = [&](const std::string& path) { return manager.initWithFile(path); };
    // Nothing reads them back, so having none is no error.
    test::expectTruncationsRejected(bytes("0002 ffff 0001 000100020003") + groups, load, test::EmptyFile::Quiet);
    const test::LogCapture log;
    // A missing file fails without a log line and leaves the groups loaded before it in place.
    EXPECT_FALSE(manager.initWithFile("nowhere/flyer.bin"));
    EXPECT_THAT(log.lines, testing::IsEmpty());
    ASSERT_EQ(manager.getFlyerGroupCount(), 2);
    EXPECT_EQ(manager.getFlyerGroups()[1].at(0).name, "pop");
    EXPECT_THAT(manager.getFlyerGroups()[1].at(0).values, testing::ElementsAreArray(preset.values));
}

} // namespace
