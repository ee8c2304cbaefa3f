#pragma once

#include "board/model/GameItemData.h"

#include <optional>

class GameBoardLogic;
struct LevelConfig;

/// Decides what the producer cells emit.
class ProductItemLogic {
public:
    /// Call it after the game mode has set the ingredient target.
    static void init(GameBoardLogic& board, const LevelConfig& config);
    /// The next item of a producer; nothing for any other cell.
    static std::optional<GameItemData> product(GameBoardLogic& board, IntCoord at);

    /// Counts a move of the player's.
    static void addStep(GameBoardLogic& board);
    /// Asks for an item of this type as soon as none is on the board. Only ingredients can be asked for.
    static void shoundCome(GameBoardLogic& board, GameItemType type);
    /// Restarts the wait for the next item of this type. Only ingredients have one.
    static void resetStep(GameBoardLogic& board, GameItemType type);
};
