#include "vornCore/component/ui/value/UIProgressBar.h"

#include "vornCore/component/ui/box/UIAnimations.h"

namespace cc {
namespace {

// clang-format off
enum Value {
    kImage = 3, kPercent, kColor, kDirection, kPosition, kHasTrail = 9, kTrailImage, kTrailColor, kTrailFrames,
    kDecorationBehind, kRadial,
};
// clang-format on
enum ZOrder { kBehindZ = -2, kTrailZ, kMainZ, kInFrontZ };

} // namespace

void UIProgressBar::Gauge::show(float percent) const
{
    if (bar)
        bar->setPercent(percent);
    if (dial)
        dial->setPercentage(percent);
}

float UIProgressBar::Gauge::shown() const
{
    return bar ? bar->getPercent() : dial ? dial->getPercentage() : 0;
}

void UIProgressBar::Gauge::loadTexture(const std::string& image) const
{
    if (bar)
        bar->loadTexture(image);
}

UIProgressBar::UIProgressBar(const std::string& form, const std::string& element, const UISourceControlData& data)
{
    const ControlValues values(data);
    initFromLayout(form, element);
    applyCommonValues(values);
    addLayoutPlayer(*this, getLayoutValues().firstAnimation(), values.flag(kDecorationBehind) ? kBehindZ : kInFrontZ);

    const bool radial = values.integer(kRadial) != 0 && !values.string(kImage).empty();
    const engine::Vec2 position = values.integerPoint(kPosition);
    _main = addGauge(values.string(kImage), values.color(kColor), radial, position, kMainZ);
    if (values.flag(kHasTrail))
        addTrail(addGauge(values.string(kTrailImage), values.color(kTrailColor), radial, position, kTrailZ),
                 values.integer(kTrailFrames));
    start(float(values.integer(kPercent)), Direction(values.integer(kDirection)));
}

UIProgressBar::UIProgressBar(const std::string& image, int trailFrames, float percent, engine::Color3B color,
                             engine::Color3B trailColor, Direction direction)
{
    if (trailFrames > 0)
        addTrail(addGauge(image, engine::Color4B(trailColor), false, {}, kTrailZ), trailFrames);
    initWith(image, percent, color, direction);
}

void UIProgressBar::initWith(const std::string& image, float percent, engine::Color3B color, Direction direction)
{
    init();
    _main = addGauge(image, engine::Color4B(color), false, {}, kMainZ);
    setContentSize(_main.bar->getContentSize());
    start(percent, direction);
}

void UIProgressBar::initWith(int formIndex, int elementIndex, const std::string& image, float percent,
                             engine::Color3B color, Direction direction)
{
    const LayoutValues layout(formIndex, elementIndex);
    initWith(image, percent, color, direction);
    initFromLayout(layout);
    addLayoutPlayer(*this, layout.firstAnimation(), kBehindZ);
}

UIProgressBar::Gauge UIProgressBar::addGauge(const std::string& image, engine::Color4B color, bool radial,
                                             engine::Vec2 position, int z)
{
    Gauge gauge;
    engine::Node* node = nullptr;
    if (radial)
        node = gauge.dial = engine::ProgressTimer::create(image.empty() ? nullptr : engine::Sprite::create(image));
    else
        node = gauge.bar = LoadingBarExtend::create(image, 0);
    node->setColor(color.rgb());
    node->setOpacity(color.a);
    node->setPosition(position);
    addChild(node, z);
    return gauge;
}

void UIProgressBar::addTrail(Gauge trail, int frames)
{
    _trail = std::move(trail);
    _trailFrames = frames;
    scheduleUpdate();
}

void UIProgressBar::start(float percent, Direction direction)
{
    setDirection(direction);
    _percent = _trailStart = percent;
    _main.show(percent);
    _trail.show(percent);
}

void UIProgressBar::setPercent(float percent, bool jump)
{
    if (percent == _percent)
        return;
    _percent = percent;
    _main.show(percent);
    _trailStart = jump ? percent : _trail.shown();
    _trailFramesLeft = _trailFrames;
    if (_trailFrames <= 0)
        _trail.show(percent);
}

void UIProgressBar::setDirection(Direction direction)
{
    _direction = direction;
    for (const Gauge& gauge : {_main, _trail}) {
        if (gauge.bar)
            gauge.bar->setDirection(direction);
        if (gauge.dial)
            gauge.dial->setReverseDirection(direction != Direction::LeftToRight);
    }
}

void UIProgressBar::resetBarSize(engine::Size size)
{
    for (LoadingBarExtend* bar : {getBaseBar(), getTrackBar()})
        if (bar)
            bar->setContentSize(size);
}

void UIProgressBar::setUpdateCallback(std::function<void(UIProgressBar*)> callback)
{
    _updateCallback = std::move(callback);
    scheduleUpdate();
}

void UIProgressBar::update(float)
{
    if (const auto callback = _updateCallback)
        callback(this);
    if (_trailFramesLeft > 0)
        _trail.show(_percent + (_trailStart - _percent) * float(--_trailFramesLeft) / float(_trailFrames));
}

} // namespace cc
