/*
 * Reads the first row of the gameplay table into public fields, which stay as they are afterwards
 * unless others change them.
 */
#include "vornCore/component/runData/RDGamePlayConfig.h"

#include "vornCore/component/runData/GameDataRow.h"

namespace vorn {

bool RDGamePlayConfig::init()
{
    const GameDataRow row(GameDataTable::GamePlay, 0);
    // The table holds whole numbers, so a cell of 250 stands for 2.5.
    const auto hundredths = [&row](int column) { return float(row.value(column) * 0.01); };
    tuning0 = hundredths(0);
    tuning1 = hundredths(1);
    tuning2 = hundredths(2);
    tuning3 = hundredths(3);
    tuningInt = row.value(4);
    return true;
}

} // namespace vorn
