#pragma once

#include "board/rules/score/ScoreCountLogic.h"

#include <vector>

/// What a match does to everything but the matched items: the floors under it, the fences around it, the locks on it
/// and the blockers next to it. Both passes run while the board's `matchHelpMap` describes the groups.
///
/// The board's `effectHelpMap` holds -1 in a matched cell, and in any other the number of matched neighbours.
class MatchCoverLogic {
public:
    /// Acts on floors and fences and scores the groups. Returns them in the order in which they were met.
    static std::vector<GroupTally> signEffectByMatchHelpMap(GameBoardLogic& board);
    /// Acts on locks and neighbours, and counts the combo.
    static void doEffectByMatchHelpMap(GameBoardLogic& board, const std::vector<GroupTally>& groups);

private:
    static void resetEffectHalpMap(GameBoardLogic& board);
    static void trySignAtByAround(GameBoardLogic& board, IntCoord at);
    /// Returns the number of sides that are gone afterwards.
    static int _doEffectFence(GameBoardLogic& board, IntCoord at, bool withScore);
    static void doEffectAtByMatchAt(GameBoardLogic& board, IntCoord at, bool touchedGold);
    static void doEffectAtByMatchAround(GameBoardLogic& board, IntCoord at);
};
