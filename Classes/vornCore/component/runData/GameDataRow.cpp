/*
 * Gives typed access to the cells of the loaded tables. A row holds just a table number and a row
 * number, and asks the data manager again at each read, so copying one is cheap. Rows come from
 * `allOf`, from a direct position or from the links of another row.
 */
#include "vornCore/component/runData/GameDataRow.h"

#include "vornCore/component/editorData/EditorDataManager.h"

namespace vorn {
namespace {

const cc::EditorDataManager& data()
{
    return cc::EditorDataManager::getInstance();
}

} // namespace

std::vector<GameDataRow> GameDataRow::allOf(GameDataTable table)
{
    std::vector<GameDataRow> rows;
    for (int row = 0; row < data().getDataCountByType(int(table)); ++row)
        rows.emplace_back(table, row);
    return rows;
}

int GameDataRow::value(int column) const
{
    return data().getValue(_table, _row, column);
}

const std::string& GameDataRow::text(int column) const
{
    return data().getString(_table, _row, column);
}

cc::AnimationID GameDataRow::animation(int column) const
{
    const std::vector<int>& pair = data().getVector(_table, _row, column);
    // The cell {12, 3} gives aniID 12 and actionID 3. A cell of any other length gives a default
    // id.
    return pair.size() == 2 ? cc::AnimationID{.aniID = pair[0], .actionID = pair[1]} : cc::AnimationID{};
}

std::vector<GameDataRow> GameDataRow::linkedRows() const
{
    std::vector<GameDataRow> rows;
    // Each link names its own table as well as a row, so the result may mix tables.
    for (int link = 0; link < data().getLinkDataCount(_table, _row); ++link)
        rows.emplace_back(GameDataTable(data().getLinkDataType(_table, _row, link)),
                          data().getLinkDataIndex(_table, _row, link));
    return rows;
}

} // namespace vorn
