/*
 * Listens for touches on behalf of one node and opens its address when a touch both begins and
 * ends on it. The listener lives in the global dispatcher, so constructor and destructor have to
 * register and remove it as a pair.
 */
#include "vornCore/component/ui/richText/ListenerComponent.h"

#include "engine/input/EventDispatcher.h"
#include "engine/widget/Widget.h"

namespace cc {
namespace {

constexpr int kPriority = -1;

} // namespace

ListenerComponent* ListenerComponent::create(Node* node, std::string url, OpenUrl openUrl)
{
    return engine::makeAutoreleased<ListenerComponent>(node, std::move(url), std::move(openUrl));
}

ListenerComponent::ListenerComponent(Node* node, std::string url, OpenUrl openUrl)
    : _node(node), _listener(engine::makeRef<engine::TouchListener>())
{
    setName(kName);
    _listener->onTouchBegan = std::bind_front(&ListenerComponent::isHit, this);
    _listener->onTouchEnded = [this, url = std::move(url), openUrl = std::move(openUrl)](engine::Touch& touch) {
        // Tested again, so that a finger that slides off the link before lifting opens nothing.
        if (openUrl && isHit(touch))
            openUrl(url);
    };
    engine::EventDispatcher::getInstance().addListenerWithPriority(_listener, kPriority);
}

ListenerComponent::~ListenerComponent()
{
    // The callbacks hold a plain `this`, so they must not stay registered after the component.
    engine::EventDispatcher::getInstance().removeListener(_listener);
}

bool ListenerComponent::isHit(const engine::Touch& touch) const
{
    if (!_node || !_node->isRunning() || !_node->isVisibleInTree() || !_node->containsWorldPoint(touch.location))
        return false;
    // A parent that is a widget also has a say, for the point may lie on the node and yet be out
    // of reach. With any other parent, the node's own bounds decide.
    const auto* text = dynamic_cast<engine::Widget*>(_node->getParent());
    return !text || text->isReachableAt(touch.location);
}

} // namespace cc
