#pragma once

#include "engine/scene/Node.h"
#include "vornCore/component/base/CreateT.h"

namespace cc {
class UIBase;
}

/// The gift box of the forms before and after a level. Opening it draws one of the three pre-level props.
class PrePropNode : public cc::CreateT<PrePropNode, engine::Node> {
public:
    /// A new node as a child of `host`; null without a host.
    static PrePropNode* addTo(engine::Node* host);
    bool init() override;

    /// False when its layout lacks a part of the gift, which then can never be opened.
    bool hasGift() const { return _hasGift; }

    /// A PrevProp; 0 until the gift has been opened.
    int chosenProp = 0;

private:
    void initGift();
    void introduceGift();
    void addHint(float delay);
    void onGiftTapped();
    void openGift();
    void showTip();

    engine::WeakPtr<cc::UIBase> _layout;
    engine::WeakPtr<engine::Node> _clickHint;
    bool _hasGift = false;
    bool _tipReady = true;
};
