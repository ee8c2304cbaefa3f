#pragma once

#include "board/model/GameItemData.h"

class GameBoardLogic;

/// An item that can stand in a line of three, even if a lock holds it in its cell.
bool canFormLine(const GameItemData& item);
/// An item that a reshuffle may move: a bare animal that is no colour bomb.
bool isRefreshable(const GameItemData& item);

/// A move that a reshuffle can prepare: swapping the mover into the target completes a line with the two partners.
struct SwapArea {
    enum class Shape {
        T,  ///< a partner on either side of the target, across the move
        L,  ///< both partners on one side
        RL, ///< both on the other side
        I,  ///< both beyond the target
    };

    /// `direction` is the side of the target on which the mover lies.
    SwapArea(IntCoord target, Shape shape, TileSide direction);
    bool isValide(const GameBoardLogic& board) const;

    IntCoord target;
    IntCoord mover;
    IntCoord partner1;
    IntCoord partner2;
};

/// Two neighbouring cells in which a reshuffle can prepare a combination of specials.
struct SpecialSwapArea {
    SpecialSwapArea(IntCoord first, TileSide towardsSecond) : first(first), second(first + stepAcross(towardsSecond)) {}
    bool isValide(const GameBoardLogic& board) const;

    IntCoord first;
    IntCoord second;
};
