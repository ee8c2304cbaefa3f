#pragma once

#include "engine/widget/Widget.h"

namespace engine {

/// The states and events of a video's playback. It decodes and draws nothing: a video lasts for the duration that it is
/// told, which is none at first, so whoever waits for its end goes on in the next frame.
class VideoPlayer : public Widget {
public:
    enum class State { Playing, Paused, Stopped, Completed };
    enum class SourceType { File, Url };
    /// Called at each change of state.
    using Callback = std::function<void(VideoPlayer*, State)>;

    static VideoPlayer* create() { return makeAutoreleased<VideoPlayer>(); }
    VideoPlayer() { scheduleUpdate(); }

    /// Stops what was playing.
    void setSource(SourceType type, std::string source);
    SourceType getSourceType() const { return _sourceType; }
    const std::string& getSource() const { return _source; }
    void setDuration(float seconds) { _duration = seconds; }
    void addEventListener(Callback callback) { _callback = std::move(callback); }

    /// From where it is; from the start once it has completed.
    void play();
    /// Only while it plays.
    void pausePlayback();
    /// Only while it is paused.
    void resumePlayback();
    void stop();
    void seekTo(float seconds) { _time = seconds; }
    State getState() const { return _state; }
    float getTime() const { return _time; }

    void update(float seconds) override;

private:
    void setState(State state);

    SourceType _sourceType = SourceType::File;
    std::string _source;
    State _state = State::Stopped;
    float _duration = 0;
    float _time = 0;
    Callback _callback;
};

} // namespace engine
