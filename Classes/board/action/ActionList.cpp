#include "board/action/ActionList.h"

GameBoardActionDataSet& ActionList::add(ActionPtr action)
{
    const int slot = int(std::ranges::find(_slots, nullptr) - _slots.begin());
    if (slot == slotCount())
        _slots.emplace_back();
    replace(slot, std::move(action));
    return *_slots[slot];
}

void ActionList::remove(int slot)
{
    replace(slot, nullptr);
}

void ActionList::replace(int slot, ActionPtr action)
{
    if (slot < 0 || slot >= slotCount())
        return;
    if (action)
        action->slot = slot;
    _slots[slot] = std::move(action);
}
