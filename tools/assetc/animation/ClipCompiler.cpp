/*
 * Turns one expanded clip into a page of packed pictures and an actor file that shows them over
 * time. The pictures are drawn and packed first, because placing one needs its size on the page
 * and its origin. Actions, their steps and the pictures shown in them are then read from the
 * outside in, and each level hands its boxes down to the next. The compiler object gathers
 * pictures and output as it goes, so it serves a single clip.
 */
#include "tools/assetc/animation/ClipCompiler.h"

#include "tools/assetc/animation/ClipFile.h"
#include "tools/assetc/art/Picture.h"
#include "tools/assetc/core/Step.h"
#include "tools/assetc/gamedata/Names.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <deque>
#include <numbers>

namespace assetc {
namespace {

// The file stores the number of steps of an action, and the duration of a step, in one byte each.
constexpr std::size_t kMaxSteps = 255;
constexpr int kMaxStepFrames = 255;
constexpr double kPercent = 100;

int rounded(double value)
{
    return int(std::lround(value));
}

Box boxOf(const Element& element, std::string_view key, Box fallback)
{
    if (!element.find(key))
        return fallback;
    const auto [x, y, width, height] = Area::read(element, key);
    return {rounded(x), rounded(y), rounded(width), rounded(height)};
}

/// An element's boxes are those of its parent, unless it has its own.
ClipFile::Frame withBoxesOf(const Element& element, const ClipFile::Frame& parent)
{
    // The two boxes are inherited separately: a step with only its own "attackBox" keeps the
    // collision box of its action. The list of modules starts out empty.
    return {{}, boxOf(element, "box", parent.collisionBox), boxOf(element, "attackBox", parent.attackBox)};
}

std::uint32_t argbOf(const Element& show)
{
    // Alpha is clamped before it is scaled to a byte, so it cannot spill over: 0.5 gives 127.5,
    // which rounds to 128, and with the default colour the result is 0x80ffffff.
    const auto alpha = std::uint32_t(rounded(std::clamp(show.number("alpha", 1), 0.0, 1.0) * UINT8_MAX));
    return alpha << 24 | std::stoul(show.toColour(show.text("color", "#ffffff")).substr(1), nullptr, 16);
}

void expectTag(const Element& element, const std::string& tag)
{
    if (element.tag != tag)
        element.fail("is neither <" + tag + "> nor a template");
}

class ClipCompiler {
public:
    ClipCompiler(Step& step, const Element& defs, double pixelsPerUnit, PixelBudget& budget)
        : _step(step), _defs(defs), _pixelsPerUnit(pixelsPerUnit), _budget(budget)
    {
    }

    void compile(const Element& clip)
    {
        clip.allowOnly({"name", "box", "attackBox"});
        const std::string& name = clip.text("name");
        _file.images = {{name + ".png"}};
        // Must run before the actions are read, as it fills the pictures and module numbers that
        // `readShown` looks up.
        _step.write("vfs/" + name + ".bin", imageContainer(drawPictures(clip).toPng()));

        for (const Element& child : clip.children) {
            // Pictures are passed over wherever they stand, so one may come after the action that
            // shows it.
            if (child.tag != "picture")
                _file.actions.push_back(readAction(child, withBoxesOf(clip, {})));
        }
        _step.write("ANIMATION/" + name + ".actor", _file.bytes());
    }

private:
    Image drawPictures(const Element& clip)
    {
        // These pointers lead into `_pictures`, which is a deque because its elements stay in
        // place as more are added at the end; in a vector they could move.
        std::vector<Picture*> toPack;
        for (const Element& picture : clip.children) {
            if (picture.tag != "picture")
                continue;
            picture.allowOnly({"name", "box"});
            // The number of pictures so far becomes the module's number, so it also indexes
            // `_pictures` and the modules of the file, which are filled in the same order.
            if (!_modules.emplace(picture.text("name"), int(toPack.size())).second)
                picture.fail("name: \"" + picture.text("name") + "\" is taken");
            toPack.push_back(&_pictures.emplace_back(
                Picture::draw(picture, _defs, Area::read(picture, "box"), _pixelsPerUnit, _budget)));
        }

        Image page = packPage(toPack);
        for (const Picture& picture : _pictures) {
            const auto [x, y, width, height] = picture.onPage;
            // The 0 is the index of the clip's only image.
            _file.modules.push_back({0, {x, y, width, height}});
        }
        return page;
    }

    ClipFile::Action readAction(const Element& action, const ClipFile::Frame& boxes)
    {
        expectTag(action, "action");
        action.allowOnly({"name", "box", "attackBox"});
        ClipFile::Action steps;
        for (const Element& step : action.children)
            steps.push_back(readStep(step, withBoxesOf(action, boxes)));
        if (steps.empty() || steps.size() > kMaxSteps)
            action.fail("must have from 1 to " + std::to_string(kMaxSteps) + " steps");
        return steps;
    }

    ClipFile::Step readStep(const Element& source, const ClipFile::Frame& boxes)
    {
        expectTag(source, "step");
        source.allowOnly({"frames", "sound", "box", "attackBox"});
        // The duration is rounded before it is checked, so 0.5 frames becomes 1 and passes, while
        // 0.4 becomes 0 and fails.
        ClipFile::Step step{withBoxesOf(source, boxes), rounded(source.number("frames", 1))};
        if (step.duration < 1 || step.duration > kMaxStepFrames)
            source.fail("frames: must be from 1 to " + std::to_string(kMaxStepFrames));
        if (const std::string* sound = source.find("sound"))
            step.sound = soundIds(_step).idOf(*sound, source);
        for (const Element& shown : source.children)
            step.frame.modules.push_back(readShown(shown));
        return step;
    }

    ClipFile::PlacedModule readShown(const Element& show) const
    {
        expectTag(show, "show");
        show.allowOnly({"picture", "x", "y", "rotation", "scale", "scaleX", "scaleY", "alpha", "color"});
        const auto module = _modules.find(show.text("picture"));
        if (module == _modules.end())
            show.fail("picture: this clip has no \"" + show.text("picture") + "\"");

        // The player draws a pixel to a unit, so the tint's scale also brings the picture down to its size.
        const double scale = show.number("scale", 1) / _pixelsPerUnit * kPercent;
        // With 2 pixels to a unit, a picture shown at scale 1 gets 50 percent, and a scaleX of 1.5
        // makes that 75 across. Each result is rounded to a whole percent, and the angle to a
        // whole degree.
        const ClipFile::Tint tint{rounded(show.number("rotation", 0)), rounded(scale * show.number("scaleX", 1)),
                                  rounded(scale * show.number("scaleY", 1)), argbOf(show)};

        // It turns and scales a module about its centre, while the source places the picture's origin.
        const Picture& picture = _pictures[module->second];
        const std::complex half(picture.onPage.width / 2.0, picture.onPage.height / 2.0);
        // Uses the rounded percentages of the tint, not the numbers of the source, so that the
        // position agrees with the scale that is stored.
        const std::complex toCentre((half.real() - picture.originX) * tint.scaleXPercent / kPercent,
                                    (half.imag() - picture.originY) * tint.scaleYPercent / kPercent);
        // Goes from the origin's place to the turned and scaled centre, then back by half the
        // unscaled size. A 40 by 20 picture with its origin at its corner, at 2 pixels to a unit,
        // shown at (100, 50), has its centre (10, 5) further on, so its corner is (100 + 10 - 20,
        // 50 + 5 - 10) = (90, 45). Shrunk to half about its centre, it then starts at (100, 50).
        const std::complex corner = std::complex(show.number("x", 0), show.number("y", 0)) +
                                    toCentre * std::polar(1.0, tint.angle * std::numbers::pi / 180) - half;
        return {.module = module->second, .x = rounded(corner.real()), .y = rounded(corner.imag()), .tint = tint};
    }

    Step& _step;
    const Element& _defs;
    double _pixelsPerUnit;
    PixelBudget& _budget;
    std::deque<Picture> _pictures; ///< By module.
    std::map<std::string, int> _modules;
    ClipFile _file;
};

} // namespace

void compileClip(Step& step, const Element& clip, const Element& defs, double pixelsPerUnit, PixelBudget& budget)
{
    ClipCompiler(step, defs, pixelsPerUnit, budget).compile(clip);
}

} // namespace assetc
