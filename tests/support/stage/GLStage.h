#pragma once

#include "engine/backend/OffscreenContext.h"
#include "engine/render/Image.h"
#include "tests/support/stage/Stage.h"

#include <gmock/gmock.h>

namespace engine {
class Sprite;
void PrintTo(const Color4B& color, std::ostream* out);
} // namespace engine

namespace test {

inline constexpr engine::Color4B kBlack{0, 0, 0, 255}, kWhite{255, 255, 255, 255}, kRed{255, 0, 0, 255},
    kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

/// Matches a colour that is within `tolerance` on every channel.
testing::Matcher<engine::Color4B> looksLike(engine::Color4B expected, int tolerance = 3);

/// A sprite of one colour, with its bottom left at the area's origin.
engine::Sprite* solidSprite(engine::Color4B color, const engine::Rect& area);

/// A Stage that draws with real GL, on black.
class GLStage : public Stage {
public:
    GLStage();

    /// Draws the running scene and reads it back.
    const engine::Image& render();
    /// Of the last rendered frame, at a point in design units.
    engine::Color4B pixel(engine::Vec2 point) const;
    /// The box, in design units, around the pixels of the last rendered frame that are not black.
    engine::Rect inkBounds() const;
    int drawCalls() const;

    /// Renders the scene into `screenshots/<name>.png` of the build's folder, for people to look at.
    void screenshot(const std::string& name);
    /// Loses the context and makes a new one, as a device may at any time.
    void recreateContext();

private:
    std::unique_ptr<engine::OffscreenContext> _context;
    engine::Size _contextSize;
    engine::Image _frame;
};

} // namespace test
