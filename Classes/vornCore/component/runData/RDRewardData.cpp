/*
 * Reads the goods of each reward from its linked rows; a repeated id replaces the earlier list.
 */
#include "vornCore/component/runData/RDRewardData.h"

#include "vornCore/component/runData/GameDataRow.h"

namespace vorn {

bool RDRewardData::init()
{
    for (const GameDataRow& row : GameDataRow::allOf(GameDataTable::Rewards))
        _goods[row.value(0)] = Goods::readFrom(row.linkedRows());
    return true;
}

} // namespace vorn
