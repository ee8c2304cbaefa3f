/*
 * Builds the conversations from the dialog table, where each row is a conversation and its linked
 * rows are the lines.
 */
#include "vornCore/component/runData/RDDialogData.h"

#include "vornCore/component/runData/GameDataRow.h"

namespace vorn {

bool RDDialogData::init()
{
    for (const GameDataRow& row : GameDataRow::allOf(GameDataTable::Dialogs)) {
        // A row without links still adds an empty list, which keeps positions equal to row
        // numbers.
        std::vector<Dialog>& lines = _dialogs.emplace_back();
        for (const GameDataRow& line : row.linkedRows())
            lines.push_back({line.animation(0), line.text(1), line.text(2), line.text(3), line.value(4)});
    }
    return true;
}

} // namespace vorn
