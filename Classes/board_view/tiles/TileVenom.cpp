/*
 * Shows a single sprite, added on request; cascading opacity lets a fade of the node reach it.
 */
#include "board_view/tiles/TileVenom.h"

#include "board_view/item/ItemViewUtils.h"
#include "engine/scene/drawn/Sprite.h"

TileVenom* TileVenom::create()
{
    auto* venom = engine::makeAutoreleased<TileVenom>();
    venom->setCascadeOpacityEnabled(true);
    return venom;
}

void TileVenom::playNormalAnimation()
{
    addChild(ItemViewUtils::createSprite("zombie"));
}
