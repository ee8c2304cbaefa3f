#pragma once

#include <vector>

namespace assetc {

class Json;

inline constexpr int kSampleRate = 44100;
using Samples = std::vector<float>;

/// A voice made of sine partials and a band of noise, all following the note's pitch. Times are in seconds.
struct Instrument {
    struct Partial {
        double ratio = 1; ///< of the note's frequency
        double level = 0;
        double decay = 0; ///< the time to fall to about a third; 0 holds
    };

    std::vector<Partial> partials;
    Partial noise;
    double noiseFocus = 1; ///< the Q of the noise band: higher is narrower
    double attack = 0;
    double release = 0; ///< the fade after the note's length
    double bend = 0;    ///< semitones that a note starts away from its pitch
    double bendTime = 0;
    double vibrato = 0; ///< semitones
    double vibratoRate = 0;

    static Instrument parse(const Json& source);

    /// One note, release included, which starts and ends in silence. It slides from `pitch` to `endPitch`.
    Samples play(double pitch, double endPitch, double seconds) const;
};

} // namespace assetc
