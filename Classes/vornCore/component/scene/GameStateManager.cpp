/*
 * Turns a state id into a scene through its registered factory and hands it to the director, as
 * the first scene or as a replacement.
 */
#include "vornCore/component/scene/GameStateManager.h"

#include "engine/scene/Director.h"
#include "vornCore/component/base/Lookup.h"

namespace cc {

void GameStateManager::setGameState(int id, bool first, const SceneWrapper& wrap)
{
    // An unknown id becomes an empty function, which is tested before the call.
    const SceneFactory factory = orEmpty(valueAt(_creators, id));
    engine::Scene* scene = factory ? factory() : nullptr;
    if (!scene)
        return;
    if (first)
        engine::Director::getInstance().runWithScene(scene);
    else
        engine::Director::getInstance().replaceScene(wrap ? wrap(scene) : scene);
}

} // namespace cc
