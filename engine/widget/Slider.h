#pragma once

#include "engine/widget/LoadingBar.h"

namespace engine {

/// A ball that is dragged along a bar, with the part to its left filled.
class Slider : public Widget {
public:
    using Callback = std::function<void(Slider*)>;

    static Slider* create() { return makeAutoreleased<Slider>(); }
    Slider();

    /// The widget takes this picture's size.
    void loadBarTexture(const std::string& name, PictureSource source = PictureSource::File);
    void loadProgressBarTexture(const std::string& name, PictureSource source = PictureSource::File);
    void loadBallTexture(const std::string& name, PictureSource source = PictureSource::File);
    Sprite* getBarSprite() const { return _bar; }

    /// Kept within 0 and the maximum, which is 100 at first.
    void setPercent(int percent);
    int getPercent() const { return _percent; }
    void setMaxPercent(int maximum);
    int getMaxPercent() const { return _maxPercent; }

    /// Called when a finger has changed the percentage.
    void addEventListener(Callback callback) { _callback = std::move(callback); }

protected:
    void onTouch(TouchPhase phase, const Touch& touch) override;
    void onSizeChanged() override;
    bool hitTest(Vec2 worldPoint) const override;

private:
    RefPtr<Sprite> _bar;
    RefPtr<LoadingBar> _progress;
    RefPtr<Sprite> _ball;
    int _percent = 0;
    int _maxPercent = 100;
    Callback _callback;
};

} // namespace engine
