#pragma once

#include "engine/scene/drawn/NineSliceSprite.h"
#include "engine/widget/Widget.h"

namespace engine {

/// Shows a percentage of a picture, which is stretched over the widget's size.
class LoadingBar : public Widget {
public:
    /// The way it fills. The picture's left or top end is always where it starts, mirrored if need be.
    enum class Direction { LeftToRight, RightToLeft, TopToBottom, BottomToTop };

    static LoadingBar* create() { return makeAutoreleased<LoadingBar>(); }
    LoadingBar();

    /// The widget takes the picture's size. A missing picture changes nothing.
    void loadTexture(const std::string& name, PictureSource source = PictureSource::File);
    void loadTexture(SpriteFrame* picture);
    SpriteFrame* getPicture() const { return _picture; }
    NineSliceSprite* getBarSprite() const { return _bar; }

    /// Kept within 0 to 100; 100 at first.
    void setPercent(float percent);
    float getPercent() const { return _percent; }
    void setDirection(Direction direction);
    Direction getDirection() const { return _direction; }
    /// Shortens the whole picture as a nine-slice, instead of cutting it off.
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return _bar->isSlicingEnabled(); }

protected:
    void onSizeChanged() override { updateBar(); }
    void updateBar();

private:
    RefPtr<NineSliceSprite> _bar;
    RefPtr<SpriteFrame> _picture;
    float _percent = 100;
    Direction _direction = Direction::LeftToRight;
};

} // namespace engine
