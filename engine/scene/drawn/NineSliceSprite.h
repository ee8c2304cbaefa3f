#pragma once

#include "engine/scene/drawn/Sprite.h"

namespace engine {

/// The widths of a picture's borders, in design units.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// A sprite whose corners keep their size when its content size is set, or shrink together when they do not fit.
/// Until it is given insets, or when they are all zero, each border is a third of the picture.
class NineSliceSprite : public Sprite {
public:
    static NineSliceSprite* create();
    /// These give null when the picture is missing.
    static NineSliceSprite* create(const std::string& file);
    static NineSliceSprite* createWithSpriteFrame(SpriteFrame* frame);
    static NineSliceSprite* createWithSpriteFrameName(const std::string& name);

    void setInsets(const Insets& insets) { _insets = insets; }
    Insets getInsets() const;
    /// Sets the insets around the part that stretches, given from the present picture's top left.
    void setCapInsets(const Rect& centre);

    /// When off it is a plain sprite.
    void setSlicingEnabled(bool enabled) { _slicingEnabled = enabled; }
    bool isSlicingEnabled() const { return _slicingEnabled; }

    void draw(Renderer& renderer, const Mat4& transform) override;

private:
    Insets _insets;
    bool _slicingEnabled = true;
};

} // namespace engine
