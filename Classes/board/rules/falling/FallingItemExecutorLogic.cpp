/*
 * Plays the falling moves that have already been written into the board's records. Each update
 * first hands over the pictures of moves still in `Pass`, and only then advances the moves,
 * because advancing changes that state. A move shortens the item's `fallDistance` each frame until
 * it arrives, and then the item lands, keeps falling or waits before a portal.
 */
#include "board/rules/falling/FallingItemExecutorLogic.h"

#include "board/modes/GameMode.h"
#include "board/rules/RuleEffects.h"
#include "board/rules/RuleTools.h"
#include "board/rules/falling/BoardViewPass.h"
#include "board/rules/falling/FallingItemLogic.h"

#include <cmath>

using enum GameItemActionType;

namespace {

constexpr IntCoord kDown = stepAcross(TileSide::Down);
constexpr float kSlideStep = float(kCellSize) / FallingItemLogic::kSlideFrames;
/// With no more than this left to fall, an item counts as being in its new cell.
constexpr float kSettledDistance = kCellSize / 2.f;

/// One falling action, and the item that it moves.
class Move {
public:
    // A product's target is `cellA`, since its `cellB` is the cell below; the other kinds move
    // into `cellB`.
    Move(GameBoardLogic& board, GameBoardActionDataSet& action)
        : _board(board), _action(action), _at(action.is(FallProduct) ? action.cellA : action.cellB),
          _item(board.items[_at])
    {
    }

    void run()
    {
        // A finished move that did not land its item stays listed as `Over` until the next update
        // removes it here.
        if (_action.state == ActionState::Over)
            return _board.fallingActions.removeActionFromList(_action);

        _item.needViewUpdate = true;
        _board.items[_action.cellA].needViewUpdate = true;
        // The item may have been destroyed or emptied on its way, and then there is nothing left
        // to bring to the cell.
        if (isLeaving(_item) || _item.isEmpty)
            return abandon();

        _action.start();
        // When the time runs out, the rest of the distance is dropped and the item counts as
        // arrived.
        if (!_action.tick()) {
            _item.fallDistance = _item.enterDistance = _item.fallOffsetX = 0;
            return arrive();
        }
        advance();
        if (_item.fallDistance <= 0)
            return arrive();
        // Once set, the flag holds for the rest of the move; the next move clears it.
        _item.isSettled |= _item.fallDistance <= kSettledDistance;
        _action.state = _item.isSettled ? ActionState::HalfOver : ActionState::Falling;
    }

private:
    /// The item comes out of a producer or a portal.
    bool isEntering() const { return _action.is(FallProduct) || _action.is(FallPortal); }

    void advance()
    {
        if (_action.is(FallDiagonal)) {
            _item.fallDistance -= kSlideStep;
            // The step takes the sign of the offset, so both directions shrink towards zero: a
            // slide from the left starts at minus one cell and gains an eighth of a cell per
            // frame.
            _item.fallOffsetX -= std::copysign(kSlideStep, _item.fallOffsetX);
            return;
        }
        accelerate();
        if (isEntering())
            _item.fallDistance = _item.enterDistance -= _item.fallSpeed;
        else
            _item.fallDistance -= _item.fallSpeed;
    }

    void accelerate()
    {
        const FallTuning& tuning = _board.fallTuning;
        const GameItemData* below = _board.items.find(_at + kDown);
        const bool belowFalls = below && below->status == GameItemStatusType::Falling && below->fallSpeed > 0;
        // A new item copies the speed of the falling item below it, without accelerating, so the
        // gap between them stays the same.
        if (_action.is(FallProduct) && belowFalls) {
            _item.fallSpeed = std::min(below->fallSpeed, tuning.maxSpeed);
            return;
        }

        if (_item.fallSpeed == 0)
            _item.fallSpeed = tuning.initialSpeed;
        if (belowFalls)
            keepBehind(*below);
        // At a portal entrance the item ahead is the one beyond the exit, not the one in the cell
        // below.
        if (const GameBoardData& cell = _board.cells[_at]; _action.is(FallStraight) && cell.hasEnterPortal())
            if (const GameItemData* beyond = _board.items.find(cell.portalExit))
                keepBehind(*beyond);
        _item.fallSpeed = std::min(_item.fallSpeed + tuning.acceleration, tuning.maxSpeed);
    }

    /// Instead of catching up with the item that has just left its cell, it follows a cell behind at the same speed.
    void keepBehind(const GameItemData& leader)
    {
        // Only an item that came from this very cell counts as the leader. With 40 left at speed 6
        // for the leader, and 44 at speed 8 for this item, the next step would leave 36, which is
        // too close.
        const bool catchesUp = leader.moveFrom == _at && leader.fallSpeed > 0 && _item.fallSpeed > leader.fallSpeed &&
                               leader.fallDistance > _item.fallDistance - _item.fallSpeed;
        if (!catchesUp)
            return;
        const float acceleration = _board.fallTuning.acceleration;
        // The caller adds the acceleration again afterwards. In the example with acceleration 1,
        // speed becomes 5 and distance 46; then speed 6 brings the distance to 40, level with the
        // leader.
        _item.fallSpeed = std::max(leader.fallSpeed - acceleration, 0.f);
        if (_action.is(FallStraight))
            _item.fallDistance = leader.fallDistance + _item.fallSpeed + acceleration;
    }

    void endMove()
    {
        forgetMove(_item);
        _item.isSettled = true;
        _item.isEntering = false;
        if (_action.is(FallPortal))
            _board.effects().cleanEnterClippingSpriteOfItem(_action.cellA);
    }

    void abandon()
    {
        endMove();
        if (isEntering())
            _board.effects().cleanClippingSpriteOfItem(_at);
        _board.fallingActions.removeActionFromList(_action);
    }

    void arrive()
    {
        endMove();
        if (isEntering())
            _board.effects().takeClippingNodeToSprite(_at);
        _action.state = ActionState::Over;

        // If the game mode returns true here, the item stops without a landing check and without
        // the `Landed` status.
        if (_board.gameMode->afterStable(_at))
            return stop();
        const FallEnd end = FallingItemLogic::checkStopFallingDown(_board, _at);
        // An item that keeps falling straight retains its speed and any overshoot for its next
        // move. A slide always ends at rest, even when the item can fall on.
        if (end != FallEnd::KeepsFalling || _action.is(FallDiagonal))
            stop();
        if (end == FallEnd::Lands) {
            _item.addItemStatus(GameItemStatusType::Landed);
            _board.fallingActions.removeActionFromList(_action);
        }
    }

    void stop() { _item.fallSpeed = _item.fallDistance = _item.enterDistance = 0; }

    GameBoardLogic& _board;
    GameBoardActionDataSet& _action;
    const IntCoord _at;
    GameItemData& _item;
};

} // namespace

bool FallingItemExecutorLogic::update(GameBoardLogic& board)
{
    board.fallingActions.forEach(
        [&](GameBoardActionDataSet& action) { BoardViewPass::runGameItemActionPass(board, action); });
    return board.fallingActions.forEach([&](GameBoardActionDataSet& action) { Move(board, action).run(); }) > 0;
}
