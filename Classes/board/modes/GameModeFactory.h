#pragma once

#include "board/modes/GameMode.h"

#include <memory>

class GameModeFactory {
public:
    /// The mode for the board's `modeId`; never null.
    static std::unique_ptr<GameMode> create(GameBoardLogic& board);
};
