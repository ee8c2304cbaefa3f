/*
 * Loads a map with its companion files and builds scene nodes from its layers, sorted into a
 * container behind and one in front. createMapLayer clears the old layers, creates each new one,
 * applies its properties and then attaches it. Properties may register motions, which take effect
 * when doLogic runs them. Registered functions carry a token of their owner and are skipped once
 * that owner is gone.
 */
#include "vornCore/component/map/MapManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/drawn/Sprite.h"
#include "vornCore/component/base/Cascading.h"
#include "vornCore/component/base/Lookup.h"
#include "vornCore/component/base/Tools.h"
#include "vornCore/component/map/LayerMotion.h"
#include "vornCore/component/map/MapGroundLayerCheckDirty.h"

using engine::Node;
using engine::Vec2;

namespace cc {
namespace {

constexpr int kBackZOrder = -1000;
constexpr int kFrontZOrder = 1000;

void ensureContainer(engine::WeakPtr<Node>& container, int z)
{
    // The pointer is weak, so a container that went away with its parent is made anew here.
    if (container)
        return;
    container = cascading(Node::create());
    container->setLocalZOrder(z);
}

/// Of the window's size, and turning about its centre.
Node* createObjectLayer()
{
    Node* layer = cascading(Node::create());
    layer->setContentSize(engine::Director::getInstance().getWinSize());
    layer->setAnchorPoint({0.5f, 0.5f});
    // Positions then refer to the bottom left corner, while the anchor in the middle still serves
    // for turning.
    layer->setIgnoreAnchorPointForPosition(true);
    return layer;
}

void adjustBuild(Node& build, const MulitLayerData::BuildExData& extra)
{
    build.setRotation(float(extra.rotation));
    build.setScale(float(extra.scaleXPercent) / 100, float(extra.scaleYPercent) / 100);
    // Shifts the position the build already has, so that must be set before. Offsets run down:
    // (10, 4) moves it 10 right and 4 down.
    build.setPosition(build.getPosition() + Vec2(extra.offsetX, -extra.offsetY));
    build.setColor(extra.color.rgb());
    build.setOpacity(extra.color.a);
}

std::optional<engine::LifeToken> tokenOf(const engine::Lifetime* owner)
{
    return owner ? std::optional(owner->getLifeToken()) : std::nullopt;
}

} // namespace

void MapManager::applyTextureFilter(engine::Texture2D& texture)
{
    // The setting is read now; changing it later leaves this texture as it is until the filter is
    // applied again.
    texture.setFilter(sUseAntialiasTextures_ ? engine::TextureFilter::Linear : engine::TextureFilter::Nearest);
}

bool MapManager::initWithFile(const std::string& path)
{
    MapData map;
    // The order matters: the map file names the other two, and reading it resets everything else.
    // Work goes on in a local map, so a failure leaves the present one untouched.
    if (!map.initWithFile(path) || !map.initMapItemDataWithFile("MAP/" + map.itemFileName + ".mitem") ||
        !map.initBuildItemDataWithFile("MAP/" + map.buildFileName + ".bitem"))
        return false;
    map.initUsedTexture();
    mapData = std::move(map);
    return true;
}

MulitLayerData* MapManager::getMapLayerDataByIndex(int i)
{
    // Counts the layers kept, not the entries of the file: if entry 1 is of an unknown kind, entry
    // 2 is found here at 1. The pointer is good until the next map is loaded.
    return elementAt(mapData.layers, i);
}

Node* MapManager::createMapLayerByIndex(int i)
{
    // The node is neither attached nor recorded in _layerNodes, and its properties are not
    // applied; that is left to the caller.
    const MulitLayerData* data = getMapLayerDataByIndex(i);
    return data ? createLayer(*data) : nullptr;
}

Node* MapManager::createLayer(const MulitLayerData& data)
{
    if (data.kind == MulitLayerData::Kind::Object) {
        Node* layer = createObjectLayer();
        for (const auto& [column, row, build] : data.objects)
            creatAndAddBuild(&data, layer, column, row, build);
        return layer;
    }
    // Null here makes createMapLayer leave the layer out.
    if (data.isEmptyGroundLayer())
        return nullptr;
    auto* ground = MapGroundLayerCheckDirty::create();
    ground->initWith(&data);
    ground->setPosition(Tools::ConvertPointFromGL(Vec2(0, mapData.pixelHeight)));
    return ground;
}

Node* MapManager::createMapLayer(Node* parent)
{
    removeLayers();
    ensureContainer(_backContainer, kBackZOrder);
    ensureContainer(_frontContainer, kFrontZOrder);
    for (MulitLayerData& data : mapData.layers) {
        Node* layer = createLayer(data);
        if (!layer)
            continue;
        // Runs before the layer is attached, so that a registered function may give it a parent of
        // its own, which the check below respects.
        activeLayerProperties(layer, &data);
        Node* container = data.properties.contains(MulitLayerData::kInFront) ? _frontContainer : _backContainer;
        if (!layer->getParent())
            container->addChild(layer, data.index);
        // Recorded under the index in the file, which getMapLayerNode expects.
        _layerNodes[data.index] = layer;
    }
    if (parent) {
        parent->addChild(_backContainer);
        parent->addChild(_frontContainer);
    }
    return _backContainer;
}

void MapManager::removeLayers()
{
    // The map is emptied before any node is removed, so code that runs during a removal finds no
    // old layers.
    for (const auto& [index, layer] : std::exchange(_layerNodes, {})) {
        if (layer)
            layer->removeFromParent();
    }
}

Node* MapManager::creatAndAddBuild(const MulitLayerData* data, Node* layer, int column, int row, int index)
{
    // Both pointers may be null: without data there are no adjustments, and without a layer the
    // build is returned unattached.
    const MapData::BIData* definition = elementAt(mapData.builds, index);
    if (!definition) {
        engine::reportMissingAsset("map build", std::to_string(index));
        return nullptr;
    }
    Node* build = cascading(Node::create());
    // Cell (3, 2) with tiles of 32 by 32 stands for the point (96, 64), measured down from the
    // top.
    build->setPosition(Tools::ConvertPointFromGL(Vec2(column, row) * Vec2(mapData.tileWidth, mapData.tileHeight)));
    for (const MapData::BIData::Piece& piece : definition->pieces)
        build->addChild(createPiece(piece));
    // The key packs the column above the row: (3, 2) gives 3 * 65536 + 2 = 196610. Builds in the
    // same cell share one adjustment.
    if (const auto* extra = valueAt(orEmpty(data).buildExtras, MulitLayerData::BuildExData::keyOf(column, row)))
        adjustBuild(*build, *extra);
    if (layer)
        layer->addChild(build);
    return build;
}

Node* MapManager::createPiece(const MapData::BIData::Piece& piece) const
{
    const MapData::ModuleData* module = elementAt(mapData.buildModules, piece.moduleIndex);
    engine::Texture2D* texture = module ? mapData.getTexture(mapData.buildImages, module->imageIndex) : nullptr;
    if (!texture) {
        engine::reportMissingAsset("map build piece", std::to_string(piece.moduleIndex));
        return nullptr;
    }
    applyTextureFilter(*texture);

    const TileOrientation& orientation = TileOrientation::of(piece.transform);
    const auto [width, height] = module->rect.size;
    // A quarter turn exchanges the sides, so a 40 by 20 piece takes up 20 by 40.
    const Vec2 placedSize = orientation.diagonal ? Vec2(height, width) : Vec2(width, height);
    engine::Sprite* sprite = cascading(engine::Sprite::createWithTexture(texture, module->rect));
    sprite->setFlippedX(orientation.mirrored);
    // A sprite is mirrored before it is turned, which reverses the turn.
    sprite->setRotation(orientation.mirrored ? -orientation.degrees : orientation.degrees);
    // The file gives the top left corner, but the sprite is placed by its centre. That turned
    // piece at (10, 6) has its centre at (20, 26), which becomes (20, -26) with y running up.
    sprite->setPosition((Vec2(piece.x, piece.y) + placedSize / 2.f) * Vec2(1, -1));
    return sprite;
}

Node* MapManager::getMapLayerNode(int index) const
{
    return orEmpty(valueAt(_layerNodes, index));
}

void MapManager::activeLayerProperties(Node* node, MulitLayerData* data)
{
    using enum MulitLayerData::Property;
    if (!node || !data)
        return;
    // Goes through a copy, since a function may register another and so change the list.
    for (const auto& function : std::vector(_activeLayerPropertyFuncs))
        if (!function.isOrphaned())
            function.run(node, data);

    // The lambda holds a bare pointer to the node; naming the node as owner too keeps doLogic from
    // running it after the node is gone.
    const auto move = [&](LayerMotion motion) { addLayerFunction([=] { node->setPosition(motion()); }, node); };
    const engine::Size mapSize(float(mapData.pixelWidth), float(mapData.pixelHeight));
    const std::map<int, int>& properties = data->properties;
    if (properties.contains(kFollowCamera)) {
        // Starts from the present position, with whatever the functions above did to it. Such a
        // layer takes neither depth nor parallax.
        move(followCamera(mapSize, node->getPosition()));
        return;
    }
    if (const int* depth = valueAt(properties, kDepth))
        node->setPositionZ(float(*depth));
    const int *lagX = valueAt(properties, kParallaxX), *lagY = valueAt(properties, kParallaxY);
    // One of the two is enough; the other counts as a lag of 0, which goes fully with the view.
    if (lagX || lagY)
        move(parallax(mapSize, Vec2(orEmpty(lagX), orEmpty(lagY))));
}

void MapManager::registerActiveLayerPropertyFunc(LayerPropertyFunction function, const engine::Lifetime* owner)
{
    // Clears out orphans at each call, even when the function is empty. A new function acts on
    // layers activated from now on, not on those already there.
    std::erase_if(_activeLayerPropertyFuncs, [](const auto& function) { return function.isOrphaned(); });
    if (function)
        _activeLayerPropertyFuncs.push_back({std::move(function), tokenOf(owner)});
}

void MapManager::addLayerFunction(std::function<void()> function, const engine::Lifetime* owner)
{
    std::erase_if(_layerFunctions, std::mem_fn(&LayerFunction::isOrphaned));
    if (function)
        _layerFunctions.push_back({std::move(function), tokenOf(owner)});
}

void MapManager::doLogic()
{
    // Without the back container no layer function runs, whoever owns it.
    if (!_backContainer)
        return;
    for (const LayerFunction& function : std::vector(_layerFunctions)) { // one may add another
        // Asked right before each run, because an earlier function may have ended the owner of
        // this one.
        if (!function.isOrphaned())
            function.run();
    }
}

} // namespace cc
