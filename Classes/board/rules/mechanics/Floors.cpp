#include "board/rules/mechanics/MechanicTools.h"

using Kind = GameItemActionType;

namespace {

/// Runs `act` on every cell, row by row, and counts those on which it queued an action.
template <class Act>
int countCells(GameBoardLogic& board, Act act)
{
    int count = 0;
    for (const IntCoord at : board.cells.positions())
        count += act(at, board.cells[at]);
    return count;
}

/// All the moves of a belt start together, so each carries copies of what its cell held before any of them.
GameBoardActionDataSet& queueBeltMove(GameBoardLogic& board, Kind kind, const GameExtandPlayLogic::Done& onDone,
                                      IntCoord from, IntCoord to)
{
    GameBoardActionDataSet& action = queueMechanic(board, kind, onDone, from, to);
    action.itemCopy = std::make_unique<GameItemData>(board.items[from].copy());
    action.cellCopy = std::make_unique<GameBoardData>(board.cells[from].copy());
    return action;
}

} // namespace

int GameExtandPlayLogic::dye(GameBoardLogic& board, const Done& onDone)
{
    return countCells(board, [&](IntCoord at, const GameBoardData& cell) {
        GameItemData& item = board.items[at];
        // The view is not asked whether it holds the item's node: every coloured item at rest has one, and the rules
        // also run without a display.
        if (cell.dyeFloor == TileConst::None || !isColor(item.color))
            return false;
        item.color = cell.dyeColor();
        item.needViewUpdate = true;
        board.addNeedCheckMatchPoint(at);
        queueMechanic(board, Kind::DyeFloor, onDone, at).colour = item.color;
        return true;
    });
}

int GameExtandPlayLogic::collect(GameBoardLogic& board, const Done& onDone)
{
    return countCells(board, [&](IntCoord at, const GameBoardData&) {
        if (!board.isCollectFloorCollectEnable(at))
            return false;
        queueMechanic(board, Kind::CollectFloor, onDone, at);
        return true;
    });
}

int GameExtandPlayLogic::conveyor(GameBoardLogic& board, const Done& onDone)
{
    if (!board.isConveyorFloorEnable())
        return 0;
    return countCells(board, [&](IntCoord at, const GameBoardData& cell) {
        if (!board.isConveyorFloorConveyorEnable(at))
            return false;
        queueBeltMove(board, Kind::ConveyorFloor, onDone, at, at + cell.conveyorStepOut());
        return true;
    });
}

int GameExtandPlayLogic::flip(GameBoardLogic& board, const Done& onDone)
{
    if (!board.isFlipFloorEnable())
        return 0;
    return countCells(board, [&](IntCoord at, GameBoardData& cell) {
        if (!board.isFlipFloorFlipEnable(at) || !cell.flip())
            return false;
        board.items[at].isFaceDown = cell.flipSide == TileConst::FlipFaceDown;
        queueMechanic(board, Kind::FlipFloor, onDone, at).floorSide = cell.flipSide;
        return true;
    });
}

int GameExtandPlayLogic::checkTransmission(GameBoardLogic& board, const Done& onDone)
{
    return countCells(board, [&](IntCoord at, const GameBoardData& cell) {
        if (cell.transmissionKind == TransmissionType::None)
            return false;
        queueBeltMove(board, Kind::Transmission, onDone, at, cell.transmissionNext).transDirection =
            board.cells[cell.transmissionNext].transmissionDirection;
        return true;
    });
}
