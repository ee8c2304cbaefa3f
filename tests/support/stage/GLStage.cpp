/*
 * Draws the running scene into an off-screen GL context and answers questions about the pixels
 * read back from it. render() fills _frame, and pixel() and inkBounds() look at that copy alone,
 * so a test renders first and asks afterwards. The context has the size of the view's surface, and
 * render() replaces it when the two differ.
 */
#include "tests/support/stage/GLStage.h"

#include "engine/render/Renderer.h"
#include "engine/scene/drawn/Sprite.h"
#include "tests/support/Paths.h"

#include <glm/common.hpp>

#include <stdexcept>

using namespace engine;

// The unary plus makes each channel an int, since a byte would be printed as a character.
void engine::PrintTo(const Color4B& color, std::ostream* out)
{
    *out << "(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ")";
}

namespace test {
namespace {

const View& view()
{
    return *Director::getInstance().getView();
}

// The largest difference of the four channels decides: with a tolerance of 3, a channel of 255
// still accepts 252 but not 251.
MATCHER_P2(LooksLike, expected, tolerance, "looks like " + testing::PrintToString(expected))
{
    return std::max({std::abs(arg.r - expected.r), std::abs(arg.g - expected.g), std::abs(arg.b - expected.b),
                     std::abs(arg.a - expected.a)}) <= tolerance;
}

} // namespace

testing::Matcher<Color4B> looksLike(Color4B expected, int tolerance)
{
    return LooksLike(expected, tolerance);
}

Sprite* solidSprite(Color4B color, const Rect& area)
{
    Sprite* sprite = Sprite::createWithTexture(Texture2D::create(Image(2, 2, premultiplied(color))));
    sprite->setAnchorPoint({});
    sprite->setPosition(area.origin);
    sprite->setContentSize(area.size);
    return sprite;
}

GLStage::GLStage()
{
    recreateContext();
}

void GLStage::recreateContext()
{
    _contextSize = view().getSurfaceSize();
    // The old context is gone before the new one is made, so the two never exist side by side.
    _context.reset();
    _context = OffscreenContext::create(int(_contextSize.width), int(_contextSize.height));
    if (!_context)
        throw std::runtime_error("no off-screen GL");
}

const Image& GLStage::render()
{
    if (view().getSurfaceSize() != _contextSize)
        recreateContext();
    Director::getInstance().drawScene();
    return _frame = Renderer::getInstance().readFrame(int(_contextSize.width), int(_contextSize.height));
}

Color4B GLStage::pixel(Vec2 point) const
{
    const Vec2 onSurface = view().getViewport().origin + point * view().getPixelScale();
    // The image starts with its top row while the surface counts from the bottom, so in a frame
    // 1280 high, y = 0 reads row 1279.
    const int x = int(onSurface.x), y = _frame.height() - 1 - int(onSurface.y);
    if (x < 0 || y < 0 || x >= _frame.width() || y >= _frame.height())
        throw std::out_of_range("a pixel outside the rendered frame");
    return _frame.at(x, y);
}

Rect GLStage::inkBounds() const
{
    // The box starts inside out: the first inked pixel sets both corners, and without ink least
    // stays above most and the result is empty.
    Vec2 least(INFINITY), most(-INFINITY);
    const Color4B* color = _frame.pixels().data();
    for (int y = _frame.height() - 1; y >= 0; --y) {
        for (int x = 0; x < _frame.width(); ++x, ++color) {
            if (color->r || color->g || color->b) {
                least = glm::min(least, Vec2(x, y));
                // The far corner is the pixel's outer edge, which makes a single inked pixel a box
                // of 1 by 1 and not of no size.
                most = glm::max(most, Vec2(x + 1, y + 1));
            }
        }
    }
    if (least.x > most.x)
        return {};
    const float scale = view().getPixelScale();
    return {(least - view().getViewport().origin) / scale, Size(most - least) / scale};
}

int GLStage::drawCalls() const
{
    return Renderer::getInstance().getStats().drawCalls;
}

void GLStage::screenshot(const std::string& name)
{
    EXPECT_TRUE(render().savePng(screenshotPath(name + ".png")));
}

} // namespace test
