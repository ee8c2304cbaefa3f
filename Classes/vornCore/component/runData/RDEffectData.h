/*
 * Keeps the effects in a map, so that a name leads straight to its animation and texts.
 */
#pragma once

#include "vornCore/component/animation/AnimationID.h"
#include "vornCore/component/runData/RunDataManager.h"

#include <string>

namespace vorn {

// Filled by position in `init`; the three strings could trade places without a compile error.
struct Effect {
    std::string name;
    cc::AnimationID anim;
    std::string text2;
    std::string text3;
};

/// Animations that the board plays by name.
class RDEffectData : public RDDelegate {
public:
    static constexpr auto kIndex = RunDataManager::Index::EffectData;
    bool init() override;

    const Effect* getEffectByName(const std::string& name) const { return cc::valueAt(_effects, name); }

private:
    // The key repeats `Effect::name`.
    std::map<std::string, Effect> _effects;
};

} // namespace vorn
