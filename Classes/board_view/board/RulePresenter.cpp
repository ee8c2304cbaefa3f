/*
 * Shows what the game's rules do to single cells, mostly by passing each event to the view of the
 * cell it concerns. Effects that need the item's present state read it from the board, so the
 * model has to be changed before the call. Collecting an ingredient reaches further: it joins the
 * cell, the hat under the exit and the HUD, whose count is updated when the drop reports back.
 */
#include "board_view/board/RulePresenter.h"

#include "board/model/BoardGeometry.h"
#include "board/model/GameBoardLogic.h"
#include "board_view/BoardViewHost.h"
#include "board_view/GameBoardView.h"
#include "board_view/board/BoardBorder.h"
#include "board_view/effects/CommonEffect.h"
#include "board_view/effects/Effects.h"
#include "board_view/item/ItemView.h"

ItemView& RulePresenter::cellView(IntCoord at) const
{
    return _view.getItemView(at);
}

// Takes the record as it is at the moment of the call, so a change made to the model later needs
// another call.
void RulePresenter::updateByNewItemData(IntCoord at)
{
    cellView(at).updateByNewItemData(_view.getBoardLogic().items[at]);
}

void RulePresenter::playBlast(BlastEffect effect, IntCoord at)
{
    // In the order of BlastEffect.
    static constexpr std::array kBuilders{CommonEffect::buildLineEffect, CommonEffect::buildColumnEffect,
                                          CommonEffect::buildWrapEffect, CommonEffect::buildWrapWrapEffect};
    // The effect's number is used as an index without a check, so a new BlastEffect needs a
    // builder at the same place in the array.
    effects::place(_view.getItemLayer(), kBuilders[toInt(effect)](), cellCenter(at), zOrder::kTop);
}

void RulePresenter::playBirdSpreadEffect(IntCoord at)
{
    updateByNewItemData(at); // a prop may have only just turned the item into a colour bomb
    cellView(at).playBirdSpreadEffect();
}

void RulePresenter::playBirdSpreadBySpecialColorEffect(IntCoord target, IntCoord bird, Completion done)
{
    // The target's view runs the flight and carries the answer, and the bird's view is only its
    // source.
    cellView(target).playBirdSpreadBySpecialColorEffect(cellView(bird), std::move(done));
}

void RulePresenter::playBirdBirdExplodeEffect(IntCoord first, IntCoord second)
{
    cellView(first).playBirdBirdExplodeEffect(cellView(second));
}

void RulePresenter::playButterflySpreadEffect(IntCoord aim, AnimalTypeConfig color, engine::Vec2 from, Completion done)
{
    cellView(aim).playButterflySpreadEffect(color, from, std::move(done));
}

void RulePresenter::playAnimationAnimalDestroy(IntCoord at, AnimalTypeConfig color, bool forTarget)
{
    cellView(at).playAnimationAnimalDestroy(color, forTarget);
}

void RulePresenter::playAnimationAnimalDestroyByBird(IntCoord at, AnimalTypeConfig color, bool forTarget)
{
    cellView(at).playAnimationAnimalDestroyByBird(color, forTarget);
}

void RulePresenter::playIceDecEffect(IntCoord at, int levelBefore, Completion done)
{
    cellView(at).playIceDecEffect(levelBefore, std::move(done));
}

void RulePresenter::playLockDecEffect(IntCoord at)
{
    cellView(at).playLockDecEffect();
}

void RulePresenter::playSnowDecEffect(IntCoord at, int layersBefore)
{
    cellView(at).playSnowDecEffect(layersBefore);
}

void RulePresenter::playVenomDestroyEffect(IntCoord at)
{
    cellView(at).playVenomDestroyEffect();
}

void RulePresenter::playCollectIngredientAction(IntCoord at)
{
    // The item may still be partly drawn by a clipping node, which has to go as well as the
    // ordinary sprite.
    cellView(at).cleanClippingSpriteOfItem();
    cellView(at).removeItemSpriteGameItem();

    const GameBoardLogic& board = _view.getBoardLogic();
    // Kind and starting point are read now, because the cell may hold something else by the time
    // the hat reports.
    const int kind = board.items[at].ingredientKind;
    IngredientHat* hat = _view.getBorder().getHat(at);
    const engine::Vec2 from = hat ? hat->convertToWorldSpace({0, 0}) : board.getGameItemWorldPosInView(at);
    // The callback holds the board by reference and may run much later, so it is bound to the
    // board's lifetime.
    Completion report = engine::guarded(board, [&board, from, kind] {
        // Counted when the report runs, so ingredients collected during the drop are included. A
        // target of 3 with 1 collected gives 2, and with 4 collected it gives 0, not -1.
        const int remaining = std::max(board.ingredientTarget - board.ingredientsCollected, 0);
        board.hud().setTargetNumber(orders::kIngredient, remaining, from, kind);
    });
    if (hat)
        hat->runDropAnimation(kind, std::move(report));
    else // an exit without a hat has no drop to wait for, and the HUD's count would otherwise go stale
        report();
}

void RulePresenter::playGreyFurballDestroyEffect(IntCoord at)
{
    cellView(at).playGreyFurballDestroyEffect();
}

void RulePresenter::cleanFurballView(IntCoord at)
{
    cellView(at).cleanFurballView();
}

void RulePresenter::playRoostUpgradeAnimation(IntCoord at, int levelsGained)
{
    cellView(at).playRoostUpgradeAnimation(levelsGained);
}

void RulePresenter::playDandelionLevelupAnimation(IntCoord at, int levelsGained)
{
    cellView(at).playDandelionLevelupAnimation(levelsGained);
}

void RulePresenter::playDigGroundDecAnimation(IntCoord at)
{
    cellView(at).playDigDecAnimation();
}

void RulePresenter::playDigJewelDecAnimation(IntCoord at)
{
    // Jewels share the animation of plain ground. The item's own view has to tell them apart if
    // they are to look different.
    cellView(at).playDigDecAnimation();
}

void RulePresenter::playBlackCuteBallHit(IntCoord at, int livesLeft)
{
    // The count is what remains after the hit. The empty Completion means that the rules don't
    // wait for this animation.
    cellView(at).playBlackCuteBallDecAnimation(livesLeft, {});
}

void RulePresenter::playCoinDecEffect(IntCoord at, int levelBefore, bool forTarget)
{
    cellView(at).playCoinDecEffect(levelBefore, forTarget);
}

void RulePresenter::playFenceDecEffect(IntCoord at, int levelBefore, TileSide side)
{
    cellView(at).playFenceDecEffect(levelBefore, side);
}

void RulePresenter::rafflesiaLevelup(IntCoord root, TileConst stage)
{
    cellView(root).rafflesiaLevelup(stage);
}

void RulePresenter::rafflesiaGain(IntCoord root)
{
    cellView(root).removeItemSpriteGameItem();
}

// The receiving cell's view does the work and takes the item over from the view of the cell it
// left.
void RulePresenter::handOverItem(IntCoord from, IntCoord to)
{
    cellView(to).takeItemFrom(cellView(from));
}

void RulePresenter::fallingDataIntoClipping(IntCoord at, const GameItemData& item)
{
    cellView(at).fallingDataIntoClipping(item);
}

// The item is passed in because an item in a portal is recorded only at the exit, so the
// entrance's own record would not describe it.
void RulePresenter::fallingDataOutOfClipping(IntCoord entrance, const GameItemData& item)
{
    cellView(entrance).fallingDataOutOfClipping(item);
}

void RulePresenter::takeClippingNodeToSprite(IntCoord at)
{
    // Here the item has its record in this very cell, so the model can be read directly.
    cellView(at).takeClippingNodeToSprite(_view.getBoardLogic().items[at]);
}

void RulePresenter::cleanClippingSpriteOfItem(IntCoord at)
{
    cellView(at).cleanClippingSpriteOfItem();
}

// An entrance has a clipping sprite of its own for the departing item, cleared separately from the
// one that cleanClippingSpriteOfItem removes.
void RulePresenter::cleanEnterClippingSpriteOfItem(IntCoord entrance)
{
    cellView(entrance).cleanEnterClippingSpriteOfItem();
}

void RulePresenter::playElasticEffect(IntCoord at)
{
    cellView(at).playElasticEffect();
}
