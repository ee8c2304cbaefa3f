#pragma once

#include "engine/action/Ease.h"
#include "engine/rig/data/Placement.h"
#include "engine/rig/data/Timeline.h"

#include <optional>
#include <vector>

namespace engine::rig {

/// Without an ease, a value holds until the next key's time.
using Curve = std::optional<Ease>;

template <class Value>
struct Key {
    float time;
    Value value;
    Curve curve; ///< How the value arrives from the previous key.
};

/// At least one key, in order of time.
template <class Value>
using Keys = std::vector<Key<Value>>;

/// Changes one member of a bone's rest placement.
class BoneTimeline final : public Timeline {
public:
    enum class Effect { Add, Multiply };

    BoneTimeline(int bone, float Placement::*member, Effect effect, Keys<float> keys);
    void apply(Skeleton& skeleton, float lastTime, float time) const override;

private:
    int _bone;
    float Placement::*_member;
    Effect _effect;
    Keys<float> _keys;
};

/// Keys one property of a slot: its alpha (float), its colour (Vec3) or the index of its attachment (int).
template <class Value, Timeline::Type kType>
class SlotTimeline final : public Timeline {
public:
    SlotTimeline(int slot, Keys<Value> keys) : Timeline(kType), _slot(slot), _keys(std::move(keys)) {}
    void apply(Skeleton& skeleton, float lastTime, float time) const override;

private:
    int _slot;
    Keys<Value> _keys;
};

using AlphaTimeline = SlotTimeline<float, Timeline::kSlotAlpha>;
using ColorTimeline = SlotTimeline<Vec3, Timeline::kSlotColor>;
using AttachmentTimeline = SlotTimeline<int, Timeline::kSlotAttachment>;

template <>
void AlphaTimeline::apply(Skeleton&, float, float) const;
template <>
void ColorTimeline::apply(Skeleton&, float, float) const;
template <>
void AttachmentTimeline::apply(Skeleton&, float, float) const;

} // namespace engine::rig
