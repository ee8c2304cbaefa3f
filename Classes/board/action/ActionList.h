#pragma once

#include "board/action/GameBoardActionDataSet.h"

#include <algorithm>

/// Queued actions in numbered slots. An action keeps its slot for life, and the list never shrinks.
class ActionList {
public:
    /// Takes the first empty slot, else a new one. Returns the action, for the caller to fill in its parameters.
    GameBoardActionDataSet& addActionToList(ActionPtr action);
    /// Drops the action without calling its `onDone`.
    void removeActionFromList(int slot);
    void removeActionFromList(const GameBoardActionDataSet& action) { removeActionFromList(action.slot); }
    /// Puts `action` in the place of whatever an existing slot holds.
    void setActionFromList(int slot, ActionPtr action);

    int slotCount() const { return int(_slots.size()); }
    /// Null for an empty slot.
    GameBoardActionDataSet* at(int slot) const
    {
        return slot >= 0 && slot < slotCount() ? _slots[slot].get() : nullptr;
    }
    /// False once the action has been removed.
    bool holds(const GameBoardActionDataSet& action) const { return at(action.slot) == &action; }
    bool empty() const
    {
        return !any([](const GameBoardActionDataSet&) { return true; });
    }

    template <class Predicate>
    bool any(Predicate test) const
    {
        return std::ranges::any_of(_slots, [&](const ActionPtr& action) { return action && test(*action); });
    }

    /// Visits the actions in slot order and returns their number. `visit` may add and remove: an action added in a
    /// later slot is reached by the same walk, and the visited one stays alive until `visit` returns.
    template <class Visitor>
    int forEach(Visitor visit)
    {
        int visited = 0;
        for (size_t slot = 0; slot < _slots.size(); ++slot) {
            if (const ActionPtr action = _slots[slot]) {
                ++visited;
                visit(*action);
            }
        }
        return visited;
    }

private:
    std::vector<ActionPtr> _slots;
};
