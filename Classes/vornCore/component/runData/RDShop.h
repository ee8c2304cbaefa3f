/*
 * Keeps each shop item beside the list of goods it sells, in two maps that share one key. The
 * pointers it hands out last only as long as the table.
 */
#pragma once

#include "vornCore/component/animation/AnimationID.h"
#include "vornCore/component/runData/RDGoodsData.h"
#include "vornCore/component/runData/RunDataManager.h"

#include <string>

namespace vorn {

struct ShopItem {
    std::string text0; ///< The price.
    cc::AnimationID anim;
    int value2 = 0;
    int value3 = 0;
    // Read from column 4, not column 0, and the key of both maps.
    int shopId = 0;
};

/// What can be bought, by shop id.
class RDShop : public RDDelegate {
public:
    static constexpr auto kIndex = RunDataManager::Index::Shop;
    bool init() override;

    const ShopItem* getItemById(int id) const { return cc::valueAt(_items, id); }
    const std::vector<Goods>* getGoodsList(int id) const { return cc::valueAt(_goods, id); }

private:
    std::map<int, ShopItem> _items;
    std::map<int, std::vector<Goods>> _goods;
};

} // namespace vorn
