#pragma once

#include "vornCore/component/animation/AnimationID.h"
#include "vornCore/component/runData/RunDataManager.h"

#include <string>

namespace vorn {

struct Teach {
    uint16_t teachId = 0;
    cc::AnimationID anim;
    std::string text;
};

/// The picture and text that introduce a level, by level number.
class RDTeachData : public RDDelegate {
public:
    static constexpr auto kIndex = RunDataManager::Index::TeachData;
    bool init() override;

    const Teach* getTeachData(int id) const { return cc::valueAt(_records, id); }
    const std::map<int, Teach>& getTeachDataMap() const { return _records; }

private:
    std::map<int, Teach> _records;
};

} // namespace vorn
