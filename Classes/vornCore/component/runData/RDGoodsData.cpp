/*
 * Converts rows to goods, both for the goods table itself and for other data classes that pass in
 * their own rows.
 */
#include "vornCore/component/runData/RDGoodsData.h"

#include "vornCore/component/runData/GameDataRow.h"

namespace vorn {

std::vector<Goods> Goods::readFrom(const std::vector<GameDataRow>& rows)
{
    std::vector<Goods> goods;
    // Column 0 is the item id and column 1 the count.
    for (const GameDataRow& row : rows)
        goods.push_back({row.value(0), row.value(1)});
    return goods;
}

bool RDGoodsData::init()
{
    _goods = Goods::readFrom(GameDataRow::allOf(GameDataTable::Goods));
    return true;
}

} // namespace vorn
