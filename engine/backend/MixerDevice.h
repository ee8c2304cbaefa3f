#pragma once

#include "engine/audio/AudioDevice.h"

#include <memory>

namespace engine {

/// The system's sound output, through SDL_mixer; null when there is none. At most one may exist.
std::unique_ptr<AudioDevice> openMixerDevice();

} // namespace engine
