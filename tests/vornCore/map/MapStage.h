/*
 * Sets up a stage on which the map manager has loaded the small map of MapFiles.h, with its
 * pictures written as real files. The companion files have to be in place before initWithFile(),
 * which finds them by the names in the map. Tests then use the loaded data as it is or replace its
 * layers with fill().
 */
#pragma once

#include "tests/support/stage/AssetStage.h"
#include "tests/vornCore/map/MapFiles.h"
#include "vornCore/component/base/GlobleConfig.h"
#include "vornCore/component/map/MapManager.h"

namespace test {

/// The map of MapFiles.h, loaded.
class MapStage : public AssetStage {
public:
    static constexpr engine::Color4B kYellow{255, 255, 0, 255};
    // Item 8 is the first after the eight transformed quarters and shows the second module, the
    // sand.
    static constexpr int kSandTile = 8;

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
        // Items, modules, builds and the physics grid stay as loaded, so the old tile numbers
        // remain valid.
        map.widthInTiles = columns;
        map.heightInTiles = rows;
        map.tileWidth = int(tileSize.width);
        map.tileHeight = int(tileSize.height);
        map.pixelWidth = columns * map.tileWidth;
        map.pixelHeight = rows * map.tileHeight;
        // This invalidates the reference that an earlier fill() returned.
        map.layers.assign(1, {});
        map.layers[0].tiles.assign(columns, std::vector<int16_t>(rows, tile));
        return map.layers[0];
    }

    cc::MapManager& maps = cc::MapManager::getInstance();
    // Refers to the manager's own data, so a change made here is what the manager sees.
    cc::MapData& map = maps.mapData;
};

} // namespace test
