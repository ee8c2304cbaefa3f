#pragma once

#include "engine/rig/data/Timeline.h"

#include <memory>
#include <vector>

namespace cc {

/// Plays a sound of the editor's list when a skeletal animation passes its time.
struct RigSoundTimeline final : engine::rig::Timeline {
    static constexpr int kType = kFirstCustomType + 1;

    struct Key {
        float time = 0;
        int soundId = 0;
    };

    RigSoundTimeline() : Timeline(kType) {}

    /// The key that sounds in a step: the latest one strictly inside it, unless another lies exactly at its end.
    const Key* findCrossedKey(float lastTime, float time) const;
    void apply(engine::rig::Skeleton& skeleton, float lastTime, float time) const override;

    /// In order of time.
    std::vector<Key> keys;
};

/// A timeline of that many zeroed keys, for an animation to take over.
std::unique_ptr<RigSoundTimeline> rigSoundTimeline_create(int keyCount);
/// An index outside the keys is ignored.
void rigSoundTimeline_setFrame(RigSoundTimeline& timeline, int index, float time, int soundId);

} // namespace cc
