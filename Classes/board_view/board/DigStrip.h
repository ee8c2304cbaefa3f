#pragma once

#include "board/model/GameBoardData.h"
#include "board/model/GameItemData.h"
#include "board/outside/Completion.h"
#include "engine/scene/Node.h"

/// A picture of a whole dig field, which scrolls behind a window of the board's size. The grids hold all its rows.
class DigStrip : public engine::Node {
public:
    /// Shows the bottom of the field.
    void initDigScrollView(const Grid<GameItemData>& items, const Grid<GameBoardData>& cells, bool skipFirstRow);
    /// Scrolls from there to the top.
    void startScrollInitDigView(Completion done);
    /// Shows the top of the field, and scrolls to its bottom.
    void scrollMoreDigView(const Grid<GameItemData>& items, const Grid<GameBoardData>& cells, Completion done,
                           bool skipFirstRow);
    void removeDigScrollView();

private:
    void createDigScrollView(const Grid<GameItemData>& items, const Grid<GameBoardData>& cells, bool skipFirstRow);
    void scrollTo(int rows, Completion done);

    engine::RefPtr<engine::Node> _content;
    int _rowsBelow = 0; ///< of the field, beyond the board's
};
