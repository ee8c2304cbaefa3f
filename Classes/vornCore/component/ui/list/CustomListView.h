#pragma once

#include "engine/widget/ListView.h"
#include "vornCore/component/base/CreateT.h"

namespace cc {

/// The list widget of `UIListView`, with its own choice of the item to snap to.
class CustomListView : public CreateSimpleT<CustomListView, engine::ListView> {
public:
    /// Leaves that choice to the engine's list. Off at first.
    void setPlatformSnapping(bool enabled) { _platformSnapping = enabled; }

    /// -1 without items. Of items whose squared distances have the same whole part, the first wins.
    int getClosestItemToPositionByTraverse(engine::Vec2 position, engine::Vec2 anchor) const;
    /// `destination` is a position of the inner container.
    void startAutoScrollToDestination(engine::Vec2 destination, float seconds, bool attenuated);

protected:
    int getClosestItemToPosition(engine::Vec2 position, engine::Vec2 anchor) const override;

private:
    bool _platformSnapping = false;
};

} // namespace cc
