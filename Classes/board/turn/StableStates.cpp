/*
 * Implements the states that play one mechanic each between moves, and what follows when their
 * actions are done. Some states hand control straight back to the machine with onEnter(false),
 * others ask for a fall check so that the board settles first. Interrupts answer through
 * isMatchEnable whether they have work. NeedRefreshState ends the turn with refreshComplete, or
 * fails the level when the reshuffle does not work and the target is not reached.
 */
#include "board/turn/StableStates.h"

#include "board/model/GameBoardLogic.h"
#include "board/modes/DigMoveMode.h"
#include "board/modes/SeaOrderMode.h"
#include "board/rules/falling/ItemHalfStableCheckLogic.h"
#include "board/rules/refresh/RefreshItemLogic.h"
#include "board/turn/StableStateMachine.h"

namespace {

using Action = GameBoardActionDataSet;

constexpr int kOctopusPause = 3;
constexpr float kReshuffleDelaySeconds = 1;
constexpr int kSeaAnimalPoints = 2000;

bool isUncovered(const GameBoardLogic& board, const SeaAnimal& animal)
{
    for (const IntCoord at : CellRange(animal.topLeft(), animal.bottomRight()))
        if (board.cells[at].lightUpLevel > 0)
            return false;
    return true;
}

} // namespace

void FurballTransferState::onActionsDone()
{
    nextState();
    if (ItemHalfStableCheckLogic::checkAllMapWithNoMove(board))
        board.setNeedCheckFalling();
    else
        machine.onEnter(false);
}

int InactiveBlockerState::queueActions(const Done& onDone)
{
    // Both rules get the same onDone and their counts are added, so the result covers the actions
    // of both.
    const int crystals = GameExtandPlayLogic::checkCrystalChangeColor(board, onDone);
    return crystals + tryHandleVenom(onDone);
}

int InactiveBlockerState::tryHandleVenom(const Done& onDone)
{
    if (board.venomDestroyedInStep)
        return 0;
    // From 3, two calls bring the countdown to 1; later calls take the other branch and leave it
    // at 1.
    if (board.octopusCountdown > 1) {
        board.hud().setOctopusForbidEnabled(false, kOctopusPause);
        --board.octopusCountdown;
    } else {
        board.hud().setOctopusForbidEnabled(true, 0);
    }

    const std::vector<IntCoord> forbidden = board.getForbiddenOctopus();
    for (const IntCoord at : forbidden) {
        Action& action =
            board.addGameAction(Action::create(GameItemActionType::OctopusForbid, Action::kHandshakeFrames, at));
        action.level = board.items[at].octopusForbidLevel - 1;
        action.onDone = onDone;
    }
    // Venom may spread only when no cell is forbidden.
    return forbidden.empty() ? GameExtandPlayLogic::checkVenomSpread(board, onDone) : int(forbidden.size());
}

void InactiveBlockerState::onActionsDone()
{
    nextState();
    machine.onEnter(false);
}

int DigScrollState::queueActions(const Done&)
{
    auto* mode = dynamic_cast<DigMoveMode*>(board.gameMode.get());
    // Cleared before the call, because the callback may run inside it and the true it sets must
    // survive.
    _arrived = false;
    // The scroll may end at once, and the chain must not go on before the board has settled.
    _scrolling = mode && mode->checkScrollDigGround([this] { _arrived = true; });
    return _scrolling;
}

void DigScrollState::update(float)
{
    if (_scrolling && _arrived) {
        // Cleared first, so that onComplete runs once for each scroll.
        _scrolling = false;
        onComplete();
    }
}

void DigScrollState::onExit()
{
    _scrolling = false;
    BaseStableState::onExit();
}

void NeedRefreshState::tryRefresh()
{
    if (!RefreshItemLogic::checkNeedRefresh(board)) {
        onActionsDone();
    } else if (RefreshItemLogic::tryRefresh(board)) {
        board.hud().playRefreshEffect();
        board.timers.after(kReshuffleDelaySeconds, [this] { awaitActions(); });
    } else if (board.gameMode->reachTarget()) {
        board.gameMode->finishRequested = true;
        onActionsDone();
    } else {
        // Leaves the chain before the status changes, so that no state is still current when the
        // level fails.
        machine.onExit();
        board.setGamePlayStatus(GamePlayStatus::Failed);
    }
}

int NeedRefreshState::queueActions(const Done& onDone)
{
    return RefreshItemLogic::runRefreshAction(board, false, onDone);
}

void NeedRefreshState::onActionsDone()
{
    machine.onExit();
    board.refreshComplete();
}

int SeaAnimalCollectState::tryCollect()
{
    auto* mode = dynamic_cast<SeaOrderMode*>(board.gameMode.get());
    if (!mode)
        return 0;
    int collected = 0;
    for (SeaAnimal& animal : mode->seaAnimals) {
        if (animal.collected || !isUncovered(board, animal))
            continue;
        // Marked at once, so that an animal counts a single time: two uncovered animals give two
        // score actions of 2000 each, and the next call skips both.
        animal.collected = true;
        ++collected;
        board.addGameAction(Action::create(GameItemActionType::DestroyArea, Action::kHandshakeFrames, animal.topLeft(),
                                           animal.bottomRight()));
        board.tryDoOrderList(animal.topLeft(), orders::kSeaAnimal, 1, animal.type);
        board.addScoreAction(kSeaAnimalPoints, animal.topLeft());
    }
    return collected;
}

bool CollectFloorState::isMatchEnable()
{
    return board.isCollectFloorEnable() && board.isCollectFloorCollectEnable();
}

void ConversionState::onNoActions()
{
    // The fall check is asked for even when there was nothing to play.
    board.setNeedCheckFalling();
}

void ConversionState::onActionsDone()
{
    // The result is not needed here, since the fall check is asked for either way.
    ItemHalfStableCheckLogic::checkAllMapWithNoMove(board);
    board.setNeedCheckFalling();
}

bool DandelionState::isMatchEnable()
{
    return board.isDandelionEnable() && board.isDandelionFlyEnable();
}

bool RoostReplaceState::isMatchEnable()
{
    return board.isRoostEnable() && board.isRoostFlyEnable();
}
