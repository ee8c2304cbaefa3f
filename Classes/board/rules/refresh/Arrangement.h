#pragma once

#include "board/rules/refresh/SwapArea.h"

#include <optional>

/// The items that a reshuffle has not placed yet.
struct RefreshableItems {
    explicit RefreshableItems(const Grid<GameItemData>& items);

    int count(AnimalTypeConfig colour) const { return colorCounts[toInt(colour)]; }

    std::vector<IntCoord> cells; ///< where each stands on the board, row by row
    std::array<int, kColorCount + 1> colorCounts{};
};

/// A new order of the board's items around a prepared move. Building one draws from the board's generator and leaves
/// the board as it is.
class Arrangement {
public:
    static std::optional<Arrangement> tryWithSwapArea(GameBoardLogic& board, const RefreshableItems& pool,
                                                      const SwapArea& area);
    static std::optional<Arrangement> trySpecialSwapArea(GameBoardLogic& board, const RefreshableItems& pool,
                                                         const SpecialSwapArea& area);

    /// Copies of the items in their new cells. Each keeps the position that it came from.
    Grid<GameItemData> buildItems() const;

private:
    /// By cell: the colours of the lines that the cell has to break, one bit each.
    using ExchangeMap = Grid<uint8_t>;

    /// `fixed` are the cells of the prepared move.
    Arrangement(GameBoardLogic& board, const RefreshableItems& pool, std::vector<IntCoord> fixed);

    const GameItemData& itemAt(IntCoord at) const;
    bool isItemInFixedPositions(IntCoord at) const;
    bool canExchange(IntCoord at) const;

    template <class Predicate>
    bool tryAssignItem(IntCoord cell, Predicate fits);
    /// Any item will do for the colour None.
    bool tryAssignItemWithColor(IntCoord cell, AnimalTypeConfig colour);
    bool placeSpecialPair(const SpecialSwapArea& area);
    bool spreadRemainingItems();

    /// Marks one cell of each line of three. False, with the marks made so far, at a line that has no cell to spare.
    bool getNeedExchangeMap(ExchangeMap& map) const;
    bool breakLines(const ExchangeMap& map);
    bool tryExchangeItemColor(IntCoord cell, unsigned avoidColors);
    AnimalTypeConfig getColorOfGameItem(IntCoord at) const;
    bool checkMatchQuick(IntCoord at) const;
    bool checkFailure() const;

    GameBoardLogic* _board;
    RefreshableItems _pool;
    std::vector<IntCoord> _fixed;
    std::vector<IntCoord> _freeCells; ///< the cells of refreshable items outside the prepared move
    Grid<IntCoord> _origins;          ///< by new cell: where its item stands on the board
};
