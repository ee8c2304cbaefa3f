#pragma once

#include "vornCore/component/runData/RunDataManager.h"

#include <vector>

namespace vorn {

class GameDataRow;

struct Goods {
    static std::vector<Goods> readFrom(const std::vector<GameDataRow>& rows);
    bool operator==(const Goods&) const = default;

    int goodsId = 0;
    int count = 0;
};

/// Every amount of an item that is sold or given, in row order.
class RDGoodsData : public RDDelegate {
public:
    static constexpr auto kIndex = RunDataManager::Index::GoodsData;
    bool init() override;

    const Goods* getGoodsByIndex(int index) const { return cc::elementAt(_goods, index); }

private:
    std::vector<Goods> _goods;
};

} // namespace vorn
