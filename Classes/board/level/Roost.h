#pragma once

/// How many animals a roost or dandelion converts at a time. 0 for `itemType` or `color` means any.
struct Roost {
    int itemType = 0;
    int color = 0;
    int count = 0;

    bool operator==(const Roost&) const = default;
};
