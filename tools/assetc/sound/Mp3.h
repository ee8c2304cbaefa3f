#pragma once

#include "tools/assetc/sound/Score.h"

#include <string>

namespace assetc {

/// The file's first frame records the encoder's delay and padding, so that a decoder gives back exactly the samples'
/// length and a loop has no gap.
std::string encodeMp3(const Stereo& sound);

} // namespace assetc
