/*
 * Lays out a string and draws it as quads, layer upon layer. A change of text, font, format or
 * style goes through `layOut`, which remakes the layout and marks the quads out of date; `draw`
 * rebuilds them only then, or when the pixel scale or tint has changed. Several changes between
 * two frames thus cost several layouts but one rebuild.
 */
#include "engine/text/Label.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

#include <cmath>

namespace engine {
namespace {

// Fractions of the font size.
constexpr float kBoldSpread = 0.02f;
constexpr float kGlowSpread = 0.05f;
constexpr float kGlowBlur = 0.18f;
constexpr float kRuleThickness = 0.06f;
constexpr float kUnderlineHeight = -0.12f;
constexpr float kStrikethroughHeight = 0.28f;

// Sideways shift per unit of height above the baseline: a corner 10 units up moves 2.1 to the
// right, and one below the baseline moves left.
constexpr float kItalicSlant = 0.21f;
/// The pixel scale is rounded to these steps, so that resizing the window redraws the glyphs only now and then.
constexpr float kPixelScaleSteps = 8;

float getPixelsPerUnit()
{
    const View* view = Director::getInstance().getView();
    // A scale of 1.3 becomes 10.4 steps, rounds to 10 and gives 1.25. At least one step remains,
    // so the result is never 0, the value that marks outdated runs.
    return view ? std::max(std::round(view->getPixelScale() * kPixelScaleSteps), 1.f) / kPixelScaleSteps : 1;
}

void slant(Quad& quad, float baseline)
{
    for (Vertex* vertex : {&quad.topLeft, &quad.bottomLeft, &quad.topRight, &quad.bottomRight})
        vertex->position.x += (vertex->position.y - baseline) * kItalicSlant;
}

} // namespace

Label::Label()
{
    setAnchorPoint({0.5f, 0.5f});
}

Label* Label::create()
{
    return makeAutoreleased<Label>();
}

Label* Label::createWithOutlineFont(const std::string& text, const std::string& fontFile, float fontSize)
{
    Font* font = Font::getOutlineFont(fontFile);
    return font ? createWithFont(text, font, fontSize) : nullptr;
}

Label* Label::createWithBitmapFont(const std::string& text, const std::string& fontFile)
{
    Font* font = Font::getBitmapFont(fontFile);
    return font ? createWithFont(text, font, font->getNaturalSize()) : nullptr;
}

Label* Label::createWithSystemFont(const std::string& text, float fontSize)
{
    return createWithFont(text, Font::getOutlineFont(kSystemFontFile), fontSize);
}

// The font comes last because `layOut` does nothing without one, so the text is laid out once. A
// null font is ignored and leaves a label that shows nothing, which is how `createWithSystemFont`
// still returns one when its file fails.
Label* Label::createWithFont(const std::string& text, Font* font, float fontSize)
{
    Label* label = create();
    label->setString(text);
    label->setFontSize(fontSize);
    label->setFont(font);
    return label;
}

void Label::setString(const std::string& text)
{
    if (text == _text)
        return;
    _text = text;
    layOut();
}

bool Label::setFont(Font* font)
{
    if (font && font != _font) {
        _font = font;
        layOut();
    }
    return font;
}

void Label::setAlignment(TextHAlignment horizontal, TextVAlignment vertical)
{
    setHorizontalAlignment(horizontal);
    setVerticalAlignment(vertical);
}

void Label::setStyle(const Style& style)
{
    _style = style;
    // The outline's width enters the layout as a margin, so a new style needs more than new quads.
    layOut();
}

// Needs a font; its callers run only once `layOut` has found one.
bool Label::hasEffects() const
{
    return _font->getNaturalSize() == 0;
}

float Label::getOutlineWidth() const
{
    return _style.outline && hasEffects() ? std::max(_style.outline->width, 0.f) : 0;
}

void Label::layOut()
{
    if (!_font)
        return;
    _format.margin = getOutlineWidth();
    _layout = TextLayout::make(decodeUtf8(_text), *_font, _format);
    _runsPixelsPerUnit = 0;
    setContentSize(_layout.size);
}

void Label::draw(Renderer& renderer, const Mat4& transform)
{
    if (_layout.lines.empty() || !renderer.isVisible(getReach(), transform))
        return;
    if (getDisplayedOpacity() == 0 && renderer.ignoresTransparent({nullptr, getGLProgramState(), _blend}))
        return;

    const Color4B tint = premultiplied(getDisplayedColor(), getDisplayedOpacity());
    if (const float pixelsPerUnit = getPixelsPerUnit(); pixelsPerUnit != _runsPixelsPerUnit || tint != _runsTint) {
        _runsPixelsPerUnit = pixelsPerUnit;
        _runsTint = tint;
        buildRuns();
    }
    for (const Run& run : _runs)
        renderer.drawQuads({run.texture, getGLProgramState(), _blend}, run.quads, transform, getGlobalZOrder());
}

// Takes in lines that overflow the content box, then adds the font size on every side for
// overhanging strokes and effects: 100 by 20 at size 20 becomes 140 by 60.
Rect Label::getReach() const
{
    Rect text({}, _layout.size);
    for (const TextLayout::Line& line : _layout.lines)
        text = text.unitedWith({line.start, {line.width, _format.fontSize}});
    return {text.origin - _format.fontSize, Size(text.size.toVec2() + 2 * _format.fontSize)};
}

// Works from back to front, since later quads cover earlier ones. The outline is a thicker copy
// beneath the text: at size 50, bold spreads the body by 1, and an outline of 2 makes the copy's
// spread 3, of which 2 show around the body.
void Label::buildRuns()
{
    _runs.clear();
    const float size = _format.fontSize, scale = _runsPixelsPerUnit;
    const float body = _style.bold ? size * kBoldSpread : 0, edge = body + getOutlineWidth();

    if (const auto& shadow = _style.shadow)
        addLayer({size, scale, edge, shadow->blurRadius}, shadow->color, shadow->offset);
    // Without the check on effects, a bitmap font, which ignores spread and blur, would draw a
    // plain copy behind its text.
    if (_style.glow && hasEffects())
        addLayer({size, scale, edge + size * kGlowSpread, size * kGlowBlur}, *_style.glow, {});
    if (getOutlineWidth() > 0)
        addLayer({size, scale, edge}, _style.outline->color, {});
    addLayer({size, scale, body}, _style.textColor, {});

    if (_style.underline)
        addRules(kUnderlineHeight * size);
    if (_style.strikethrough)
        addRules(kStrikethroughHeight * size);
}

void Label::addLayer(const GlyphStyle& glyphStyle, Color4B color, Vec2 offset)
{
    const Color4B tinted = modulated(premultiplied(color), _runsTint);
    for (const TextLayout::Letter& letter : _layout.letters) {
        const Glyph glyph = _font->getGlyph(letter.code, glyphStyle);
        // A null texture stands for a rule in `addQuad`, so a character that draws nothing must
        // not get there.
        if (!glyph.texture)
            continue;
        const Vec2 pen = letter.pen + offset;
        Quad quad = Quad::fromRect({glyph.area.origin + pen, glyph.area.size}, glyph.texCoords, tinted);
        // Slanting about the pen, offset included, gives a shadow the same lean as its letter.
        if (_style.italics)
            slant(quad, pen.y);
        addQuad(glyph.texture, quad);
    }
}

void Label::addRules(float height)
{
    // At least one pixel thick, so that rules do not vanish in small text: at size 10 and one
    // pixel per unit, 0.6 becomes 1.
    const float thickness = std::max(_format.fontSize * kRuleThickness, 1 / _runsPixelsPerUnit);
    const Color4B color = modulated(premultiplied(_style.textColor), _runsTint);
    for (const TextLayout::Line& line : _layout.lines) {
        const Rect area(line.start.x, line.start.y + height - thickness / 2, line.width, thickness);
        addQuad(nullptr, Quad::fromRect(area, {}, color));
    }
}

// Extends only the last run. Joining an earlier run of the same texture would save a draw but put
// the quad beneath the layers added since.
void Label::addQuad(Texture2D* texture, const Quad& quad)
{
    if (_runs.empty() || _runs.back().texture != texture)
        _runs.push_back({texture, {}});
    _runs.back().quads.push_back(quad);
}

} // namespace engine
