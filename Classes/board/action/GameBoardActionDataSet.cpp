/*
 * Builds actions for the three kinds of list through one general `create`, and hands out callbacks
 * through which animations report back to them.
 */
#include "board/action/GameBoardActionDataSet.h"

ActionPtr GameBoardActionDataSet::create(GameItemActionType kind, float frames, IntCoord cellA, IntCoord cellB)
{
    return create(GameActionTargetType::Item, toInt(kind), frames, cellA, cellB);
}

ActionPtr GameBoardActionDataSet::create(GameBoardActionType kind, float frames, IntCoord cellA, IntCoord cellB)
{
    return create(GameActionTargetType::Board, toInt(kind), frames, cellA, cellB);
}

ActionPtr GameBoardActionDataSet::create(GamePropsActionType kind, float frames, IntCoord cellA, IntCoord cellB)
{
    return create(GameActionTargetType::Prop, toInt(kind), frames, cellA, cellB);
}

ActionPtr GameBoardActionDataSet::create(GameActionTargetType category, int kind, float frames, IntCoord cellA,
                                         IntCoord cellB)
{
    auto action = std::make_shared<GameBoardActionDataSet>();
    action->category = category;
    action->kind = kind;
    // Fractions are cut off: 5.9 becomes 5.
    action->countdown = int(frames);
    action->cellA = cellA;
    action->cellB = cellB;
    return action;
}

std::function<void()> GameBoardActionDataSet::stateWriter(ActionState word)
{
    // The weak handle lets a late animation outlive its action without keeping it alive. It works
    // only for actions owned by a shared pointer, as `create` makes them; for others the callback
    // does nothing.
    return [handle = weak_from_this(), word] {
        if (const ActionPtr action = handle.lock())
            action->state = word;
    };
}
