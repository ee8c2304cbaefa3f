/*
 * Turns the board's mode id into a new mode object that the caller owns. The mode holds a
 * reference to the board, so the board must outlive it. Nothing is set up here; that is left to
 * `initModeSpecial`.
 */
#include "board/modes/GameModeFactory.h"

#include "board/level/LevelGameData.h"
#include "board/model/GameBoardLogic.h"
#include "board/modes/ClassicMode.h"
#include "board/modes/DigMoveMode.h"
#include "board/modes/DropDownMode.h"
#include "board/modes/LightUpMode.h"
#include "board/modes/SeaOrderMode.h"

std::unique_ptr<GameMode> GameModeFactory::create(GameBoardLogic& board)
{
    switch (board.modeId) {
    case GameModeId::DigTime:
    case GameModeId::DigMoveEndless:
    case GameModeId::RabbitWeekly:
    case GameModeId::MaydayEndless:
    case GameModeId::Halloween:
        // These ids are logged as a fault in the level and then share the move-limited score mode,
        // so the level can still be played.
        logLevelFault(board.levelId, "gameModeName", "names a mode that cannot be played; it is played for score");
        [[fallthrough]];
    case GameModeId::ClassicMoves:
        return std::make_unique<ClassicMoveMode>(board);
    case GameModeId::Classic:
        return std::make_unique<ClassicMode>(board);
    case GameModeId::DropDown:
        return std::make_unique<DropDownMode>(board);
    case GameModeId::LightUp:
        return std::make_unique<LightUpMode>(board);
    case GameModeId::DigMove:
        return std::make_unique<DigMoveMode>(board);
    case GameModeId::Order:
        return std::make_unique<OrderMode>(board);
    case GameModeId::SeaOrder:
        return std::make_unique<SeaOrderMode>(board);
    case GameModeId::Boss:
        return std::make_unique<BossMode>(board);
    default:
        // Any other id gets the base mode without a log entry: no limit, and the first star as
        // target.
        return std::make_unique<GameMode>(board);
    }
}
