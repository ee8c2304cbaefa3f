/*
 * Storing and removing both pass through `setActionFromList`, which keeps a stored action's `slot`
 * equal to its index.
 */
#include "board/action/ActionList.h"

GameBoardActionDataSet& ActionList::addActionToList(ActionPtr action)
{
    // With no empty slot, `find` gives the end, whose index equals the slot count.
    const int slot = int(std::ranges::find(_slots, nullptr) - _slots.begin());
    if (slot == slotCount())
        _slots.emplace_back();
    setActionFromList(slot, std::move(action));
    return *_slots[slot];
}

void ActionList::removeActionFromList(int slot)
{
    setActionFromList(slot, nullptr);
}

void ActionList::setActionFromList(int slot, ActionPtr action)
{
    if (slot < 0 || slot >= slotCount())
        return;
    if (action)
        action->slot = slot;
    _slots[slot] = std::move(action);
}
