/*
 * Turns a cell's decimal number into a set of properties and answers queries on it. The number
 * becomes binary digits, and each digit sets or clears the property of its bit. Range and level
 * queries all come down to hasProperty, which also takes ids outside the set.
 */
#include "board/level/TileMetaData.h"

#include "board/level/BigIntTools.h"

#include <algorithm>

namespace {

/// The highest property that keeps a tile from counting as blank.
constexpr TileConst kLastProperty{251};

bool isProperty(TileConst property)
{
    // Keeps Blank (-1) and ids from 256 up away from the bitset, whose operator[] checks no
    // bounds.
    return property >= TileConst::None && int(property) < TileMetaData::kPropertyCount;
}

} // namespace

TileMetaData TileMetaData::convertFromBitToTileIndex(const std::string& decimal, int x, int y)
{
    TileMetaData tile(x, y);
    // "130" becomes 10000010, which sets bits 1 and 7: Animal and Lock.
    tile.addPropertiesArray(BigIntTools::bigInt2str(BigIntTools::str2bigInt(decimal, 10, 1), 2));
    return tile;
}

TileRows TileMetaData::convertArrayFromBitToTile(const std::vector<std::vector<std::string>>& map)
{
    TileRows rows(map.size());
    for (int y = 0; y < int(map.size()); ++y)
        for (int x = 0; x < int(map[y].size()); ++x)
            rows[y].push_back(convertFromBitToTileIndex(map[y][x], x, y));
    return rows;
}

void TileMetaData::addPropertiesArray(const std::string& binaryDigits)
{
    const size_t length = binaryDigits.size();
    // The last digit is bit 0, so the string is read from its end. Properties above the highest
    // digit keep their value.
    for (size_t bit = 0; bit < std::min(length, _properties.size()); ++bit)
        _properties[bit] = binaryDigits[length - 1 - bit] != '0';
    // Must follow the loop, which fills bit 0 from the last digit: the number 1 is a cell without
    // properties, while 0 is no cell.
    _properties[int(TileConst::None)] = binaryDigits.find('1') == std::string::npos;
}

void TileMetaData::setTileData(TileConst property)
{
    if (isProperty(property))
        _properties.set(int(property));
}

void TileMetaData::removeTileData(TileConst property)
{
    if (isProperty(property))
        _properties.reset(int(property));
}

bool TileMetaData::hasProperty(TileConst property) const
{
    // The search starts above None, so a tile that is no cell counts as blank too.
    if (property == TileConst::Blank)
        return getProperty(TileConst::Animal, kLastProperty) == TileConst::None;
    return isProperty(property) && _properties[int(property)];
}

TileConst TileMetaData::getProperty(TileConst from, TileConst to) const
{
    const TileConst last = to == TileConst::None ? from : to;
    for (TileConst property = from; property <= last; property = property + 1)
        if (hasProperty(property))
            return property;
    return TileConst::None;
}

int TileMetaData::getLevel(std::initializer_list<TileConst> levels) const
{
    // The place in the list counts, not the id, so families with scattered ids work: LightUp3 is
    // 29 but third in its list. If the tile has several, the earliest listed wins.
    const auto found = std::ranges::find_if(levels, [this](TileConst level) { return hasProperty(level); });
    return found == levels.end() ? 0 : int(found - levels.begin()) + 1;
}

int TileMetaData::getLevel(TileConst first, TileConst last) const
{
    // For Snow1 to Snow5, id 20 gives 20 - 18 + 1 = 3.
    const TileConst found = getProperty(first, last);
    return found == TileConst::None ? 0 : rankOf(found, first);
}
