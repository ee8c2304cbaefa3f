// Items being destroyed, and blockers losing or gaining a level.

#include "board_view/item/ItemView.h"

#include "board/model/BoardGeometry.h"
#include "board_view/effects/Effects.h"
#include "board_view/item/ItemViewUtils.h"
#include "board_view/tiles/TileBird.h"
#include "board_view/tiles/TileBlackCuteBall.h"
#include "board_view/tiles/TileDigBlock.h"
#include "board_view/tiles/TileFurball.h"
#include "board_view/tiles/TileLocker.h"
#include "board_view/tiles/TileNode.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/drawn/Sprite.h"
#include "vornCore/component/animation/AniPlayer.h"
#include "vornCore/component/animation/Rig.h"

using engine::format;
using engine::Node;
using Layer = ItemSpriteType;
using namespace engine::act;

namespace {

constexpr float kPopSeconds = 0.2f;
constexpr float kPoppedScale = 0.3f;
constexpr uint8_t kPoppedOpacity = 168;
constexpr engine::Color3B kPoppedTint{0, 170, 229};

/// For the callback of an animation of `node` itself.
Completion remover(Node* node)
{
    return [node] { node->removeFromParent(); };
}

} // namespace

void ItemView::playAnimationAnimalDestroy(AnimalTypeConfig color, bool immediate)
{
    popItemNode(color, immediate);
    // What was coming in or going out through the cell's clips goes too, whatever the cell drew.
    cleanClippingSpriteOfItem();
    cleanEnterClippingSpriteOfItem();
}

void ItemView::popItemNode(AnimalTypeConfig color, bool immediate)
{
    if (auto* bird = layerAs<TileBird>(Layer::Item)) {
        releaseItem();
        return bird->destroy(remover(bird));
    }
    if (!_look.isPlain())
        return; // a special stays while it goes off
    if (immediate)
        return removeItemSpriteGameItem();

    Node* node = releaseItem();
    if (!node)
        return; // nothing is seen to go
    node->runAction(sequence({spawn({scaleTo(kPopSeconds, kPoppedScale), fadeTo(kPopSeconds, kPoppedOpacity),
                                     tintTo(kPopSeconds, kPoppedTint)}),
                              removeSelf()}));
    playAnimationAnimalDestroy_DestroyEffect(color);
}

void ItemView::playAnimationAnimalDestroy_DestroyEffect(AnimalTypeConfig color)
{
    if (isColor(color))
        addEffect(effects::createParticles(format("ye_dead_%d", toInt(color))), zOrder::kBurst);
}

void ItemView::playAnimationAnimalDestroyByBird(AnimalTypeConfig color, bool immediate)
{
    // An item that was not drawn in its cell has its covers put back from what was last seen of it; only its own node
    // goes.
    if (!itemNode()) {
        cleanClippingSpriteOfItem();
        initByItemData(_itemData);
    }
    removeItemSpriteGameItem();
    // A reshuffle's flight to this cell is forgotten: it stays in the scene, but no longer lands as the cell's item.
    releaseLayer(Layer::Flight);
    if (immediate)
        return;
    // Below the particles rather than among them, so that all the flashes of one colour bomb are drawn together.
    addEffect(effects::removedWhenOver(effects::createPlayer("wuxiao_2_dead")), zOrder::kBurst - 1);
    playAnimationAnimalDestroy_DestroyEffect(color);
}

void ItemView::playAnimationCoinDestroy_DestroyEffect()
{
    addEffect(effects::createPassingRig("paper_dead_effect", "pagedown_01"), zOrder::kBurst);
    addEffect(effects::createParticles("coin_dead_effect"), zOrder::kBurst);
}

Node* ItemView::playLayerEffect(Layer key, const char* skeleton, const std::string& animation)
{
    const auto forget = engine::guarded(*this, [this, key] { releaseLayer(key); });
    removeItemSprite(key);
    return replaceItemSprite(key, effects::createPassingRig(skeleton, animation, forget));
}

void ItemView::playCoinDecEffect(int level, bool immediate)
{
    const bool isLast = level <= 1;
    if (!isLast || !immediate)
        playLayerEffect(Layer::PageEffect, "paper_dead_effect", format("pagedown_0%d", level));
    if (isLast) {
        cleanClippingSpriteOfItem();
        removeItemSpriteGameItem();
    }
}

void ItemView::playSnowDecEffect(int level)
{
    _rockLayers = level - 1;
    cc::Rig* rock = effects::createRig("elemant_rock");
    if (rock) {
        rock->setAnimation(0, format("rock_lv0%d_0%d", level, _rockLayers), false);
        rock->addAnimation(0, format("rock_lv0%d", _rockLayers), true);
    }
    replaceItemSprite(Layer::RockEffect, rock);
    if (level < 2)
        removeItemSpriteGameItem();
    else if (Node* node = itemNode(); node && rock)
        node->setVisible(false); // the crack draws it from now on
}

void ItemView::playIceDecEffect(int level, Completion done)
{
    addEffect(effects::createPassingRig("element_icefloor", format("ice_broken0%d", level), std::move(done)),
              zOrder::kOverlay);
}

void ItemView::playFenceDecEffect(int level, TileSide side)
{
    const auto key = Layer(toInt(Layer::FenceBreakUp) + toInt(side));
    if (Node* effect = playLayerEffect(key, "stickwall", format("stand_0%d_dead", level)))
        ItemViewUtils::putOnSide(*effect, side);
}

void ItemView::playVenomDestroyEffect()
{
    playLayerEffect(Layer::VenomDeathEffect, "zombie", "dead");
    removeItemSpriteGameItem();
}

void ItemView::playVenomSpreadEffect(IntCoord direction, Completion done)
{
    if (!itemNode())
        return effects::notify(done);
    cc::Rig* venom = effects::createRig("zombie");
    if (replaceItemSprite(Layer::SpreadEffect, venom))
        venom->setPosition(cellCenter(_cell + direction));
    effects::playOnce(venom, "show", std::move(done));
}

void ItemView::playGreyFurballDestroyEffect()
{
    if (auto* furball = layerAs<TileFurball>(Layer::Furball)) {
        replaceItemSprite(Layer::SpreadEffect, releaseLayer(Layer::Furball));
        furball->playDestroyAnimation(remover(furball));
    }
}

void ItemView::playLockDecEffect()
{
    if (auto* lock = layerAs<TileLocker>(Layer::Lock)) {
        releaseLayer(Layer::Lock);
        lock->playDestroyAnimation(remover(lock));
    }
}

void ItemView::playDigDecAnimation()
{
    auto* block = layerAs<TileDigBlock>(Layer::DigBlock);
    if (!block)
        return;
    const int level = _look.variant = block->getLevel() - 1;
    if (level <= 0)
        releaseItem();
    block->changeLevel(level, level <= 0 ? remover(block) : Completion());
}

void ItemView::playUpgrade(Layer key, int steps)
{
    if (auto* tile = layerAs<TileNode>(key))
        tile->playUpgradeAnimation(steps);
}

void ItemView::playReplace(Layer key, Completion done)
{
    if (auto* tile = layerAs<TileNode>(key))
        tile->playReplaceAnimation(std::move(done));
    else
        effects::notify(done);
}

void ItemView::playBlackCuteBallDecAnimation(int lives, Completion done)
{
    static constexpr std::array kByLives{&TileBlackCuteBall::playLife0, &TileBlackCuteBall::playLife1,
                                         &TileBlackCuteBall::playLife2};
    auto* ball = layerAs<TileBlackCuteBall>(Layer::Item);
    if (ball && lives >= 0 && lives < int(kByLives.size()))
        (ball->*kByLives[lives])(std::move(done));
    else
        effects::notify(done);
}

void ItemView::rafflesiaLevelup(TileConst stage)
{
    auto* picture = layerAs<engine::Sprite>(Layer::RafflesiaPicture);
    engine::SpriteFrame* frame = ItemViewUtils::createSpriteFrame(stage);
    if (!picture || !frame)
        return;
    _look.variant = toInt(stage);
    picture->setSpriteFrame(frame); // the stages share one size, and so the picture's scale
}
