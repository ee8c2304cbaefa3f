#pragma once

#include "board/model/GameItemData.h"

#include <vector>

class GameBoardLogic;

/// Finds runs of three or more, joins crossing runs into groups, and makes each group's special.
///
/// The board's `matchHelpMap` holds each cell's group, 0 for none, and the negated number in the cell that has become
/// the group's special.
class MatchItemLogic {
public:
    /// The match step: tests the cells of the need-check-match list. True when a run was found and applied.
    static bool checkPossibleMatch(GameBoardLogic& board);
    /// The same for the given cells.
    static bool applyRunsThrough(GameBoardLogic& board, const std::vector<IntCoord>& cells);

    static void cleanSwapHelpMap(GameBoardLogic& board);
    /// Whether `colour` at `at` is part of a run that no group holds yet; `apply` records the run as a group. `cells`,
    /// if given, receives the run's other cells: those of the vertical run where there are two.
    static bool checkMatchStep1(GameBoardLogic& board, IntCoord at, AnimalTypeConfig colour, bool apply,
                                std::vector<IntCoord>* cells = nullptr);
    /// Row by row, without the cell that has become the group's special.
    static std::vector<IntCoord> cellsOfGroup(const GameBoardLogic& board, int group);
    /// The cell where the group's special appears and its score is shown; none when no cell may take a special.
    static IntCoord calculateSpecialMergePos(GameBoardLogic& board, int group);
    /// Applies the recorded groups: specials, matched items, effects on covers, scores.
    static void _MatchSuccessAndMix(GameBoardLogic& board);
};
