// Items on their way from one cell to another: swaps, falls, portals, belts and flights.

#include "board_view/item/ItemView.h"

#include "board/model/BoardGeometry.h"
#include "board_view/effects/Effects.h"
#include "board_view/item/ItemViewUtils.h"
#include "board_view/motion/QuBezierTo.h"
#include "board_view/tiles/TileBlackCuteBall.h"
#include "board_view/tiles/TileFurball.h"
#include "board_view/tiles/TileTransDoor.h"
#include "engine/action/Actions.h"
#include "engine/scene/drawn/ScissorNode.h"
#include "engine/scene/drawn/Sprite.h"

#include <glm/geometric.hpp>

using engine::Ease;
using engine::Node;
using engine::Vec2;
using Layer = ItemSpriteType;
using namespace engine::act;

namespace {

constexpr float kBeltSeconds = 1;
constexpr float kRefreshSeconds = framesToSeconds(55);
/// Of the distance flown.
constexpr float kRefreshArcHeight = 0.4f;
constexpr float kReplaceFlightSeconds = 0.6f;
constexpr float kKnockOutSeconds = 1;

/// In drawing order. A link's arrow moves too, but below them all.
constexpr Layer kCarriedLayers[] = {Layer::GoldFloor, Layer::DyeFloor,        Layer::Honey,    Layer::LightFloor,
                                    Layer::Item,      Layer::Roost,           Layer::DigBlock, Layer::Lock,
                                    Layer::Furball,   Layer::DandelionOverlay};

/// The second control point of a flight that drops onto its target from above.
Vec2 replaceFlightPeak(Vec2 from, Vec2 to)
{
    // Rising: a fifth of the way back from the target and 350 above it. From (0, 0) to (100, 200)
    // this is (80, 550).
    if (from.y < to.y)
        return {to.x - (to.x - from.x) / 5, to.y + 350};
    if (from.y == to.y)
        return {(from.x + to.x) / 2, from.y + 360};
    // Falling: a fifth of the way out and 240 above the start, so (100, 200) to (0, 0) gives (80,
    // 440). Straight down, the start itself is returned; both control points then lie on it, and
    // the flight is a straight drop that gathers speed.
    return from.x == to.x ? from : Vec2(from.x - (from.x - to.x) / 5, from.y + 240);
}

TileSide sideTowards(IntCoord direction)
{
    // Columns are looked at first, so a diagonal counts as sideways: one right and one down gives
    // Right. Rows grow downwards.
    if (direction.col != 0)
        return direction.col > 0 ? TileSide::Right : TileSide::Left;
    return direction.row > 0 ? TileSide::Down : TileSide::Up;
}

} // namespace

// Every motion started here shares one tag and replaces the one before, so two of them can't pull
// the item to different places.
void ItemView::runMotion(engine::Action* motion)
{
    stopMotion();
    motion->setTag(kMotionTag);
    if (Node* node = itemNode())
        node->runAction(motion);
}

// The item stays where the motion had brought it; a caller that needs it at rest has to place it.
void ItemView::stopMotion()
{
    if (Node* node = itemNode())
        node->stopActionByTag(kMotionTag);
}

void ItemView::slideTo(Vec2 point, float seconds)
{
    if (Node* node = itemNode())
        runMotion(effects::glide(seconds, node->getPosition(), point));
}

void ItemView::addSwapTrail()
{
    if (Node* node = itemNode())
        effects::place(*node, effects::createParticles("element_move"), node->getContentSize().toVec2() / 2.f, -1);
}

void ItemView::exchangeItemWith(ItemView& other)
{
    // Motions are stopped while the items are still in their layers, because stopMotion finds the
    // node through its view.
    stopMotion();
    other.stopMotion();
    // Both nodes are taken out before either is put in, so neither is replaced while it is still
    // needed. Just the Item layer changes sides; covers such as locks stay in their cells.
    Node* mine = releaseLayer(Layer::Item);
    Node* theirs = other.releaseLayer(Layer::Item);
    const ItemLook look = _look;
    setLook(other._look);
    other.setLook(look);
    replaceItemSprite(Layer::Item, theirs);
    other.replaceItemSprite(Layer::Item, mine);
}

void ItemView::takeItemFrom(ItemView& from)
{
    cleanGameItemView();
    from.stopMotion();
    // The look comes first: the next line asks it which layer the incoming item belongs in.
    setLook(from._look);
    replaceItemSprite(_look.layer(), from.releaseItem());
    for (const Layer cover : {Layer::Furball, Layer::DandelionOverlay})
        replaceItemSprite(cover, from.releaseLayer(cover));
}

Node* ItemView::createFallingClippingSprite(const GameItemData& item) const
{
    // Item and furball share one container, so they move through the clip as one.
    Node* container = effects::createContainer();
    container->addChild(ItemViewUtils::createItemNode(item));
    container->addChild(ItemViewUtils::buildFurball(item));
    return container;
}

void ItemView::fallingDataIntoClipping(const GameItemData& item)
{
    cleanGameItemView();
    // The arriving item is just a picture in the clip for now. takeClippingNodeToSprite later
    // swaps it for the cell's real item.
    replaceItemSprite(Layer::ExitClipContent, createFallingClippingSprite(item));
    upDatePosBoardDataPos(item);
}

void ItemView::fallingDataOutOfClipping(const GameItemData& item)
{
    cleanGameItemView();
    // The cell itself is empty from here on; what is seen leaving is a lookalike, lowered step by
    // step by sinkEnterClippingSprite.
    replaceItemSprite(Layer::EntranceClipContent, createFallingClippingSprite(item));
}

void ItemView::sinkEnterClippingSprite(float depth)
{
    if (Node* sinking = getItemSprite(Layer::EntranceClipContent))
        sinking->setPosition(_centre.x, _centre.y - depth);
}

void ItemView::takeClippingNodeToSprite(const GameItemData& item)
{
    cleanClippingSpriteOfItem();
    initByItemData(item);
}

// The nodes themselves move into the load, they are not duplicated: afterwards the cell has
// neither item nor carried floors, and the caller owns the placing of the load.
Node* ItemView::getTransItemCopy(bool withArrow)
{
    stopMotion();
    if (isRockShownByItsEffect()) { // the rock rides on as its own node
        removeItemSprite(Layer::RockEffect);
        // playSnowDecEffect hid the item's node behind the crack animation, which is not among the
        // carried layers; without this the rock would ride unseen.
        itemNode()->setVisible(!isHidden(Layer::Item));
    }
    Node* load = effects::createContainer();
    if (withArrow && showsArrow())
        effects::place(*load, releaseLayer(Layer::SeaAnimalOrArrow), {0, 0}, 0);
    for (const Layer key : kCarriedLayers)
        effects::place(*load, releaseLayer(key), {0, 0}, 0);
    setLook({});
    return load;
}

void ItemView::transToNext(Vec2 offset, Completion done)
{
    // The arrows have a texture of their own: left in their layer, they are all drawn together.
    if (showsArrow())
        getItemSprite(Layer::SeaAnimalOrArrow)->runAction(moveBy(kBeltSeconds, offset));
    // The load travels in a layer of this cell and takes as long as the arrow above, so the two
    // stay together.
    Node* load = replaceItemSprite(Layer::ConveyorItem, getTransItemCopy(false));
    load->runAction(sequence({moveBy(kBeltSeconds, offset), call(std::move(done))}));
}

void ItemView::transToOut(Vec2 offset)
{
    rideThroughDoor(getTransItemCopy(true), {0, 0}, offset, {});
}

Node* ItemView::createTransClippingSprite(const GameItemData& item, const GameBoardData& cell) const
{
    // The load is built as a cell of its own would show it.
    ItemView twin(*Node::create(), _cell);
    twin.buildCarriedFloors(cell);
    twin.initByItemData(item);
    // Moves the finished nodes out of the twin, which lasts no longer than this method.
    return twin.getTransItemCopy(true);
}

void ItemView::transToIn(const GameItemData& item, const GameBoardData& cell, Vec2 offset, Completion done)
{
    // Starts one offset short and moves by that offset, ending in the middle: with (70, 0) it goes
    // from (-70, 0) to (0, 0).
    rideThroughDoor(createTransClippingSprite(item, cell), -offset, offset, std::move(done));
}

Node& ItemView::buildTransmissonClippingNode()
{
    // One window serves both the load going out and the one coming in; a new one would replace the
    // window that the first is still riding in.
    if (Node* window = getItemSprite(Layer::ConveyorClip))
        return *window;
    // Centred on the origin, so a load at (0, 0) is seen whole and one that is a full cell away is
    // cut off completely.
    const engine::Rect cellArea(-kCellSize / 2.f, -kCellSize / 2.f, kCellSize, kCellSize);
    return *replaceItemSprite(Layer::ConveyorClip, engine::ScissorNode::create(cellArea));
}

void ItemView::rideThroughDoor(Node* load, Vec2 start, Vec2 offset, Completion done)
{
    effects::place(buildTransmissonClippingNode(), load, start, 0)
        ->runAction(sequence({moveBy(kBeltSeconds, offset), call(std::move(done))}));
    if (auto* door = layerAs<TileTransDoor>(Layer::ConveyorDoor))
        door->playTransAnimation();
}

void ItemView::flyingSpriteIntoItem(ItemView& from)
{
    if (&from == this || !from.itemNode())
        return;
    from.stopMotion();
    // This cell may still show an item of its own, so the newcomer's look is kept aside until it
    // lands.
    _flightLook = from._look;
    Node* node = replaceItemSprite(Layer::Flight, from.releaseItem());
    node->setPosition(from._centre);

    // A flight over 500 units rises by 200.
    const int height = int(glm::distance(from._centre, _centre) * kRefreshArcHeight);
    engine::Action* flight = ease(Ease::SineInOut, QuBezierTo::create(kRefreshSeconds, _centre, true, height));
    node->runAction(flight)->setTag(kMotionTag);
}

void ItemView::flyingSpriteIntoItemEnd()
{
    // No flight, nothing to land: playAnimationAnimalDestroyByBird may have dropped it in the
    // meantime.
    if (Node* node = releaseLayer(Layer::Flight)) {
        removeItemSpriteGameItem();
        setLook(_flightLook);
        replaceItemSprite(Layer::Item, node);
        // Works only after the node has become the cell's item, since stopMotion looks there; it
        // ends the flight, which carries the same tag.
        stopMotion();
    }
}

void ItemView::playFurballTransferEffect(IntCoord direction, GameItemFurballType type, Completion done)
{
    removeItemSprite(Layer::Furball);
    TileFurball* furball = TileFurball::create(type);
    addEffect(furball, toInt(Layer::Flight));
    furball->playDirectionAnimation(sideTowards(direction), [furball, done = std::move(done)] {
        // The furball goes before `done` is told, so whatever `done` puts up doesn't overlap with
        // it.
        furball->removeFromParent();
        effects::notify(done);
    });
}

void ItemView::playRoostReplaceFlyAnimation(IntCoord from, int color, Completion done)
{
    playReplaceFlight(ItemViewUtils::buildNewAnimalItem(AnimalTypeConfig(color), AnimalTypeConfig::None, false), from,
                      std::move(done));
}

void ItemView::playDandelionReplaceFlyAnimation(IntCoord from, const GameItemData& item, Completion done)
{
    playReplaceFlight(item.itemType == GameItemType::Snow ? ItemViewUtils::createSprite("frosting", item.snowLevel)
                                                          : ItemViewUtils::createItemNode(item),
                      from, std::move(done));
}

void ItemView::playReplaceFlight(Node* picture, IntCoord from, Completion done)
{
    const Vec2 start = cellCenter(from);
    // With no picture to fly, `done` is called at once, so that whoever waits for the landing goes
    // on.
    if (!effects::place(_parent, picture, start, zOrder::kReplaceFlight))
        return effects::notify(done);
    // `done` runs before the picture is removed, so the real item can take its place without a
    // gap.
    picture->runAction(sequence({bezierTo(kReplaceFlightSeconds, start, replaceFlightPeak(start, _centre), _centre),
                                 call(std::move(done)), removeSelf()}));
}

void ItemView::playBlackCuteBallJumpToAnimation(IntCoord to, Completion landed, Completion done)
{
    auto* ball = layerAs<TileBlackCuteBall>(Layer::Item);
    if (!ball)
        return effects::notify(done);
    stopMotion();
    ball->setLocalZOrder(zOrder::kJumpingBall);
    ball->playJumpToAnimation(cellCenter(to), std::move(landed), std::move(done));
}

void ItemView::playKnockOutEffect()
{
    // Released first, so the cell can take a new item while the old one is still fading.
    if (Node* node = releaseItem())
        node->runAction(sequence({ease(Ease::SineOut, fadeOut(kKnockOutSeconds)), removeSelf()}));
}
