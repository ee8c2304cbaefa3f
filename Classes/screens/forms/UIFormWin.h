#pragma once

#include "vornCore/component/ui/UICustomBase.h"

namespace vorn {

/// "win", the pop-up of a won level: it rates the best score with stars, then offers the way back to the world map.
class UIFormWin : public cc::CreateSimpleT<UIFormWin, cc::UICustomBase> {
public:
    explicit UIFormWin(cc::CustomControlCreateFuncParameters&& parameters);

    void initUI();
    /// `false` does nothing.
    void showContinueButton(bool show);

private:
    void playBossWin();
    void playStars();
    void swapBanners();
    void continueToMap();

    int _level = 1;
    /// The level's best score, this game's included.
    int _bestScore = 0;
    engine::WeakPtr<cc::UIBase> _continueButton;
};

} // namespace vorn
