#pragma once

#include "vornCore/component/particle/data/ParticleFile.h"

#include <string>

namespace assetc {

/// The particle file, in the format's latest version whatever `file.version` says.
std::string writeParticleFile(const cc::ParticleFile& file);

} // namespace assetc
