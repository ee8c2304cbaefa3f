// The view side of the plans.
#include "board/action/KindStep.h"
#include "board/model/BoardGeometry.h"
#include "board/model/GameBoardLogic.h"
#include "board/rules/RuleEffects.h"
#include "board/rules/plans/Plans.h"

using enum GameItemActionType;

namespace plans {
namespace {

/// In the order of BlastEffect.
constexpr const char* kBlastSounds[] = {"sounds/battle_cross.mp3", "sounds/battle_cross.mp3",
                                        "sounds/battle_bomb_small.mp3", "sounds/battle_bomb_big.mp3"};

// The effect is a template argument, so each blast kind gets a function of its own with the plain
// board-and-plan signature that the table kStarts needs.
template <BlastEffect effect>
void runGameItemActionBombSpecialBlast(GameBoardLogic& board, Plan& plan)
{
    // The same enum value picks the picture and the sound, so a new BlastEffect needs an entry at
    // the matching place in kBlastSounds.
    board.effects().playBlast(effect, plan.cellA);
    board.playSound(kBlastSounds[toInt(effect)]);
}

void runGameItemActionBombSpecialColor(GameBoardLogic& board, Plan& plan)
{
    board.effects().playBirdSpreadEffect(plan.cellA);
}

// The plan's value is read as an animal type only in the state Animal; in other states the plan
// starts without an effect.
void runGameItemActionCoverBySpecial(GameBoardLogic& board, Plan& plan)
{
    if (plan.state == ActionState::Animal)
        board.effects().playAnimationAnimalDestroy(plan.cellA, AnimalTypeConfig(plan.value), false);
}

void runGameItemActionBombBirdBird(GameBoardLogic& board, Plan& plan)
{
    board.effects().playBirdBirdExplodeEffect(plan.cellA, plan.cellB);
    board.playSound("sounds/battle_double_five.mp3");
}

// The effect is handed a writer for the state Over, so the view side has a part in how far this
// plan has got, not just in how it looks.
void runGameItemActionBombSpecialButterfly(GameBoardLogic& board, Plan& plan)
{
    // A flight need not begin on a cell: with cellA none it starts from the free point stored in
    // the plan.
    const engine::Vec2 from = plan.cellA.isNone() ? plan.point : cellCenter(plan.cellA);
    board.effects().playButterflySpreadEffect(plan.cellB, plan.colour, from, plan.stateWriter(ActionState::Over));
}

// Serves all three butterfly pairs; the effect gets the first cell and the point halfway between
// the two.
void runGameItemActionBombButterflyButterfly(GameBoardLogic& board, Plan& plan)
{
    board.effects().playButterflyButterflyExplodeEffect(plan.cellA, midpointOf(plan.cellA, plan.cellB));
}

/// How each kind starts.
constexpr KindStep kStarts[] = {
    {RowSweep, runGameItemActionBombSpecialBlast<BlastEffect::Line>},
    {ColumnSweep, runGameItemActionBombSpecialBlast<BlastEffect::Column>},
    {WrapBlast, runGameItemActionBombSpecialBlast<BlastEffect::Wrap>},
    {WrapWrap, runGameItemActionBombSpecialBlast<BlastEffect::WrapWrap>},
    {ColorClear, runGameItemActionBombSpecialColor},
    {ColorLine, runGameItemActionBombSpecialColor},
    {ColorWrap, runGameItemActionBombSpecialColor},
    {ColorButterfly, runGameItemActionBombSpecialColor},
    {CoverBySpecial, runGameItemActionCoverBySpecial},
    {ColorColor, runGameItemActionBombBirdBird},
    {ButterflyFlight, runGameItemActionBombSpecialButterfly},
    {ButterflyButterfly, runGameItemActionBombButterflyButterfly},
    {WrapButterfly, runGameItemActionBombButterflyButterfly},
    {LineButterfly, runGameItemActionBombButterflyButterfly},
};

/// The target has been a special since its plan's first tick, but shows it only once the beam has arrived.
void runGameItemActionBombBirdSpreadFlying(GameBoardLogic& board, const Plan& plan)
{
    // Polled on each view run after the starting one; the beam is launched only while the
    // countdown reads exactly zero.
    if (plan.countdown != 0)
        return;
    // The cell is captured by copy, so the callback does not depend on the plan still existing
    // when the beam arrives.
    const auto reveal = [&board, target = plan.cellA] { board.items[target].needViewUpdate = true; };
    board.effects().playBirdSpreadBySpecialColorEffect(plan.cellA, plan.cellB, engine::guarded(board, reveal));
}

} // namespace

void runViewAction(GameBoardLogic& board, Plan& plan)
{
    // A plan's start and its flying check exclude each other within a frame. The three target
    // kinds have no row in kStarts; their effect comes from the second branch.
    if (plan.start())
        runStepOfKind(kStarts, board, plan);
    else if (plan.is(ColorLineTarget) || plan.is(ColorWrapTarget) || plan.is(ColorButterflyTarget))
        runGameItemActionBombBirdSpreadFlying(board, plan);
}

} // namespace plans
