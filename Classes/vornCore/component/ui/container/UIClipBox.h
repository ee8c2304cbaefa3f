#pragma once

#include "vornCore/component/ui/UIBase.h"

namespace engine {
class ClippingNode;
}

namespace cc {

/// Shows its elements only inside, or only outside, a picture's shape. Its own space starts at its bottom left.
class UIClipBox : public CreateSimpleT<UIClipBox, UIBase> {
public:
    UIClipBox(const std::string& form, const std::string& element, const UISourceControlData& data);

    /// On the next turn its elements move behind the stencil, and run their enter actions.
    void onChildCreateComplete() override;

private:
    engine::RefPtr<engine::ClippingNode> _clip;
};

} // namespace cc
