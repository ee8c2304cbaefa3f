#include "screens/Effects.h"

#include "engine/scene/Director.h"
#include "vornCore/component/animation/Rig.h"
#include "vornCore/component/ui/box/UIAniBox.h"

#include <optional>

using namespace engine;

namespace effects {
namespace {

/// Null when the box has no such action. Without a state, the box's own play state stays.
cc::BaseAniPlayer* startAction(cc::UIAniBox* box, int action, std::optional<cc::AniPlayState> state)
{
    cc::BaseAniPlayer* player = box ? box->getBasePlayer() : nullptr;
    if (!player || action >= player->getActionCount())
        return nullptr;
    player->setPlayOverFunction({});
    if (state)
        player->setPlayState(*state, true);
    player->setActionID(action, true, 0);
    return player;
}

/// At once without a player.
void callAtFirstEnd(cc::BaseAniPlayer* player, Completion done)
{
    if (!player)
        return notify(done);
    player->setPlayOverFunction([done = std::move(done)](void*) mutable { notify(std::exchange(done, {})); });
}

} // namespace

Node* addParticles(Node* parent, const std::string& group, int z, Vec2 position)
{
    return parent ? place(*parent, createParticles(group), position, z) : nullptr;
}

cc::Rig* addRig(Node* parent, const std::string& skeleton, int z, Vec2 position)
{
    return parent ? static_cast<cc::Rig*>(place(*parent, createRig(skeleton), position, z)) : nullptr;
}

void playOnce(cc::UIAniBox* box, int action, Completion done)
{
    callAtFirstEnd(startAction(box, action, cc::AniPlayState::Once), std::move(done));
}

void playOnceThenAgain(cc::UIAniBox* box, int action, int again)
{
    cc::BaseAniPlayer* player = startAction(box, action, cc::AniPlayState::Once);
    if (player && again < player->getActionCount())
        player->setPlayOverFunction([player, again](void*) { player->setActionID(again, true, 0); });
}

void playAsLaidOut(cc::UIAniBox* box, int action, Completion done)
{
    callAtFirstEnd(startAction(box, action, std::nullopt), std::move(done));
}

void playLoop(cc::UIAniBox* box, int action)
{
    startAction(box, action, cc::AniPlayState::Loop);
}

void playThenLoop(cc::UIAniBox* box, int first, int loop, Completion done)
{
    playOnce(box, first, [box, loop, done = std::move(done)] {
        playLoop(box, loop);
        notify(done);
    });
}

Vec2 getScreenCenter()
{
    return Director::getInstance().getWinSize().toVec2() / 2.f;
}

} // namespace effects
