#pragma once

#include "engine/core/Geometry.h"
#include "engine/text/Utf8.h"

#include <string_view>
#include <vector>

namespace engine {

class Font;

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

/// How a text is set, in design units.
struct TextFormat {
    float fontSize = 12;
    TextHAlignment hAlignment = TextHAlignment::Left;
    TextVAlignment vAlignment = TextVAlignment::Top;
    /// The box that the text is wrapped and aligned in. A side of 0 follows the text.
    Size dimensions;
    /// Where lines wrap when the box has no width; 0 for nowhere.
    float maxLineWidth = 0;
    bool wrap = true;
    float letterSpacing = 0;
    float lineSpacing = 0;
    /// Room kept on every side of the text, for its outline.
    float margin = 0;
};

/// Where the characters of a text go, from the bottom left of its box.
struct TextLayout {
    struct Letter {
        char32_t code;
        Vec2 pen; ///< on the baseline
    };
    struct Line {
        Vec2 start; ///< on the baseline
        float width;
    };

    /// Lines break at line feeds and between words; a word longer than a line breaks where it must.
    static TextLayout make(std::u32string_view text, const Font& font, const TextFormat& format);

    std::vector<Letter> letters;
    std::vector<Line> lines;
    Size size;
};

} // namespace engine
