// The player's requests: swaps, taps and props, and the hint while there is none.

#include "board/model/GameBoardLogic.h"

#include "board/modes/GameMode.h"
#include "board/rules/falling/ProductItemLogic.h"
#include "board/rules/refresh/RefreshItemLogic.h"
#include "board/rules/swap/SwapItemLogic.h"
#include "board/turn/StateMachine.h"
#include "engine/core/Log.h"

#include <cstdlib>

namespace {

using Action = GameBoardActionDataSet;

constexpr int kPropFrames = 60;
constexpr float kAdviseSeconds = 8.5f;

// None stands for no gift. A line gift becomes a column or a row line with about equal chance.
AnimalTypeConfig specialOf(PrevProp gift)
{
    switch (gift) {
    case PrevProp::Wrap:
        return AnimalTypeConfig::Wrap;
    case PrevProp::Line:
        return std::rand() % 2 != 0 ? AnimalTypeConfig::ColumnLine : AnimalTypeConfig::RowLine;
    case PrevProp::ColorBomb:
        return AnimalTypeConfig::ColorBomb;
    default:
        return AnimalTypeConfig::None;
    }
}

} // namespace

SwapResult GameBoardLogic::canBeSwaped(IntCoord first, IntCoord second)
{
    // Swaps are refused while the board is not waiting for the player. The bounds are tested here
    // because callers may pass any cell, and the swap rules run only on valid ones.
    if (!isWaitingOperation || playStatus != GamePlayStatus::Playing || !isPosValid(first) || !isPosValid(second))
        return SwapResult::NotAllowed;
    return SwapItemLogic::canBeSwaped(*this, first, second);
}

bool GameBoardLogic::trySwapItem(IntCoord first, IntCoord second)
{
    const SwapResult result = canBeSwaped(first, second);
    if (result == SwapResult::Allowed)
        startTrySwapedItem(first, second);
    else if (result == SwapResult::Fenced)
        startTrySwapedItemFun(first, second);
    // A fenced swap also returns true, since an action has been queued for it.
    return result != SwapResult::NotAllowed;
}

// Makes no check of its own; trySwapItem calls it only after canBeSwaped has allowed the swap.
// Queueing also tells the state machine that a swap has started.
void GameBoardLogic::startTrySwapedItem(IntCoord first, IntCoord second)
{
    addSwapAction(Action::create(GameBoardActionType::Swap, kSwapFrames, first, second));
}

void GameBoardLogic::startTrySwapedItemFun(IntCoord first, IntCoord second)
{
    addSwapAction(Action::create(GameBoardActionType::FencedSwap, kSwapFrames, first, second));
}

// Only line and wrap specials react to a tap; a colour bomb does not.
bool GameBoardLogic::canTouchSpecialItem(IntCoord cell) const
{
    return isPosValid(cell) && (isLine(items[cell].special) || items[cell].special == AnimalTypeConfig::Wrap);
}

void GameBoardLogic::touchLineWrapItem(IntCoord cell)
{
    addSwapAction(Action::create(GameBoardActionType::TapSpecial, 1, cell));
}

bool GameBoardLogic::SwapedItemAndMatch(IntCoord first, IntCoord second, bool apply)
{
    // The pair is set before the rules run and is kept only when a swap is applied and works. A
    // mere trial therefore also clears the pair left by an earlier swap.
    lastSwap = {first, second};
    std::vector<PossibleMove> moves;
    const bool works = SwapItemLogic::SwapedItemAndMatch(*this, first, second, apply, moves);
    if (apply && works)
        useMoves();
    else
        lastSwap.reset();
    return works;
}

// Books one spent move with the counter, the mode and the item producers. `movesLeft` is not
// changed here directly.
void GameBoardLogic::useMoves()
{
    ++movesUsed;
    gameMode->useMove();
    ProductItemLogic::addStep(*this);
    hasMoved = true;
    // The flag covers a single move, so venom destroyed from now on counts for the new one.
    venomDestroyedInStep = false;
}

bool GameBoardLogic::isItemCanMoved(IntCoord cell) const
{
    return isPosValid(cell) && items[cell].canBeSwap();
}

bool GameBoardLogic::isItemInTile(IntCoord cell) const
{
    return isUsed(cell) && items[cell].isUsable;
}

bool GameBoardLogic::canUseHammer(IntCoord cell) const
{
    return isPosValid(cell) && items[cell].canBeEffectByHammer();
}

bool GameBoardLogic::canUseColor(IntCoord cell) const
{
    // isItemCanMoved also checks the bounds, so it has to come before the item is read.
    return isItemCanMoved(cell) && items[cell].isOneOf(GameItemType::Animal, GameItemType::Crystal);
}

bool GameBoardLogic::canUseForceSwap(IntCoord first, IntCoord second) const
{
    // Only asks for two movable neighbours; whether the swap makes a match plays no part.
    return isItemCanMoved(first) && isItemCanMoved(second) && areNeighbours(first, second);
}

std::vector<IntCoord> GameBoardLogic::getMoveAnimalNormalItem() const
{
    return findItems([](const GameItemData& item) { return item.canBeSwap() && item.isNormalAnimal(); });
}

bool GameBoardLogic::useProps(PropId prop, IntCoord first, IntCoord second)
{
    // The busy test must come first, because applyProp already queues the action. The event is
    // tracked only for a prop that was really applied.
    if (hasActionInProgress() || !applyProp(prop, first, second))
        return false;
    services().trackEvent(engine::format("use_prop_%d", toInt(prop)));
    return true;
}

bool GameBoardLogic::applyProp(PropId prop, IntCoord first, IntCoord second)
{
    // Queues the action and changes the state together or not at all, so a refused target leaves
    // the turn as it was. Its result is what useProps reports to the caller.
    const auto queueIf = [&](bool allowed, GamePropsActionType kind, int frames, IntCoord other = {}) {
        if (allowed) {
            addPropAction(Action::create(kind, frames, first, other));
            stateMachine->changeToPropState();
        }
        return allowed;
    };

    switch (prop) {
    case PropId::Shuffle:
    case PropId::OtherShuffle:
        // Refused, as the other props are, when no shuffle can be made: the HUD then keeps the prop.
        if (!RefreshItemLogic::tryRefresh(*this))
            return false;
        hud().playRefreshEffect();
        RefreshItemLogic::runRefreshAction(*this, true);
        stateMachine->changeToPropState();
        return true;
    case PropId::ForceSwap:
        return queueIf(canUseForceSwap(first, second), GamePropsActionType::ForceSwap, kSwapFrames, second);
    case PropId::Hammer:
        return queueIf(canUseHammer(first), GamePropsActionType::Hammer, kPropFrames);
    case PropId::Cross:
        // Cross accepts the same targets as the hammer.
        return queueIf(canUseHammer(first), GamePropsActionType::Cross, kPropFrames);
    case PropId::Color:
        return queueIf(canUseColor(first), GamePropsActionType::Color, kPropFrames);
    // Any other prop counts as applied without an action or a change of state, so useProps still
    // tracks it and returns true.
    default:
        return true;
    }
}

bool GameBoardLogic::usePrevProps()
{
    const std::vector<IntCoord> animals = getMoveAnimalNormalItem();
    // Returning here also protects the remainder below from a division by zero.
    if (animals.empty())
        return false;
    const IntCoord chosen = animals[std::rand() % animals.size()];
    // The special travels as a number in the action's `direction`. Without a gift nothing is
    // queued, yet the prop state is still entered and the result is true.
    if (const AnimalTypeConfig special = specialOf(services().getPrevProp()); special != AnimalTypeConfig::None)
        addPropAction(Action::create(GamePropsActionType::Change, 1, chosen)).direction = toInt(special);
    stateMachine->changeToPropState();
    return true;
}

// Does not go through useProps, so an action in progress cannot refuse it and no prop event is
// tracked.
bool GameBoardLogic::addRevive()
{
    // The moves come whether or not a plain animal is left: the continue has been paid for, by a video.
    addPropAction(Action::create(GamePropsActionType::AddMoves, 1, {}));
    stateMachine->changeToPropState();
    return true;
}

void GameBoardLogic::startWaitingOperation()
{
    isWaitingOperation = true;
    startEliminateAdvise();
}

void GameBoardLogic::stopWaitingOperation()
{
    // Closes the board to swaps and takes down the hint, which may no longer fit once items move.
    isWaitingOperation = false;
    stopEliminateAdvise();
}

void GameBoardLogic::startEliminateAdvise()
{
    // Must run before hintCells is overwritten, since that list is the only record here of which
    // cells show an effect.
    stopEliminateAdvise();
    const std::vector<PossibleMove> moves = SwapItemLogic::calculatePossibleSwap(*this);
    // With no possible swap there is no hint: the timer stays off and `hintScheduled` stays false.
    if (moves.empty())
        return;
    const PossibleMove& move = moves[std::rand() % moves.size()];
    // The move is copied into members because the list it comes from ends with this function,
    // while the timer fires later.
    hintCells = move.cells;
    hintDirection = move.direction;
    hintScheduled = true;
    scheduleAdvise();
}

void GameBoardLogic::scheduleAdvise()
{
    // Each tick books the next one before it shows the hint, so the hint comes after about 8.5, 17
    // and 25.5 seconds until the timer is cancelled by its key.
    const auto tick = [this] {
        scheduleAdvise();
        showEliminateAdvise();
    };
    timers.after(kAdviseSeconds, tick, BoardTimers::Key::EliminateAdvise);
}

void GameBoardLogic::showEliminateAdvise()
{
    // Skips this showing only; the next tick is already booked and will ask again.
    if (services().isGuideRunning())
        return;
    for (const IntCoord& cell : hintCells) {
        // Compares addresses, so the loop variable must remain a reference; a copy would never
        // equal the last element. Comparing addresses also picks out the last entry by place
        // rather than by value.
        const bool isMover = &cell == &hintCells.back();
        // The other cells get the opposite direction: if the mover goes by {1, 0}, they are given
        // {-1, 0}.
        display().showAdviseEffect(cell, isMover ? hintDirection : -hintDirection, isMover);
    }
    playSound("sounds/battle_hint.mp3");
}

// Can be called when no hint is running: the list is then empty and no effect is stopped.
void GameBoardLogic::stopEliminateAdvise()
{
    hintScheduled = false;
    timers.cancel(BoardTimers::Key::EliminateAdvise);
    for (const IntCoord cell : hintCells)
        display().stopAdviseEffect(cell);
    // Cleared only after the effects have been stopped, because the loop above needs the cells.
    hintCells.clear();
    hintDirection = {};
}
