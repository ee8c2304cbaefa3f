#pragma once

#include "vornCore/component/animation/AniPlayer.h"
#include "vornCore/component/ui/value/UIJoyStick.h"

namespace cc {

/// A joystick with four lamps, each of which is lit while the stick points into its sector.
///
/// Its animations follow each other in one file: the base, the stick, then off and on for each lamp.
class UIJoyStickWithFourButton : public CreateSimpleT<UIJoyStickWithFourButton, UIJoyStick> {
public:
    UIJoyStickWithFourButton(const std::string& form, const std::string& element, const UISourceControlData& data);

    /// `direction` is 0 to 3.
    bool isDirectionOn(int direction) const;
    void update(float seconds) override;

private:
    struct Lamp {
        engine::RefPtr<AniPlayer> player;
        int offAction = 0;
        float centerDegree = 0;
        float halfWidth = 0;
        int leastStrength = 0;
    };

    std::array<Lamp, 4> _lamps;
};

} // namespace cc
