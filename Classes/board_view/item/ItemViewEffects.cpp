// What specials do, and the feedback that items give the player.

#include "board_view/item/ItemView.h"

#include "board/model/BoardGeometry.h"
#include "board_view/BoardViewHost.h"
#include "board_view/effects/CommonEffect.h"
#include "board_view/effects/Effects.h"
#include "board_view/item/ItemViewUtils.h"
#include "board_view/tiles/TileBird.h"
#include "board_view/tiles/TileButterfly.h"
#include "board_view/tiles/TileIngredient.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/rig/AnimationState.h"
#include "engine/scene/Scene.h"
#include "vornCore/component/animation/AniPlayer.h"
#include "vornCore/component/animation/Rig.h"

#include <cmath>
#include <cstdlib>
#include <span>

using engine::Ease;
using engine::Node;
using engine::Vec2;
using Layer = ItemSpriteType;
using namespace engine::act;

namespace {

constexpr float kBeamStagger = 0.1f;
constexpr int kGlowTag = 1;
constexpr float kWobbleSeconds = 0.08f;
// The scale change of a touched item is tagged kTouchTag and not kMotionTag, so a touch and a
// motion run side by side.
constexpr float kTouchSeconds = 0.15f;
constexpr int kNudges = 5;
constexpr float kHandFadeSeconds = 0.3f;

/// One leg of a way to and fro along a line.
struct Leg {
    float seconds;
    float reach; ///< where it ends, in units from the start of the way
    Ease curve = Ease::Linear;
};

// One nudge takes 0.49 s: 2 units back, home again, a quick jerk to 4 units forward, then a slow
// return. The last leg ends at 0, so the nudge can be repeated without drifting.
constexpr Leg kNudge[] = {{0.15f, -2}, {0.03f, 0}, {0.01f, 4}, {0.3f, 0}};
// Dips 4 units, rises to 2 above home and settles at 0, in 0.155 s altogether.
constexpr Leg kBounce[] = {{0.05f, -4, Ease::SineOut}, {0.08f, 2, Ease::SineInOut}, {0.025f, 0, Ease::SineIn}};

engine::Action* toAndFro(std::span<const Leg> legs, Vec2 home, Vec2 direction)
{
    std::vector<engine::Action*> moves;
    // Each reach counts from home, not from the end of the leg before. `from` hands over its old
    // value and takes the new end, so the legs join without a jump: kNudge runs 0 to -2, -2 to 0,
    // 0 to 4, 4 to 0.
    for (Vec2 from = home; const Leg& leg : legs) {
        const Vec2 to = home + direction * leg.reach;
        moves.push_back(ease(leg.curve, effects::glide(leg.seconds, std::exchange(from, to), to)));
    }
    return sequence(moves);
}

engine::Action* createElasticEffect(Vec2 home)
{
    return toAndFro(kBounce, home, {0, 1});
}

/// The rotation that turns +x onto `direction`.
float rotationAlong(Vec2 direction)
{
    // atan2 measures counterclockwise from +x and the sign is flipped: (1, 0) gives 0 and (0, 1)
    // gives -90.
    return -engine::toDegrees(std::atan2(direction.y, direction.x));
}

} // namespace

void ItemView::playBirdSpreadEffect()
{
    if (auto* bird = layerAs<TileBird>(Layer::Item)) {
        bird->spread();
        effects::place(*bird, effects::createParticles("fiveremove"), {0, 0}, -1);
        bird->setLocalZOrder(zOrder::kTop);
    }
}

void ItemView::playBirdSpreadBySpecialColorEffect(const ItemView& bird, Completion done)
{
    const Node* bomb = bird.itemNode();
    // The beam starts at the bomb's drawn position, which may differ from its cell's centre while
    // it moves; the centre serves once the bomb has no node. The wobble has to wait for the end of
    // the beam, since playBeam begins by calming the item down.
    playBeam(bomb ? bomb->getPosition() : bird._centre, engine::guarded(*this, [this, done = std::move(done)] {
                 startWobble();
                 effects::notify(done);
             }));
}

void ItemView::playFlyingBirdEffect(IntCoord bird, int index)
{
    // The source is given as a cell, so no view of the bird is needed when the beam finally
    // leaves. With index 3 that is 0.3 s from now.
    const auto fire = engine::guarded(*this, [this, bird] { playBeam(cellCenter(bird), {}); });
    effects::runAfter(&_parent, float(index) * kBeamStagger, fire);
}

void ItemView::playBeam(Vec2 from, Completion done)
{
    effects::playSound("sounds/battle_rainbow_hit.mp3");
    // Must come before the glow is added: it takes off the glow and wobble of an earlier beam, so
    // that they don't pile up.
    calmDown();
    Node* lock = getItemSprite(Layer::Lock);
    // A locked item glows on its lock, which covers it. With neither lock nor item there is no
    // glow, but the beam still flies.
    Node* target = lock ? lock : itemNode();
    if (Node* glow = target ? effects::createPlayer("wuxiao_2") : nullptr)
        effects::place(*target, glow, target->getContentSize().toVec2() / 2.f, 0)->setTag(kGlowTag);

    // Beside the bomb rather than in it: the beam must arrive even if the bomb goes first.
    cc::AniPlayer* beam = effects::removedWhenOver(effects::createPlayer("wuxiao"), std::move(done));
    if (!effects::place(_parent, beam, from, zOrder::kOverlay))
        return;
    const Vec2 way = _centre - from;
    beam->setRotation(rotationAlong(way));
    // The beam is stretched to span the whole way: 300 units with a picture 150 wide gives a scale
    // of 2. A width of 0 keeps the scale as it is, as there is nothing to divide by.
    if (const float length = beam->getCollisionBox().size.width; length > 0)
        beam->setScale(std::hypot(way.x, way.y) / length);
}

void ItemView::startWobble()
{
    Node* node = itemNode();
    if (!node || getItemSprite(Layer::Lock))
        return;
    const float sign = std::rand() % 2 == 1 ? 1 : -1;
    // Between 6 and just under 9 degrees, to either side, so that neighbouring items don't swing
    // in step.
    const float angle = sign * (6 + 3 * float(std::rand() % 100) / 101);
    // The second swing goes twice as far the other way: an angle of 6 rocks between 6 and -12. It
    // has no end of its own; calmDown finds it by its tag.
    node->runAction(repeatForever(sequence({rotateTo(kWobbleSeconds, angle), rotateTo(kWobbleSeconds, -2 * angle)})))
        ->setTag(kWobbleTag);
}

void ItemView::calmDown()
{
    Node* node = itemNode();
    if (!node)
        return;
    node->stopAllActionsByTag(kWobbleTag);
    // Stopping the wobble leaves the item tilted wherever the swing was.
    node->setRotation(0);
    // The glow may hang on either node, depending on whether there was a lock when the beam was
    // fired.
    for (Node* glowing : {node, getItemSprite(Layer::Lock)})
        if (glowing)
            glowing->removeChildByTag(kGlowTag);
}

void ItemView::playButterflySpreadEffect(AnimalTypeConfig color, Vec2 from, Completion done)
{
    TileButterfly* butterfly = TileButterfly::create(color);
    effects::place(_parent, butterfly, from, zOrder::kOverlay);
    butterfly->flyTo(_centre, std::move(done));
}

void ItemView::playBirdBirdExplodeEffect(const ItemView& other)
{
    cc::Rig* blast = effects::createPassingRig("powerelements", "ball_doublerelease");
    // The blast belongs to both cells, so it sits halfway between them and is turned along the
    // line that joins them.
    if (!effects::place(_parent, blast, midpointOf(_cell, other._cell), zOrder::kOverlay))
        return;
    blast->setRotation(rotationAlong(other._centre - _centre));
    effects::place(*blast, effects::createParticles("double5xiao"), {0, 0}, -1);

    // The length of the blast's own animation times both the shaking and the hiding of the two
    // bombs, so they reappear as it ends.
    const float seconds = blast->getState()->current(0)->duration();
    effects::shakeNode(_parent.getScene(), seconds);
    for (Node* bomb : {itemNode(), other.itemNode()})
        if (bomb)
            bomb->runAction(sequence({hide(), delay(seconds), show()}));
}

void ItemView::playMixTileHighlightEffect()
{
    addEffect(effects::createParticles("vesk_yuansu_1"), zOrder::kMixHighlight);
}

void ItemView::playMixAnimation(const std::vector<IntCoord>& offsets, Completion done)
{
    addEffect(CommonEffect::buildMixSpecialAnim({0, 0}, offsets, std::move(done)), zOrder::kBurst);
}

void ItemView::showAdviseEffect(IntCoord direction, bool showHand)
{
    if (!itemNode())
        return;
    // Ends an earlier hint first, which also puts the item back on its centre, where the nudges
    // start.
    stopAdviseEffect();
    const Vec2 step = stepOffset(direction);
    // Dividing by the cell size makes a step of one cell a vector of length 1, so the reaches in
    // kNudge are plain distances.
    engine::Action* nudges = repeat(toAndFro(kNudge, _centre, step / float(kCellSize)), kNudges);
    runMotion(nudges);

    Node* hand = showHand ? effects::createLoopingRig("switch", "switch") : nullptr;
    // Without a hand the hint is complete here, and the item goes on nudging.
    if (!effects::place(_parent, hand, _centre + step / 2.f, zOrder::kOverlay))
        return;
    _hintHand = hand;
    hand->setRotation(rotationAlong(step));
    hand->setOpacity(0);
    // Five nudges last 2.45 s, so the hand fades in for 0.3 s, stays for 2.15 s and starts to fade
    // out just as the item comes to rest.
    hand->runAction(sequence({fadeIn(kHandFadeSeconds), delay(nudges->getDuration() - kHandFadeSeconds),
                              fadeOut(kHandFadeSeconds), removeSelf()}));
}

void ItemView::stopAdviseEffect()
{
    if (_hintHand)
        _hintHand->removeFromParent();
    // Stops whatever motion the item has, not just a hint, and then sets it on its centre, since a
    // stopped motion leaves it midway.
    stopMotion();
    if (Node* node = itemNode())
        node->setPosition(_centre);
}

void ItemView::playAnimalTouchEffect(float scale, bool instant)
{
    Node* node = itemNode();
    if (!node || getItemSprite(Layer::DandelionOverlay))
        return;
    // Taken from the resting scale and not from the present one, so repeated touches don't
    // multiply; a scale of 1 brings the item back to rest.
    const float target = ItemViewUtils::restingScale(*node) * scale;
    node->stopActionByTag(kTouchTag);
    if (instant)
        node->setScale(target);
    else
        node->runAction(scaleTo(kTouchSeconds, target))->setTag(kTouchTag);
}

void ItemView::playRabbitTouchEffect()
{
    if (auto* rabbit = layerAs<TileIngredient>(Layer::Item))
        rabbit->play(kTileIngredientAnimation::Touch);
}

void ItemView::playAnimalStaticStandEffect()
{
    if (itemNode() && isColor(_look.color) && !_isFaceDown)
        addEffect(effects::createPassingRig(engine::format("effect_gem_%d", toInt(_look.color)), "gem_stand"),
                  zOrder::kShimmer);
}

void ItemView::playGetScoreAction(FloatingLabel* label, int score, float wait)
{
    // The text is set by a timer on the label itself, once `wait` is over; a score of 50 reads
    // "+50".
    if (addEffect(label, zOrder::kOverlay))
        effects::runAfter(label, wait, [=] { label->setString(engine::format("+%d", score)); });
}

void ItemView::playElasticEffect()
{
    // Replaces any motion under way, and starts and ends at the cell's centre.
    if (itemNode())
        runMotion(createElasticEffect(_centre));
}
