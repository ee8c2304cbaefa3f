#pragma once

#include "vornCore/component/runData/RDGoodsData.h"
#include "vornCore/component/runData/RunDataManager.h"

namespace vorn {

struct MapGift {
    int openLevel = 0;
    int standLevel = 0;
    int value2 = 0;
    std::vector<Goods> goods;
};

/// The gifts along the world map. Lists keep their row order.
class RDMapGiftData : public RDDelegate {
public:
    static constexpr auto kIndex = RunDataManager::Index::MapGiftData;
    bool init() override;

    const std::vector<MapGift>& getMapGiftList() const { return _gifts; }
    /// Those that open at `level` or before.
    std::vector<MapGift> getMapGiftListByLessOpenLevel(int level) const;
    std::vector<MapGift> getMapGiftListByEqualOpenLevel(int level) const;
    bool hasMapGiftListByEqualStandLevel(int level) const { return getMapGiftByEqualStandLevel(level) != nullptr; }
    const MapGift* getMapGiftByEqualStandLevel(int level) const
    {
        return cc::findBy(_gifts, &MapGift::standLevel, level);
    }

private:
    std::vector<MapGift> _gifts;
};

} // namespace vorn
