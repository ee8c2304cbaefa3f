/*
 * Creates the visual pieces that the board's effects are made of, and settles when each one ends.
 * Creation functions look a resource up by name and return null if it is missing; place then skips
 * the null, so calls can be nested without checks. For skeletons everything goes through playOnce,
 * on which playAndRemove, createPassingRig and playThenLoop build by wrapping the callback. Waits,
 * glides and shakes run on the node's own actions or schedule.
 */
#include "board_view/effects/Effects.h"

#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "vornCore/component/animation/AniPlayer.h"
#include "vornCore/component/animation/Rig.h"
#include "vornCore/component/particle/ExtendParticleDataManager.h"
#include "vornCore/component/runData/RDEffectData.h"
#include "vornCore/component/sound/SoundManager.h"

#include <cstdlib>

using engine::Node;
using engine::Vec2;

namespace effects {
namespace {

// The key under which the shake is scheduled; the same key serves to detect a running shake and to
// stop it.
constexpr const char* kShakeTimer = "updateShake";

// Gives x a size of 1 to 3 and y a size of 1 to 4, so a jolt is never zero. Draws of 5 and 6 give
// (3, 3); an odd draw then turns x negative, and a further even one leaves y as it is: (-3, 3).
Vec2 drawJolt()
{
    std::rand();
    Vec2 jolt;
    jolt.x = float(std::rand() % 3 + 1);
    jolt.y = float(std::rand() % 4 + 1);
    if (std::rand() % 2 != 0)
        jolt *= Vec2(-1, std::rand() % 2 != 0 ? -1 : 1);
    return jolt;
}

void cascadeLooks(Node& node)
{
    node.setCascadeOpacityEnabled(true);
    node.setCascadeColorEnabled(true);
}

} // namespace

Node* place(Node& parent, Node* node, Vec2 position, int z)
{
    if (node) {
        node->setPosition(position);
        parent.addChild(node, z);
    }
    return node;
}

Node* createContainer()
{
    Node* container = Node::create();
    cascadeLooks(*container);
    return container;
}

cc::Rig* createRig(const std::string& skeleton)
{
    cc::Rig* rig = cc::Rig::create(skeleton);
    if (rig)
        cascadeLooks(*rig);
    return rig;
}

cc::Rig* createLoopingRig(const std::string& skeleton, const std::string& animation)
{
    cc::Rig* rig = createRig(skeleton);
    playLoop(rig, animation);
    return rig;
}

cc::Rig* createPassingRig(const std::string& skeleton, const std::string& animation, Completion done)
{
    cc::Rig* rig = createRig(skeleton);
    // The rig has no parent yet, so the caller must place it. If there is nothing to play, done
    // has already been called by the time null is returned.
    return playAndRemove(rig, animation, std::move(done)) ? rig : nullptr;
}

bool playOnce(cc::Rig* rig, const std::string& animation, Completion done)
{
    // Without a rig or a track entry the callback runs before this returns, so callers must be
    // ready for it at once.
    cc::TrackEntry* entry = rig ? rig->setAnimation(0, animation, false) : nullptr;
    if (!entry)
        notify(done);
    else if (done)
        rig->setTrackCompleteListener(entry, [done = std::move(done)](cc::TrackEntry*) { done(); });
    return entry != nullptr;
}

bool playAndRemove(cc::Rig* rig, const std::string& animation, Completion done)
{
    // The wrapper is handed over even when done is empty, because the removal depends on it. It
    // also runs for a null rig, hence the check inside.
    return playOnce(rig, animation, [rig, done = std::move(done)] {
        if (rig)
            rig->removeFromParent();
        notify(done);
    });
}

void playLoop(cc::Rig* rig, const std::string& animation)
{
    if (rig)
        rig->setAnimation(0, animation, true);
}

void playThenLoop(cc::Rig* rig, const std::string& first, const std::string& loop, Completion done)
{
    playOnce(rig, first, [rig, loop, done = std::move(done)] {
        playLoop(rig, loop);
        notify(done);
    });
}

Node* createParticles(const std::string& group)
{
    Node* particles = cc::ExtendParticleDataManager::getInstance().createParticleGroupByName(group);
    if (!particles)
        engine::reportMissingAsset("particle group", group);
    return particles;
}

cc::AniPlayer* createPlayer(const cc::AnimationID& animation)
{
    cc::AniPlayer* player = cc::AniPlayer::create(animation);
    // The outer node can exist without an inner player, so both are checked before the play state
    // is set.
    if (player && player->getPlayer())
        player->getPlayer()->setPlayState(cc::AniPlayState::Once, true);
    return player;
}

cc::AniPlayer* createPlayer(const std::string& effect)
{
    const auto* table = vorn::RunDataManager::getInstance().get<vorn::RDEffectData>();
    // A missing table and a missing record end the same way: the name is reported and null
    // returned.
    if (const vorn::Effect* record = table ? table->getEffectByName(effect) : nullptr)
        return createPlayer(record->anim);
    engine::reportMissingAsset("effect", effect);
    return nullptr;
}

cc::AniPlayer* removedWhenOver(cc::AniPlayer* player, Completion done)
{
    if (!player) {
        notify(done);
        return nullptr;
    }
    player->setPlayOverFunction([player, done = std::move(done)](void*) mutable {
        // The exchange empties done as it is called, so a repeated play-over event cannot call it
        // twice. Here the callback comes before the node is retired, the reverse of playAndRemove.
        notify(std::exchange(done, {}));
        cc::retireNode(player);
    });
    return player;
}

void runAfter(Node* node, float seconds, Completion step)
{
    namespace act = engine::act;
    node->runAction(act::sequence({act::delay(seconds), act::call(std::move(step))}));
}

engine::Action* glide(float seconds, Vec2 from, Vec2 to)
{
    // Each step computes the position from the two fixed ends, not from where the node is: from x
    // 0 to x 80, t = 0.25 gives 20.
    return engine::act::tween(seconds, [=](Node& node, float t) { node.setPosition(from * (1 - t) + to * t); });
}

void shakeNode(Node* node, float duration, float interval)
{
    // A second start during a shake would record a jolted position as home and leave the node
    // there.
    if (!node || node->isScheduled(kShakeTimer))
        return;
    // With a duration of 1 and ticks 0.25 apart, three ticks jolt the node, and the fourth brings
    // left to 0, puts it back home and ends the schedule.
    node->schedule(kShakeTimer, interval, [node, home = node->getPosition(), left = duration](float seconds) mutable {
        left -= seconds;
        node->setPosition(left > 0 ? drawJolt() : home);
        if (left <= 0)
            node->unschedule(kShakeTimer);
    });
}

void playSound(const std::string& path)
{
    cc::SoundManager::getInstance().playSound(path);
}

} // namespace effects
