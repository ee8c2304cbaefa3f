#pragma once

#include "screens/scenes/FormScene.h"

namespace vorn {

/// The title screen.
class CoverScene : public cc::CreateT<CoverScene, FormScene> {
public:
    bool init() override;
};

} // namespace vorn
