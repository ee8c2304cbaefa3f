#include "board_view/tiles/TileDigBlock.h"

#include "board_view/effects/Effects.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/drawn/Sprite.h"
#include "vornCore/component/animation/Rig.h"

using engine::Node;

namespace {

constexpr float kCrumbleSeconds = 0.15f;
constexpr float kCrumbleScale = 1.25f;

} // namespace

void TileDigBlock::initLayers(int level)
{
    _level = level;
    setCascadeOpacityEnabled(true);
    for (int index = 0; index < std::clamp(level, 1, kMostLayers); ++index)
        addChild(_layers[index] = createLayer(index));
}

void TileDigBlock::changeLevel(int level, Completion done)
{
    _level = level;
    takeLayer(level, std::move(done));
}

void TileDigBlock::takeLayer(int index, Completion done)
{
    const engine::RefPtr<Node> layer = index >= 0 && index < kMostLayers ? std::exchange(_layers[index], {}) : nullptr;
    if (!layer)
        return effects::notify(done);
    playLayerEnd(*layer, [layer = layer.get(), done = std::move(done)] {
        layer->removeFromParent();
        effects::notify(done);
    });
}

TileDigGround* TileDigGround::create(int level)
{
    auto* ground = engine::makeAutoreleased<TileDigGround>();
    ground->initLayers(level);
    return ground;
}

Node* TileDigGround::createLayer(int index) const
{
    return engine::Sprite::createWithSpriteFrameName(engine::format("bubbles/cloud_%d.png", index));
}

void TileDigGround::playLayerEnd(Node& layer, Completion done)
{
    namespace act = engine::act;
    layer.runAction(
        act::sequence({act::spawn({act::scaleTo(kCrumbleSeconds, kCrumbleScale), act::fadeOut(kCrumbleSeconds)}),
                       act::call(std::move(done))}));
}

TileDigJewel* TileDigJewel::create(int level)
{
    auto* jewel = engine::makeAutoreleased<TileDigJewel>();
    jewel->initLayers(level);
    return jewel;
}

Node* TileDigJewel::createLayer(int index) const
{
    return effects::createLoopingRig("mineral", engine::format("rock_lv0%ds1", index + 1));
}

void TileDigJewel::playLayerEnd(Node& layer, Completion done)
{
    effects::playOnce(static_cast<cc::Rig*>(&layer), "rock_lv01s_00", std::move(done));
}
