/*
 * Reads the items table into a list in row order.
 */
#include "vornCore/component/runData/RDItemData.h"

#include "vornCore/component/runData/GameDataRow.h"

namespace vorn {

bool RDItemData::init()
{
    for (const GameDataRow& row : GameDataRow::allOf(GameDataTable::Items))
        _items.push_back({row.text(3), row.animation(1), row.value(0), row.text(2), row.text(4), row.text(5)});
    return true;
}

} // namespace vorn
