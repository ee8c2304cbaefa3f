#pragma once

#include "vornCore/component/ui/label/UILabelBase.h"

namespace cc {

/// A label in an outline font or in the system's.
class UILabelTTF : public CreateSimpleT<UILabelTTF, UILabelBase> {
public:
    UILabelTTF(const std::string& form, const std::string& element, const UISourceControlData& data);

    /// A bare label in the style of such a control, but without its wrapping. Never null.
    static engine::Label* CreateLabelTTFWithUISourceControlData(const UISourceControlData& data);

    using UILabelBase::setString;
    /// Also takes up the current language's font.
    void setString(const std::string& text) override;

private:
    static engine::Label* createLabel(const ControlValues& values, float wrapWidth);

    std::string _fontFile; ///< Empty for the system font.
};

} // namespace cc
