/*
 * Turns a finger's x within the widget into a whole number from 0 to the maximum. Changes of
 * value, maximum and size end in setPercent, which clamps the value and places the fill and the
 * ball. Only onTouch calls the listener, so code that sets the percentage triggers no callback.
 */
#include "engine/widget/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

Slider::Slider() : _bar(Sprite::create()), _progress(LoadingBar::create()), _ball(Sprite::create())
{
    addChild(_bar);
    addChild(_progress);
    addChild(_ball);
    setTouchEnabled(true);
}

void Slider::loadBarTexture(const std::string& name, PictureSource source)
{
    if (SpriteFrame* picture = findPicture(name, source)) {
        _bar->setSpriteFrame(picture);
        // Runs onSizeChanged, which refits the fill and the ball.
        setContentSize(_bar->getContentSize());
    }
}

void Slider::loadProgressBarTexture(const std::string& name, PictureSource source)
{
    _progress->loadTexture(name, source);
    onSizeChanged();
}

void Slider::loadBallTexture(const std::string& name, PictureSource source)
{
    _ball->setSpriteFrame(findPicture(name, source));
}

void Slider::setPercent(int percent)
{
    _percent = std::clamp(percent, 0, _maxPercent);
    const float share = _maxPercent > 0 ? float(_percent) / float(_maxPercent) : 0;
    _progress->setPercent(100 * share);
    _ball->setPosition(getContentSize().toVec2() * Vec2(share, .5f));
}

void Slider::setMaxPercent(int maximum)
{
    _maxPercent = std::max(maximum, 0);
    setPercent(_percent);
}

void Slider::onSizeChanged()
{
    const Size size = getContentSize();
    _bar->setContentSize(size);
    _bar->setPosition(size.toVec2() / 2.f);
    _progress->setContentSize({size.width, _progress->getContentSize().height});
    _progress->setPosition(size.toVec2() / 2.f);
    setPercent(_percent);
}

bool Slider::hitTest(Vec2 worldPoint) const
{
    // The ball can reach beyond the bar, and is grabbed there too.
    return Widget::hitTest(worldPoint) || _ball->containsWorldPoint(worldPoint);
}

void Slider::onTouch(TouchPhase phase, const Touch& touch)
{
    if (phase == TouchPhase::Cancelled || getContentSize().width <= 0)
        return;
    const double share = std::clamp(convertToNodeSpace(touch.location).x / getContentSize().width, 0.f, 1.f);
    const int before = _percent;
    // With a maximum of 10, a share of 0.26 rounds to 3; the listener hears only of a changed
    // number.
    setPercent(int(std::lround(share * _maxPercent)));
    if (const Callback callback = _callback; callback && _percent != before)
        callback(this);
}

} // namespace engine
