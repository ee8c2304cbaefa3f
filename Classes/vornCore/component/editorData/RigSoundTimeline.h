#pragma once

#include "engine/rig/data/Timeline.h"

#include <vector>

namespace cc {

/// Plays a sound of the editor's list when a skeletal animation passes its time.
class RigSoundTimeline final : public engine::rig::Timeline {
public:
    static constexpr int kType = kFirstCustomType + 1;

    struct Key {
        float time;
        int soundId;
    };

    /// `keys` are in order of time.
    explicit RigSoundTimeline(std::vector<Key> keys) : Timeline(kType), _keys(std::move(keys)) {}

    /// The key that sounds in a step: the latest one strictly inside it, unless another lies exactly at its end.
    const Key* findCrossedKey(float lastTime, float time) const;
    void apply(engine::rig::Skeleton& skeleton, float lastTime, float time) const override;

private:
    std::vector<Key> _keys;
};

} // namespace cc
