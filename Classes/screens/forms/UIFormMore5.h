#pragma once

#include "vornCore/component/ui/UICustomBase.h"

namespace vorn {

/// "more_5", the offer to continue a lost level for a rewarded video. It only notes the reward in
/// `GameData::revivePending`; the in-game form grants the moves when the video closes.
class UIFormMore5 : public cc::CreateSimpleT<UIFormMore5, cc::UICustomBase> {
public:
    explicit UIFormMore5(cc::CustomControlCreateFuncParameters&& parameters);

    /// Call it right after opening, with the in-game form. It starts the count-down.
    void initUI(engine::Node* gameForm);
    /// One offer has one outcome: after this, a video that closes leads to nothing.
    static void endOffer();

private:
    void requestVideo();
    void giveUp(bool withInterstitial);

    engine::WeakPtr<cc::UIBase> _gameForm;
};

} // namespace vorn
