/*
 * Builds the node trees for the specials' effects and hands them back unparented, so the caller
 * decides where they go. The line and column effects nest one particle group in another, and the
 * wrap effects are a single group each. The mix effect is timed here by actions: every spark runs
 * its own sequence inside a shared container, and the container's sequence removes the whole and
 * then calls back.
 */
#include "board_view/effects/CommonEffect.h"

#include "board/model/BoardGeometry.h"
#include "board_view/effects/Effects.h"
#include "engine/action/Actions.h"
#include "engine/scene/Node.h"

#include <cmath>

using engine::Node;
using engine::Vec2;
using namespace engine::act;

namespace {

/// The mix is timed in beats of this length.
constexpr float kBeat = 1.f / 48;
// 12 / 48 = 0.25 s, one beat more than the 2 + 9 beats a spark needs, so no spark is cut off.
constexpr float kMixSeconds = 12 * kBeat;

// The inner group goes behind the outer one, at z -1. Without the outer group the result is null
// and the inner is not created; without the inner, the outer plays alone.
Node* buildSweep(const char* outerGroup, const char* innerGroup)
{
    Node* outer = effects::createParticles(outerGroup);
    if (outer)
        effects::place(*outer, effects::createParticles(innerGroup), {0, 0}, -1);
    return outer;
}

/// Stretches as it sets off and flattens as it arrives.
void launchMixPiece(Node& piece, Vec2 start)
{
    piece.setOpacity(0);
    piece.setScaleY(0.125f);
    // An offset of (0, 90) gives 0 + 90 = 90 degrees, and (90, 0) gives 90 + 90 = 180.
    piece.setRotation(engine::toDegrees(std::atan2(start.x, start.y)) + 90);
    // The three stages take 4 + 3 + 2 = 9 beats, exactly as long as the move they run beside.
    auto* squash = sequence({spawn({scaleTo(4 * kBeat, 1, 1), fadeIn(4 * kBeat)}), scaleTo(3 * kBeat, 1, 0.75f),
                             spawn({scaleTo(2 * kBeat, 1, 0.25f), fadeTo(2 * kBeat, 160)})});
    piece.runAction(sequence({delay(2 * kBeat), spawn({moveTo(9 * kBeat, {0, 0}), squash})}));
}

} // namespace

Node* CommonEffect::buildLineEffect()
{
    return buildSweep("vesk_hengxiao", "element_heng");
}

Node* CommonEffect::buildColumnEffect()
{
    return buildSweep("vesk_shuxiao", "element_shu");
}

Node* CommonEffect::buildWrapEffect()
{
    return effects::createParticles("vesk_poom");
}

Node* CommonEffect::buildWrapWrapEffect()
{
    return effects::createParticles("element_bomb_2");
}

Node* CommonEffect::buildMixSpecialAnim(IntCoord centre, const std::vector<IntCoord>& cells, Completion done)
{
    Node* mix = effects::createContainer();
    for (const IntCoord cell : cells) {
        const Vec2 start = stepOffset(cell - centre);
        if (Node* piece = effects::place(*mix, effects::createParticles("vesk_yuansu_2"), start, 0))
            launchMixPiece(*piece, start);
    }
    mix->runAction(sequence({delay(kMixSeconds), removeSelf(), call(std::move(done))}));
    return mix;
}
