#pragma once

#include "vornCore/component/ui/UICustomBase.h"

namespace vorn {

/// Where the world map opens.
enum class ScrollDir { CurrentLevel, Bottom, Top };

/// "map", the main form of the world-map scene. It is `GameData::mapForm` until it leaves the scene.
class UIFormMainMenu : public cc::CreateSimpleT<UIFormMainMenu, cc::UICustomBase> {
public:
    explicit UIFormMainMenu(cc::CustomControlCreateFuncParameters&& parameters);

    void initScrollMap(ScrollDir dir);

private:
    void onUnlockStep(int level, int step);
};

} // namespace vorn
