#pragma once

#include "engine/widget/EditBox.h"
#include "vornCore/component/ui/UIBase.h"

namespace cc {

/// A field for typing a text. Without its picture it is an empty element, with neither a place nor a name.
class UIEditBox : public CreateSimpleT<UIEditBox, UIBase> {
public:
    UIEditBox(const std::string& form, const std::string& element, const UISourceControlData& data);

    engine::EditBox* getEditBox() const { return _editBox; }

    /// `Right` counts as `Center`.
    void setAnchorType(UIAnchorType type) override;

private:
    engine::RefPtr<engine::EditBox> _editBox;
};

} // namespace cc
