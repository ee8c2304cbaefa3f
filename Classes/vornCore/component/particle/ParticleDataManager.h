#pragma once

#include "engine/core/Value.h"
#include "vornCore/component/base/SingletonT.h"

namespace cc {

/// The editor's particle presets, and a cache of the property lists of the engine's own particle systems.
class ParticleDataManager : public SingletonT<ParticleDataManager> {
public:
    struct ParticleUnit {
        std::string name;
        std::vector<int16_t> values;
    };
    using FlyerGroups = std::vector<std::vector<ParticleUnit>>;

    /// A load that fails changes nothing. Only a file that is there but damaged is logged.
    bool initWithFile(const std::string& path);
    const FlyerGroups& getFlyerGroups() const { return _flyerGroups; }
    int getFlyerGroupCount() const { return int(_flyerGroups.size()); }

    /// Reads the file only the first time in the process, as it is the same for every game; one that is missing stays
    /// an empty dictionary.
    engine::ValueMap& getParticleValueMapBy(const std::string& path);

private:
    FlyerGroups _flyerGroups;
    std::map<std::string, engine::ValueMap> _valueMaps;
};

} // namespace cc
