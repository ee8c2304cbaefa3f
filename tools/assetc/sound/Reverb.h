#pragma once

#include "tools/assetc/sound/Instrument.h"

namespace assetc {

/// How long the room takes to fall silent.
inline constexpr double kReverbSeconds = 1.6;

/// The echoes that a small, soft room makes of `dry`, cut to the same length. Each channel sounds a little different.
Samples reverberate(const Samples& dry, int channel);

} // namespace assetc
