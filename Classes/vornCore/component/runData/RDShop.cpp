/*
 * Fills the shop's two maps from the Shop table, with the same id as key in both; a repeated id
 * keeps its last row.
 */
#include "vornCore/component/runData/RDShop.h"

#include "vornCore/component/runData/GameDataRow.h"

namespace vorn {

bool RDShop::init()
{
    for (const GameDataRow& row : GameDataRow::allOf(GameDataTable::Shop)) {
        const ShopItem item{row.text(0), row.animation(1), row.value(2), row.value(3), row.value(4)};
        _items[item.shopId] = item;
        _goods[item.shopId] = Goods::readFrom(row.linkedRows());
    }
    return true;
}

} // namespace vorn
