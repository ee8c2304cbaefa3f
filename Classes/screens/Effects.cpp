#include "screens/Effects.h"

#include "engine/scene/Director.h"
#include "vornCore/component/animation/Rig.h"
#include "vornCore/component/ui/box/UIAniBox.h"

using namespace engine;

namespace effects {
namespace {

/// Null when the box has no such action.
cc::BaseAniPlayer* startAction(cc::UIAniBox* box, int action, cc::AniPlayState state)
{
    cc::BaseAniPlayer* player = box ? box->getBasePlayer() : nullptr;
    if (!player || action >= player->getActionCount())
        return nullptr;
    player->setPlayOverFunction({});
    player->setPlayState(state, true);
    player->setActionID(action, true, 0);
    return player;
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
    cc::BaseAniPlayer* player = startAction(box, action, cc::AniPlayState::Once);
    if (!player)
        return notify(done);
    player->setPlayOverFunction([done = std::move(done)](void*) mutable { notify(std::exchange(done, {})); });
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
