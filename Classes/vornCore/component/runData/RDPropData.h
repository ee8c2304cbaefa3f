#pragma once

#include "vornCore/component/animation/AnimationID.h"
#include "vornCore/component/runData/RunDataManager.h"

#include <string>
#include <vector>

namespace vorn {

struct Prop {
    std::string name;
    int value1 = 0;
    cc::AnimationID anim2;
    cc::AnimationID anim3; ///< Played on the board when the prop is used.
    std::string text4;
    cc::AnimationID anim5;
    std::string modes; ///< The game modes that offer it, separated by ";".
    int value7 = 0;
    cc::AnimationID anim8;
    int propId = 0;
    int value10 = 0;
    std::string particleName; ///< The particle group that is played with `anim3`.
    cc::AnimationID anim12;
    int value13 = 0;
};

/// Props by the name of a game mode that offers them.
class RDPropTable : public RDDelegate {
public:
    const std::vector<Prop>* getPropsByMode(const std::string& mode) const { return cc::valueAt(_byMode, mode); }
    const Prop* getProp(const std::string& mode, int propId) const;

protected:
    void add(const Prop& prop);

private:
    std::map<std::string, std::vector<Prop>> _byMode;
};

/// The props that are used during a level.
class RDPropData : public RDPropTable {
public:
    static constexpr auto kIndex = RunDataManager::Index::PropData;
    bool init() override;
};

/// The props that are chosen before a level.
class RDPrevPropData : public RDPropTable {
public:
    static constexpr auto kIndex = RunDataManager::Index::PrevPropData;
    bool init() override;
};

} // namespace vorn
