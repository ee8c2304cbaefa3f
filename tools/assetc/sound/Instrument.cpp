/*
 * Synthesises a note by adding sine partials and filtered noise. play() first works out the note's
 * frequency for every sample, slide, bend and vibrato included, and all the voices then follow
 * that one table. Each voice adds itself to the shared output with its own decay, and the attack
 * and release are applied to the sum at the end.
 */
#include "tools/assetc/sound/Instrument.h"

#include "tools/assetc/core/Json.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace assetc {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kSampleTime = 1.0 / kSampleRate;
// Stays well below half the sample rate, 22050, above which partials would fold back as false
// tones and the noise filter's tangent would break down.
constexpr double kHighestFrequency = 16000;
constexpr double kConcertPitch = 69;
constexpr double kConcertFrequency = 440;
constexpr double kVibratoOnset = 0.35;

/// Eases from 0 to 1 as `time` goes from 0 to `length`.
double rise(double time, double length)
{
    // Half the length gives exactly 0.5. The first test also keeps a length of 0 from being
    // divided by.
    return time >= length ? 1 : (1 - std::cos(kPi * time / length)) / 2;
}

/// What a level is multiplied by from one sample to the next.
double decayPerSample(double decay)
{
    // After `decay` seconds the factors multiply to 1/e, about 0.37.
    return decay > 0 ? std::exp(-kSampleTime / decay) : 1;
}

void addPartial(Samples& out, const std::vector<double>& frequencies, const Instrument::Partial& partial)
{
    const double fall = decayPerSample(partial.decay);
    double level = partial.level;
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i, level *= fall) {
        const double frequency = frequencies[i] * partial.ratio;
        // A partial that is too high falls silent, but its phase and level run on, so it comes
        // back in step if the pitch slides down again.
        if (frequency < kHighestFrequency)
            out[i] += float(level * std::sin(phase));
        // The phase is summed up step by step because the frequency changes; computing it from the
        // time alone would make the wave jump.
        phase += 2 * kPi * frequency * kSampleTime;
    }
}

/// White noise through a state-variable band-pass filter that follows the pitch.
void addNoise(Samples& out, const std::vector<double>& frequencies, const Instrument::Partial& band, double focus)
{
    std::minstd_rand random; // unseeded: a source always gives the same bytes
    const double fall = decayPerSample(band.decay);
    double level = band.level;
    double first = 0, second = 0;
    for (size_t i = 0; i < out.size(); ++i, level *= fall) {
        const double white = 2.0 * double(random()) / double(random.max()) - 1;
        const double gain = std::tan(kPi * std::min(frequencies[i] * band.ratio, kHighestFrequency) * kSampleTime);
        // Solves the filter's feedback for the current sample directly; `first` and `second` are
        // the states of its two integrators.
        const double passed = (first + gain * (white - second)) / (1 + gain * (gain + 1 / focus));
        second += 2 * gain * passed;
        first = 2 * passed - first;
        // The band's peak grows with the focus and its width with gain / focus, so the power grows
        // with gain * focus and the amplitude with its root.
        out[i] += float(level * passed / std::sqrt(gain * focus)); // equally loud at any pitch and width
    }
}

Instrument::Partial parsePartial(const Json& source)
{
    const auto values = source.items(3);
    return {values[0].number(), values[1].number(), values[2].number()};
}

} // namespace

Instrument Instrument::parse(const Json& source)
{
    Instrument instrument{
        .noiseFocus = source.number("noiseFocus", 1),
        .attack = source.number("attack", 0.003),
        .release = source.number("release", 0.1),
        .bend = source.number("bend", 0),
        .bendTime = source.number("bendTime", 0.03),
        .vibrato = source.number("vibrato", 0),
        .vibratoRate = source.number("vibratoRate", 5),
    };
    for (const Json& partial : source.items("partials"))
        instrument.partials.push_back(parsePartial(partial));
    if (const auto noise = source.find("noise"))
        instrument.noise = parsePartial(*noise);
    // The focus and the bend time are used as divisors, so an instrument that is built without
    // parse() has to keep to this too.
    if (std::min({instrument.noiseFocus, instrument.attack, instrument.release, instrument.bendTime}) <= 0)
        source.fail("noiseFocus, attack, release and bendTime must be above 0");
    return instrument;
}

Samples Instrument::play(double pitch, double endPitch, double seconds) const
{
    const double whole = seconds + release;
    // A note of 1 second with a release of 0.5 takes 66150 samples.
    std::vector<double> frequencies(size_t(whole * kSampleRate));
    for (size_t i = 0; i < frequencies.size(); ++i) {
        const double time = double(i) * kSampleTime;
        // The slide is even in semitones and stays at endPitch during the release. The bend
        // shrinks to about a third within each bendTime. `seconds` is a divisor and must be above
        // 0.
        const double semitones = std::lerp(pitch, endPitch, std::min(time / seconds, 1.0)) +
                                 bend * std::exp(-time / bendTime) +
                                 vibrato * rise(time, kVibratoOnset) * std::sin(2 * kPi * vibratoRate * time);
        // Pitch 69 gives 440 Hz, and 81, twelve semitones up, gives 880.
        frequencies[i] = kConcertFrequency * std::exp2((semitones - kConcertPitch) / 12);
    }

    Samples out(frequencies.size());
    for (const Partial& partial : partials)
        addPartial(out, frequencies, partial);
    if (noise.level > 0)
        addNoise(out, frequencies, noise, noiseFocus);
    for (size_t i = 0; i < out.size(); ++i) {
        const double time = double(i) * kSampleTime;
        // The second factor stays 1 until the note's length is over and then falls to 0 over the
        // release.
        out[i] *= float(rise(time, attack) * rise(whole - time, release));
    }
    return out;
}

} // namespace assetc
