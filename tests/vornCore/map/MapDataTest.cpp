/*
 * Reads a map, its items and its builds into one MapData and checks the decoded values. The
 * loaders run in that order, and loaded turns true only once the build file is in.
 */
#include "vornCore/component/map/MapData.h"

#include "tests/vornCore/map/MapFiles.h"

#include <gmock/gmock.h>

namespace {

using namespace test;
using testing::ElementsAre;
using testing::Pair;

TEST(MapData, ReadsTheThreeFilesAndRefusesEveryTruncation)
{
    cc::MapData map;
    expectTruncationsRejected(kMap, [&](const std::string& path) { return map.initWithFile(path); });
    expectTruncationsRejected(kItems, [&](const std::string& path) { return map.initMapItemDataWithFile(path); });
    EXPECT_FALSE(map.loaded) << "before the build file";
    expectTruncationsRejected(kBuilds, [&](const std::string& path) { return map.initBuildItemDataWithFile(path); });

    EXPECT_TRUE(map.loaded);
    EXPECT_EQ(map.pixelWidth, 192);
    EXPECT_EQ(map.pixelHeight, 96);
    ASSERT_EQ(map.layers.size(), 3u);
    // The file lists the tiles by row, 0 -1 8 and then 4 -1 -1, but they are held as
    // tiles[column][row].
    EXPECT_THAT(map.layers[0].tiles, ElementsAre(ElementsAre(0, 4), ElementsAre(-1, -1), ElementsAre(8, -1)));
    EXPECT_THAT(map.layers[0].properties, ElementsAre(Pair(65535, 7)));
    // The layer of unknown kind is dropped but still uses up number 1.
    EXPECT_EQ(map.layers[1].index, 2);
    EXPECT_THAT(map.layers[1].properties, ElementsAre(Pair(4, 0)));
    EXPECT_THAT(map.physicsGrid, ElementsAre(ElementsAre(0, 10), ElementsAre(1, 11), ElementsAre(2, -1)));
    EXPECT_EQ(map.mapItems.size(), 9u);
    EXPECT_EQ(map.builds.size(), 1u);
}

} // namespace
