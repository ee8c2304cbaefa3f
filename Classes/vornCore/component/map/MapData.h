#pragma once

#include "engine/core/Color.h"
#include "engine/render/Texture2D.h"

#include <map>
#include <string>
#include <vector>

namespace cc {

/// A value for each cell of a map, as [column][row]. Row 0 is the top.
template <class T>
using TileGrid = std::vector<std::vector<T>>;

/// How a piece of an image is turned: clockwise by the angle, and then mirrored left to right.
enum class TileTransform : int8_t { None, Turn270, Turn180, Turn90, Mirror, Mirror180, Mirror90, Mirror270 };

/// A TileTransform spelled out in two ways that give the same picture.
struct TileOrientation {
    /// An unknown code is no transform.
    static const TileOrientation& of(TileTransform transform);

    float degrees;
    bool mirrored;
    /// Flips, of which the diagonal comes first. It exchanges width and height.
    bool horizontal;
    bool vertical;
    bool diagonal;
};

/// One layer of a map: a grid of tiles, or placed builds.
struct MulitLayerData {
    enum class Kind { Ground = 0, Object = 1 };
    /// The keys of `properties` that the framework acts on.
    enum Property { kFollowCamera = 1, kParallaxX = 2, kParallaxY = 3, kInFront = 4, kDepth = 5 };

    struct PlacedBuild {
        int column = 0;
        int row = 0;
        int build = 0;
    };

    /// Adjusts the build of one cell. The offset's y runs down.
    struct BuildExData {
        static int keyOf(int column, int row) { return int(uint32_t(row) + (uint32_t(column) << 16)); }

        int key = 0;
        int rotation = 0;
        int scaleXPercent = 100;
        int scaleYPercent = 100;
        engine::Color4B color;
        int offsetX = 0;
        int offsetY = 0;
    };

    bool isEmptyGroundLayer() const;

    /// Among all the entries of the file, those of unknown kinds included.
    int index = 0;
    Kind kind = Kind::Ground;
    /// Indices into the map's `mapItems`; a negative one is an empty cell.
    TileGrid<int16_t> tiles;
    std::vector<PlacedBuild> objects;
    std::map<int, int> properties;
    std::map<int, BuildExData> buildExtras;
};

/// A tile map, with the tile kinds and the builds (composite sprites) of its two companion files. Each loader logs a
/// bad file and then changes nothing. Indices between the lists are as the files give them, so look them up with care.
class MapData {
public:
    /// A piece of an image.
    struct ModuleData {
        int8_t imageIndex = 0;
        engine::Rect rect;
    };

    /// A kind of tile.
    struct MIData {
        int16_t moduleIndex = 0;
        TileTransform transform = TileTransform::None;
    };

    /// A build.
    struct BIData {
        /// Placed by its top left corner, with y running down.
        struct Piece {
            uint8_t moduleIndex = 0;
            int16_t x = 0;
            int16_t y = 0;
            TileTransform transform = TileTransform::None;
        };

        std::vector<Piece> pieces;
    };

    /// Replaces everything with the map file alone.
    bool initWithFile(const std::string& path);
    bool initMapItemDataWithFile(const std::string& path);
    bool initBuildItemDataWithFile(const std::string& path);
    void initUsedTexture();
    void clear() { *this = {}; }

    /// The texture of an entry of `itemImages` or `buildImages`; null when there is none.
    engine::Texture2D* getTexture(const std::vector<std::string>& images, int index) const;

    /// Set once the build file has been read.
    bool loaded = false;
    int widthInTiles = 0;
    int heightInTiles = 0;
    int pixelWidth = 0;
    int pixelHeight = 0;
    int tileWidth = 0;
    int tileHeight = 0;
    /// Entries in the file, of which `layers` holds those of a known kind.
    int layerCount = 0;
    std::vector<MulitLayerData> layers;
    TileGrid<int8_t> physicsGrid;
    std::string itemFileName;
    std::string buildFileName;

    std::vector<std::string> itemImages;
    std::vector<ModuleData> modules;
    std::vector<MIData> mapItems;

    std::vector<std::string> buildImages;
    std::vector<ModuleData> buildModules;
    std::vector<BIData> builds;

    std::map<std::string, engine::RefPtr<engine::Texture2D>> textures;
};

} // namespace cc
