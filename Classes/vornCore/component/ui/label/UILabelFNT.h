#pragma once

#include "vornCore/component/ui/label/UILabelBase.h"

namespace cc {

/// A label in a bitmap font, whose numbers can roll to their new value.
class UILabelFNT : public CreateSimpleT<UILabelFNT, UILabelBase> {
public:
    using Format = std::function<std::string(int)>;

    UILabelFNT(const std::string& form, const std::string& element, const UISourceControlData& data);

    /// Also takes up the current language's font.
    void setString(const std::string& text) override;
    /// Rolls there from the number shown, if the control rolls.
    void setString(int number) override;
    /// `format` makes the text of each number on the way. A control that does not roll shows `to` at once.
    virtual void setString(int from, int to, Format format);
    /// Shows the number at once, and ends any rolling.
    void reset(int number);

    void update(float seconds) override;

private:
    struct Roll {
        int to;
        double current;
        double step;
        Format format;
        int tick = 0;
    };

    void show(int number, const Format& format);
    void playTickSound(int tick) const;

    std::string _fontFile;
    int _rollFrames = 0;
    std::optional<Roll> _roll;
    std::string _tickSound;
    int _tickSoundInterval = -1;
};

} // namespace cc
