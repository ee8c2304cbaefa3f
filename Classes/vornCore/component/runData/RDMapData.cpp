/*
 * Reads the map sections in row order and adds up their level counts to find where a section
 * starts.
 */
#include "vornCore/component/runData/RDMapData.h"

#include "vornCore/component/runData/GameDataRow.h"

namespace vorn {

bool RDMapData::init()
{
    for (const GameDataRow& row : GameDataRow::allOf(GameDataTable::Maps))
        _maps.push_back(
            {.text1 = row.text(1), .value0 = row.value(0), .levelCount = row.value(2), .text3 = row.text(3)});
    return true;
}

int RDMapData::getLevelIdByMapId(int position) const
{
    int64_t levels = 0;
    // With counts of 10, 15 and 20, position 2 gives 25. Position 0 gives 0, and one past the end
    // gives the total.
    for (int map = 0; map < position && map < std::ssize(_maps); ++map)
        levels += _maps[map].levelCount;
    return int(levels);
}

} // namespace vorn
