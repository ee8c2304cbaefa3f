/*
 * Sorts the frame into one of four screen classes by its height over its width, and derives the
 * fit policy, the typical frame and the mapping from design to pixels from that class. One table
 * drives it all. initResolutionType has to run once the director has a view; until then the type
 * is Phone.
 */
#include "screens/StartupConfig.h"

#include "engine/scene/Director.h"
#include "vornCore/component/base/GlobleConfig.h"

#include <algorithm>
#include <array>
#include <cmath>

using namespace engine;

namespace {

using Type = StartupConfig::ResolutonType;

// One row per class. A row covers any frame at least as tall as its ratio, so the search depends
// on the rows' descending order.
struct ScreenClass {
    Type type;
    float minRatio; ///< height over width
    Size typicalFrame;
    FitPolicy policy;
};

/// The tallest first.
constexpr std::array<ScreenClass, 4> kScreenClasses{{
    {Type::TallPhone, 2.0f, {480, 960}, FitPolicy::FixedWidth},
    {Type::Phone, 1.7f, {480, 854}, FitPolicy::FixedWidth},
    {Type::ShortPhone, 1.6f, {480, 768}, FitPolicy::FixedHeight},
    {Type::Tablet, 1.3f, {640, 854}, FitPolicy::FixedHeight},
}};

// The result is dereferenced unchecked, which holds because each enumerator has a row. A new one
// needs a row too.
const ScreenClass& classOf(Type type)
{
    return *std::ranges::find(kScreenClasses, type, &ScreenClass::type);
}

bool covers(const ScreenClass& screen, Size frame)
{
    return frame.height / frame.width >= screen.minRatio;
}

Size getFrameSize()
{
    return Director::getInstance().getView()->getFrameSize();
}

} // namespace

void StartupConfig::initResolutionType()
{
    const Size frame = getFrameSize();
    // The first match wins: 1080 by 1920 gives about 1.78, which fails 2.0 and passes 1.7, so it
    // is a Phone.
    const auto found =
        std::ranges::find_if(kScreenClasses, [&](const ScreenClass& screen) { return covers(screen, frame); });
    if (found != kScreenClasses.end())
        _type = found->type;
}

Size StartupConfig::getCoveredScreen(Size window)
{
    const ScreenClass& squarest = kScreenClasses.back();
    if (covers(squarest, window))
        return window;
    // The class's typical shape rather than its squarest: what the game draws fills that one to its sides.
    const Size shape = squarest.typicalFrame;
    // A window of 1280 by 720 becomes 539 by 720, from 720 * 640 / 854 rounded down. The lower
    // bound keeps a very low window from getting a width of 0.
    return Size(std::max(1.f, std::floor(window.height * shape.width / shape.height)), window.height);
}

Size StartupConfig::getTypicalFrameSize() const
{
    return classOf(_type).typicalFrame;
}

FitPolicy StartupConfig::getFitPolicy() const
{
    return classOf(_type).policy;
}

Rect StartupConfig::convertToAdaptiveRect(const Rect& rect) const
{
    const Vec2 frame = getFrameSize().toVec2();
    const Vec2 design = cc::GlobleConfig::getInstance().screenSize.toVec2();
    // The fixed side sets the scale, and the other side is centred. With a design of 720 by 1280,
    // a tablet frame of 768 by 1024 gives a scale of 0.8 and a drawn width of 576, so a rect at x
    // = 0 starts at pixel 96.
    const float scale = getFitPolicy() == FitPolicy::FixedHeight ? frame.y / design.y : frame.x / design.x;
    return {scale * rect.origin + (frame - scale * design) / 2.f, {scale * rect.size.width, scale * rect.size.height}};
}
