#pragma once

#include "tools/assetc/core/Json.h"
#include "vornCore/component/particle/data/ExtendParticleData.h"

namespace assetc {

/// An emitter as its source describes it: its own keys, then those of what it is "like", then its group's defaults.
class EmitterSource {
public:
    EmitterSource(const Json& emitter, const Json& templates, const std::optional<Json>& defaults);

    std::optional<Json> find(std::string_view key) const;
    Json require(std::string_view key) const;

    /// The emitter's record, still without a name: one for each colour of its palette, if it has one.
    std::vector<cc::ExtendParticleData> records() const;

private:
    std::vector<Json> _levels;
};

} // namespace assetc
