/*
 * Answers the board's display calls by finding the cell's view, the dig strip or the prop effects
 * and starting the matching animation there. Some calls take a Completion, which the board waits
 * for, and several of these are wrapped so that a view rebuilt in mid-animation still answers.
 * Where a call redraws from the model, the board must have changed its data first. Belt moves also
 * leave a record behind, which rebuildCell uses to refresh cells that no item was delivered to.
 */
#include "board_view/board/BoardPresenter.h"

#include "board/model/BoardGeometry.h"
#include "board/model/GameBoardLogic.h"
#include "board_view/GameBoardView.h"
#include "board_view/board/DigStrip.h"
#include "board_view/effects/PropsView.h"
#include "board_view/item/ItemView.h"

using engine::Vec2;

namespace {

/// For an animation on a node that may be replaced meanwhile: the board gets its answer then at the latest.
Completion evenIfDropped(Completion done)
{
    // Every copy of the returned callback shares this one debt. It is paid by the first call, or
    // by the destructor once the last copy is gone, for example with the action that held it.
    struct Debt {
        Completion done;

        void pay()
        {
            // `done` is emptied before it runs, so a callback that drops the animation, and with
            // it the debt, can't be answered twice.
            if (done)
                std::exchange(done, {})();
        }
        ~Debt() { pay(); }
    };
    const auto debt = std::make_shared<Debt>();
    debt->done = std::move(done);
    return [debt] { debt->pay(); };
}

/// A move of a belt that has yet to rebuild the cell that it delivers to.
bool isOpenBeltMove(const GameBoardActionDataSet& action)
{
    return (action.is(GameItemActionType::Transmission) || action.is(GameItemActionType::ConveyorFloor)) &&
           action.state != ActionState::Over;
}

} // namespace

ItemView& BoardPresenter::cellView(IntCoord at) const
{
    return _view.getItemView(at);
}

Vec2 BoardPresenter::boardToWorld(Vec2 point) const
{
    return _view.convertToWorldSpace(point);
}

IntCoord BoardPresenter::touchAt(Vec2 point) const
{
    // The qualified name calls the base class's version directly. An unqualified call would come
    // back to this override and never end.
    return BoardDisplay::touchAt(_view.convertToNodeSpace(point));
}

// A null `cell` or `item` means that this half is not redrawn. The position is brought up to date
// in either case, and from the board's own record, not from the arguments.
void BoardPresenter::syncCell(IntCoord at, const GameBoardData* cell, const GameItemData* item)
{
    ItemView& view = cellView(at);
    if (cell)
        view.updateByNewBoardData(*cell);
    if (item)
        view.updateByNewItemData(*item);
    // A cell drawn anew puts its item where the model has it too.
    const GameItemData& placed = _view.getBoardLogic().items[at];
    view.upDatePosBoardDataPos(placed);

    // An item in a portal shows at both its ends, and only the exit has its record.
    const GameBoardData& exit = _view.getBoardLogic().cells[at];
    // The two ends share one cell's length: with enterDistance at a quarter of kCellSize, the
    // entrance is given the other three quarters.
    if (exit.hasExitPortal() && placed.moveFrom == exit.portalEntrance)
        cellView(exit.portalEntrance).sinkEnterClippingSprite(kCellSize - placed.enterDistance);
}

void BoardPresenter::animalStartTimeScale()
{
    _view.animalStartTimeScale();
}

void BoardPresenter::initDigScrollView(const Grid<GameItemData>& items, const Grid<GameBoardData>& cells,
                                       bool skipFirstRow)
{
    _view.getDigStrip().initDigScrollView(items, cells, skipFirstRow);
    // The strip plays before the goal is shown, while the screen still keeps the board out of sight.
    _hideViewAfterDigStrip = !_view.isVisible();
    _view.setVisible(true);
}

void BoardPresenter::startScrollInitDigView(Completion done)
{
    _view.getDigStrip().startScrollInitDigView(std::move(done));
}

void BoardPresenter::scrollMoreDigView(const Grid<GameItemData>& items, const Grid<GameBoardData>& cells,
                                       Completion done, bool skipFirstRow)
{
    // The board waits for this scroll, so the answer comes even if the strip is taken away before
    // its end.
    _view.getDigStrip().scrollMoreDigView(items, cells, evenIfDropped(std::move(done)), skipFirstRow);
}

void BoardPresenter::removeDigScrollView()
{
    _view.getDigStrip().removeDigScrollView();
    // The flag is cleared as it is read, so a later removal without a new strip leaves the view's
    // visibility alone.
    if (std::exchange(_hideViewAfterDigStrip, false))
        _view.setVisible(false);
}

void BoardPresenter::hideItemViewLayer()
{
    _view.getItemLayer().setVisible(false);
}

void BoardPresenter::showItemViewLayer()
{
    _view.getItemLayer().setVisible(true);
}

void BoardPresenter::reInitByGameBoardLogic()
{
    _view.reInitByGameBoardLogic();
}

void BoardPresenter::playAnimalTouchEffect(IntCoord at, float scale, bool immediate)
{
    cellView(at).playAnimalTouchEffect(scale, immediate);
}

void BoardPresenter::playRabbitTouchEffect(IntCoord at)
{
    cellView(at).playRabbitTouchEffect();
}

void BoardPresenter::playDisableAnimation(IntCoord at)
{
    PropsView::playDisableAnimation(_view, at);
}

void BoardPresenter::showAdviseEffect(IntCoord at, IntCoord direction, bool isMover)
{
    cellView(at).showAdviseEffect(direction, isMover);
}

void BoardPresenter::stopAdviseEffect(IntCoord at)
{
    cellView(at).stopAdviseEffect();
}

// `reach` is the share of the way that each item covers towards the other's cell. For neighbours,
// 1 makes them trade places, while 0.25 leaves them half a cell apart.
void BoardPresenter::slideTogether(IntCoord first, IntCoord second, float reach, float seconds)
{
    const Vec2 way = stepOffset(second - first) * reach;
    cellView(first).slideTo(cellCenter(first) + way, seconds);
    cellView(second).slideTo(cellCenter(second) - way, seconds);
}

void BoardPresenter::playSwap(IntCoord first, IntCoord second, float reach, float seconds)
{
    slideTogether(first, second, reach, seconds);
    cellView(first).addSwapTrail();
}

void BoardPresenter::exchangeItems(IntCoord first, IntCoord second)
{
    cellView(first).exchangeItemWith(cellView(second));
}

void BoardPresenter::playForceSwap(IntCoord first, IntCoord second, float seconds)
{
    // Both slide, or neither does.
    if (cellView(first).getGameItemSprite() && cellView(second).getGameItemSprite())
        slideTogether(first, second, 1, seconds);
}

void BoardPresenter::playPropAnimation(GamePropsActionType prop, IntCoord at)
{
    switch (prop) {
    case GamePropsActionType::Hammer:
        return PropsView::playHammerAnimation(_view, cellCenter(at));
    case GamePropsActionType::Cross:
        return PropsView::playCrossAnimation(_view, cellCenter(at));
    case GamePropsActionType::Color:
        return PropsView::playColorAnimation(_view, cellCenter(at));
    case GamePropsActionType::Change:
        return PropsView::playChangeAnimation(_view, cellCenter(at));
    // Other props show nothing here. No Completion is involved, so nobody is left waiting.
    default:
        return;
    }
}

void BoardPresenter::playSpecialMix(IntCoord at, AnimalTypeConfig, const std::vector<IntCoord>& offsets)
{
    cellView(at).playMixTileHighlightEffect();
    cellView(at).playMixAnimation(offsets);
}

void BoardPresenter::playColorSpreadFlight(IntCoord target, IntCoord colorBomb)
{
    // The empty Completion is deliberate: this request has no answer to give, unlike its namesake
    // among the rule effects.
    cellView(target).playBirdSpreadBySpecialColorEffect(cellView(colorBomb), {});
}

void BoardPresenter::startRefreshFlight(IntCoord from, IntCoord to, const GameItemData&)
{
    cellView(to).flyingSpriteIntoItem(cellView(from));
}

// Ends the flight before the cell is redrawn from the model, which must already hold the item that
// landed.
void BoardPresenter::endRefreshFlight(IntCoord to)
{
    cellView(to).flyingSpriteIntoItemEnd();
    _rules.updateByNewItemData(to);
}

// The colour argument is not used. The new look comes from the item's record, so the board has to
// change that before calling.
void BoardPresenter::playChangeCrystalColor(IntCoord at, AnimalTypeConfig)
{
    _rules.updateByNewItemData(at);
}

void BoardPresenter::playVenomSpread(IntCoord from, IntCoord to, GameItemType, Completion done)
{
    cellView(from).playVenomSpreadEffect(to - from, evenIfDropped(std::move(done)));
}

void BoardPresenter::endVenomSpread(IntCoord from)
{
    cellView(from).removeItemSprite(ItemSpriteType::SpreadEffect);
}

void BoardPresenter::playFurballTransfer(IntCoord from, IntCoord to, GameItemFurballType type, Completion done)
{
    // The target's view may be rebuilt during the flight, hence the weak pointer: the furball is
    // then not drawn, but the board still gets its answer. `done` is called unchecked and must be
    // set.
    const auto land = [target = engine::WeakPtr(&cellView(to)), type, done = std::move(done)] {
        if (target)
            target->addFurballView(type);
        done();
    };
    cellView(from).playFurballTransferEffect(to - from, type, land);
}

void BoardPresenter::playRoostReplace(IntCoord at, Completion done)
{
    cellView(at).playRoostReplaceAnimation(evenIfDropped(std::move(done)));
}

// The flight is run by the view of the cell it ends in, with `from` as its starting point.
void BoardPresenter::playRoostFlight(IntCoord from, IntCoord to, const GameItemData& roost, Completion done)
{
    cellView(to).playRoostReplaceFlyAnimation(from, roost.roostKind, std::move(done));
}

void BoardPresenter::playDandelionReplace(IntCoord at, Completion done)
{
    cellView(at).playDandelionReplaceAnimation(evenIfDropped(std::move(done)));
}

void BoardPresenter::playDandelionFlight(IntCoord from, IntCoord to, const GameItemData& carrier, Completion done)
{
    cellView(to).playDandelionReplaceFlyAnimation(from, carrier, std::move(done));
}

void BoardPresenter::playBlackCuteBallRecover(IntCoord at, Completion done)
{
    // Recovery reuses the animation for a lost life, with the full number of lives as the count to
    // show.
    cellView(at).playBlackCuteBallDecAnimation(GameItemData::kBlackBallLives, evenIfDropped(std::move(done)));
}

void BoardPresenter::playBlackCuteBallJump(IntCoord from, IntCoord to, Completion done)
{
    ItemView& target = cellView(to);
    // The two callbacks have different ties. The knock uses the target's view by reference and is
    // bound to that view, while the answer to the board must come whatever happens to either cell.
    cellView(from).playBlackCuteBallJumpToAnimation(
        to, engine::guarded(target, [&target] { target.playKnockOutEffect(); }), evenIfDropped(std::move(done)));
}

void BoardPresenter::playBeltMove(const BeltMove& move, Completion done)
{
    // Noted for rebuildCell, which strikes out the cells that receive a delivery and refreshes the
    // others at the end.
    _emptiedByBelts.insert(move.from);
    if (!move.throughDoor)
        return cellView(move.from).transToNext(stepOffset(move.stepOut), evenIfDropped(std::move(done)));

    // A copy, because only the picture that slides in needs the arrival direction. The record
    // inside the move stays as it is.
    GameBoardData arriving = move.cell;
    arriving.transmissionDirection = move.arrivalDirection;
    cellView(move.from).transToOut(stepOffset(move.stepOut));
    // Through a door, one picture leaves while another arrives. Only the arriving half carries the
    // answer, so the board is told once.
    cellView(move.to).transToIn(move.item, arriving, stepOffset(move.stepIn), evenIfDropped(std::move(done)));
}

// Example: moves A to B and B to C note A and B. The deliveries rebuild B and C, which strikes out
// B, and A is then redrawn from the model.
void BoardPresenter::rebuildCell(IntCoord at, const GameItemData& item, const GameBoardData& cell)
{
    cellView(at).reInitByLogic(item, cell);
    _emptiedByBelts.erase(at);
    // Once the last of the belts' moves has delivered. A move that ended without delivering is no longer listed.
    const GameBoardLogic& board = _view.getBoardLogic();
    // The caller must have ended or dropped its own move by now. If it still counts as open, the
    // noted cells wait for the next rebuildCell.
    if (board.gameActions.any(isOpenBeltMove))
        return;
    // Nothing is delivered to the first cell of a belt that is no ring.
    for (const IntCoord start : std::exchange(_emptiedByBelts, {}))
        cellView(start).reInitByLogic(board.items[start], board.cells[start]);
}

void BoardPresenter::showDyed(IntCoord at, AnimalTypeConfig)
{
    _rules.updateByNewItemData(at);
}

void BoardPresenter::showFlipped(IntCoord at, TileConst side)
{
    cellView(at).showFlipped(side);
}

void BoardPresenter::clearSeaAnimal(IntCoord topLeft)
{
    cellView(topLeft).clearSeaAnimal();
}
