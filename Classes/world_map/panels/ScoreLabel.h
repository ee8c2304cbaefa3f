#pragma once

#include "board_view/BoardViewHost.h"

namespace cc {
class UILabelTTF;
}

/// The points that float up where items are cleared, in the look of the element "tb7" of the form "battleui".
class ScoreLabel : public FloatingLabel {
public:
    static ScoreLabel* create(GameItemType type, AnimalTypeConfig color);
    ScoreLabel(GameItemType type, AnimalTypeConfig color);

    static engine::Color4B getColorbyItemType(GameItemType type, AnimalTypeConfig color);
    void setString(const std::string& text) override;
    void setOutlineColor(engine::Color4B color);

private:
    engine::RefPtr<cc::UILabelTTF> _label;
};
