#pragma once

#include "board/model/GameItemData.h"
#include "board_view/item/ItemSpriteType.h"

/// What of an item decides which node shows it. While it stays the same, so does the node.
struct ItemLook {
    static ItemLook of(const GameItemData& item);
    ItemSpriteType layer() const;
    /// A plain animal, or something that matches and pops like one.
    bool isPlain() const { return isColor(color) && special == AnimalTypeConfig::None; }
    bool operator==(const ItemLook&) const = default;

    GameItemType type = GameItemType::None;
    AnimalTypeConfig color = AnimalTypeConfig::None;
    AnimalTypeConfig special = AnimalTypeConfig::None;
    int variant = 0; ///< the layers, the kind or the stage, as the type has it
};
