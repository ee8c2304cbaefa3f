#pragma once

#include "vornCore/component/runData/RDGoodsData.h"
#include "vornCore/component/runData/RunDataManager.h"

namespace vorn {

/// The goods of each reward, by reward id.
class RDRewardData : public RDDelegate {
public:
    static constexpr auto kIndex = RunDataManager::Index::RewardData;
    bool init() override;

    const std::vector<Goods>* getGoodsList(int id) const { return cc::valueAt(_goods, id); }

private:
    std::map<int, std::vector<Goods>> _goods;
};

} // namespace vorn
