#pragma once

namespace engine::rig {

class Skeleton;

/// One thing that an animation does over time. Derive from it to key things that the runtime does not know.
class Timeline {
public:
    /// The runtime's own kinds. Numbers from `kFirstCustomType` on are the caller's.
    enum Type { kBone, kSlotAlpha, kSlotColor, kSlotAttachment, kFirstCustomType = 100 };

    explicit Timeline(int type) : _type(type) {}
    virtual ~Timeline() = default;

    int type() const { return _type; }

    /// Called for every step with the animation's time before and after it; `time < lastTime` means that it looped.
    /// Timelines are shared by all skeletons of their data, so they keep no state. They must not change the tracks.
    virtual void apply(Skeleton& skeleton, float lastTime, float time) const = 0;

private:
    int _type;
};

} // namespace engine::rig
