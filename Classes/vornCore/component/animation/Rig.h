#pragma once

#include "engine/rig/TrackEntry.h"
#include "engine/scene/Node.h"

#include <string>
#include <vector>

namespace engine::rig {
class AnimationState;
struct Bone;
} // namespace engine::rig

namespace cc {

class SkeletonAnimation;

using engine::rig::TrackEntry;

/// A skeletal animation by name, drawn around the node's origin.
///
/// Its listeners are called on the turn after their event, and not at all once the node is gone. So a listener may
/// remove the node, change its animations or replace itself; an empty one turns listening off.
class Rig : public engine::Node {
public:
    using Listener = engine::rig::TrackListener;

    /// Null, and reported, when the skeleton cannot be loaded.
    static Rig* create(const std::string& name);
    bool initWithFile(const std::string& name);

    /// Replaces what plays on the track, and poses the first frame at once. Null when there is no such animation: that
    /// is reported, the track stays as it was, and **no completion follows**.
    TrackEntry* setAnimation(int track, const std::string& animation, bool loop);
    /// Starts `delay` seconds after the track's last animation has completed.
    TrackEntry* addAnimation(int track, const std::string& animation, bool loop, float delay = 0);
    void clearTrack(int track);
    /// Makes the current pass of a looping animation its last.
    void breakTrack(int track);
    void setSkin(const std::string& skin);

    engine::rig::AnimationState* getState() const;
    engine::rig::Skeleton* getSkeleton() const;
    const engine::rig::Animation* findAnimation(const std::string& name) const;
    engine::rig::Bone* findBone(const std::string& name) const;

    /// For all tracks. A looping animation completes once a pass.
    void setCompleteListener(Listener listener);
    void setEndListener(Listener listener);
    void setTrackCompleteListener(TrackEntry* entry, Listener listener);

    // Nodes that ride on a slot, drawn right above it. A slot that the skeleton lacks holds and accepts nothing.

    bool addSlotChild(const std::string& slot, engine::Node* child);
    engine::Node* getSlotChild(const std::string& slot) const;
    /// Removes the slot's first child and returns it. Without `cleanup` the caller owns one reference to it; with it,
    /// the node lives until the end of the frame.
    engine::Node* shiftSlotChild(const std::string& slot, bool cleanup);
    std::vector<engine::Node*> getSlotChildren(const std::string& slot) const;
    void removeSlotAllChildren(const std::string& slot, bool cleanup);

private:
    Listener deferred(Listener listener);

    engine::RefPtr<SkeletonAnimation> _skeleton;
};

} // namespace cc
