#pragma once

#include "engine/text/Label.h"
#include "vornCore/component/ui/UIBase.h"

namespace cc {

/// A control that shows a text, translated into the current language.
class UILabelBase : public CreateSimpleT<UILabelBase, UIBase> {
public:
    static std::string translate(const std::string& text);

    virtual void setString(const std::string& text);
    virtual void setString(int number) { setString(std::to_string(number)); }
    /// As shown.
    virtual std::string getString() const { return _label ? _label->getString() : std::string(); }
    virtual void setFormatString(const std::string& format) { _format = format; }
    const std::string& getFormatString() const { return _format; }

    /// Labels lay their text out as soon as it changes, so there is nothing left to do here.
    virtual void updateContent() {}
    virtual engine::Size getInnerLabelContentSize() const { return _label ? _label->getContentSize() : engine::Size(); }
    /// Takes the size of the text.
    virtual void updateContentSize();
    /// Null until it is built.
    virtual engine::Label* getBaseLabel() const { return _label; }

    /// Also aligns the text to that point of the rectangle.
    void setAnchorType(UIAnchorType type) override;

protected:
    /// Both kinds of label store the same run of values, from `first` on: a shadow, the lines, wrapping and spacing.
    static void applyShadowAndSpacing(engine::Label& label, const ControlValues& values, int first, float wrapWidth);
    static std::string localFont(const std::string& file);
    void adoptLabel(engine::Label* label, const ControlValues& values);

private:
    engine::RefPtr<engine::Label> _label;
    std::string _format;
};

} // namespace cc
