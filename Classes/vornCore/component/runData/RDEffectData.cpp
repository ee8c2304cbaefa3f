/*
 * Reads the effects table into a map by name; where rows share a name, the last one stays.
 */
#include "vornCore/component/runData/RDEffectData.h"

#include "vornCore/component/runData/GameDataRow.h"

namespace vorn {

bool RDEffectData::init()
{
    for (const GameDataRow& row : GameDataRow::allOf(GameDataTable::Effects))
        _effects[row.text(0)] = {row.text(0), row.animation(1), row.text(2), row.text(3)};
    return true;
}

} // namespace vorn
