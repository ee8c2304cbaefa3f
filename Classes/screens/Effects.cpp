#include "screens/Effects.h"

#include "engine/scene/Director.h"
#include "vornCore/component/animation/Rig.h"

using namespace engine;

namespace effects {

Node* addParticles(Node* parent, const std::string& group, int z, Vec2 position)
{
    return parent ? place(*parent, createParticles(group), position, z) : nullptr;
}

cc::Rig* addRig(Node* parent, const std::string& skeleton, int z, Vec2 position)
{
    return parent ? static_cast<cc::Rig*>(place(*parent, createRig(skeleton), position, z)) : nullptr;
}

void playAndRemove(cc::Rig* rig, const std::string& animation, std::function<void()> then)
{
    playOnce(rig, animation, [rig, then = std::move(then)] {
        if (rig)
            rig->removeFromParent();
        if (then)
            then();
    });
}

Vec2 getScreenCenter()
{
    return Director::getInstance().getWinSize().toVec2() / 2.f;
}

} // namespace effects
