/*
 * Compares what the board view draws with what the board's model says it should. For each cell,
 * `expectedLooks` derives from the model a `Look` for every layer that should hold a node;
 * `faultOf` then holds the view's node for that layer against it. Layers without a look must be
 * empty, so leftovers are found as well as gaps. Effects are mostly exempt, except that a rock's
 * crack may stand in for the rock. `countLooseNodes` complements this by counting children of the
 * item layer that no cell accounts for. Both only read the board and the view.
 */
#include "tools/drive/board/DisplayCheck.h"

#include "board/model/BoardGeometry.h"
#include "board/model/GameBoardLogic.h"
#include "board_view/GameBoardView.h"
#include "board_view/item/ItemView.h"
#include "board_view/tiles/TileCrystal.h"
#include "board_view/tiles/TileDigBlock.h"
#include "board_view/tiles/TileNode.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/rig/SkeletonNode.h"
#include "engine/scene/drawn/ScissorNode.h"
#include "engine/scene/drawn/Sprite.h"

#include <map>

using engine::format;
using engine::Node;
using Layer = ItemSpriteType;

namespace drive {
namespace {

/// The end of a landing bounce, or a nudge of the hint.
constexpr float kPlaceTolerance = 4.5f;

/// What a layer should draw.
struct Look {
    std::string name;                    ///< of a frame of "bubbles/", or of a skeleton; empty for anything at all
    std::vector<std::string> animations; ///< how the name of the skeleton's may start; none for a frame
    int level = 0;                       ///< of a roost, a dandelion or a dig block
};
using Looks = std::map<Layer, Look>;

// For example, ("coin", 2) stands for the frame "bubbles/coin2.png". The empty list of animations
// is what marks it as a frame.
Look picture(const char* name, int number)
{
    return {format("%s%d", name, number)};
}

// Without an animation the list still holds one empty string. Every name starts with that, so
// whatever is playing will do, whereas an empty list would turn the look into a frame.
Look skeleton(std::string name, std::string animation = "", int level = 0)
{
    return {std::move(name), {std::move(animation)}, level};
}

Look animalLook(const GameItemData& item)
{
    // Only the start of the animation's name: colour 3 gives "item3_", which any animation of that
    // colour matches.
    const std::string colored = format("item%d_", toInt(item.color));
    switch (item.special) {
    case AnimalTypeConfig::RowLine:
        return skeleton("hengxiao_element", colored);
    case AnimalTypeConfig::ColumnLine:
        return skeleton("shuxiao_element", colored);
    case AnimalTypeConfig::Wrap:
        return skeleton("bomb_element", colored);
    case AnimalTypeConfig::ColorBomb:
        return {"powerelements", {"ball_show", "ball_stand"}};
    case AnimalTypeConfig::Butterfly:
        return picture("butterfly", toInt(item.color));
    default:
        return picture("item", toInt(item.color));
    }
}

Looks itemLooks(const GameItemData& item)
{
    using enum GameItemType;
    // Gives the layer as well as the look, since not every item is drawn in `Layer::Item`: roosts,
    // dig blocks and the rafflesia have layers of their own.
    switch (item.itemType) {
    case None:
        return {};
    case Snow:
        return {{Layer::Item, skeleton("elemant_rock", format("rock_lv0%d", item.snowLevel))}};
    case Coin:
        return {{Layer::Item, picture("coin", item.coinLevel)}};
    case Crystal:
        // Rows of the table count from 0 and colours from 1, so the item must have a colour here.
        return {{Layer::Item, skeleton("discoloration", TileCrystal::ANIMATIONS[toInt(item.color) - 1][0])}};
    case Ingredient:
        return {{Layer::Item, skeleton(item.ingredientKind == 1 ? "rabbit_boy" : "rabbit_girl")}};
    case Venom:
        return {{Layer::Item, {"zombie"}}};
    case Octopus:
        return {{Layer::Item, {"zombieRoot"}}};
    case HoneyJar:
        return {{Layer::Item, {"honey161"}}};
    case BlackCuteBall:
        // Full lives go with the standing animations, fewer with the sleeping ones. Each pair
        // includes the change into that state, so a ball that is still changing passes too.
        if (item.blackBallLife == GameItemData::kBlackBallLives)
            return {{Layer::Item, {"spider_2", {"stand_01", "sleep_to_stand"}}}};
        return {{Layer::Item, {"spider_2", {"sleep_stand", "stand_to_sleep"}}}};
    case Roost:
        return {{Layer::Roost, skeleton(format("crystal_%d", item.roostKind), "", item.roostLevel)}};
    case DigGround:
        // The level isn't part of the frame's name; `levelOf` reads it from the node.
        return {{Layer::DigBlock, {"cloud_0", {}, item.digGroundLevel}}};
    case DigJewel:
        return {{Layer::DigBlock, skeleton("mineral", "", item.digJewelLevel)}};
    case GameItemType::Rafflesia:
        // Only the root cell holds the picture. The other cells of the plant expect nothing of it.
        if (!item.rafflesia.isRoot())
            return {};
        return {{Layer::RafflesiaPicture, picture("rafflesia", toInt(item.rafflesia.getState()))}};
    default:
        return {{Layer::Item, animalLook(item)}};
    }
}

Looks expectedLooks(const GameItemData& item, const GameBoardData& cell)
{
    Looks looks = itemLooks(item);
    // The look is built before `present` is tested, so the accessors in the calls below also run
    // for cells that lack the feature.
    const auto expect = [&](bool present, Layer layer, Look look) {
        if (present)
            looks[layer] = std::move(look);
    };
    expect(item.hasLock(), Layer::Lock, skeleton("element_chain"));
    expect(item.hasFurball(), Layer::Furball, skeleton(format("spider_%d", toInt(item.furballType)), "stand"));
    // No name, so any drawing passes, but the level must agree.
    expect(!item.dandelion.empty(), Layer::DandelionOverlay, {.level = item.dandelion.getLevel()});

    using enum TileConst;
    expect(cell.hasGoldFloor, Layer::GoldFloor, {"gold"});
    expect(cell.lightUpLevel > 0, Layer::LightFloor, picture("light", cell.lightUpLevel));
    expect(cell.honeyPuddle != None, Layer::Honey, {"honey160"});
    expect(cell.dyeFloor != None, Layer::DyeFloor, picture("dyeing", toInt(cell.dyeColor())));
    expect(cell.collectFloor != None, Layer::CollectFloor, picture("collect", toInt(cell.collectColor())));
    expect(cell.conveyor != None, Layer::ConveyorFloor, picture("conveyor", toInt(cell.conveyor)));
    expect(cell.flipSide != None, Layer::FlipFloor, picture("flip", toInt(cell.flipSide)));
    // With an empty look, the layer must be filled, shown, in place and of level 0; what it draws
    // isn't compared.
    expect(cell.seaAnimal != 0 || cell.transmissionKind != TransmissionType::None, Layer::SeaAnimalOrArrow, {});
    expect(cell.seaAnimal != 0, Layer::SeaAnimalMark, {});
    expect(cell.transmissionKind >= TransmissionType::First, Layer::ConveyorDoor, skeleton("portal_type2"));
    expect(cell.hasPortal() || cell.hasConveyorPortal(), Layer::Portal, skeleton("portal"));
    // Left unnamed because `showsFence` compares the sides one by one.
    expect(cell.fence.hasSide(TileSide::Any), Layer::FenceSides, {});
    return looks;
}

/// Whether the node, or one below it, draws that.
bool draws(Node& node, const Look& look)
{
    // For a frame, the first sprite met on a branch decides; its children aren't searched. When a
    // skeleton is wanted, sprites are passed over and the search goes on below them.
    if (auto* sprite = dynamic_cast<engine::Sprite*>(&node); sprite && look.animations.empty()) {
        const auto* frame = engine::SpriteFrameCache::getInstance().findSpriteFrame("bubbles/" + look.name + ".png");
        // A frame is recognised by its texture and its rectangle there. A name the cache doesn't
        // know never matches.
        return frame && frame->getTexture() == sprite->getTexture() && frame->getRect() == sprite->getTextureRect();
    }
    // A skeleton also decides for its branch. A look for a frame has no animations, so `any_of`
    // gives false for it here.
    if (auto* rig = dynamic_cast<engine::rig::SkeletonNode*>(&node)) {
        const engine::rig::TrackEntry* playing = rig->getState().current(0);
        // The slash makes the whole file name count: "/portal.json" isn't matched by a longer name
        // that merely ends in "portal.json".
        return playing && rig->getSkeleton().data().path.ends_with("/" + look.name + ".json") &&
               std::ranges::any_of(look.animations, [&](const std::string& start) {
                   return playing->animation().name.starts_with(start);
               });
    }
    return std::ranges::any_of(node.getChildren(), [&](Node* child) { return draws(*child, look); });
}

// Looks at the node itself, not below it. Anything else gives 0, the default of `Look::level`, so
// layers without levels pass the comparison.
int levelOf(const Node& node)
{
    if (const auto* tile = dynamic_cast<const TileNode*>(&node))
        return tile->getTargetLevel();
    const auto* block = dynamic_cast<const TileDigBlock*>(&node);
    return block ? block->getLevel() : 0;
}

bool showsFence(const Node& sides, const Fence& fence)
{
    return std::ranges::all_of(kTileSides, [&](TileSide side) {
        Node* shown = sides.getChildByTag(toInt(side));
        // With the node or the fence absent, the side agrees only if both are. Past this point
        // both exist.
        if (!shown || !fence.hasSide(side))
            return !shown && !fence.hasSide(side);
        // A breakable side of level 2 must draw "fence2"; one that can't be broken draws "wall"
        // whatever its level.
        return draws(*shown, fence.isBreakable(side) ? picture("fence", fence.getSideLevel(side)) : Look{"wall"});
    });
}

/// Layers that may still be playing, or whose particles come and go.
bool isEffect(Layer layer)
{
    // Two ranges of the enum, ends included, so the order of its values matters: a layer inserted
    // between the ends becomes exempt from the comparison.
    return (layer >= Layer::PageEffect && layer <= Layer::VenomDeathEffect) ||
           (layer >= Layer::FenceBreakUp && layer <= Layer::FenceBreakRight) || layer == Layer::PortalParticles;
}

/// Effects that stay in their layer once they have played: a rock's goes on showing what is left of it.
bool staysFiled(Layer layer)
{
    return !isEffect(layer) || layer == Layer::PortalParticles || layer == Layer::RockEffect;
}

/// The crack of a rock's last hit, which goes on with what is left of it.
Look rockCrack(int layersLeft)
{
    // With 2 layers left this allows "rock_lv03_02", the crack from 3 to 2, and then "rock_lv02".
    // With 0 left, the crack is "rock_lv01_00".
    return {"elemant_rock", {format("rock_lv0%d_0%d", layersLeft + 1, layersLeft), format("rock_lv0%d", layersLeft)}};
}

/// Once hit, a rock is drawn by the effect of its last hit.
bool isDrawnByRockEffect(const GameBoardView& view, IntCoord at, Layer layer)
{
    // The effect must be visible and agree with the model's present level. A stale crack doesn't
    // excuse the item's own node from being shown.
    const GameItemData& item = view.getBoardLogic().items[at];
    Node* effect = view.getItemView(at).getItemSprite(Layer::RockEffect);
    return layer == Layer::Item && item.itemType == GameItemType::Snow && effect && effect->isVisible() &&
           draws(*effect, rockCrack(item.snowLevel));
}

/// A crack stays in its layer where the model has no rock only as the last one, which leaves nothing.
const char* faultOfRockCrack(const GameBoardView& view, IntCoord at)
{
    Node* effect = view.getItemView(at).getItemSprite(Layer::RockEffect);
    const bool hasRock = view.getBoardLogic().items[at].itemType == GameItemType::Snow;
    // Where the model has a rock, this stays silent: `faultOf` covers that case through the item's
    // layer.
    return hasRock || !effect || !effect->isVisible() || draws(*effect, rockCrack(0)) ? nullptr : "draws a rock";
}

/// Null when all is well.
const char* faultOf(const GameBoardView& view, IntCoord at, Layer layer, const Look* look)
{
    Node* node = view.getItemView(at).getItemSprite(layer);
    // Node and look must both be there or both be missing. Below, neither is null.
    if (!node || !look)
        return node ? "should be empty" : look ? "is empty" : nullptr;

    const GameBoardLogic& board = view.getBoardLogic();
    // A face-down cell keeps its nodes but hides those above the flip floor, apart from fences.
    // They must still exist, and the tests of place, level and drawing apply to them as well.
    const bool isCovered = board.items[at].isFaceDown && layer > Layer::FlipFloor && layer != Layer::FenceSides;
    const bool isDrawnElsewhere = isDrawnByRockEffect(view, at, layer);
    // The rafflesia spans two rows and two columns from its root: for a root at 2,3 the picture is
    // centred where cells 2,3 and 3,4 meet. Everything else sits at its own cell's centre.
    const engine::Vec2 place = layer == Layer::RafflesiaPicture ? midpointOf(at, at + IntCoord{1, 1}) : cellCenter(at);
    // Visible must be the opposite of covered or drawn elsewhere, so equal values are a fault. A
    // node outside the item layer is reported with the same words.
    if (node->getParent() != &view.getItemLayer() || node->isVisible() == (isCovered || isDrawnElsewhere))
        return isCovered ? "should be hidden" : isDrawnElsewhere ? "is drawn twice" : "is not shown";
    // Exactly 4.5 still passes.
    if (GameBoardView::getDistance(node->getPosition(), place) > kPlaceTolerance)
        return "is out of place";
    if (layer == Layer::FenceSides && !showsFence(*node, board.cells[at].fence))
        return "shows other fences";
    if (levelOf(*node) != look->level)
        return "shows another level";
    // Tested last, so a fault named here means that place, visibility and level already agree.
    // Only the first fault of a layer is reported.
    return look->name.empty() || draws(*node, *look) ? nullptr : "shows something else";
}

} // namespace

std::vector<std::string> findDisagreements(const GameBoardView& view)
{
    const GameBoardLogic& board = view.getBoardLogic();
    std::vector<std::string> lines;
    for (const IntCoord at : board.cells.positions()) {
        // A cell outside the board's shape expects nothing, so any node filed there, effects
        // aside, is reported.
        const Looks looks = board.isUsed(at) ? expectedLooks(board.items[at], board.cells[at]) : Looks();
        // Goes through all layers, not just the expected ones; otherwise a node the model no
        // longer calls for would go unnoticed.
        for (int key = 0; key < kItemSpriteTypeCount; ++key) {
            // `look` points into `looks`, which must outlive this loop.
            const auto found = looks.find(Layer(key));
            const Look* look = found != looks.end() ? &found->second : nullptr;
            // The rock's effect has a check of its own. Other effects are never at fault, as they
            // may be there or not at any moment.
            const char* fault = Layer(key) == Layer::RockEffect ? faultOfRockCrack(view, at)
                                : isEffect(Layer(key))          ? nullptr
                                                                : faultOf(view, at, Layer(key), look);
            if (fault)
                lines.push_back(format("Level %d, move %d: layer %d of cell %d,%d %s (expected: %s)", board.levelId,
                                       board.movesUsed, key, at.row, at.col, fault,
                                       look ? look->name.c_str() : "nothing"));
        }
    }
    return lines;
}

// Starts from all children of the item layer and takes away what is accounted for. With 50
// children, 2 of them empty windows and 45 filed under cells, 3 are loose.
int countLooseNodes(const GameBoardView& view)
{
    // A scissor node with nothing in it draws nothing and isn't counted as loose; one with
    // children is, unless it is filed in a layer.
    const auto isEmptyWindow = [](const Node* node) {
        return dynamic_cast<const engine::ScissorNode*>(node) && node->getChildren().empty();
    };
    const Node& parent = view.getItemLayer();
    int count = parent.getChildrenCount() - int(std::ranges::count_if(parent.getChildren(), isEmptyWindow));
    for (const IntCoord at : view.getBoardLogic().cells.positions())
        for (int key = 0; key < kItemSpriteTypeCount; ++key)
            if (const Node* node = view.getItemView(at).getItemSprite(Layer(key)))
                count -= node->getParent() == &parent && staysFiled(Layer(key));
    // Takes off 1 or 0 for each filed node. One with another parent was never in the count, so it
    // mustn't be subtracted; one in a passing effect's layer stays counted, so effects should have
    // ended before a count of 0 is expected.
    return count;
}

} // namespace drive
