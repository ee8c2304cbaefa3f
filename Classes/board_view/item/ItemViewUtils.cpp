/*
 * Turns values of the board's model into nodes ready to be placed on a cell. A tile property is
 * looked up in a table of ranges, which gives a picture name, a way to number it and a width in
 * cells; the frame then becomes a sprite scaled to that width. Items are dispatched on their type,
 * and either end in a scaled sprite too or get a tile class or a looping rig. The functions keep
 * no state between calls, and placing the result is left to the caller.
 */
#include "board_view/item/ItemViewUtils.h"

#include "board/model/BoardGeometry.h"
#include "board/model/GameBoardData.h"
#include "board/model/GameItemData.h"
#include "board_view/effects/Effects.h"
#include "board_view/tiles/LinkedItemAnimation.h"
#include "board_view/tiles/TileBird.h"
#include "board_view/tiles/TileBlackCuteBall.h"
#include "board_view/tiles/TileCrystal.h"
#include "board_view/tiles/TileDigBlock.h"
#include "board_view/tiles/TileFurball.h"
#include "board_view/tiles/TileIngredient.h"
#include "board_view/tiles/TileLocker.h"
#include "board_view/tiles/TileNode.h"
#include "board_view/tiles/TileSpecial.h"
#include "board_view/tiles/TileVenom.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/drawn/Sprite.h"
#include "vornCore/component/animation/Rig.h"

using engine::Node;
using engine::Sprite;
using engine::SpriteFrame;

namespace {

/// How a property becomes the number in its picture's name.
enum class Numbering { None, Rank, Property, FenceLevel };

struct PictureFamily {
    TileConst first;
    TileConst last;
    const char* name;
    Numbering numbering;
    int cellsWide = 1;
};

constexpr int kFenceLevels = 3;
constexpr int kPropertiesPerFenceSide = 10;

// familyOf takes the first row that fits, so the ranges must not overlap. The breakable fences end
// two above BreakableFenceRight1, at that side's third level.
constexpr PictureFamily kFamilies[] = {
    {TileConst::FenceUp, TileConst::FenceRight, "wall", Numbering::None},
    {TileConst::DyeFloor1, TileConst::DyeFloor6, "dyeing", Numbering::Rank},
    {TileConst::CollectFloor1, TileConst::CollectFloor6, "collect", Numbering::Rank},
    {TileConst::ConveyorFirst, TileConst::ConveyorLast, "conveyor", Numbering::Property},
    {TileConst::HoneyPuddle, TileConst::HoneyJar, "honey", Numbering::Property},
    {TileConst::FlipFaceDown, TileConst::FlipFaceUp, "flip", Numbering::Property},
    {TileConst::BreakableFenceUp1, TileConst::BreakableFenceRight1 + (kFenceLevels - 1), "fence",
     Numbering::FenceLevel},
    {TileConst::Rafflesia1, TileConst::RafflesiaRipe, "rafflesia", Numbering::Property, 2},
};

struct SeaAnimalShape {
    int picture;
    float anchorX;
    float anchorY;
    float rotation;
};

// Indexed by shape less one; five shapes share three pictures, some of them turned. The anchors
// are cell centres as fractions of the picture: 0.75 is the upper of two cells, 5/6 the top one of
// three. Shape 4 turns picture 2 by 90, which brings its bottom left cell to the top left, hence
// 1/6 where shape 3 has 5/6.
constexpr SeaAnimalShape kSeaAnimals[] = {
    {1, 0.5f, 0.75f, 0},     {1, 0.5f, 0.75f, -90},    {2, 0.25f, 5 / 6.f, 0},
    {2, 0.25f, 1 / 6.f, 90}, {3, 1 / 6.f, 5 / 6.f, 0},
};

/// By TileSide.
constexpr float kSideRotations[] = {0, 180, 90, 270};

/// A sprite that covers the cells of a sea animal, anchored on the centre of the first.
Sprite* createOverSeaAnimal(int shape, const std::string& frameStart)
{
    // Shapes run from 1 to 5. Anything else, such as the 0 of a cell without an animal, gives null
    // before the table is read.
    if (shape < 1 || shape > int(std::size(kSeaAnimals)))
        return nullptr;
    const auto& [picture, anchorX, anchorY, rotation] = kSeaAnimals[shape - 1];
    Sprite* sprite = Sprite::createWithSpriteFrameName(frameStart + std::to_string(picture) + ".png");
    if (sprite) {
        sprite->setAnchorPoint({anchorX, anchorY});
        sprite->setRotation(rotation);
    }
    return sprite;
}

const PictureFamily* familyOf(TileConst tile)
{
    const auto family = std::ranges::find_if(kFamilies, [tile](const PictureFamily& candidate) {
        return tile >= candidate.first && tile <= candidate.last;
    });
    return family != std::end(kFamilies) ? family : nullptr;
}

// Works out the number in the frame's name; 0 means a name without one. A fence level is the
// offset within its side's block of ten, counted from 1: BreakableFenceUp1 + 12 gives 12 % 10 + 1
// = 3.
int numberOf(TileConst tile, const PictureFamily& family)
{
    switch (family.numbering) {
    case Numbering::Rank:
        return rankOf(tile, family.first);
    case Numbering::Property:
        return toInt(tile);
    case Numbering::FenceLevel:
        return (toInt(tile) - toInt(family.first)) % kPropertiesPerFenceSide + 1;
    default:
        return 0;
    }
}

// A frame twice as wide as a cell gets a scale of 0.5, or 1 when it is to cover two cells. A null
// frame gives a null sprite.
Sprite* fitted(SpriteFrame* frame, int cellsWide)
{
    Sprite* sprite = frame ? Sprite::createWithSpriteFrame(frame) : nullptr;
    if (sprite)
        sprite->setScale(float(cellsWide) * ItemViewUtils::restingScale(*sprite));
    return sprite;
}

// A template, because it calls the two animations on the tile's own type before handing it on as a
// Node. `special` is dereferenced, so it must not be null.
template <class Special>
Node* started(Special* special, bool show)
{
    show ? special->playShowAnimation() : special->playNormalAnimation();
    return special;
}

Node* buildVenom()
{
    TileVenom* venom = TileVenom::create();
    venom->playNormalAnimation();
    return venom;
}

Node* buildCoin(int level)
{
    return level > 0 ? ItemViewUtils::createSprite("coin", level) : nullptr;
}

/// One picture for the four cells, which its root shows.
Node* buildRafflesia(const Rafflesia& part)
{
    return part.isRoot() ? ItemViewUtils::createSprite(part.getState()) : nullptr;
}

} // namespace

SpriteFrame* ItemViewUtils::createSpriteFrame(const char* name, int number)
{
    return engine::SpriteFrameCache::getInstance().getSpriteFrameByName(
        number != 0 ? engine::format("bubbles/%s%d.png", name, number) : engine::format("bubbles/%s.png", name));
}

SpriteFrame* ItemViewUtils::createSpriteFrame(TileConst tile)
{
    const PictureFamily* family = familyOf(tile);
    return family ? createSpriteFrame(family->name, numberOf(tile, *family)) : nullptr;
}

Sprite* ItemViewUtils::createSprite(const char* name, int number)
{
    return fitted(createSpriteFrame(name, number), 1);
}

Sprite* ItemViewUtils::createSprite(TileConst tile)
{
    const PictureFamily* family = familyOf(tile);
    return family ? fitted(createSpriteFrame(tile), family->cellsWide) : nullptr;
}

// The content's width does not include the node's scale, so the result is the same while the node
// is scaled. A sprite with no width gets 1, which avoids dividing by zero.
float ItemViewUtils::restingScale(const Node& node)
{
    const float width = node.getContentSize().width;
    return dynamic_cast<const Sprite*>(&node) && width > 0 ? kCellSize / width : 1;
}

Node* ItemViewUtils::createItem(TileConst tile, int a, int b)
{
    if (tile == TileConst::Dandelion)
        return TileDandelion::create(a, b);
    if (tile == TileConst::Crystal)
        return TileCrystal::create(AnimalTypeConfig(a));
    return createSprite(tile);
}

// Builds the name itself, because createSpriteFrame drops a number of 0 and would ask for
// butterfly.png instead of butterfly0.png.
Sprite* ItemViewUtils::createButterfly(AnimalTypeConfig color)
{
    return fitted(engine::SpriteFrameCache::getInstance().getSpriteFrameByName(
                      engine::format("bubbles/butterfly%d.png", toInt(color))),
                  1);
}

Node* ItemViewUtils::createSnowRig(int level)
{
    // The 0 is fixed text: level 2 plays rock_lv02.
    return effects::createLoopingRig("elemant_rock", engine::format("rock_lv0%d", level));
}

// `special` is looked at first and decides the kind of node; a bird takes no colour at all. `show`
// makes no difference to butterflies and plain animals, which are still pictures.
Node* ItemViewUtils::buildNewAnimalItem(AnimalTypeConfig color, AnimalTypeConfig special, bool show)
{
    // A special may have no colour, and has pictures of its own for that; an animal may not.
    switch (special) {
    case AnimalTypeConfig::RowLine:
        return started(TileLine::create(color), show);
    case AnimalTypeConfig::ColumnLine:
        return started(TileColumn::create(color), show);
    case AnimalTypeConfig::Wrap:
        return started(TileWrap::create(color), show);
    case AnimalTypeConfig::ColorBomb:
        return started(TileBird::create(), show);
    case AnimalTypeConfig::Butterfly:
        return createButterfly(color);
    default:
        return isColor(color) ? createSprite("item", toInt(color)) : nullptr;
    }
}

// Picks the maker by type; only the first four types pass `show` on. Null comes back for a type
// without a case, and also for a coin of level 0 or a rafflesia part that is not the root, so
// callers must check.
Node* ItemViewUtils::createItemNode(const GameItemData& item, bool show)
{
    switch (item.itemType) {
    case GameItemType::Animal:
    case GameItemType::Balloon:
    case GameItemType::AddTime:
    case GameItemType::ColoredBlocker:
        return buildNewAnimalItem(item.color, item.special, show);
    case GameItemType::Snow:
        return createSnowRig(item.snowLevel);
    case GameItemType::Coin:
        return buildCoin(item.coinLevel);
    case GameItemType::Crystal:
        return createItem(TileConst::Crystal, toInt(item.color));
    case GameItemType::Ingredient:
        return TileIngredient::create(item.ingredientKind);
    case GameItemType::Venom:
        return buildVenom();
    case GameItemType::Roost:
        return TileRoost::create(item.roostKind, item.roostLevel);
    case GameItemType::DigGround:
        return TileDigGround::create(item.digGroundLevel);
    case GameItemType::DigJewel:
        return TileDigJewel::create(item.digJewelLevel);
    case GameItemType::Octopus:
        return createSprite("zombieRoot");
    case GameItemType::BlackCuteBall:
        return TileBlackCuteBall::create(item.blackBallLife);
    case GameItemType::HoneyJar:
        return createItem(TileConst::HoneyJar);
    case GameItemType::Rafflesia:
        return buildRafflesia(item.rafflesia);
    default:
        return nullptr;
    }
}

Node* ItemViewUtils::buildFurball(const GameItemData& item)
{
    return item.hasFurball() ? TileFurball::create(item.furballType) : nullptr;
}

Node* ItemViewUtils::createLock(const GameItemData& item)
{
    return item.hasLock() ? TileLocker::create() : nullptr;
}

Node* ItemViewUtils::createDandelion(const GameItemData& item)
{
    if (item.dandelion.empty())
        return nullptr;
    // Only an animal lends its colour; over anything else the kind is 0.
    const int kind = item.itemType == GameItemType::Animal ? toInt(item.color) : 0;
    return createItem(TileConst::Dandelion, kind, item.dandelion.getLevel());
}

Sprite* ItemViewUtils::buildGoldFloor()
{
    return createSprite("gold");
}

Sprite* ItemViewUtils::createLightFloor(int level)
{
    return level > 0 ? createSprite("light", level) : nullptr;
}

Sprite* ItemViewUtils::createArrow(const GameBoardData& cell)
{
    Sprite* arrow = cell.transmissionKind != TransmissionType::None ? Sprite::create("transfer.png") : nullptr;
    // A quarter turn for each step of the direction's value away from Right, which needs none: one
    // above gives 90, one below -90.
    if (arrow)
        arrow->setRotation(float(90 * (toInt(cell.transmissionDirection) - toInt(TransmissionDirection::Right))));
    return arrow;
}

Sprite* ItemViewUtils::buildSeaAnimal(int shape)
{
    return createOverSeaAnimal(shape, "bubbles/wai_");
}

Sprite* ItemViewUtils::createSeaAnimalMark(int shape)
{
    return createOverSeaAnimal(shape, "bubbles/wai_mark_");
}

// Plain and breakable fences both come through createSprite, which finds their family. A side
// whose property has no picture adds no child.
Node* ItemViewUtils::createFences(const Fence& fence)
{
    if (!fence.hasSide(TileSide::Any))
        return nullptr;
    Node* sides = effects::createContainer();
    for (const TileSide side : kTileSides) {
        if (Sprite* picture = createSprite(fence.getSide(side))) {
            putOnSide(*picture, side);
            sides->addChild(picture, 0, toInt(side));
        }
    }
    return sides;
}

// Half the step to the neighbour reaches the shared edge. It is added to the node's position, so a
// second call would move the node again, while the rotation is set outright.
void ItemViewUtils::putOnSide(Node& node, TileSide side)
{
    node.setPosition(node.getPosition() + stepOffset(stepAcross(side)) / 2.f);
    node.setRotation(kSideRotations[toInt(side)]);
}

// An ordinary portal comes before a conveyor's if a cell has both. For the latter the belt piece
// decides the edges.
Node* ItemViewUtils::createPortals(const GameBoardData& cell)
{
    if (cell.hasPortal())
        return LinkedItemAnimation::createPortal(cell.portal, kCellSize);
    if (cell.hasConveyorPortal())
        return LinkedItemAnimation::createPortal(cell.conveyorPortal, kCellSize, cell.conveyor);
    return nullptr;
}
