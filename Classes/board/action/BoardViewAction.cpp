#include "board/action/BoardViewAction.h"

#include "board/model/GameBoardLogic.h"

namespace {

using Action = GameBoardActionDataSet;
using Kind = GameItemActionType;

void ignore() {}

void startSpecialMix(BoardDisplay& display, const Action& action)
{
    std::vector<IntCoord> offsets;
    for (const IntCoord cell : action.cellsD)
        offsets.push_back(cell - action.cellA);
    display.playSpecialMix(action.cellA, action.mixKind, offsets);
}

void startReplace(BoardDisplay& display, Action& action)
{
    // With no animal to convert there is nothing to wait for.
    const bool hasTargets = !action.cellsA.empty();
    const auto play =
        action.is(Kind::RoostReplace) ? &BoardDisplay::playRoostReplace : &BoardDisplay::playDandelionReplace;
    (display.*play)(action.cellA, hasTargets ? action.stateWriter(ActionState::Add) : ignore);
    if (!hasTargets)
        action.state = ActionState::Replace;
}

void startReplaceFlights(GameBoardLogic& board, Action& action)
{
    action.state = ActionState::None;
    const auto play =
        action.is(Kind::RoostReplace) ? &BoardDisplay::playRoostFlight : &BoardDisplay::playDandelionFlight;
    for (const IntCoord& target : action.cellsA) {
        const bool isLast = &target == &action.cellsA.back();
        (board.display().*play)(action.cellA, target, board.items[action.cellA],
                                isLast ? action.stateWriter(ActionState::Replace) : ignore);
    }
}

void startBeltMove(GameBoardLogic& board, Action& action)
{
    const GameBoardData& source = *action.cellCopy;
    const IntCoord step = action.cellB - action.cellA;
    BeltMove move{
        action.cellA, action.cellB, *action.itemCopy, source, step, step, false, source.transmissionDirection};

    if (action.is(Kind::Transmission) && source.transmissionKind == TransmissionType::Last) {
        move.throughDoor = true;
        move.stepOut = stepAlong(source.transmissionDirection);
        move.stepIn = stepAlong(action.transDirection);
        move.arrivalDirection = action.transDirection;
    } else if (action.is(Kind::ConveyorFloor) && source.hasConveyorEnterPortal()) {
        move.throughDoor = true;
        move.to = action.cellB = source.portalExit;
        move.stepIn = board.cells[move.to].conveyorStepIn();
    }
    board.display().playBeltMove(move, action.stateWriter(ActionState::MoveOver));
}

void start(GameBoardLogic& board, Action& action)
{
    BoardDisplay& display = board.display();
    const IntCoord at = action.cellA;
    switch (action.itemKind()) {
    case Kind::SpecialMix:
        return startSpecialMix(display, action);
    case Kind::RefreshFlight:
        return display.startRefreshFlight(action.cellB, at, board.items[at]);
    case Kind::CrystalChange:
        board.items[at].color = AnimalTypeConfig(action.value);
        return display.playChangeCrystalColor(at, board.items[at].color);
    case Kind::VenomSpread:
        display.playVenomSpread(at, action.cellB, GameItemType(action.direction),
                                action.stateWriter(ActionState::Replace));
        return board.playSound("sounds/zombie_add.mp3");
    case Kind::FurballTransfer:
        return display.playFurballTransfer(at, action.cellB, GameItemFurballType(action.value),
                                           action.stateWriter(ActionState::Add));
    case Kind::RoostReplace:
    case Kind::DandelionReplace:
        return startReplace(display, action);
    case Kind::BlackCuteBallUpdate:
        if (action.cellB.isNone())
            return display.playBlackCuteBallRecover(at, action.stateWriter(ActionState::Replace));
        return display.playBlackCuteBallJump(at, action.cellB, action.stateWriter(ActionState::Replace));
    case Kind::Transmission:
    case Kind::ConveyorFloor:
        return startBeltMove(board, action);
    case Kind::LockProduct:
    case Kind::GoldFloor:
        return display.playLockFly(at, action.stateWriter(ActionState::Over));
    case Kind::DyeFloor:
        return display.showDyed(at, action.colour);
    case Kind::CollectFloor:
        return board.items[at].addItemStatus(GameItemStatusType::Hit);
    case Kind::FlipFloor:
        return display.showFlipped(at, action.floorSide);
    default:
        return;
    }
}

/// True once, when the countdown reaches 0.
bool isDue(Action& action)
{
    return action.countdown == 0 && !std::exchange(action.effectShown, true);
}

/// Ends the handshake if the logic side, or an animation, has written `word`.
bool endsOn(Action& action, ActionState word)
{
    if (action.state != word)
        return false;
    action.state = ActionState::Over;
    return true;
}

void follow(GameBoardLogic& board, Action& action)
{
    switch (action.itemKind()) {
    case Kind::ColorSpreadFlight:
        if (isDue(action))
            board.display().playColorSpreadFlight(action.cellA, action.cellB);
        break;
    case Kind::ScorePopup:
        if (isDue(action))
            board.hud().refreshScore();
        break;
    case Kind::RefreshFlight:
        if (action.state == ActionState::Over)
            board.display().endRefreshFlight(action.cellA);
        break;
    case Kind::VenomSpread:
        if (endsOn(action, ActionState::ReplaceView))
            board.display().endVenomSpread(action.cellA);
        break;
    case Kind::FurballTransfer:
        endsOn(action, ActionState::Add);
        break;
    case Kind::RoostReplace:
    case Kind::DandelionReplace:
        if (action.state == ActionState::Add)
            startReplaceFlights(board, action);
        break;
    case Kind::Transmission:
    case Kind::ConveyorFloor:
        if (endsOn(action, ActionState::ReInitView))
            board.display().rebuildCell(action.cellB, board.items[action.cellB], board.cells[action.cellB]);
        break;
    default:
        break;
    }
}

} // namespace

void BoardViewAction::runGameItemAction(GameBoardLogic& board, Action& action)
{
    if (action.is(Kind::BrownFurballSpecialMark) || action.is(Kind::BrownFurballMatchMark))
        return;
    if (action.start())
        start(board, action);
    else
        follow(board, action);
}
