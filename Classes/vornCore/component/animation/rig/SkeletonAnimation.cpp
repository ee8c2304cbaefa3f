/*
 * Lets plain nodes ride on the slots of a skeleton. `getNodeWithSlot` makes a holder and files it
 * under the slot's name; while the skeleton draws, `drawOverSlot` finds the holder again, places
 * it and visits it. Since holders are not children, entering, leaving, cleanup and opacity are
 * passed on by hand, and a new event of that kind would need the same loop.
 */
#include "vornCore/component/animation/rig/SkeletonAnimation.h"

#include "vornCore/component/base/Lookup.h"

namespace cc {

using engine::Node;
using engine::rig::Slot;

namespace {

// Cuts the fraction off: 255 at 0.5 gives 127. The fraction has to lie within 0 and 1 for the
// result to fit a byte.
uint8_t scaled(uint8_t channel, float fraction)
{
    return uint8_t(channel * fraction);
}

} // namespace

SkeletonAnimation* SkeletonAnimation::createWithData(std::shared_ptr<const engine::rig::SkeletonData> data)
{
    return data ? engine::makeAutoreleased<SkeletonAnimation>(std::move(data)) : nullptr;
}

Node* SkeletonAnimation::findNodeWithSlot(const Slot* slot) const
{
    const SlotNode* found = slot ? valueAt(_slotNodes, slot->data->name) : nullptr;
    return found ? found->holder.get() : nullptr;
}

Node* SkeletonAnimation::getNodeWithSlot(const std::string& name)
{
    const Slot* slot = getSkeleton().findSlot(name);
    // A null slot finds no holder, so an unknown name returns null here and makes no entry.
    if (Node* known = findNodeWithSlot(slot); known || !slot)
        return known;

    Node* holder = Node::create();
    holder->setCascadeOpacityEnabled(true);
    _slotNodes[name] = {slot, holder};
    // A holder made while the skeleton is running has missed the loop in `onEnter`, so it is
    // entered at once.
    if (isRunning())
        holder->onEnter();
    return holder;
}

void SkeletonAnimation::onEnter()
{
    SkeletonNode::onEnter();
    for (const auto& [name, node] : _slotNodes)
        node.holder->onEnter();
}

// The reverse of `onEnter`: the holders leave while the skeleton is still running.
void SkeletonAnimation::onExit()
{
    for (const auto& [name, node] : _slotNodes)
        node.holder->onExit();
    SkeletonNode::onExit();
}

void SkeletonAnimation::cleanup()
{
    for (const auto& [name, node] : _slotNodes)
        node.holder->cleanup();
    SkeletonNode::cleanup();
}

void SkeletonAnimation::updateColor()
{
    for (const auto& [name, node] : _slotNodes)
        node.holder->setOpacity(scaled(getDisplayedOpacity(), node.slot->color.a));
}

void SkeletonAnimation::drawOverSlot(engine::Renderer& renderer, const engine::Mat4& transform, const Slot& slot)
{
    if (!_slotNodes.empty())
        drowSlotNode(renderer, transform, slot);
}

void SkeletonAnimation::drowSlotNode(engine::Renderer& renderer, const engine::Mat4& transform, const Slot& slot)
{
    Node* holder = findNodeWithSlot(&slot);
    if (!holder)
        return;

    const engine::rig::Bone& bone = *slot.bone;
    // Position, scale and colour are set anew on each draw, so values that a caller gives the
    // holder itself do not last; its children are the place for them.
    holder->setPosition({bone.world.x, bone.world.y});
    holder->setRotation(-bone.local.rotation);
    holder->setScaleX(bone.local.scaleX);
    holder->setScaleY(bone.local.scaleY);

    const auto [red, green, blue, alpha] = slot.color;
    holder->setOpacity(scaled(getDisplayedOpacity(), alpha));
    holder->setColor({scaled(UINT8_MAX, red), scaled(UINT8_MAX, green), scaled(UINT8_MAX, blue)});
    holder->visit(renderer, transform);
}

} // namespace cc
