#pragma once

#include "vornCore/component/runData/RDGoodsData.h"
#include "vornCore/component/runData/RDItemData.h"
#include "vornCore/component/runData/RunDataManager.h"

#include <array>

namespace vorn {

using Sign = Goods;

struct SignReward {
    const Item* item = nullptr;
    int count = 0;
};

/// The rewards for signing in on each day of a week.
class RD7sign : public RDDelegate {
public:
    static constexpr auto kIndex = RunDataManager::Index::SevenDaySign;
    bool init() override;

    /// Reads the rewards that the days choose from.
    virtual bool init1();

    /// Days count from 0.
    std::vector<Sign> getRewardByday(int day) const;
    std::vector<SignReward> getRewardItemByday(int day) const;

private:
    static constexpr int kDays = 7;

    /// Positions among the signs, separated by ";".
    std::array<std::string, kDays> _days;
    std::vector<Sign> _signs;
};

} // namespace vorn
