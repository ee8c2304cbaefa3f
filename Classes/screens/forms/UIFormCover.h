#pragma once

#include "vornCore/component/ui/UICustomBase.h"

namespace cc {
class Rig;
}

namespace vorn {

/// "cover", the title screen. The resources load behind it; then a touch starts the game.
class UIFormCover : public cc::CreateSimpleT<UIFormCover, cc::UICustomBase> {
public:
    explicit UIFormCover(cc::CustomControlCreateFuncParameters&& parameters);

    void initUI();
    /// The timed steps that follow the start of the logo's show.
    void afterPlanePlay();
    /// The local date without leading zeros, such as "2024-3-7".
    static std::string getTodayDateStr();

private:
    void startLoading();
    void onLoaded();
    void showTitle();
    void showStartButton();
    void addTouchCatcher();
    void startGame();

    engine::WeakPtr<cc::Rig> _logoAnimation;
    bool _started = false;
};

} // namespace vorn
