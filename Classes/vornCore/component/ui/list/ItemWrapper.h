#pragma once

#include "engine/widget/Widget.h"

namespace cc {

/// What holds an item in a list, and passes the drags on it to the list.
class ItemWrapper : public engine::Widget {
public:
    static ItemWrapper* create(engine::Size size);
    /// Of the item's size, and with the item where it is.
    static ItemWrapper* around(engine::Node* item);

    /// Moves an item that is a UI element to the point that its anchor type names.
    void alignItem();
    /// Null while it is empty.
    engine::Node* getItem() const { return getChildren().empty() ? nullptr : getChildren().front().get(); }
};

} // namespace cc
