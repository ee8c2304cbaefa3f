#pragma once

#include "screens/scenes/FormScene.h"

namespace vorn {

/// One of three pictures, for a second.
class LoadingScene : public cc::CreateT<LoadingScene, FormScene> {
public:
    bool init() override;

    std::function<void()> onCompleted;
};

} // namespace vorn
