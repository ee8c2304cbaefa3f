#pragma once

#include "tools/assetc/sound/Instrument.h"
#include "tools/assetc/sound/Notation.h"

#include <array>

namespace assetc {

using Stereo = std::array<Samples, 2>;
using Instruments = std::map<std::string, Instrument>;

/// A sound effect or a piece of music: an effect is only a very short tune.
struct Score {
    struct Track {
        Instrument instrument;
        Melody melody;
        double level = 1;
        double pan = 0; ///< -1 is left, 1 right
    };

    std::vector<Track> tracks;
    double step = 0;  ///< seconds
    double swing = 0; ///< the share of a step by which every second one comes late
    double room = 0;  ///< the level of the reverberation
    double peak = 0;  ///< of the result, in decibels below full scale
    bool loop = false;

    static Score parse(const Json& source, const Instruments& instruments);
    /// The length of its longest track, without what rings on.
    double seconds() const;

    /// A loop is exactly as long as its tracks, and what rings on past its end is heard at its start. Anything else
    /// ends when it has died away.
    Stereo render(double transposition = 0) const;
};

} // namespace assetc
