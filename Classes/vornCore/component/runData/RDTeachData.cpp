/*
 * Loads the Teach table into a map by id; the cast keeps 16 bits, so 65537 would become 1.
 */
#include "vornCore/component/runData/RDTeachData.h"

#include "vornCore/component/runData/GameDataRow.h"

namespace vorn {

bool RDTeachData::init()
{
    for (const GameDataRow& row : GameDataRow::allOf(GameDataTable::Teach)) {
        const auto id = uint16_t(row.value(0));
        _records[id] = {id, row.animation(1), row.text(2)};
    }
    return true;
}

} // namespace vorn
