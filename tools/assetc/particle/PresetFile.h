#pragma once

#include <array>
#include <string>
#include <vector>

namespace assetc {

struct ParticlePreset {
    std::string name;
    std::array<int, 17> values{};
};

/// The file that `cc::ParticleDataManager` reads: groups of presets.
std::string writePresetFile(const std::vector<std::vector<ParticlePreset>>& groups);

} // namespace assetc
