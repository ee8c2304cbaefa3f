#include "screens/Effects.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "vornCore/component/animation/Rig.h"
#include "vornCore/component/particle/ExtendParticleDataManager.h"

using namespace engine;

namespace effects {
namespace {

template <class T>
T* attach(T* node, Node& parent, int z, Vec2 position)
{
    if (node) {
        node->setPosition(position);
        parent.addChild(node, z);
    }
    return node;
}

} // namespace

Node* addParticles(Node* parent, const std::string& group, int z, Vec2 position)
{
    if (!parent)
        return nullptr;
    Node* particles = cc::ExtendParticleDataManager::getInstance().createParticleGroupByName(group);
    if (!particles)
        reportMissingAsset("particle group", group);
    return attach(particles, *parent, z, position);
}

cc::Rig* addRig(Node* parent, const std::string& skeleton, int z, Vec2 position)
{
    return parent ? attach(cc::Rig::create(skeleton), *parent, z, position) : nullptr;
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
