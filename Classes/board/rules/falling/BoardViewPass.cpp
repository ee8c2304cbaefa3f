/*
 * Hands an item's picture to its new cell while the action is in its `Pass` state, using clipping
 * for producers and portals.
 */
#include "board/rules/falling/BoardViewPass.h"

#include "board/model/GameBoardLogic.h"
#include "board/rules/RuleEffects.h"

void BoardViewPass::runGameItemActionPass(GameBoardLogic& board, const GameBoardActionDataSet& action)
{
    if (action.state != ActionState::Pass)
        return;
    RuleEffects& effects = board.effects();
    if (action.is(GameItemActionType::FallProduct)) {
        effects.fallingDataIntoClipping(action.cellA, board.items[action.cellA]);
    } else if (action.is(GameItemActionType::FallPortal)) {
        effects.fallingDataIntoClipping(action.cellB, board.items[action.cellB]);
        // The move has already emptied the record of `cellA`, so both pictures are made from
        // `cellB`.
        effects.fallingDataOutOfClipping(action.cellA, board.items[action.cellB]);
    } else {
        effects.handOverItem(action.cellA, action.cellB);
    }
}
