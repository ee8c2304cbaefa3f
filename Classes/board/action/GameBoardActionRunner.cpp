/*
 * Counts queued game actions down and applies their effects to the board. Kinds listed in
 * `kHandshakes` go through `advance`, which trades state words with BoardViewAction, and then
 * `complete`, which makes the last change, takes the action out of `gameActions` and calls
 * `onDone`. Other kinds just wait for their countdown and end in `expire`. A listed kind that runs
 * out of frames ends there too, with its outstanding board change made first, so an animation that
 * never reports does not cost the board its effect.
 */
#include "board/action/GameBoardActionRunner.h"

#include "board/model/GameBoardLogic.h"
#include "board/modes/GameMode.h"
#include "board/rules/bomb/BombItemLogic.h"
#include "board/rules/bomb/SpecialCoverLogic.h"
#include "board/rules/falling/FallingItemLogic.h"
#include "engine/core/Log.h"

namespace {

using Action = GameBoardActionDataSet;
using Kind = GameItemActionType;

// The falling help map is refreshed last, once the cell is already marked as blocked.
void makeBlocker(GameBoardLogic& board, IntCoord at)
{
    board.items[at].needViewUpdate = true;
    board.cells[at].isBlocked = true;
    FallingItemLogic::preUpdateHelpMap(board);
}

void runningGameItemRefresh_Item_Flying(GameBoardLogic& board, Action& action)
{
    board.items[action.cellA].needViewUpdate = true;
}

void runningGameItem_Venom_Spread(GameBoardLogic& board, Action& action)
{
    board.items[action.cellB].changeToVenom();
    makeBlocker(board, action.cellB);
}

// Only asks for a redraw; the items' data is not touched here.
void redrawConverted(GameBoardLogic& board, Action& action)
{
    for (const IntCoord at : action.cellsA)
        board.items[at].needViewUpdate = true;
}

void runningGameItemActionBlackCuteBallUpdate(GameBoardLogic& board, Action& action)
{
    // A ball that stays where it is has nothing to move; its life is raised in
    // `finishBlackCuteBall`.
    if (action.cellB.isNone())
        return;
    GameItemData& target = board.items[action.cellB];
    target.itemType = GameItemType::BlackCuteBall;
    target.changeItemType(AnimalTypeConfig::None, AnimalTypeConfig::None);
    // Has to be read now, at the cue, because `finishBlackCuteBall` wipes the source item
    // afterwards.
    target.blackBallLife = board.items[action.cellA].blackBallLife;
    target.isBlocked = false;
    target.needViewUpdate = true;
}

void finishBlackCuteBall(GameBoardLogic& board, Action& action)
{
    GameItemData& ball = board.items[action.cellA];
    if (action.cellB.isNone()) {
        ++ball.blackBallLife;
        return;
    }
    ball.cleanAnimalLikeData();
    board.checkItemBlock(action.cellA); // its lock, if it had one, has gone too
}

void deliverBeltLoad(GameBoardLogic& board, Action& action)
{
    GameItemData& item = board.items[action.cellB];
    // Works from the copies, as belt moves overlap: with loads going from A to B and from B to C,
    // the first delivery overwrites B before the second may have been made.
    board.cells[action.cellB].changeDataAfterTrans(*action.cellCopy);
    item.cleanAnimalLikeData();
    item.getAnimalLikeDataFrom(*action.itemCopy);
    item.needViewUpdate = false; // the view side rebuilds the whole cell
}

void finishBeltMove(GameBoardLogic& board, Action& action)
{
    // Waits for the end of the move, when the load is in place, so matches and blocking are judged
    // on the new contents of `cellB`.
    board.addNeedCheckMatchPoint(action.cellB);
    board.checkItemBlock(action.cellB);
    board.gameMode->afterStable(action.cellB);
}

void runningGameItemActionDestroyArea(GameBoardLogic& board, Action& action)
{
    // `cellA` and `cellB` are the corners of the area. Each cell takes its hits while the sea
    // animal is still in the data; it is cleared after the loop.
    for (const IntCoord at : CellRange(action.cellA, action.cellB)) {
        SpecialCoverLogic::specialCoverLightUpAtPos(board, at, 1, true);
        BombItemLogic::tryCoverByBomb(board, at);
        SpecialCoverLogic::specialCoverAtPos(board, at, {.around = Around::All});
    }
    board.cells[action.cellA].initSeaAnimal(0);
    board.display().clearSeaAnimal(action.cellA);
    board.playSound("sounds/battle_tarot_collect.mp3");
    board.setNeedCheckFalling();
}

void runningGameItem_Lock_Product(GameBoardLogic& board, Action& action)
{
    board.items[action.cellA].addLock();
    makeBlocker(board, action.cellA);
}

void layGoldFloor(GameBoardLogic& board, Action& action)
{
    GameBoardData& cell = board.cells[action.cellA];
    // A cell that is gold already stops here, so two flights to the same cell count once for the
    // order.
    if (std::exchange(cell.hasGoldFloor, true))
        return;
    cell.needViewUpdate = true;
    board.setNeedCheckGoldBlock(true);
    board.tryDoOrderList(action.cellA, orders::kGold);
}

void runningGameItemActionFlipFloor(GameBoardLogic& board, Action& action)
{
    board.addNeedCheckMatchPoint(action.cellA);
    board.checkItemBlock(action.cellA);
}

void lowerOctopusLevel(GameBoardLogic& board, Action& action)
{
    // Sets the level stored in the action and does not subtract, so running it twice would give
    // the same result.
    board.items[action.cellA].octopusForbidLevel = action.level;
}

using Step = void (*)(GameBoardLogic&, Action&);

enum class Ending {
    AtOnce,      ///< on its first running step
    LastFrame,   ///< its logic side writes Over as the countdown runs out
    OnViewsWord, ///< its view side leads it to Over
};

/// How an action of one kind gets to its end. On the way the view side may write `cue`, upon which the logic side makes
/// the change that the animation has reached and gives its `answer`. `finish` runs just before `onDone`.
struct Handshake {
    Kind kind;
    Ending ending;
    Step finish = nullptr;
    ActionState cue = ActionState::None;
    Step onCue = nullptr;
    ActionState answer = ActionState::Over;
};

using enum ActionState;
using enum Ending;

// VenomSpread shows the full exchange: the animation writes Replace, the next running step answers
// ReplaceView and changes `cellB`, the view side writes Over, and the running step after that
// completes the action. FurballTransfer has no cue, so the logic side just waits for Over.
constexpr Handshake kHandshakes[] = {
    {Kind::RefreshFlight, LastFrame, nullptr, Pass, runningGameItemRefresh_Item_Flying, Waiting1},
    {Kind::CrystalChange, LastFrame},
    {Kind::VenomSpread, OnViewsWord, nullptr, Replace, runningGameItem_Venom_Spread, ReplaceView},
    {Kind::FurballTransfer, OnViewsWord},
    {Kind::RoostReplace, OnViewsWord, nullptr, Replace, redrawConverted},
    {Kind::DandelionReplace, OnViewsWord, nullptr, Replace, redrawConverted},
    {Kind::BlackCuteBallUpdate, OnViewsWord, finishBlackCuteBall, Replace, runningGameItemActionBlackCuteBallUpdate},
    {Kind::Transmission, OnViewsWord, finishBeltMove, MoveOver, deliverBeltLoad, ReInitView},
    {Kind::ConveyorFloor, OnViewsWord, finishBeltMove, MoveOver, deliverBeltLoad, ReInitView},
    {Kind::LockProduct, OnViewsWord, runningGameItem_Lock_Product},
    {Kind::GoldFloor, OnViewsWord, layGoldFloor},
    {Kind::OctopusForbid, AtOnce, lowerOctopusLevel},
    {Kind::DestroyArea, AtOnce, runningGameItemActionDestroyArea},
    {Kind::DyeFloor, AtOnce},
    {Kind::CollectFloor, AtOnce},
    {Kind::FlipFloor, AtOnce, runningGameItemActionFlipFloor},
};

/// Null for the kinds that only count down.
const Handshake* handshakeOf(const Action& action)
{
    // Compares the number alone and not the category or list. Numbers repeat between lists, so a
    // kind from another list could match a row by accident.
    const auto found = std::ranges::find(kHandshakes, action.itemKind(), &Handshake::kind);
    return found == std::end(kHandshakes) ? nullptr : found;
}

void answerCue(GameBoardLogic& board, Action& action, const Handshake& handshake)
{
    // `handled` lets the change happen once, whether the cue or `expire` gets here first. A
    // repeated call leaves the state word alone as well.
    if (!handshake.onCue || std::exchange(action.handled, true))
        return;
    action.state = handshake.answer;
    handshake.onCue(board, action);
}

/// True when the action has reached its end.
bool advance(GameBoardLogic& board, Action& action, const Handshake& handshake)
{
    // Over is tested before this step can write it, so the view side gets a frame to see the word
    // before the action is completed.
    if (handshake.ending == AtOnce || action.state == Over)
        return true;
    // The `onCue` test matters for rows without a cue: their `cue` is None, which equals the
    // initial state, and would keep CrystalChange from ever reaching the countdown branch. With 10
    // frames, that branch writes Over on the ninth running step and the tenth completes. A
    // duration below 2 never shows a 1 here and ends in `expire`.
    if (handshake.onCue && action.state == handshake.cue)
        answerCue(board, action, handshake);
    else if (handshake.ending == LastFrame && action.countdown == 1)
        action.state = Over;
    return false;
}

void complete(GameBoardLogic& board, Action& action, const Handshake& handshake)
{
    // Runs while the action is still queued and its cells and copies can be read.
    if (handshake.finish)
        handshake.finish(board, action);
    // `onDone` may end the turn, which must find the list without this action.
    const auto onDone = std::move(action.onDone);
    board.gameActions.removeActionFromList(action);
    if (onDone)
        onDone();
}

void expire(GameBoardLogic& board, Action& action)
{
    if (const Handshake* handshake = handshakeOf(action)) {
        engine::log("Level %d: action %d at %d,%d was not answered in time", board.levelId, action.kind,
                    action.cellA.row, action.cellA.col);
        ++board.expiredHandshakes;
        // Makes the cue's change if it has not happened yet. `finish` may build on it, as with a
        // ball whose source is wiped after the jump.
        answerCue(board, action, *handshake);
        complete(board, action, *handshake);
        return;
    }
    // For kinds without a handshake this is the normal end. A mix leaves its cell to be checked
    // for matches and the board for falling.
    if (action.is(Kind::SpecialMix)) {
        board.addNeedCheckMatchPoint(action.cellA);
        board.setNeedCheckFalling();
    }
    // This marker keeps its slot even when Done, and further updates change nothing.
    if (!action.is(Kind::BrownFurballSpecialMark))
        board.gameActions.removeActionFromList(action);
}

} // namespace

void GameBoardActionRunner::runGameItemAction(GameBoardLogic& board, Action& action, bool noStart)
{
    if (!noStart)
        action.start();
    // `tick()` is also false for an action that has not started, so the phase decides whether it
    // has run out.
    if (action.tick())
        runningGameItemAction(board, action);
    else if (action.phase == ActionPhase::Done)
        expire(board, action);
}

void GameBoardActionRunner::runningGameItemAction(GameBoardLogic& board, Action& action)
{
    const Handshake* handshake = handshakeOf(action);
    if (handshake && advance(board, action, *handshake))
        complete(board, action, *handshake);
}

bool GameBoardActionRunner::advanceRefreshFlight(GameBoardLogic& board, Action& action)
{
    // Stops short of `complete`, which clears a slot of `gameActions` by number: for a flight at
    // slot 2 of the prop list it would drop an unrelated action. Removal and `onDone` are left to
    // the caller. The kind must have a row in the table.
    return advance(board, action, *handshakeOf(action));
}
