#pragma once

#include "engine/widget/ScrollView.h"
#include "vornCore/component/ui/UIBase.h"

#include <span>

namespace cc {

/// A scrolling container that code builds. Its children go into the scroll widget's inner container, where it lays
/// them out in lines by their centres: columns from the left, or rows from the bottom.
class UIScrollView : public CreateSimpleT<UIScrollView, UIBase> {
public:
    using Direction = engine::ScrollView::Direction;
    /// Of a line across the scrolling axis: `Start` is the top, or the left.
    enum class Alignment { Start, Center, End };

    /// Anchored at its centre; it bounces, and swallows no touches.
    UIScrollView(engine::Size viewSize, Direction direction);

    engine::ScrollView* getScrollView() const { return _view; }

    /// These take effect with the next layout.
    void setAutoLayout(bool enabled) { _autoLayout = enabled; }
    bool isAutoLayout() const { return _autoLayout; }
    void setSpacing(float spacing) { _spacing = spacing; }
    float getSpacing() const { return _spacing; }
    void setItemsPerLine(int count) { _itemsPerLine = count; }
    int getItemsPerLine() const { return _itemsPerLine; }
    void setAlignment(Alignment alignment) { _alignment = alignment; }
    Alignment getAlignment() const { return _alignment; }
    /// Places the children, and sizes the inner container to fit.
    void doLayout();

    void setDirection(Direction direction) { _view->setDirection(direction); }
    Direction getDirection() const { return _view->getDirection(); }
    void setInertiaScrollEnabled(bool enabled) { _view->setInertiaScrollEnabled(enabled); }
    bool isInertiaScrollEnabled() const { return _view->isInertiaScrollEnabled(); }
    void setBounceEnabled(bool enabled) { _view->setBounceEnabled(enabled); }
    bool isBounceEnabled() const { return _view->isBounceEnabled(); }
    void setScrollBarEnabled(bool enabled) { _view->setScrollBarEnabled(enabled); }
    bool isScrollBarEnabled() const { return _view->isScrollBarEnabled(); }
    void setSwallowTouches(bool swallow) override { _view->setSwallowTouches(swallow); }
    bool isSwallowTouches() const override { return _view->isSwallowTouches(); }
    void setInnerContainerSize(engine::Size size) { _view->setInnerContainerSize(size); }
    engine::Size getInnerContainerSize() const { return _view->getInnerContainerSize(); }
    void setInnerContainerPosition(engine::Vec2 position) { _view->setInnerContainerPosition(position); }
    engine::Vec2 getInnerContainerPosition() const { return _view->getInnerContainerPosition(); }
    void setContentSize(engine::Size size) override;

    using UIBase::addChild;
    void addChild(engine::Node* child) { addChild(child, -1); }
    void addChild(engine::Node* child, int z, int tag) override;
    void removeChild(engine::Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

private:
    void layOutLine(std::span<const engine::WeakPtr<engine::Node>> line, int axis, float center);

    engine::RefPtr<engine::ScrollView> _view;
    std::vector<engine::WeakPtr<engine::Node>> _items;
    bool _autoLayout = true;
    float _spacing = 0;
    int _itemsPerLine = 1;
    Alignment _alignment = Alignment::Center;
};

} // namespace cc
