#include "board_view/tiles/TileDigBlock.h"

#include "board_view/effects/Effects.h"
#include "engine/scene/drawn/Sprite.h"
#include "vornCore/component/animation/Rig.h"

using engine::Node;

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
    // The crust lets through what lies below it, so that two of them read thicker than one.
    return engine::Sprite::createWithSpriteFrameName(index == 0 ? "bubbles/cloud_0.png" : "bubbles/cloud_1.png");
}

void TileDigGround::playLayerEnd(Node&, Completion done)
{
    effects::notify(done);
}

TileDigJewel* TileDigJewel::create(int level)
{
    auto* jewel = engine::makeAutoreleased<TileDigJewel>();
    jewel->initLayers(level);
    return jewel;
}

Node* TileDigJewel::createLayer(int) const
{
    // Every layer is the same: the picture lets through the layers below, so that more of them read denser.
    return effects::createLoopingRig("mineral", "rock_lv01s1");
}

void TileDigJewel::playLayerEnd(Node& layer, Completion done)
{
    layer.setVisible(true);
    effects::playOnce(static_cast<cc::Rig*>(&layer), "rock_lv01s_00", std::move(done));
}
