#pragma once

#include "engine/rig/data/SkeletonData.h"

#include <span>

namespace engine::rig {

struct Bone {
    const BoneData* data;
    Placement local;
    Affine world; ///< Into the space of the skeleton's node, as of the last `updateWorldTransforms`.
};

struct Slot {
    const SlotData* data;
    const Bone* bone;
    Color4F color;
    int attachment; ///< For `Skeleton::attachmentOf`.
};

/// One pose of shared skeleton data. Its bones and slots stay at their addresses, and posing allocates nothing.
class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    const SkeletonData& data() const { return *_data; }
    std::span<Bone> bones() { return _bones; }
    std::span<Slot> slots() { return _slots; }
    std::span<const Slot> slots() const { return _slots; }
    /// Null when there is none of that name.
    Bone* findBone(std::string_view name);
    Slot* findSlot(std::string_view name);

    /// What the slot shows in the current skin, or null.
    const Attachment* attachmentOf(const Slot& slot) const;
    /// False, leaving the skin as it was, when there is none of that name.
    bool setSkin(std::string_view name);

    bool isFlippedX() const { return _flippedX; }
    /// Mirrors the whole skeleton about its origin.
    void setFlippedX(bool flipped);

    void setToRestPose();
    void updateWorldTransforms();

private:
    std::shared_ptr<const SkeletonData> _data;
    std::vector<Bone> _bones;
    std::vector<Slot> _slots;
    const Skin* _skin = nullptr;
    bool _flippedX = false;
};

} // namespace engine::rig
