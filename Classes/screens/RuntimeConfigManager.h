#pragma once

#include "vornCore/component/base/SingletonT.h"

#include <cstdint>

namespace vorn {

/// Tells the framework about the game's scenes, forms and guide types, and changes the scene. It keeps nothing itself;
/// each game's preload registers them anew.
class RuntimeConfigManager : public cc::SingletonT<RuntimeConfigManager> {
public:
    enum class GameState : int32_t { Cover = 2, WorldMap = 3, Board = 4, Loading = 5 };

    void registerUI();
    void registerScenes();
    void registerTeachType();

    /// With the curtain, the scene changes once that has closed; without a running scene it then does not change.
    void enterToNextScene(GameState state, bool withCurtain);
};

} // namespace vorn
