/*
 * Gives a list item a touchable frame, anchored at its lower left corner, and can move a UI
 * element to its anchor point within that frame.
 */
#include "vornCore/component/ui/list/ItemWrapper.h"

#include "vornCore/component/ui/UIBase.h"

namespace cc {

ItemWrapper* ItemWrapper::create(engine::Size size)
{
    auto* wrapper = engine::makeAutoreleased<ItemWrapper>();
    wrapper->setAnchorPoint({0, 0});
    wrapper->setContentSize(size);
    wrapper->setTouchEnabled(true);
    return wrapper;
}

ItemWrapper* ItemWrapper::around(Node* item)
{
    ItemWrapper* wrapper = create(item->getContentSize());
    wrapper->addChild(item);
    return wrapper;
}

void ItemWrapper::alignItem()
{
    if (auto* element = dynamic_cast<UIBase*>(getItem())) {
        // A fraction of (.5, 1) in a wrapper of 200 x 80 gives (100, 80). A type without a
        // fraction keeps the item's position.
        const auto fraction = UIBase::getAnchorFraction(element->getAnchorType());
        element->placeAt(fraction ? *fraction * getContentSize().toVec2() : element->getPosition());
    }
}

} // namespace cc
