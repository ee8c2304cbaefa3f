#pragma once

#include "engine/scene/Scene.h"
#include "vornCore/component/base/CreateT.h"

namespace cc {

/// The base of every scene of the game.
class BaseScene : public CreateSimpleT<BaseScene, engine::Scene> {
public:
    /// Forgets the forms, pop-ups and refresh callbacks of the scene before. A subclass calls it first.
    bool init() override;
};

} // namespace cc
