#pragma once

#include "vornCore/component/base/SingletonT.h"

#include <functional>
#include <map>

namespace engine {
class Scene;
}

namespace cc {

/// Changes the running scene by state id.
class GameStateManager : public SingletonT<GameStateManager> {
public:
    using SceneFactory = std::function<engine::Scene*()>;
    /// Gives the scene to run in place of the new one: a transition to it, say.
    using SceneWrapper = std::function<engine::Scene*(engine::Scene*)>;

    void regiterGameState(int id, SceneFactory factory) { _creators[id] = std::move(factory); }
    /// `first` runs the scene, unwrapped, as the director's first. An unknown id or a null scene does nothing.
    void setGameState(int id, bool first = false, const SceneWrapper& wrap = {});

    /// Changing the scene leaves it as it is; the game neither sets nor reads it.
    int currentState = -1;

private:
    std::map<int, SceneFactory> _creators;
};

} // namespace cc
