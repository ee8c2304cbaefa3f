#pragma once

#include "vornCore/component/runData/RunDataManager.h"

namespace vorn {

/// How items fall, in board units and frames.
class RDGamePlayConfig : public RDDelegate {
public:
    static constexpr auto kIndex = RunDataManager::Index::GamePlayConfig;
    bool init() override;

    float tuning0 = 0; ///< The speed of a fall from rest.
    float tuning1 = 0; ///< The acceleration.
    float tuning2 = 0; ///< The top speed.
    float tuning3 = 0; ///< The speed at which an item enters a portal.
    int tuningInt = 0;
};

} // namespace vorn
