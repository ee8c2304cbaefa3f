/*
 * Plays the actions of the prop list: the view part when an action starts, the logic part when it
 * is done. Depending on the prop, the logic hits a cell at once, queues destruction plans, changes
 * item data or adds moves. The action then leaves the list and the board is left to settle.
 * Refresh flights take a path of their own, which picks the next state itself.
 */
#include "board/turn/UsePropState.h"

#include "board/action/BoardViewAction.h"
#include "board/action/GameBoardActionRunner.h"
#include "board/model/BoardGeometry.h"
#include "board/model/GameBoardLogic.h"
#include "board/modes/MoveMode.h"
#include "board/rules/bomb/BombItemLogic.h"
#include "board/rules/bomb/SpecialCoverLogic.h"
#include "board/rules/plans/PlanFrames.h"
#include "board/rules/plans/PlanPower.h"
#include "board/rules/swap/SwapItemLogic.h"
#include "board/turn/StateMachine.h"

namespace {

using Action = GameBoardActionDataSet;
using Kind = GameItemActionType;

constexpr int kReviveMoves = 8;

/// The plan that the colour prop starts on an item.
struct ColorPlan {
    Kind kind;
    int frames;
    float power;
};

// Specials that are not named here, and items without one, get the plain clearing plan. Only a
// colour bomb gets the frames of a pair.
ColorPlan colorPlanFor(AnimalTypeConfig special)
{
    switch (special) {
    case AnimalTypeConfig::RowLine:
    case AnimalTypeConfig::ColumnLine:
        return {Kind::ColorLine, planFrames::kColorBomb, planPower::kBirdLine};
    case AnimalTypeConfig::Wrap:
        return {Kind::ColorWrap, planFrames::kColorBomb, planPower::kBirdWrap};
    case AnimalTypeConfig::Butterfly:
        return {Kind::ColorButterfly, planFrames::kColorBomb, planPower::kBirdWrap};
    case AnimalTypeConfig::ColorBomb:
        return {Kind::ColorColor, planFrames::kPair, planPower::kBirdBird};
    default:
        return {Kind::ColorClear, planFrames::kColorBomb, planPower::kPlain};
    }
}

void turnIntoSpecial(GameItemData& item, AnimalTypeConfig color, AnimalTypeConfig special)
{
    item.itemType = GameItemType::Animal;
    item.changeItemType(color, special);
    item.needViewUpdate = true;
}

void useHammer(GameBoardLogic& board, IntCoord at)
{
    board.addItemEffectSide(at, TileSide::All, true);
    // The hit goes to the cell that the offset counts from: a hammer on row 4, column 5 with an
    // offset of (0, 1) strikes row 4, column 4.
    if (const Rafflesia& plant = board.items[at].rafflesia; !plant.empty()) {
        RafflesiaHits hits;
        SpecialCoverLogic::doEffectRafflesia(board, at - plant.getOffset(), hits);
    }
    SpecialCoverLogic::specialCoverLightUpAtPos(board, at, 1, true);
    BombItemLogic::tryCoverByBomb(board, at);
    SpecialCoverLogic::specialCoverAtPos(board, at);
}

void useForceSwap(GameBoardLogic& board, IntCoord first, IntCoord second)
{
    std::vector<PossibleMove> moves;
    // The prop swaps even without a match: swapItemData then exchanges the items, and lastSwap
    // keeps its old value.
    if (SwapItemLogic::trySwapedMatchItem(board, first, second, true, moves))
        board.lastSwap = {first, second};
    else
        SwapItemLogic::swapItemData(board, first, second);
    board.display().exchangeItems(first, second);
    board.gameMode->afterSwap(first);
    board.gameMode->afterSwap(second);
}

void runSwapItemAction(GameBoardLogic& board, const Action& action)
{
    board.display().playForceSwap(action.cellA, action.cellB, framesToSeconds(kSwapFrames));
}

void useCross(GameBoardLogic& board, IntCoord at)
{
    for (const Kind sweep : {Kind::RowSweep, Kind::ColumnSweep}) {
        Action& plan = board.addDestructionPlanAction(Action::create(sweep, planFrames::kBlast, at));
        plan.colour = board.items[at].color;
        plan.power = planPower::kPlain;
    }
}

void useColor(GameBoardLogic& board, IntCoord at)
{
    GameItemData& item = board.items[at];
    const auto [kind, frames, power] = colorPlanFor(item.special);
    // Only a colour bomb names its own cell as the second one; other items pass a default
    // coordinate.
    Action& plan =
        board.addDestructionPlanAction(Action::create(kind, frames, at, item.isColorBomb() ? at : IntCoord{}));
    plan.power = power;
    if (item.isColorBomb())
        return;

    // An item without a colour of its own takes the one that the board gives, so that the plan has
    // a colour to work on.
    const AnimalTypeConfig color = isColor(item.color) ? item.color : board.getBirdEliminateColor();
    // A plain clear carries the colour in value. The other plans carry it in colour, because their
    // value holds the special.
    if (kind == Kind::ColorClear) {
        plan.value = toInt(color);
    } else {
        plan.colour = color;
        plan.value = toInt(item.special);
    }
    // Comes last: item refers to the board's own data, and the plan above still needed its old
    // colour and special.
    turnIntoSpecial(item, AnimalTypeConfig::None, AnimalTypeConfig::ColorBomb);
}

void useChange(GameBoardLogic& board, IntCoord at, AnimalTypeConfig special)
{
    GameItemData& item = board.items[at];
    // Noted before turnIntoSpecial overwrites itemType with Animal.
    item.typeBeforeMatch = item.itemType;
    turnIntoSpecial(item, item.color, special);
}

} // namespace

void UsePropState::update(float)
{
    const int played = board.propActions.forEach([this](Action& action) {
        // Flights return before the common tick because their own handler ticks them; otherwise
        // each frame would count twice.
        if (action.is(Kind::RefreshFlight))
            return runGameItemActionRefresh_Item_Flying(action);
        action.tick();
        if (action.phase == ActionPhase::Done)
            runGamePropsActionLogic(action);
        else if (action.start())
            runGamePropsActionView(action);
    });
    // An opening gift of no value leaves the list empty: with no action to end it, the state would never hand the
    // board on.
    if (played == 0)
        letBoardSettle();
    else if (!board.propActions.empty())
        next = nullptr; // no other state would play the rest
}

void UsePropState::runGameItemActionRefresh_Item_Flying(Action& action)
{
    // The flight is advanced only when tick gives true. Until it reports its end, the other branch
    // draws it and the action stays in the list.
    if (action.tick() && GameBoardActionRunner::advanceRefreshFlight(board, action)) {
        board.propActions.removeActionFromList(action);
        // Waiting follows only a board at rest: a prop that ended while the flights were under way has left the board
        // to settle, and only the rules clear what it hit.
        next = board.needCheckFalling ? static_cast<GameState*>(&machine.fallingMatchState) : &machine.waitingState;
    } else {
        BoardViewAction::runGameItemAction(board, action);
    }
}

void UsePropState::runGamePropsActionLogic(Action& action)
{
    board.sideEffects.clear();
    switch (action.propKind()) {
    case GamePropsActionType::Hammer:
        useHammer(board, action.cellA);
        break;
    case GamePropsActionType::ForceSwap:
        useForceSwap(board, action.cellA, action.cellB);
        break;
    case GamePropsActionType::Cross:
        useCross(board, action.cellA);
        break;
    case GamePropsActionType::Color:
        useColor(board, action.cellA);
        break;
    case GamePropsActionType::AddMoves:
        // In a mode that is not a MoveMode no moves are added, but the action still ends and the
        // board settles.
        if (auto* mode = dynamic_cast<MoveMode*>(board.gameMode.get()))
            mode->getAddSteps(kReviveMoves);
        break;
    case GamePropsActionType::Change:
        // For this prop the direction field carries the special to create.
        useChange(board, action.cellA, AnimalTypeConfig(action.direction));
        break;
    }
    // Comes after the switch, whose cases still read the action's cells.
    board.propActions.removeActionFromList(action);
    letBoardSettle();
}

void UsePropState::runGamePropsActionView(const Action& action)
{
    if (action.propKind() == GamePropsActionType::ForceSwap)
        runSwapItemAction(board, action);
    else if (action.propKind() == GamePropsActionType::AddMoves)
        board.hud().playAddMoveEffect();
    else
        board.display().playPropAnimation(action.propKind(), action.cellA);
}
