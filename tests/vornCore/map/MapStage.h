#pragma once

#include "tests/support/BinaryFixtures.h"
#include "tests/support/stage/AssetStage.h"
#include "vornCore/component/base/GlobleConfig.h"
#include "vornCore/component/map/MapManager.h"

namespace test {

/// A small map, loaded. Its pictures are "quarters" and the plain yellow "sand".
class MapStage : public AssetStage {
public:
    static constexpr engine::Color4B kYellow{255, 255, 0, 255};
    static constexpr int kSandTile = 8;

    /// 3 by 2 tiles of 64 by 48 pixels.
    const std::string kMap = bytes("0001 'i' 0001 'b' 0003 0002 40 30 0004"
                                   "00  0000 ffff 0008  0004 ffff ffff  0001 ffff 0007" // ground
                                   "05"                                                 // of an unknown kind
                                   "01  00000003 0001 0002 0000"                        // build 0 at column 2, row 1
                                   "    00000001 00020001 005a 0032 00c8 01ff 0080 0000 00ff 0005 0006"
                                   "    0002 ffff 0001 0004 0000"
                                   "00  ffff ffff ffff ffff ffff ffff  0000" // empty ground
                                   "00 01 02  0a 0b ff  0000");
    /// Tiles 0 to 7 are the quarters under that transform.
    const std::string kItems = bytes("02 0008 'quarters' 0004 'sand'"
                                     "0002  00 0000 0000 0020 0020  01 0000 0000 0008 0008"
                                     "0009  000000 000001 000002 000003 000004 000005 000006 000007 000100");
    /// One build of one piece: the upper half of the quarters, turned by 90 degrees.
    const std::string kBuilds = bytes("01 02 aabb  01 0008 'quarters'  0001 00 0000 0000 0020 0010  00 0000"
                                      "01 00 000a 0014 03");

    MapStage()
    {
        cc::GlobleConfig::getInstance().screenSize = kDesignSize;
        cc::GlobleConfig::getInstance().halfScreenSize = kDesignSize / 2;
        folder.write("MAP/m.map", kMap);
        folder.write("MAP/i.mitem", kItems);
        folder.write("MAP/b.bitem", kBuilds);
        writePicture("vfs/quarters.png", quartered(32));
        writePicture("vfs/sand.png", engine::Image(8, 8, kYellow));
        EXPECT_TRUE(maps.initWithFile("MAP/m.map"));
    }

    /// Makes the map a single ground layer of one tile throughout.
    cc::MulitLayerData& fill(int columns, int rows, engine::Size tileSize, int16_t tile)
    {
        map.widthInTiles = columns;
        map.heightInTiles = rows;
        map.tileWidth = int(tileSize.width);
        map.tileHeight = int(tileSize.height);
        map.pixelWidth = columns * map.tileWidth;
        map.pixelHeight = rows * map.tileHeight;
        map.layers.assign(1, {});
        map.layers[0].tiles.assign(columns, std::vector<int16_t>(rows, tile));
        return map.layers[0];
    }

    cc::MapManager& maps = cc::MapManager::getInstance();
    cc::MapData& map = maps.mapData;
};

} // namespace test
