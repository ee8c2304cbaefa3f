/*
 * Plays the view half of a queued game action by looking its kind up in `kRunners` and running
 * that row for one frame. A runner acts on the frame that starts the action, often handing the
 * display a callback that writes a state word once the animation gets there. The logic half in
 * GameBoardActionRunner reacts to such words and may answer with its own, which later frames here
 * pick up. Some runners also write board data, such as a crystal's colour, so leaving this half
 * out would change the game and not just its look.
 */
#include "board/action/BoardViewAction.h"

#include "board/action/KindStep.h"
#include "board/model/GameBoardLogic.h"

namespace {

using Action = GameBoardActionDataSet;
using Kind = GameItemActionType;

// Passed as the callback where the end of an animation needs no state word.
void ignore() {}

/// True once, when the countdown reaches 0.
bool isDue(Action& action)
{
    // The logic side has already counted this frame, so a duration of 3 comes due on the third
    // running step. A duration of 0 goes straight to -1 and never comes due.
    return action.countdown == 0 && !std::exchange(action.effectShown, true);
}

/// Ends the handshake if the logic side, or an animation, has written `word`.
bool endsOn(Action& action, ActionState word)
{
    if (action.state != word)
        return false;
    // Replacing the word uses it up, so the caller's closing step runs once.
    action.state = ActionState::Over;
    return true;
}

// Each runner takes one frame of its action. `start()` is true in the first, and moves the action on to Running.

void runGameItemActioSpecialMix(GameBoardLogic& board, Action& action)
{
    if (!action.start())
        return;
    // The display gets positions relative to `cellA`: with `cellA` at 4,4, a cell at 2,5 becomes
    // -2,1.
    std::vector<IntCoord> offsets;
    for (const IntCoord cell : action.cellsD)
        offsets.push_back(cell - action.cellA);
    board.display().playSpecialMix(action.cellA, action.mixKind, offsets);
}

void runingGameItemActionAnimalSpreadBySpecialColor(GameBoardLogic& board, Action& action)
{
    if (!action.start() && isDue(action))
        board.display().playColorSpreadFlight(action.cellA, action.cellB);
}

void runScorePopup(GameBoardLogic& board, Action& action)
{
    if (!action.start() && isDue(action))
        board.hud().refreshScore();
}

// The logic side writes Over one update before it treats the flight as finished, which leaves this
// half one frame to end the picture.
void runGameItemActionRefresh_Item_Flying(GameBoardLogic& board, Action& action)
{
    if (action.start())
        board.display().startRefreshFlight(action.cellB, action.cellA, board.items[action.cellA]);
    else if (action.state == ActionState::Over)
        board.display().endRefreshFlight(action.cellA);
}

void runCrystalChange(GameBoardLogic& board, Action& action)
{
    if (!action.start())
        return;
    // The logic side only times this kind, so the new colour enters the board data here.
    GameItemData& crystal = board.items[action.cellA];
    crystal.color = AnimalTypeConfig(action.value);
    board.display().playChangeCrystalColor(action.cellA, crystal.color);
}

void runGameItemActionVenomSpread(GameBoardLogic& board, Action& action)
{
    // The animation's Replace makes the logic side turn `cellB` into venom. ReplaceView is the
    // answer to it, and tells this half that the data has changed and the spread can be closed.
    if (action.start()) {
        board.display().playVenomSpread(action.cellA, action.cellB, GameItemType(action.direction),
                                        action.stateWriter(ActionState::Replace));
        board.playSound("sounds/zombie_add.mp3");
    } else if (endsOn(action, ActionState::ReplaceView)) {
        board.display().endVenomSpread(action.cellA);
    }
}

void runGameItemActionFurballTransfer(GameBoardLogic& board, Action& action)
{
    if (action.start())
        board.display().playFurballTransfer(action.cellA, action.cellB, GameItemFurballType(action.value),
                                            action.stateWriter(ActionState::Add));
    else
        endsOn(action, ActionState::Add);
}

/// A roost or a dandelion opens, and then sends an item to each of its targets.
void runReplace(GameBoardLogic& board, Action& action, decltype(&BoardDisplay::playRoostReplace) open,
                decltype(&BoardDisplay::playRoostFlight) fly)
{
    if (action.start()) {
        // With no animal to convert there is nothing to wait for.
        const bool hasTargets = !action.cellsA.empty();
        (board.display().*open)(action.cellA, hasTargets ? action.stateWriter(ActionState::Add) : ignore);
        // This is the word that the last flight would write, so the logic side reaches its cue
        // without any flight.
        if (!hasTargets)
            action.state = ActionState::Replace;
    } else if (action.state == ActionState::Add) {
        // Cleared before the flights are launched: it keeps the next frame from launching them
        // again, and a callback that ran at once would otherwise have its Replace wiped out.
        action.state = ActionState::None;
        // Only the last flight reports, so Replace is written once. The test compares addresses
        // and not coordinates, so a cell listed twice still gives a single last entry.
        for (const IntCoord& target : action.cellsA) {
            const bool isLast = &target == &action.cellsA.back();
            (board.display().*fly)(action.cellA, target, board.items[action.cellA],
                                   isLast ? action.stateWriter(ActionState::Replace) : ignore);
        }
    }
}

void runGameItemActionRoostReplace(GameBoardLogic& board, Action& action)
{
    runReplace(board, action, &BoardDisplay::playRoostReplace, &BoardDisplay::playRoostFlight);
}

void runGameItemActionDandelionReplace(GameBoardLogic& board, Action& action)
{
    runReplace(board, action, &BoardDisplay::playDandelionReplace, &BoardDisplay::playDandelionFlight);
}

void runGameItemActionBlackCuteBallUpdate(GameBoardLogic& board, Action& action)
{
    // Without a `cellB` the ball stays and recovers, otherwise it jumps there. Both animations
    // report with the same word, and the logic side looks at `cellB` again to tell them apart.
    if (!action.start())
        return;
    if (action.cellB.isNone())
        board.display().playBlackCuteBallRecover(action.cellA, action.stateWriter(ActionState::Replace));
    else
        board.display().playBlackCuteBallJump(action.cellA, action.cellB, action.stateWriter(ActionState::Replace));
}

BeltMove straightMove(const Action& action)
{
    // Reads the copies held by the action, since the live cell at `cellA` may already have
    // received the load of another belt move. Both copies must be set. From 2,3 to 2,4 the step is
    // 0,1, used for leaving and for arriving.
    const GameBoardData& source = *action.cellCopy;
    const IntCoord step = action.cellB - action.cellA;
    return {action.cellA, action.cellB, *action.itemCopy, source, step, step, false, source.transmissionDirection};
}

void finishBeltMove(GameBoardLogic& board, Action& action)
{
    // ReInitView is written when the logic side delivers the load, so the rebuild draws the new
    // data. Any earlier it would draw what the cell held before.
    if (endsOn(action, ActionState::ReInitView))
        board.display().rebuildCell(action.cellB, board.items[action.cellB], board.cells[action.cellB]);
}

void runGameitemActionTransmission(GameBoardLogic& board, Action& action)
{
    if (!action.start())
        return finishBeltMove(board, action);
    BeltMove move = straightMove(action);
    // After a belt's last cell, `cellB` need not be a neighbour, so the difference of the two
    // cells is no use as a step. The load leaves along this cell's direction and arrives along
    // `transDirection`.
    if (move.cell.transmissionKind == TransmissionType::Last) {
        move.throughDoor = true;
        move.stepOut = stepAlong(move.cell.transmissionDirection);
        move.stepIn = stepAlong(action.transDirection);
        move.arrivalDirection = action.transDirection;
    }
    board.display().playBeltMove(move, action.stateWriter(ActionState::MoveOver));
}

void runGameItemActionConveyorFloor(GameBoardLogic& board, Action& action)
{
    if (!action.start())
        return finishBeltMove(board, action);
    BeltMove move = straightMove(action);
    if (move.cell.hasConveyorEnterPortal()) {
        move.throughDoor = true;
        // The exit is stored in the action too, because the logic side delivers to `cellB` and the
        // final rebuild draws it. `stepOut` keeps the value worked out from the old `cellB`.
        move.to = action.cellB = move.cell.portalExit;
        move.stepIn = board.cells[move.to].conveyorStepIn();
    }
    board.display().playBeltMove(move, action.stateWriter(ActionState::MoveOver));
}

void runGameItemActionItemLockFlying(GameBoardLogic& board, Action& action)
{
    // The animation writes Over itself, without a cue on the way. The lock or the gold floor
    // enters the board data after that, in the logic side's `finish`.
    if (action.start())
        board.display().playLockFly(action.cellA, action.stateWriter(ActionState::Over));
}

void runGameItemActionDyeFloor(GameBoardLogic& board, Action& action)
{
    // The logic side ends this kind on its first running step, so the starting frame is the one
    // chance to show it.
    if (action.start())
        board.display().showDyed(action.cellA, action.colour);
}

void runGameItemActionCollectFloor(GameBoardLogic& board, Action& action)
{
    // A change to the item's data and not a picture: nothing on the logic side sets this status
    // for the action.
    if (action.start())
        board.items[action.cellA].addItemStatus(GameItemStatusType::Hit);
}

void runGameItemActionFlipFloor(GameBoardLogic& board, Action& action)
{
    if (action.start())
        board.display().showFlipped(action.cellA, action.floorSide);
}

constexpr KindStep kRunners[] = {
    {Kind::SpecialMix, runGameItemActioSpecialMix},
    {Kind::ColorSpreadFlight, runingGameItemActionAnimalSpreadBySpecialColor},
    {Kind::ScorePopup, runScorePopup},
    {Kind::RefreshFlight, runGameItemActionRefresh_Item_Flying},
    {Kind::CrystalChange, runCrystalChange},
    {Kind::VenomSpread, runGameItemActionVenomSpread},
    {Kind::FurballTransfer, runGameItemActionFurballTransfer},
    {Kind::RoostReplace, runGameItemActionRoostReplace},
    {Kind::BlackCuteBallUpdate, runGameItemActionBlackCuteBallUpdate},
    {Kind::Transmission, runGameitemActionTransmission},
    {Kind::LockProduct, runGameItemActionItemLockFlying},
    {Kind::GoldFloor, runGameItemActionItemLockFlying},
    {Kind::DyeFloor, runGameItemActionDyeFloor},
    {Kind::CollectFloor, runGameItemActionCollectFloor},
    {Kind::ConveyorFloor, runGameItemActionConveyorFloor},
    {Kind::FlipFloor, runGameItemActionFlipFloor},
    {Kind::DandelionReplace, runGameItemActionDandelionReplace},
};

} // namespace

void BoardViewAction::runGameItemAction(GameBoardLogic& board, Action& action)
{
    // Leaves before `start()`, so this half never moves a marker out of Created.
    if (action.is(Kind::BrownFurballSpecialMark) || action.is(Kind::BrownFurballMatchMark))
        return;
    // Must come before the `start()` below, or the runners' own `start()` would return false and
    // their first step would be skipped.
    runStepOfKind(kRunners, board, action);
    action.start(); // the kinds that show nothing start too
}
