/*
 * Counts time while playing and reports changes of state through setState, which play, stop and
 * update all use.
 */
#include "engine/widget/VideoPlayer.h"

namespace engine {

void VideoPlayer::setSource(SourceType type, std::string source)
{
    // Comes first, so a listener told of the stop still finds the old source.
    stop();
    _sourceType = type;
    _source = std::move(source);
}

void VideoPlayer::play()
{
    if (_time >= _duration)
        _time = 0;
    setState(State::Playing);
}

void VideoPlayer::pausePlayback()
{
    if (_state == State::Playing)
        setState(State::Paused);
}

void VideoPlayer::resumePlayback()
{
    if (_state == State::Paused)
        setState(State::Playing);
}

void VideoPlayer::stop()
{
    _time = 0;
    setState(State::Stopped);
}

void VideoPlayer::update(float seconds)
{
    if (_state == State::Playing && (_time += seconds) >= _duration)
        setState(State::Completed);
}

void VideoPlayer::setState(State state)
{
    // The new state is in place before the callback, which may itself call play or stop.
    if (std::exchange(_state, state) == state)
        return;
    if (const Callback callback = _callback)
        callback(this, state);
}

} // namespace engine
