/*
 * Breaks a text into lines that fit a width and places its letters on baselines, in design units
 * with y up. make has the Typesetter split and wrap the text, measures the lines, settles the box
 * size, which may depend on the widest line, and then aligns and places. Measuring and placing
 * share gapBefore and advance, so letters end where the measured width says.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Font.h"

#include <algorithm>

namespace engine {
namespace {

constexpr char32_t kFirstIdeograph = 0x2e80;

bool isSpace(char32_t code)
{
    return code == ' ' || code == '\t' || code == '\r';
}

/// Scripts without spaces may break between any two characters.
bool mayBreakBetween(char32_t left, char32_t right)
{
    return isSpace(left) || left == '-' || left >= kFirstIdeograph || right >= kFirstIdeograph;
}

/// The share of the spare room that goes before the text; both kinds of alignment list start, centre and end.
template <class Alignment>
float shareBefore(Alignment alignment)
{
    // Rests on the order of the enumerators: 0, 1 and 2 give 0, 0.5 and 1.
    return int(alignment) / 2.f;
}

class Typesetter {
public:
    Typesetter(const Font& font, const TextFormat& format) : _font(font), _format(format) {}

    std::vector<std::u32string_view> breakLines(std::u32string_view text) const
    {
        std::vector<std::u32string_view> lines;
        // Going up to and including text.size() gives an empty last line after a closing line
        // feed. The views point into `text`, which must outlive them.
        for (size_t start = 0; start <= text.size();) {
            const size_t end = std::min(text.find('\n', start), text.size());
            wrap(text.substr(start, end - start), lines);
            start = end + 1;
        }
        return lines;
    }

    float measure(std::u32string_view line) const
    {
        float width = 0;
        for (size_t i = 0; i < line.size(); ++i)
            width += gapBefore(line, i) + advance(line[i]);
        return width;
    }

    void place(std::u32string_view line, Vec2 pen, std::vector<TextLayout::Letter>& letters) const
    {
        for (size_t i = 0; i < line.size(); ++i) {
            pen.x += gapBefore(line, i);
            if (!isSpace(line[i]))
                letters.push_back({line[i], pen});
            pen.x += advance(line[i]);
        }
    }

private:
    float advance(char32_t code) const
    {
        return code == '\r' ? 0 : _font.getAdvance(isSpace(code) ? ' ' : code) * _format.fontSize;
    }

    float gapBefore(std::u32string_view line, size_t i) const
    {
        return i == 0 ? 0 : _font.getKerning(line[i - 1], line[i]) * _format.fontSize + _format.letterSpacing;
    }

    void wrap(std::u32string_view paragraph, std::vector<std::u32string_view>& lines) const
    {
        // Runs at least once, so an empty paragraph still takes up a line.
        do {
            std::u32string_view line = paragraph.substr(0, fittingLength(paragraph));
            paragraph.remove_prefix(line.size());
            // Spaces go where wrapping broke the line, or they would shift centred and
            // right-aligned text. A paragraph's last line keeps its own.
            while (!paragraph.empty() && !line.empty() && isSpace(line.back()))
                line.remove_suffix(1);
            lines.push_back(line);
        } while (!paragraph.empty());
    }

    /// How many characters go on the first line, with the spaces that follow them; at least one.
    size_t fittingLength(std::u32string_view text) const
    {
        const float limit = _format.dimensions.width > 0 ? _format.dimensions.width : _format.maxLineWidth;
        if (!_format.wrap || limit <= 0)
            return text.size();

        float width = 2 * _format.margin;
        size_t lastBreak = 0;
        for (size_t i = 0; i < text.size(); ++i) {
            width += gapBefore(text, i) + advance(text[i]);
            // Spaces may hang past the limit. With a limit of 50 and 10 per character, "ab cd ef"
            // overflows at the e and breaks there, after 6 characters, and wrap trims that to "ab
            // cd". Skipping index 0 keeps wrap moving however narrow the limit is.
            if (i == 0 || isSpace(text[i]))
                continue;
            if (mayBreakBetween(text[i - 1], text[i]))
                lastBreak = i;
            if (width > limit)
                return lastBreak > 0 ? lastBreak : i;
        }
        return text.size();
    }

    const Font& _font;
    const TextFormat& _format;
};

} // namespace

TextLayout TextLayout::make(std::u32string_view text, const Font& font, const TextFormat& format)
{
    TextLayout layout{.size = format.dimensions};
    // The negated test also catches a font size that is not a number.
    if (text.empty() || !(format.fontSize > 0))
        return layout;

    const Typesetter typesetter(font, format);
    const auto lines = typesetter.breakLines(text);
    float widest = 0;
    for (const auto line : lines) {
        layout.lines.push_back({.width = typesetter.measure(line)});
        widest = std::max(widest, layout.lines.back().width);
    }

    const float margins = 2 * format.margin;
    const float pitch = font.getLineHeight() * format.fontSize + format.lineSpacing;
    // The last line has no spacing below it: three lines at a pitch of 14, with spacing 2 and
    // margins of 2, take 42.
    const float height = pitch * lines.size() - format.lineSpacing + margins;
    if (layout.size.width <= 0)
        layout.size.width = widest + margins;
    if (layout.size.height <= 0)
        layout.size.height = height;

    // In a box of 100, a text of 40 has its top at 100, 70 or 40. A text taller than its box makes
    // the difference negative and runs over the edge.
    const float top = layout.size.height - (layout.size.height - height) * shareBefore(format.vAlignment);
    float baseline = top - format.margin - font.getAscent() * format.fontSize;
    for (size_t i = 0; i < lines.size(); ++i, baseline -= pitch) {
        Line& line = layout.lines[i];
        const float spare = layout.size.width - margins - line.width;
        line.start = {format.margin + spare * shareBefore(format.hAlignment), baseline};
        typesetter.place(lines[i], line.start, layout.letters);
    }
    return layout;
}

} // namespace engine
