/*
 * Keeps the items in a list, in which they are found by the id they carry, not by their position.
 */
#pragma once

#include "vornCore/component/animation/AnimationID.h"
#include "vornCore/component/runData/RunDataManager.h"

#include <string>
#include <vector>

namespace vorn {

// `init` fills this by position, so moving a field means moving its value there too.
struct Item {
    std::string text3;
    cc::AnimationID anim;
    int itemId = 0;
    std::string text2;
    std::string text4;
    std::string text5;
};

/// What goods are made of.
class RDItemData : public RDDelegate {
public:
    static constexpr auto kIndex = RunDataManager::Index::ItemData;
    bool init() override;

    // The pointer leads into `_items` and must not outlive this object.
    const Item* getItemById(int id) const { return cc::findBy(_items, &Item::itemId, id); }

private:
    std::vector<Item> _items;
};

} // namespace vorn
