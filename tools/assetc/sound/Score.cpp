/*
 * Turns a JSON description into a Score, and a Score into two channels of samples. Parsing refuses
 * a value out of range at the key that holds it, and rendering relies on that. Rendering adds the
 * notes of every track into one growing mix, then the echoes of the whole. A loop has what lies
 * past its end folded onto its start, while any other sound loses its quiet end. Scaling comes
 * last, because the steps before it can move the peak.
 */
#include "tools/assetc/sound/Score.h"

#include "tools/assetc/core/Json.h"
#include "tools/assetc/core/SourceError.h"
#include "tools/assetc/sound/Reverb.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace assetc {
namespace {

constexpr double kHighestPeak = -2; // mp3 overshoots a little
constexpr double kShortestStep = 0.001;
/// Ten minutes of stereo samples take some 200 MB while they are mixed.
constexpr double kLongestSound = 600;
constexpr double kUnbounded = std::numeric_limits<double>::infinity();
constexpr float kInaudible = 0.004f;
constexpr size_t kFadeOutSamples = kSampleRate / 50;

size_t toSamples(double seconds)
{
    return size_t(std::llround(seconds * kSampleRate));
}

/// An optional number, refused with its key when it lies outside `least` to `most`.
double numberWithin(const Json& source, std::string_view key, double fallback, double least, double most,
                    std::string_view range)
{
    const double value = source.number(key, fallback);
    if (value < least || value > most)
        source[key].fail(range);
    return value;
}

/// A string, or a list of strings that continue one another.
std::string joinedLines(const Json& source)
{
    if (source.isString())
        return source.string();
    // The space keeps the last word of one line apart from the first of the next: c4 and d4 give
    // "c4 d4 ".
    std::string text;
    for (const Json& line : source.items())
        text += line.string() + ' ';
    return text;
}

Score::Track parseTrack(const Json& source, const Instruments& instruments, const NotationContext& context)
{
    const auto instrument = instruments.find(source["play"].string());
    if (instrument == instruments.end())
        source["play"].fail("no such instrument");
    Score::Track track{
        instrument->second,
        {},
        numberWithin(source, "level", 1, 0, kUnbounded, "must not be negative, which would invert the sound"),
        numberWithin(source, "pan", 0, -1, 1, "must be from -1, the left, to 1, the right")};
    const std::string notes = joinedLines(source["notes"]);
    // The parser knows the word at fault but not its place in the JSON, so its message is raised
    // again at the notes.
    try {
        track.melody = parseMelody(notes, context);
    } catch (const SourceError& error) {
        source["notes"].fail(error.what());
    }
    if (track.melody.notes.empty())
        source["notes"].fail("there are none");
    return track;
}

void mixTrack(Stereo& mix, const Score& score, const Score::Track& track, double transposition)
{
    // Pan -1 gives the gains 1 and 0, and pan 0 about 0.71 on both sides. Their squares add up to
    // the same sum at every pan, so a sound keeps its power as it moves across.
    const double panAngle = (track.pan + 1) * std::numbers::pi / 4;
    const std::array gains{track.level * std::cos(panAngle), track.level * std::sin(panAngle)};
    std::map<std::array<double, 3>, Samples> played; // a tune has few different notes

    for (const Note& note : track.melody.notes) {
        // Strength is not part of the key, since it is only a gain applied below. Instrument, step
        // and transposition stay the same for the whole call.
        Samples& sound = played[{note.pitch, note.endPitch, note.length}];
        if (sound.empty())
            sound = track.instrument.play(note.pitch + transposition, note.endPitch + transposition,
                                          note.length * score.step);
        // The delay grows from 0 on an even step to the full swing on an odd one: with a swing of
        // 0.3, starts at 1, 1.5 and 2 move to 1.3, 1.65 and 2.
        const double lateness = score.swing * std::abs(std::remainder(note.start, 2));
        const size_t start = toSamples((note.start + lateness) * score.step);
        for (size_t channel = 0; channel < mix.size(); ++channel) {
            // A short note must not cut off what a longer one left. Both channels grow alike,
            // which cutSilentEnd counts on.
            mix[channel].resize(std::max(mix[channel].size(), start + sound.size()));
            const auto gain = float(gains[channel] * note.velocity);
            for (size_t i = 0; i < sound.size(); ++i)
                mix[channel][start + i] += gain * sound[i];
        }
    }
}

void addRoom(Stereo& mix, double level)
{
    for (size_t channel = 0; channel < mix.size(); ++channel) {
        Samples& samples = mix[channel];
        // The reverberation comes back as long as its input, so the space for its tail has to be
        // there first.
        samples.resize(samples.size() + toSamples(kReverbSeconds));
        std::ranges::transform(samples, reverberate(samples, int(channel)), samples.begin(),
                               [level](float dry, float wet) { return dry + float(level) * wet; });
    }
}

void wrapAround(Stereo& mix, size_t length)
{
    for (Samples& samples : mix) {
        // With a length of 100, sample 230 lands on 30. The targets all lie below `length`, so
        // nothing is folded twice. The length must not be 0.
        for (size_t i = length; i < samples.size(); ++i)
            samples[i % length] += samples[i];
        samples.resize(length);
    }
}

float peakOf(const Stereo& mix)
{
    float peak = 0;
    for (const Samples& samples : mix)
        for (const float sample : samples)
            peak = std::max(peak, std::abs(sample));
    return peak;
}

void cutSilentEnd(Stereo& mix)
{
    // Relative to the peak, because the scaling comes later. A silent mix gives a threshold of 0,
    // which no sample is below, and so keeps its length.
    const float threshold = kInaudible * peakOf(mix);
    size_t length = mix[0].size();
    while (length > 0 && std::max(std::abs(mix[0][length - 1]), std::abs(mix[1][length - 1])) < threshold)
        --length;
    for (Samples& samples : mix) {
        samples.resize(length);
        // Runs back from the last sample, which becomes 0, so that the cut does not click. A sound
        // shorter than the 20 ms fade is faded from its start.
        for (size_t i = 0; i < std::min(length, kFadeOutSamples); ++i)
            samples[length - 1 - i] *= float(i) / kFadeOutSamples;
    }
}

void normalise(Stereo& mix, double decibels)
{
    const float peak = peakOf(mix);
    // At -6 dB the target is about 0.5, so a peak of 2 gives a gain of 0.25. One gain for both
    // channels keeps the panning.
    const float gain = peak > 0 ? float(std::pow(10, decibels / 20)) / peak : 0;
    for (Samples& samples : mix)
        for (float& sample : samples)
            sample *= gain;
}

} // namespace

Score Score::parse(const Json& source, const Instruments& instruments)
{
    Score score{
        .step = numberWithin(source, "step", 0.05, kShortestStep, kLongestSound, "must be from 0.001 to 600 s"),
        .swing = numberWithin(source, "swing", 0, 0, 1, "must be a share of a step, from 0 to 1"),
        .room = numberWithin(source, "room", 0.25, 0, kUnbounded, "must not be negative, which would invert the echo"),
        .peak = numberWithin(source, "peak", -6, -kUnbounded, kHighestPeak, "above -2 the sound could clip"),
        .loop = source.boolean("loop", false),
    };
    NotationContext context{.stepsPerBar = source.number("bar", 0)};
    if (source.has("bar") && context.stepsPerBar <= 0)
        source["bar"].fail("must be above 0");
    for (const auto& [name, notes] : source.members("phrases"))
        context.phrases[name] = joinedLines(notes);
    for (const Json& track : source["tracks"].items()) {
        score.tracks.push_back(parseTrack(track, instruments, context));
        if (const double seconds = score.tracks.back().melody.length * score.step; seconds > kLongestSound)
            track["notes"].fail("last " + std::to_string(std::lround(seconds)) + " s, beyond the limit of 600 s");
        if (score.loop && std::abs(score.tracks.back().melody.length - score.tracks.front().melody.length) > 1e-6)
            track["notes"].fail("every track of a loop must be as long as the first");
    }
    if (score.tracks.empty())
        source["tracks"].fail("there are none");
    return score;
}

double Score::seconds() const
{
    double longest = 0;
    for (const Track& track : tracks)
        longest = std::max(longest, track.melody.length * step);
    return longest;
}

Stereo Score::render(double transposition) const
{
    Stereo mix;
    for (const Track& track : tracks)
        mixTrack(mix, *this, track, transposition);
    addRoom(mix, room);
    // A tiny loop can round to 0 samples, which wrapAround cannot divide by.
    if (loop)
        wrapAround(mix, std::max<size_t>(1, toSamples(tracks.front().melody.length * step)));
    else
        cutSilentEnd(mix);
    normalise(mix, peak);
    return mix;
}

} // namespace assetc
