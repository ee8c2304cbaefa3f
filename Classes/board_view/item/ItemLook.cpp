/*
 * Reduces an item to the few values that decide its node, so that comparing two looks tells
 * whether the node must change.
 */
#include "board_view/item/ItemLook.h"

using enum GameItemType;

namespace {

// Snow going from level 3 to 2 changes the variant, and so the look. A rafflesia cell that is not
// the root has 0 whatever the state.
int variantOf(const GameItemData& item)
{
    switch (item.itemType) {
    case Snow:
        return item.snowLevel;
    case Coin:
        return item.coinLevel;
    case Ingredient:
        return item.ingredientKind;
    case Roost:
        return item.roostKind;
    case DigGround:
        return item.digGroundLevel;
    case DigJewel:
        return item.digJewelLevel;
    case GameItemType::Rafflesia:
        return item.rafflesia.isRoot() ? toInt(item.rafflesia.getState()) : 0;
    default:
        return 0;
    }
}

} // namespace

ItemLook ItemLook::of(const GameItemData& item)
{
    if (item.isColorful())
        return {item.itemType, item.color, item.special};
    return {.type = item.itemType, .variant = variantOf(item)};
}

// Types not listed share the Item layer, and so does an empty look.
ItemSpriteType ItemLook::layer() const
{
    switch (type) {
    case Roost:
        return ItemSpriteType::Roost;
    case DigGround:
    case DigJewel:
        return ItemSpriteType::DigBlock;
    case GameItemType::Rafflesia:
        return ItemSpriteType::RafflesiaPicture;
    default:
        return ItemSpriteType::Item;
    }
}
