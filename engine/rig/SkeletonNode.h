#pragma once

#include "engine/rig/AnimationState.h"
#include "engine/rig/Skeleton.h"
#include "engine/scene/Node.h"

namespace engine::rig {

/// Draws a skeleton around its origin, and animates it while in the running scene.
class SkeletonNode : public Node {
public:
    /// Null without data.
    static SkeletonNode* create(std::shared_ptr<const SkeletonData> data);
    explicit SkeletonNode(std::shared_ptr<const SkeletonData> data) : _skeleton(std::move(data)) {}

    Skeleton& getSkeleton() { return _skeleton; }
    AnimationState& getState() { return _state; }

    /// As in AnimationState. An animation that the skeleton lacks is reported, changes nothing and gives null.
    TrackEntry* setAnimation(int track, std::string_view animation, bool loop);
    TrackEntry* addAnimation(int track, std::string_view animation, bool loop, float delay = 0);
    /// Makes the current pass of the track's animation its last.
    void breakTrack(int track);
    /// A skin that the skeleton lacks is logged and changes nothing.
    bool setSkin(std::string_view skin);

    void setTimeScale(float scale) { _timeScale = scale; }
    float getTimeScale() const { return _timeScale; }
    void setBlendFunc(const BlendFunc& blend) { _blend = blend; }
    const BlendFunc& getBlendFunc() const { return _blend; }

    /// Moves on and poses, but calls no listener: what completes meanwhile is reported by the next update.
    void advance(float seconds);

    void onEnter() override;
    void update(float seconds) override;
    void draw(Renderer& renderer, const Mat4& transform) override;

protected:
    /// Called for every slot, shown or not, right after its attachment.
    virtual void drawOverSlot(Renderer&, const Mat4&, const Slot&) {}

private:
    const Animation* requireAnimation(std::string_view name) const;
    void pose();

    Skeleton _skeleton;
    AnimationState _state;
    float _timeScale = 1;
    BlendFunc _blend = BlendFunc::premultiplied();
};

} // namespace engine::rig
