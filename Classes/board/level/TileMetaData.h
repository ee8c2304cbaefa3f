#pragma once

#include "board/level/TileConst.h"
#include "board/model/IntCoord.h"

#include <bitset>
#include <initializer_list>
#include <string>
#include <vector>

class TileMetaData;
using TileRows = std::vector<std::vector<TileMetaData>>;

/// One cell of a level as the file describes it: its position and its set of tile properties.
class TileMetaData {
public:
    static constexpr int kPropertyCount = 256;

    TileMetaData(int x, int y) : x(x), y(y) {}
    static TileMetaData create(int x, int y) { return {x, y}; }
    /// Reads the cell's decimal number. Bits beyond the last property are cut off.
    static TileMetaData convertFromBitToTileIndex(const std::string& decimal, int x, int y);
    static TileRows convertArrayFromBitToTile(const std::vector<std::vector<std::string>>& map);

    /// Takes binary digits, most significant first. A number without any set bit means "no cell".
    void addPropertiesArray(const std::string& binaryDigits);
    void setTileData(TileConst property);
    void removeTileData(TileConst property);

    bool hasProperty(TileConst property) const;
    /// The lowest property of `from`..`to` that the tile has, else None. Without `to`, only `from` is looked at.
    TileConst getProperty(TileConst from, TileConst to = TileConst::None) const;
    /// The place, counted from 1, of the first of `levels` that the tile has; 0 when it has none.
    int getLevel(std::initializer_list<TileConst> levels) const;
    /// The same for the family `first`..`last`.
    int getLevel(TileConst first, TileConst last) const;

    IntCoord position() const { return {y, x}; }

    int x; ///< column
    int y; ///< row

private:
    std::bitset<kPropertyCount> _properties;
};
