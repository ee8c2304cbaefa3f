#pragma once

#include "vornCore/component/ui/UIBase.h"

namespace cc {

/// Keeps to a corner, an edge or the centre of its parent element, or of the screen when that is a form.
class UIRelativeBox : public CreateSimpleT<UIRelativeBox, UIBase> {
public:
    using PositionType = UIAnchorType;

    UIRelativeBox(const std::string& form, const std::string& element, const UISourceControlData& data);

    /// Takes effect with the next `reLocate`.
    void setType(PositionType type) { _type = type; }
    void reLocate();

    void onChildCreateComplete() override {}
    void beforeRunEnterAction() override;

private:
    /// Its centre when it is pinned inside a frame.
    engine::Vec2 pinnedIn(const engine::Rect& frame, engine::Vec2 pin) const;
    engine::Vec2 findWorldPoint(const UIBase& parent) const;

    PositionType _type = PositionType::Center;
};

} // namespace cc
