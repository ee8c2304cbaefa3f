#pragma once

#include "board/rules/RuleTools.h"
#include "board/rules/mechanics/GameExtandPlayLogic.h"

/// Removes a random element, drawn with the board's generator, from a list that is not empty.
template <class T>
T takeRandom(GameBoardLogic& board, std::vector<T>& list)
{
    const auto chosen = list.begin() + board.random->rand(0, int(list.size()) - 1);
    const T value = *chosen;
    list.erase(chosen);
    return value;
}

/// `count` of the cells in random order, or all if there are fewer.
inline std::vector<IntCoord> pickCells(GameBoardLogic& board, std::vector<IntCoord> cells, int count)
{
    std::vector<IntCoord> picked;
    while (int(picked.size()) < count && !cells.empty())
        picked.push_back(takeRandom(board, cells));
    return picked;
}

/// Which items a mechanic looks for. An empty list accepts anything.
struct Condition {
    std::initializer_list<GameItemType> itemTypes = {};
    std::initializer_list<GameItemFurballType> furballTypes = {};
};

/// The cells of the face-up items that meet the condition, row by row.
inline std::vector<IntCoord> filterItemByConditions(const GameBoardLogic& board, const Condition& condition)
{
    const auto accepts = [](auto list, auto value) { return list.size() == 0 || std::ranges::count(list, value) > 0; };
    return board.findItems([&](const GameItemData& item) {
        return accepts(condition.itemTypes, item.itemType) && accepts(condition.furballTypes, item.furballType) &&
               item.isAvailable();
    });
}

/// Face up, and without a lock, a furball or a dandelion.
inline bool isBare(const GameItemData& item)
{
    return item.isAvailable() && !item.hasCover();
}

/// The neighbours that no fence separates from the cell: up, down, left, right.
inline std::vector<IntCoord> openNeighbours(const GameBoardLogic& board, IntCoord at)
{
    std::vector<IntCoord> neighbours;
    for (const TileSide side : kTileSides)
        if (board.isPosValid(at + stepAcross(side)) && !isFenced(board, at, side))
            neighbours.push_back(at + stepAcross(side));
    return neighbours;
}

/// Queues an action that ends on its state word and then calls `onDone`.
inline GameBoardActionDataSet& queueMechanic(GameBoardLogic& board, GameItemActionType kind,
                                             const GameExtandPlayLogic::Done& onDone, IntCoord cellA,
                                             IntCoord cellB = {}, int frames = GameBoardActionDataSet::kHandshakeFrames)
{
    GameBoardActionDataSet& action = queueGameAction(board, kind, frames, cellA, cellB);
    action.onDone = onDone;
    return action;
}
