#include "tools/assetc/sound/Reverb.h"

#include <cmath>

namespace assetc {
namespace {

// Delays in samples; primes, so that their echoes do not coincide.
constexpr size_t kEchoDelays[] = {1087, 1229, 1361, 1499, 1667, 1811};
constexpr size_t kDiffuserDelays[] = {199, 353, 521};
constexpr size_t kChannelOffset = 30;
constexpr float kDamping = 0.45f;
constexpr float kDiffusion = 0.6f;
constexpr double kFallBySilence = 1e-4;

/// Adds a repeating echo that loses its highs first.
void addEcho(Samples& wet, const Samples& dry, size_t delay)
{
    const auto feedback = float(std::pow(kFallBySilence, double(delay) / (kReverbSeconds * kSampleRate)));
    Samples line(delay);
    float muffled = 0;
    for (size_t i = 0; i < dry.size(); ++i) {
        float& echo = line[i % delay];
        wet[i] += echo / float(std::size(kEchoDelays));
        muffled = std::lerp(echo, muffled, kDamping);
        echo = dry[i] + muffled * feedback;
    }
}

/// An all-pass filter, which smears the echoes without colouring them.
void diffuse(Samples& samples, size_t delay)
{
    Samples line(delay);
    for (size_t i = 0; i < samples.size(); ++i) {
        const float delayed = line[i % delay];
        const float fed = line[i % delay] = samples[i] + kDiffusion * delayed;
        samples[i] = delayed - kDiffusion * fed;
    }
}

} // namespace

Samples reverberate(const Samples& dry, int channel)
{
    const size_t offset = size_t(channel) * kChannelOffset;
    Samples wet(dry.size());
    for (const size_t delay : kEchoDelays)
        addEcho(wet, dry, delay + offset);
    for (const size_t delay : kDiffuserDelays)
        diffuse(wet, delay + offset);
    return wet;
}

} // namespace assetc
