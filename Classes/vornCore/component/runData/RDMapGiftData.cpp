/*
 * Reads the gifts, with the goods of each taken from its linked rows, and filters them by the
 * level at which they open. The filters work on copies, so the stored list stays whole and callers
 * may change what they get.
 */
#include "vornCore/component/runData/RDMapGiftData.h"

#include "vornCore/component/runData/GameDataRow.h"

namespace vorn {

bool RDMapGiftData::init()
{
    for (const GameDataRow& row : GameDataRow::allOf(GameDataTable::MapGifts))
        _gifts.push_back({row.value(0), row.value(1), row.value(2), Goods::readFrom(row.linkedRows())});
    return true;
}

std::vector<MapGift> RDMapGiftData::getMapGiftListByLessOpenLevel(int level) const
{
    std::vector<MapGift> gifts = _gifts;
    // For level 20, gifts that open at 10 and 20 stay and one that opens at 30 goes.
    std::erase_if(gifts, [level](const MapGift& gift) { return gift.openLevel > level; });
    return gifts;
}

std::vector<MapGift> RDMapGiftData::getMapGiftListByEqualOpenLevel(int level) const
{
    std::vector<MapGift> gifts = _gifts;
    std::erase_if(gifts, [level](const MapGift& gift) { return gift.openLevel != level; });
    return gifts;
}

} // namespace vorn
