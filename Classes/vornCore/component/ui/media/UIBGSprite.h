#pragma once

#include "vornCore/component/ui/UIBase.h"

namespace cc {

/// Fills its rectangle with a picture that repeats outward from the centre. Its own space starts at its bottom left.
class UIBGSprite : public CreateSimpleT<UIBGSprite, UIBase> {
public:
    UIBGSprite(const std::string& form, const std::string& element, const UISourceControlData& data);
};

} // namespace cc
