#pragma once

#include "board/model/IntCoord.h"

#include <string>
#include <vector>

class GameBoardLogic;
struct LevelConfig;

/// What the level asks for that the board has not done, in the words of the level's source: the target as the source
/// names it, with its cell where it has one, counted as the source's grids count it ("ice at row 1, column 3",
/// "rabbits", "blue"). Empty once the target is met.
std::vector<std::string> undoneTargets(const GameBoardLogic& board, const LevelConfig& config);
