/*
 * Poses bones and slots from keys sorted by time. `firstKeyAfter` finds the place in the keys by
 * binary search, `sample` blends the two keys around it, and each `apply` writes the outcome to
 * the skeleton. Attachments bypass `sample`, since indices cannot be blended.
 */
#include "engine/rig/data/KeyedTimelines.h"

#include "engine/rig/Skeleton.h"

#include <algorithm>

namespace engine::rig {

namespace {

template <class Value>
auto firstKeyAfter(const Keys<Value>& keys, float time)
{
    return std::ranges::upper_bound(keys, time, {}, &Key<Value>::time);
}

template <class Value>
Value sample(const Keys<Value>& keys, float time)
{
    // Before the first key its value holds, and after the last key the last value does.
    const auto to = firstKeyAfter(keys, time);
    if (to == keys.begin())
        return to->value;
    const auto from = to - 1;
    if (to == keys.end() || !to->curve)
        return from->value;
    // The search puts `time` at or after `from` and strictly before `to`, so the divisor is never
    // zero, even when keys share a time. With linear keys of 10 at 1 s and 20 at 3 s, time 2 gives
    // progress 0.5 and value 15.
    const float progress = (time - from->time) / (to->time - from->time);
    return from->value + (to->value - from->value) * applyEase(*to->curve, progress);
}

} // namespace

BoneTimeline::BoneTimeline(int bone, float Placement::*member, Effect effect, Keys<float> keys)
    : Timeline(kBone), _bone(bone), _member(member), _effect(effect), _keys(std::move(keys))
{
}

void BoneTimeline::apply(Skeleton& skeleton, float, float time) const
{
    Bone& bone = skeleton.bones()[_bone];
    // Starting from the rest value rather than the current one keeps repeated steps from piling
    // up.
    const float rest = bone.data->rest.*_member;
    const float value = sample(_keys, time);
    bone.local.*_member = _effect == Effect::Add ? rest + value : rest * value;
}

template <>
void AlphaTimeline::apply(Skeleton& skeleton, float, float time) const
{
    skeleton.slots()[_slot].color.a = std::clamp(sample(_keys, time), 0.0f, 1.0f);
}

template <>
void ColorTimeline::apply(Skeleton& skeleton, float, float time) const
{
    const auto channel = [](float value) { return std::clamp(value, 0.0f, 1.0f); };
    const Vec3 rgb = sample(_keys, time);
    Color4F& color = skeleton.slots()[_slot].color;
    color = {channel(rgb.r), channel(rgb.g), channel(rgb.b), color.a};
}

template <>
void AttachmentTimeline::apply(Skeleton& skeleton, float, float time) const
{
    // Before the first key the slot keeps whatever attachment it has.
    if (const auto next = firstKeyAfter(_keys, time); next != _keys.begin())
        skeleton.slots()[_slot].attachment = (next - 1)->value;
}

} // namespace engine::rig
