/*
 * Declares the level scene, whose back key handler goes through closeTopDialog.
 */
#pragma once

#include "screens/scenes/FormScene.h"

namespace vorn {

/// A level.
class GameScene : public cc::CreateT<GameScene, FormScene> {
public:
    bool init() override;

private:
    static void closeTopDialog();
};

} // namespace vorn
