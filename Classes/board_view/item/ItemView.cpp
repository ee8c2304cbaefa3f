/*
 * Keeps the nodes of one cell in an array indexed by layer, and decides each node's parent,
 * position, z-order and visibility. Nodes enter through replaceItemSprite and leave through
 * removeItemSprite, which detaches them, or releaseLayer, which leaves them in the parent. The
 * current look and the board data feed these decisions, so a change of look or of the face-down
 * state is applied again to the layers already there. Opening, closing and hiding then run over
 * all layers at once.
 */
#include "board_view/item/ItemView.h"

#include "board/model/BoardGeometry.h"
#include "board_view/effects/Effects.h"
#include "engine/action/Actions.h"
#include "engine/scene/drawn/ScissorNode.h"

using engine::Node;
using engine::Vec2;
using Layer = ItemSpriteType;
using namespace engine::act;

namespace {

constexpr float kOpeningSeconds = 0.45f;
constexpr float kClosingSeconds = 0.3f;
constexpr float kStartScaleTime = 0.2f;
constexpr float kHalfCell = kCellSize / 2.f;
/// A new item comes into sight this far below the top of its producer.
constexpr float kProducerLip = 6;

} // namespace

ItemView::ItemView(Node& parent, IntCoord cell) : _parent(parent), _cell(cell), _centre(cellCenter(cell)) {}

Vec2 ItemView::getBasePosition(IntCoord cell)
{
    return cellCenter(cell);
}

// Goes up through the layer numbers and skips empty ones. The visitor may empty the layer it is
// given, since the array itself never changes size.
template <class Visitor>
void ItemView::forEachLayer(Visitor visit)
{
    for (int key = 0; key < kItemSpriteTypeCount; ++key)
        if (_layers[key])
            visit(Layer(key), *_layers[key]);
}

// While a belt carries the cell's content, that node stands for the item.
Node* ItemView::getGameItemSprite() const
{
    Node* load = getItemSprite(Layer::ConveyorItem);
    return load ? load : itemNode();
}

Node* ItemView::replaceItemSprite(Layer key, Node* node)
{
    removeItemSprite(key);
    _layers[toInt(key)] = node;
    if (node) {
        node->setVisible(!isHidden(key));
        // The look decides the z-order here, so a look set later has to go through setLook to
        // correct it.
        effects::place(parentOf(key), node, positionOf(key), zOrderOf(key));
    }
    return node;
}

bool ItemView::removeItemSprite(Layer key)
{
    Node* node = releaseLayer(key);
    if (node)
        node->removeFromParent();
    return node != nullptr;
}

void ItemView::removeAllItemSprites()
{
    forEachLayer([this](Layer key, Node&) { removeItemSprite(key); });
    // The clip windows are no layers, so the loop above leaves them. They go after their contents.
    for (auto* window : {&_exitClip, &_entranceClip})
        if (*window)
            std::exchange(*window, {})->removeFromParent();
    // Set directly and not by setLook, as no node is left to reorder.
    _look = {};
}

Node* ItemView::releaseLayer(Layer key)
{
    // The slot gives up its reference here and the local one ends on return. The retain with
    // autorelease keeps a node without a parent alive long enough for the caller to use it.
    const engine::RefPtr<Node> node = std::exchange(_layers[toInt(key)], {});
    if (node) {
        node->retain();
        node->autorelease();
    }
    return node;
}

Node* ItemView::releaseItem()
{
    // The layer must be read before the look is cleared: an empty look answers Item, and a roost
    // would stay behind in its own layer.
    const Layer layer = _look.layer();
    setLook({});
    return releaseLayer(layer);
}

void ItemView::setLook(const ItemLook& look)
{
    const bool wasIngredient = _look.type == GameItemType::Ingredient;
    _look = look;
    // Only gaining or losing an ingredient shifts the z-orders, so other changes skip the pass.
    // The new look is already stored, because zOrderOf reads it.
    if (wasIngredient != (look.type == GameItemType::Ingredient))
        updateZOrders();
}

Node& ItemView::parentOf(Layer key)
{
    if (key != Layer::ExitClipContent && key != Layer::EntranceClipContent)
        return _parent;

    // Made at first use, with a height taken from the board data of that moment, so that data must
    // be set before. A portal gets the full cell, a producer 6 less, and any other cell a window
    // of height 0 that shows nothing.
    engine::RefPtr<Node>& window = key == Layer::ExitClipContent ? _exitClip : _entranceClip;
    if (!window) {
        const float height = _boardData.hasPortal() ? kCellSize : _boardData.isProducer ? kCellSize - kProducerLip : 0;
        window = engine::ScissorNode::create({_centre - kHalfCell, {kCellSize, height}});
        _parent.addChild(window, zOrderOf(key));
    }
    return *window;
}

Vec2 ItemView::positionOf(Layer key) const
{
    // The rafflesia's picture is centred on a corner of the cell, where four cells meet.
    return key == Layer::RafflesiaPicture ? _centre + Vec2(kHalfCell, -kHalfCell) : _centre;
}

int ItemView::zOrderOf(Layer key) const
{
    // The comparison adds 0 or 1: a lock is at 26, or at 27 over an ingredient.
    return toInt(key) + (_look.type == GameItemType::Ingredient);
}

void ItemView::updateZOrders()
{
    forEachLayer([this](Layer key, Node& node) { node.setLocalZOrder(zOrderOf(key)); });
    // The windows are siblings of the other layers, so they need the new order too; changing only
    // their contents would reorder nothing outside them.
    if (_exitClip)
        _exitClip->setLocalZOrder(zOrderOf(Layer::ExitClipContent));
    if (_entranceClip)
        _entranceClip->setLocalZOrder(zOrderOf(Layer::EntranceClipContent));
}

// The node is not recorded, so removeAllItemSprites does not reach it and it has to end by itself.
Node* ItemView::addEffect(Node* node, int z)
{
    return effects::place(_parent, node, _centre, z);
}

bool ItemView::isHidden(Layer key) const
{
    // Honey (11) vanishes under a face-down flip floor, while the dye floor (9) below it and the
    // fence sides stay.
    const bool isCoveredByFlip = _isFaceDown && key > Layer::FlipFloor && key != Layer::FenceSides;
    return isCoveredByFlip || (key == Layer::Item && isRockShownByItsEffect());
}

bool ItemView::isRockShownByItsEffect() const
{
    // The effect hides the rock's node only while both show the same number of layers. With 3 in
    // the look and 2 in the effect, the node is visible.
    return _look.type == GameItemType::Snow && _look.variant == _rockLayers && getItemSprite(Layer::RockEffect);
}

void ItemView::flipItems(bool hidden)
{
    if (std::exchange(_isFaceDown, hidden) != hidden)
        forEachLayer([this](Layer key, Node& node) { node.setVisible(!isHidden(key)); });
}

// Covers every layer, not just the item. Opacity has to cascade, or the children would stay
// visible.
void ItemView::hideItem()
{
    forEachLayer([](Layer, Node& node) {
        node.setCascadeOpacityEnabled(true);
        node.setOpacity(0);
    });
}

void ItemView::showOpening(float wait)
{
    hideItem(); // what has arrived since the board was built is not hidden yet
    forEachLayer([=](Layer, Node& node) { node.runAction(sequence({delay(wait), fadeIn(kOpeningSeconds)})); });
}

void ItemView::showClosing(float wait)
{
    forEachLayer([=](Layer key, Node& node) {
        node.setCascadeOpacityEnabled(true);
        // Portals disappear at once, without the wait or the fade of the other layers.
        if (key == Layer::Portal || key == Layer::PortalParticles)
            node.setVisible(false);
        else
            node.runAction(sequence({delay(wait), fadeOut(kClosingSeconds)}));
    });
}

void ItemView::animalStartTimeScale()
{
    if (Node* node = itemNode()) {
        // Read before it is set to 0, so that the item grows back to its own scale and not to 1.
        const float scale = node->getScale();
        node->setScale(0);
        node->runAction(scaleTo(kStartScaleTime, scale));
    }
}
