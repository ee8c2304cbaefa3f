#pragma once

#include "vornCore/component/base/SingletonT.h"

#include <functional>

namespace cc {

/// Knows what each type of node in the action file builds.
class ActionCreatorRegistry : public SingletonT<ActionCreatorRegistry> {
public:
    /// Registers all the creators with the GameActionLibrary.
    void init();

    /// Receives the number of every "callHost" action that runs. The game sets none.
    std::function<void(int)> customCallback;
};

} // namespace cc
