#pragma once

#include "board/model/GameItemData.h"

class GameBoardLogic;

/// The combinations that a swap of two specials, or of a colour bomb and a coloured item, starts without a run.
class SpecialMatchLogic {
public:
    static bool canCombine(const GameItemData& a, const GameItemData& b);
    /// Starts the combination of the two items, which the player has just swapped by dragging from `from` to `to`.
    static void combine(GameBoardLogic& board, IntCoord from, IntCoord to);

    static void birdAndBird(GameBoardLogic& board, IntCoord first, IntCoord second);
    static void birdAndWrap(GameBoardLogic& board, IntCoord bird, IntCoord wrap);
    static void birdAndLine(GameBoardLogic& board, IntCoord bird, IntCoord line);
    static void birdAndButterfly(GameBoardLogic& board, IntCoord bird, IntCoord butterfly);
    static void birdAndColor(GameBoardLogic& board, IntCoord bird, IntCoord item);

    static void lineAndLine(GameBoardLogic& board, IntCoord first, IntCoord second);
    static void wrapAndLine(GameBoardLogic& board, IntCoord centre, IntCoord other);
    static void wrapAndWrap(GameBoardLogic& board, IntCoord centre, IntCoord other);

    static void lineAndButterfly(GameBoardLogic& board, IntCoord first, IntCoord second, AnimalTypeConfig line);
    static void wrapAndButterfly(GameBoardLogic& board, IntCoord first, IntCoord second);
    static void butterflyAndButterfly(GameBoardLogic& board, IntCoord first, IntCoord second);

    /// Sets off the special of one cell, for a flat bonus.
    static void magicColorSwapBomb(GameBoardLogic& board, IntCoord at);
};
