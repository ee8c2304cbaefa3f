/*
 * Shows part of a picture in proportion to a percentage. The setters store a value and call
 * `updateBar`, which sets the sprite up anew from all of them and does nothing until there is a
 * picture.
 */
#include "engine/widget/LoadingBar.h"

#include <algorithm>

namespace engine {

LoadingBar::LoadingBar() : _bar(NineSliceSprite::create())
{
    _bar->setSlicingEnabled(false);
    addChild(_bar, -1);
}

void LoadingBar::loadTexture(const std::string& name, PictureSource source)
{
    loadTexture(findPicture(name, source));
}

void LoadingBar::loadTexture(SpriteFrame* picture)
{
    if (!picture)
        return;
    _picture = picture;
    setContentSize(picture->getRect().size);
}

void LoadingBar::setPercent(float percent)
{
    // Written this way round, the comparison also turns NaN into 0.
    _percent = percent > 0 ? std::min(percent, 100.f) : 0;
    updateBar();
}

void LoadingBar::setDirection(Direction direction)
{
    _direction = direction;
    updateBar();
}

void LoadingBar::setScale9Enabled(bool enabled)
{
    _bar->setSlicingEnabled(enabled);
    updateBar();
}

void LoadingBar::updateBar()
{
    if (!_picture)
        return;
    using enum Direction;
    const bool vertical = _direction == TopToBottom || _direction == BottomToTop;
    const Vec2 share = vertical ? Vec2(1, _percent / 100) : Vec2(_percent / 100, 1);
    const Vec2 start = vertical ? Vec2(.5f, _direction == TopToBottom) : Vec2(_direction == RightToLeft, .5f);
    const Vec2 size = getContentSize().toVec2();

    const Rect& whole = _picture->getRect();
    _bar->setTexture(_picture->getTexture());
    // In a widget 400 wide with a picture 200 wide, 25 percent shows the picture's first 50 across
    // 100. As a nine-slice, the whole picture is fitted into those 100.
    _bar->setTextureRect(isScale9Enabled() ? whole : Rect(whole.origin, Size(whole.size.toVec2() * share)));
    _bar->setContentSize(Size(size * share));
    _bar->setFlippedX(_direction == RightToLeft);
    _bar->setFlippedY(_direction == BottomToTop);
    // Anchor and position use the same fraction, which pins the bar to the end where it starts.
    _bar->setAnchorPoint(start);
    _bar->setPosition(start * size);
    _bar->setVisible(_percent > 0);
}

} // namespace engine
