#pragma once

#include "board/model/GameItemData.h"

class GameBoardLogic;

/// The score tables, and the combo: the number of match groups that one move has made.
class ScoreCountLogic {
public:
    static void addScoreToTotal(GameBoardLogic& board, int points);

    /// What an item that a bomb removes is worth, before the bomb's factor.
    static int getItemDestroyBaseScore(GameItemType type);
    /// What a special adds to the group in which it is matched.
    static int getScoreWithItemBomb(const GameItemData& item);
    /// The bonus of a group that makes this special.
    static int getScoreWithSpecialTypeCombine(AnimalTypeConfig special);

    static int getComboWithCount(const GameBoardLogic& board, int groups);
    static void addCombo(GameBoardLogic& board, int groups);
    /// Celebrates a large combo and resets the counter; only while the level is being played.
    static void endCombo(GameBoardLogic& board);
};
