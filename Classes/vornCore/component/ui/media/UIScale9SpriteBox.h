#pragma once

#include "vornCore/component/ui/UIBase.h"

namespace engine {
class NineSliceSprite;
}

namespace cc {

/// A nine-slice picture of its rectangle's size, which can dim the screen, take touches and dissolve.
class UIScale9SpriteBox : public CreateSimpleT<UIScale9SpriteBox, UIBase> {
public:
    UIScale9SpriteBox(const std::string& form, const std::string& element, const UISourceControlData& data);

    /// Null when the picture is missing.
    engine::NineSliceSprite* getImage() const { return _image; }

    void onFormReadyLogic() override;
    /// Of a box that dissolves, it has the uniforms "_DissolveThreshold" (0 to 1) and "_Color" (of the edge).
    engine::ProgramState* getBaseGLProgramState() const override;

private:
    void addBackdrop(engine::Color4B color);
    void addImage(const ControlValues& values);

    engine::RefPtr<engine::NineSliceSprite> _image;
};

} // namespace cc
