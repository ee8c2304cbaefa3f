/*
 * Holds the changeable pose of shared skeleton data and turns the local placements of bones into
 * world transforms. Changing a placement or returning to the rest pose leaves the world transforms
 * stale until updateWorldTransforms() runs.
 */
#include "engine/rig/Skeleton.h"

namespace engine::rig {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : _data(std::move(data))
{
    _bones.reserve(_data->bones.size());
    for (const BoneData& bone : _data->bones)
        _bones.push_back({&bone});
    _slots.reserve(_data->slots.size());
    // Slots point into _bones, which must therefore be complete by now and must not grow
    // afterwards.
    for (const SlotData& slot : _data->slots)
        _slots.push_back({&slot, &_bones[slot.bone]});

    setToRestPose();
    updateWorldTransforms();
}

Bone* Skeleton::findBone(std::string_view name)
{
    const BoneData* bone = findNamed(_data->bones, name);
    // Bones and their data share an index, so the position in the data finds the bone.
    return bone ? &_bones[bone - _data->bones.data()] : nullptr;
}

Slot* Skeleton::findSlot(std::string_view name)
{
    const SlotData* slot = findNamed(_data->slots, name);
    return slot ? &_slots[slot - _data->slots.data()] : nullptr;
}

const Attachment* Skeleton::attachmentOf(const Slot& slot) const
{
    const Attachment* skinned = _skin ? _skin->find(slot.attachment) : nullptr;
    // The default skin supplies what the current skin lacks.
    return skinned ? skinned : _data->defaultSkin.find(slot.attachment);
}

bool Skeleton::setSkin(std::string_view name)
{
    const Skin* skin = findNamed(_data->skins, name);
    if (skin)
        _skin = skin;
    return skin != nullptr;
}

void Skeleton::setFlippedX(bool flipped)
{
    _flippedX = flipped;
    updateWorldTransforms();
}

void Skeleton::setToRestPose()
{
    for (Bone& bone : _bones)
        bone.local = bone.data->rest;
    for (Slot& slot : _slots) {
        slot.color = slot.data->color;
        slot.attachment = slot.data->attachment;
    }
}

void Skeleton::updateWorldTransforms()
{
    const Affine origin{.a = _flippedX ? -1.0f : 1.0f};
    for (Bone& bone : _bones) {
        const int parent = bone.data->parent;
        // Reads the parent's new transform, so a parent must precede its children in the data.
        bone.world = (parent == kNone ? origin : _bones[parent].world) * Affine::from(bone.local);
    }
}

} // namespace engine::rig
