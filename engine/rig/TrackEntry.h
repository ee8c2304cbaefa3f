#pragma once

#include <functional>
#include <memory>

namespace engine::rig {

struct Animation;
class Skeleton;
class TrackEntry;

using TrackListener = std::function<void(TrackEntry*)>;

struct TrackListeners {
    TrackListener onComplete; ///< The animation reached its duration; a loop does so once a pass.
    TrackListener onEnd;      ///< The entry was replaced, followed by a queued one, or cleared.
};

/// One playing, or queued, animation on a track. It lives until its end has been reported; to keep it longer, take
/// `shared_from_this()`.
class TrackEntry : public std::enable_shared_from_this<TrackEntry> {
public:
    TrackEntry(int track, const Animation& animation, bool loop, float delay);

    int track() const { return _track; }
    const Animation& animation() const { return _animation; }
    /// The length of one pass, in seconds.
    float duration() const;
    /// Seconds into the current pass.
    float time() const;

    bool isLooping() const { return _loop; }
    /// Clearing the flag makes the current pass the last.
    void setLooping(bool loop) { _loop = loop; }

    TrackListeners listeners;

private:
    friend class AnimationState;

    void advance(float seconds);
    void apply(Skeleton& skeleton);
    /// Whether a pass has ended since this was last asked.
    bool takeCompletion();
    bool repeats() const { return _loop && duration() > 0; }
    /// Whether its last pose has been made and will not change.
    bool isSettled() const { return !repeats() && _appliedTime >= duration(); }

    int _track;
    const Animation& _animation;
    bool _loop;
    float _delay;
    float _time = 0; ///< Wraps while looping; otherwise runs on past the duration.
    float _appliedTime = -1;
    bool _wrapped = false;
    bool _finished = false;
    float _sinceCompletion = -1; ///< Seconds since the completion that a queued entry waits for; negative before it.
};

} // namespace engine::rig
