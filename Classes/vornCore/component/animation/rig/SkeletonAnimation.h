#pragma once

#include "engine/rig/SkeletonNode.h"

#include <map>

namespace cc {

/// A skeleton node with holders: plain nodes that ride on its slots. They are not its children, so it passes on to them
/// what a parent would.
class SkeletonAnimation : public engine::rig::SkeletonNode {
public:
    using SkeletonNode::SkeletonNode;
    /// Shares the data. Null without any.
    static SkeletonAnimation* createWithData(std::shared_ptr<const engine::rig::SkeletonData> data);

    /// The slot's holder, if it has been asked for.
    engine::Node* findNodeWithSlot(const engine::rig::Slot* slot) const;
    /// Makes the holder on first request. Null when the skeleton has no such slot.
    engine::Node* getNodeWithSlot(const std::string& slot);

    void onEnter() override;
    void onExit() override;
    void cleanup() override;

    /// Moves the slot's holder onto its bone, gives it the slot's colour, and visits it.
    virtual void drowSlotNode(engine::Renderer& renderer, const engine::Mat4& transform, const engine::rig::Slot& slot);

private:
    struct SlotNode {
        const engine::rig::Slot* slot;
        engine::RefPtr<engine::Node> holder;
    };

    void updateColor() override;
    void drawOverSlot(engine::Renderer& renderer, const engine::Mat4& transform,
                      const engine::rig::Slot& slot) override;

    std::map<std::string, SlotNode> _slotNodes;
};

} // namespace cc
