// How a cell's display follows the model's two records.

#include "board_view/item/ItemView.h"

#include "board_view/item/ItemViewUtils.h"
#include "board_view/tiles/LinkedItemAnimation.h"
#include "board_view/tiles/TileFurball.h"
#include "board_view/tiles/TileLocker.h"
#include "board_view/tiles/TileNode.h"
#include "board_view/tiles/TileTransDoor.h"
#include "engine/scene/drawn/Sprite.h"

using engine::Node;
using Layer = ItemSpriteType;
using Utils = ItemViewUtils;

namespace {

constexpr float kScaleUnderDandelion = 0.8f;

} // namespace

// Rebuilds the cell's own layers from a whole record. An invalid cell returns at once, so the last
// record and its nodes stay as they were.
void ItemView::initByBoardData(const GameBoardData& cell)
{
    if (!cell.isValid)
        return;
    _boardData = cell;
    // This has to run before the sea animal is built: the animal and the arrow share the
    // SeaAnimalOrArrow layer and the later call wins, so a cell with both shows the animal.
    buildCarriedFloors(cell);
    replaceItemSprite(Layer::CollectFloor, Utils::createSprite(cell.collectFloor));
    replaceItemSprite(Layer::ConveyorFloor, Utils::createSprite(cell.conveyor));
    replaceItemSprite(Layer::FlipFloor, Utils::createSprite(cell.flipSide));
    replaceItemSprite(Layer::FenceSides, Utils::createFences(cell.fence));
    if (cell.seaAnimal != 0) {
        replaceItemSprite(Layer::SeaAnimalOrArrow, Utils::buildSeaAnimal(cell.seaAnimal));
        replaceItemSprite(Layer::SeaAnimalMark, Utils::createSeaAnimalMark(cell.seaAnimal));
    }
    if (cell.transmissionKind >= TransmissionType::First)
        replaceItemSprite(Layer::ConveyorDoor, TileTransDoor::create(cell.transmissionTag, cell.transmissionKind,
                                                                     cell.transmissionDirection));
    // Portals never change, and new ones would start their particles over.
    if (getItemSprite(Layer::Portal))
        return;
    if (Node* portals = replaceItemSprite(Layer::Portal, Utils::createPortals(cell)))
        replaceItemSprite(Layer::PortalParticles, LinkedItemAnimation::takeParticles(*portals));
}

void ItemView::buildCarriedFloors(const GameBoardData& cell)
{
    replaceItemSprite(Layer::SeaAnimalOrArrow, Utils::createArrow(cell));
    replaceItemSprite(Layer::GoldFloor, cell.hasGoldFloor ? Utils::buildGoldFloor() : nullptr);
    replaceItemSprite(Layer::DyeFloor, Utils::createSprite(cell.dyeFloor));
    replaceItemSprite(Layer::Honey, Utils::createSprite(cell.honeyPuddle));
    replaceItemSprite(Layer::LightFloor, Utils::createLightFloor(cell.lightUpLevel));
}

// Builds the item with `show` false, so a special appears in its normal state without an entrance.
// An unusable item leaves the record and the nodes alone.
void ItemView::initByItemData(const GameItemData& item)
{
    if (!item.isUsable)
        return;
    _itemData = item;
    flipItems(item.isFaceDown);
    buildItem(item, false);
    if (item.hasFurball())
        removeItemSprite(Layer::SpreadEffect); // a furball that was dying here
    replaceItemSprite(Layer::Furball, Utils::buildFurball(item));
    replaceItemSprite(Layer::Lock, Utils::createLock(item));
}

// The dandelion goes in first because buildItemNode looks for it to decide whether the item is
// shrunk.
void ItemView::buildItem(const GameItemData& item, bool show)
{
    // A dandelion has the colour of what it covers.
    replaceItemSprite(Layer::DandelionOverlay, Utils::createDandelion(item));
    buildItemNode(item, show);
}

// The look decides which layer the node goes on, so it is set before the node is placed. An item
// with nothing to draw gives a null node, which is not scaled.
void ItemView::buildItemNode(const GameItemData& item, bool show)
{
    removeItemSpriteGameItem();
    setLook(ItemLook::of(item));
    Node* node = replaceItemSprite(_look.layer(), Utils::createItemNode(item, show));
    // Multiplied, not set, because a sprite already carries the scale that fits it to a cell: 0.5
    // becomes 0.4.
    if (node && getItemSprite(Layer::DandelionOverlay))
        node->setScale(node->getScale() * kScaleUnderDandelion);
}

void ItemView::reInitByLogic(const GameItemData& item, const GameBoardData& cell)
{
    removeItemSprite(Layer::ConveyorItem);
    removeItemSprite(Layer::ConveyorClip);
    initByBoardData(cell);
    initByItemData(item);
}

// Redraws only the floors and fences whose value differs from the stored record, so unchanged
// nodes live on. The record is overwritten last, since the comparisons need the old values. Other
// fields are stored without a change to the display.
void ItemView::updateByNewBoardData(const GameBoardData& cell)
{
    if (cell.lightUpLevel != _boardData.lightUpLevel)
        replaceItemSprite(Layer::LightFloor, Utils::createLightFloor(cell.lightUpLevel));
    if (cell.hasGoldFloor != _boardData.hasGoldFloor)
        replaceItemSprite(Layer::GoldFloor, cell.hasGoldFloor ? Utils::buildGoldFloor() : nullptr);
    if (cell.honeyPuddle != _boardData.honeyPuddle)
        replaceItemSprite(Layer::Honey, Utils::createSprite(cell.honeyPuddle));
    if (cell.fence != _boardData.fence)
        replaceItemSprite(Layer::FenceSides, Utils::createFences(cell.fence));
    _boardData = cell;
}

// The record is stored before the early returns, so it follows the model even while the nodes are
// left to an effect or a flight.
void ItemView::updateByNewItemData(const GameItemData& item)
{
    _itemData = item;
    if (item.itemType == GameItemType::None)
        return cleanGameItemView();
    // An item on its way out belongs to its effect; one on its way in is built when it arrives.
    if (item.status == GameItemStatusType::Destroying || getItemSprite(Layer::ExitClipContent) ||
        getItemSprite(Layer::Flight))
        return;
    // A changed look rebuilds the dandelion and the item, with an entrance for specials. The same
    // look keeps the node.
    if (ItemLook::of(item) != _look)
        buildItem(item, true);
    else if (item.itemType == GameItemType::HoneyJar)
        buildItemNode(item, true); // drawn anew whenever the board has changed it
    updateCovers(item);
}

void ItemView::updateCovers(const GameItemData& item)
{
    if (!item.hasLock()) {
        playLockDecEffect();
    } else if (!getItemSprite(Layer::Lock)) {
        TileLocker* lock = TileLocker::create();
        lock->playShowAnimation();
        replaceItemSprite(Layer::Lock, lock);
    }

    // A ripe dandelion that has found nothing to spread to starts over without a flight.
    auto* dandelion = layerAs<TileNode>(Layer::DandelionOverlay);
    // The overlay's target is above the model's level once the model has dropped back, for example
    // 3 against 0. A rise in the model's level does nothing here.
    if (dandelion && dandelion->getTargetLevel() > item.dandelion.getLevel())
        dandelion->playReplaceAnimation({});
}

// Places the nodes from the model's offsets around the cell's centre. An entering item uses its
// own distance and is handled apart from the falling ones.
void ItemView::upDatePosBoardDataPos(const GameItemData& item)
{
    if (Node* entering = getItemSprite(Layer::ExitClipContent))
        entering->setPosition(_centre.x, _centre.y + item.enterDistance);

    const engine::Vec2 position = _centre + engine::Vec2(item.fallOffsetX, item.fallDistance);
    // A real offset ends the running motion, so that the fall takes over. At zero offset a node
    // with a kMotionTag action keeps it and is not put back at the centre.
    if (position != _centre)
        stopMotion();
    for (const Layer key : {Layer::Item, Layer::Furball, Layer::DandelionOverlay})
        if (Node* node = getItemSprite(key); node && !node->getActionByTag(kMotionTag))
            node->setPosition(position);
}

void ItemView::removeItemSpriteGameItem()
{
    if (Node* node = releaseItem())
        node->removeFromParent();
}

void ItemView::cleanGameItemView()
{
    removeItemSpriteGameItem();
    removeItemSprite(Layer::Furball);
    removeItemSprite(Layer::DandelionOverlay);
    playLockDecEffect();
}

void ItemView::addFurballView(GameItemFurballType type)
{
    replaceItemSprite(Layer::Furball, TileFurball::create(type));
}

// Zeroes the field in the view's own record, then puts back the arrow that the animal displaced.
// Without a transmission the arrow is null.
void ItemView::clearSeaAnimal()
{
    _boardData.seaAnimal = 0;
    removeItemSprite(Layer::SeaAnimalMark);
    replaceItemSprite(Layer::SeaAnimalOrArrow, Utils::createArrow(_boardData));
}

void ItemView::showFlipped(TileConst side)
{
    replaceItemSprite(Layer::FlipFloor, Utils::createSprite(side));
    flipItems(side == TileConst::FlipFaceDown);
}
