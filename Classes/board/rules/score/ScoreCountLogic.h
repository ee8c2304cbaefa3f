#pragma once

#include "board/model/GameItemData.h"

class GameBoardLogic;

/// What one match group has achieved.
struct GroupTally {
    int group = 0;
    AnimalTypeConfig special = AnimalTypeConfig::None; ///< the one that the group makes
    IntCoord mergeCell;
    int comboItemCount = 0; ///< plain animals
    int crystalCount = 0;
    int balloonCount = 0;
    int specialBombScore = 0;
    int coverEffectCount = 0; ///< ice layers, honey puddles and fences removed
    int sandCount = 0;        ///< layers of sand removed
    bool goldTouch = false;   ///< one of its cells has the gold floor
};

/// The score tables, and the combo: the number of match groups that one move has made.
class ScoreCountLogic {
public:
    /// What a layer of sand is worth, to a match group and to a special's hit alike.
    static constexpr int kSandLayerPoints = 1000;

    static void addScoreToTotal(GameBoardLogic& board, int points);

    /// What an item that a bomb removes is worth, before the bomb's factor.
    static int getItemDestroyBaseScore(GameItemType type);
    /// What a special adds to the group in which it is matched.
    static int getScoreWithItemBomb(const GameItemData& item);
    /// The bonus of a group that makes this special.
    static int getScoreWithSpecialTypeCombine(AnimalTypeConfig special);
    /// `combo` is the group's place among all the groups of the move, counted from 1.
    static int getGroupScore(const GroupTally& tally, int combo);

    static int getComboWithCount(const GameBoardLogic& board, int groups);
    static void addCombo(GameBoardLogic& board, int groups);
    /// Celebrates a large combo and resets the counter; only while the level is being played.
    static void endCombo(GameBoardLogic& board);
};
