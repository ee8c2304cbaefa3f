#pragma once

#include "engine/widget/ScrollView.h"

namespace engine {

/// A scroll view that lines its items up, from the top or from the left.
///
/// An "anchor" is a point of the view or of an item, as a fraction of its size from the bottom left.
class ListView : public ScrollView {
public:
    /// Where items lie across the axis. One that names the other axis counts as left, or top.
    enum class Gravity { Left, Right, CenterHorizontal, Top, Bottom, CenterVertical };
    /// The point of the view on which the same point of an item comes to rest, as far as the ends allow.
    enum class Snap { None, Center, BothEnds, Left, Right, Top, Bottom };

    static ListView* create() { return makeAutoreleased<ListView>(); }

    void pushBackItem(Widget* item) { insertItem(item, int(_items.size())); }
    /// An index beyond an end stands for that end.
    void insertItem(Widget* item, int index);
    void removeAllItems();
    /// Without those that have removed themselves.
    std::vector<Widget*> getItems() const;
    /// Null for an index without one.
    Widget* getItem(int index) const;

    void setDirection(Direction direction) override;
    void setGravity(Gravity gravity);
    void setItemsMargin(float margin);
    float getItemsMargin() const { return _margin; }
    void setSnap(Snap snap) { _snap = snap; }
    /// The index, in a vector, of the axis that it scrolls along.
    int getAxis() const { return getDirection() == Direction::Horizontal ? 0 : 1; }

    /// Places the items and sizes the inner container. It happens by itself after any change but of an item's size.
    void doLayout();
    /// While off, `doLayout` does nothing, and the owner places the items and sizes the container.
    void setLayoutEnabled(bool enabled) { _layoutEnabled = enabled; }
    /// Puts an item `offset` from the container's top or left.
    void placeItem(Widget& item, float offset) const;
    /// Sizes the container along the axis; across it, it is as large as the view.
    void setInnerLength(float length);

    /// Both ignore an index without an item.
    void jumpToItem(int index, Vec2 viewAnchor, Vec2 itemAnchor);
    void scrollToItem(int index, Vec2 viewAnchor, Vec2 itemAnchor, float seconds);

    void update(float seconds) override;
    void visit(Renderer& renderer, const Mat4& parentTransform) override;

protected:
    /// The index of the item whose anchor lies nearest to a point of the container; -1 without items.
    virtual int getClosestItemToPosition(Vec2 position, Vec2 anchor) const;
    static Vec2 pointOf(const Node& item, Vec2 anchor);

    void handleReleaseLogic(const Touch& touch) override;
    void startAttenuatingAutoScroll(Vec2 delta, Vec2 initialVelocity) override;
    void onSizeChanged() override;

private:
    void layOutIfChanged();
    std::optional<Vec2> getItemDestination(int index, Vec2 viewAnchor, Vec2 itemAnchor);
    /// The move, close to `delta`, after which an item rests on the anchor.
    Vec2 snapped(Vec2 delta, Vec2 anchor);
    Snap getFlingSnap(Vec2 delta) const;

    std::vector<WeakPtr<Widget>> _items;
    Gravity _gravity = Gravity::Left;
    Snap _snap = Snap::None;
    float _margin = 0;
    bool _layoutEnabled = true;
    bool _changed = false;
};

} // namespace engine
