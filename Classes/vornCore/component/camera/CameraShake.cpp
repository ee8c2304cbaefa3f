/*
 * Computes a camera shake as the sum of a random jitter and a shrinking swing. The start calls
 * only set state, which step then advances once per update; the two effects run independently, and
 * stop ends both.
 */
#include "vornCore/component/camera/CameraShake.h"

#include "engine/core/Random.h"

#include <algorithm>

namespace cc {
namespace {

constexpr int kJitterPeriod = 3;

/// 5, -4, 3, -2, 1, 0.
int swungBack(int offset)
{
    return offset > 0 ? 1 - offset : offset < 0 ? -1 - offset : 0;
}

} // namespace

void CameraShake::startJitter(int amplitude, int frames)
{
    _jitterAmplitude = amplitude;
    _jitterFramesLeft = std::max(frames, 0);
}

void CameraShake::startSwing(glm::ivec2 offset, int period)
{
    _swing = offset;
    // At least 1, because stepSwing divides by it.
    _swingPeriod = std::max(period, 1);
}

void CameraShake::stop()
{
    _swing = _jitter = {0, 0};
    _jitterFramesLeft = 0;
}

void CameraShake::step()
{
    stepJitter();
    stepSwing();
    ++_frame;
}

void CameraShake::stepJitter()
{
    if (_jitterFramesLeft < 0)
        return;
    const auto draw = [this] { return engine::randomInt(0, 2 * _jitterAmplitude) - _jitterAmplitude; };
    // With 6 frames, offsets are drawn at 6 and 3 left; at 0 the jitter is cleared and the count
    // falls to -1, which means idle.
    if (_jitterFramesLeft % kJitterPeriod == 0)
        _jitter = {draw(), draw()};
    if (_jitterFramesLeft-- == 0)
        _jitter = {0, 0};
}

void CameraShake::stepSwing()
{
    if (_frame % _swingPeriod == 0)
        _swing = {swungBack(_swing.x), swungBack(_swing.y)};
}

} // namespace cc
