/*
 * Walks through markup and passes text, pictures and line breaks to a callback in reading order.
 * The parser calls startElement, text and endElement; a table shared by all visitors says what
 * each tag does. A stack of styles carries the state: a font element pushes a changed copy of the
 * top, its end pops it, and text takes the style on top. Handlers don't touch the stack but return
 * keys and perhaps an element, which the visitor then applies.
 */
#include "vornCore/component/ui/richText/MyXMLVisitor.h"

#include "engine/io/FileUtils.h"
#include "vornCore/component/base/Lookup.h"

namespace cc {
namespace {

using namespace rich;
using engine::Color3B;
using engine::lookUp;
using engine::Value;
using engine::ValueMap;

// The factors multiply when tags are nested: size 20 becomes 16 in one small tag and 12.8 in two.
// A big tag inside a small one gives 20 again, as 0.8 * 1.25 = 1.
constexpr float kSmallFactor = 0.8f;
constexpr float kBigFactor = 1.25f;
constexpr uint8_t kOpaque = 255;

/// A font element that sets `keys`, and more of them from its attributes.
MyXMLVisitor::TagDescription styleTag(ValueMap keys, std::map<std::string, std::string> keysByAttribute = {})
{
    // Captures by copy, since the handler is kept in the table long after the arguments are gone.
    return {true, [=](const ValueMap& attributes) {
                RichTagResult result{keys};
                // Attributes without an entry in `keysByAttribute` are ignored. One that maps to a
                // key already in `keys` replaces its value.
                for (const auto& [attribute, value] : attributes)
                    if (const std::string* key = valueAt(keysByAttribute, attribute))
                        result.keys[*key] = value;
                return result;
            }};
}

RichTagResult imageTag(const ValueMap& attributes)
{
    const std::string path = lookUp(attributes, "src").asString();
    // A path that leaves the folder gives an empty result, so the tag adds nothing to the text.
    if (!engine::staysInsideFolder(path))
        return {};
    RichElementImage* image = RichElementImage::create(0, Color3B::white(), kOpaque, path);
    // Set only when given, so a picture without these attributes keeps the element's own size.
    if (const Value* width = valueAt(attributes, "width"))
        image->setWidth(width->asInt());
    if (const Value* height = valueAt(attributes, "height"))
        image->setHeight(height->asInt());
    return {.element = image};
}

RichTagResult breakTag(const ValueMap&)
{
    // White is a placeholder here and for pictures: the visitor puts in the colour in force when
    // it appends the element.
    return {.element = RichElementNewLine::create(0, Color3B::white(), kOpaque)};
}

const MyXMLVisitor::Tags& standardTags()
{
    // The flag is true for tags that enclose styled text. It is false for img and br, which leave
    // the style stack as it is.
    static const MyXMLVisitor::Tags tags{
        {"font", styleTag({}, {{"size", KEY_FONT_SIZE}, {"color", KEY_FONT_COLOR_STRING}, {"face", KEY_FONT_FACE}})},
        {"b", styleTag({{KEY_TEXT_BOLD, true}})},
        {"i", styleTag({{KEY_TEXT_ITALIC, true}})},
        {"del", styleTag({{KEY_TEXT_LINE, VALUE_TEXT_LINE_DEL}})},
        {"u", styleTag({{KEY_TEXT_LINE, VALUE_TEXT_LINE_UNDER}})},
        {"small", styleTag({{KEY_FONT_SMALL, true}})},
        {"big", styleTag({{KEY_FONT_BIG, true}})},
        {"img", {false, imageTag}},
        {"a", styleTag({}, {{"href", KEY_URL}})},
        {"br", {false, breakTag}},
        {"outline", styleTag({{KEY_TEXT_STYLE, VALUE_TEXT_STYLE_OUTLINE}},
                             {{"color", KEY_TEXT_OUTLINE_COLOR}, {"size", KEY_TEXT_OUTLINE_SIZE}})},
        {"shadow",
         styleTag({{KEY_TEXT_STYLE, VALUE_TEXT_STYLE_SHADOW}}, {{"color", KEY_TEXT_SHADOW_COLOR},
                                                                {"offsetWidth", KEY_TEXT_SHADOW_OFFSET_WIDTH},
                                                                {"offsetHeight", KEY_TEXT_SHADOW_OFFSET_HEIGHT},
                                                                {"blurRadius", KEY_TEXT_SHADOW_BLUR_RADIUS}})},
        {"glow", styleTag({{KEY_TEXT_STYLE, VALUE_TEXT_STYLE_GLOW}}, {{"color", KEY_TEXT_GLOW_COLOR}})},
    };
    return tags;
}

/// The value under `key` as the fallback's type, or else the fallback.
template <class T>
T valueOr(const ValueMap& keys, const char* key, T fallback)
{
    const Value* value = valueAt(keys, key);
    if (!value)
        return fallback;
    // The type of the fallback picks the conversion: a colour is parsed from a string, an int is
    // read as such, and anything else as a float.
    if constexpr (std::is_same_v<T, Color3B>)
        return RichTextDefaults::color3BWithString(value->asString());
    else if constexpr (std::is_same_v<T, int>)
        return value->asInt();
    else
        return value->asFloat();
}

} // namespace

MyXMLVisitor::Tags& MyXMLVisitor::getTags()
{
    // One table for the whole program, so a tag added here applies to every later read.
    static Tags tags;
    return tags;
}

bool MyXMLVisitor::read(const std::string& markup, const RichTextDefaults& defaults, const Append& append)
{
    MyXMLVisitor visitor(defaults, append);
    // The added font tag gives the parser the single root that XML needs. Having no attributes, it
    // pushes an unchanged copy of the default style.
    return engine::parseXml("<font>" + markup + "</font>", visitor);
}

MyXMLVisitor::MyXMLVisitor(const RichTextDefaults& defaults, Append append)
    : _defaults(defaults), _append(std::move(append)), _fontElements{{{defaults.getFontFace(), defaults.getFontSize()},
                                                                      defaults.getFontColor3B()}}
{
    // Overwrites by name on each construction. A changed standard tag such as "b" is therefore
    // lost at the next read, while tags of other names stay.
    for (const auto& [name, description] : standardTags())
        getTags()[name] = description;
}

void MyXMLVisitor::startElement(const std::string& name, const ValueMap& attributes)
{
    // Copied, so a handler that changes the table can't pull its own description away. An unknown
    // tag has no handler and changes nothing, but the text inside it still comes through in the
    // surrounding style.
    const TagDescription tag = orEmpty(valueAt(getTags(), name));
    const auto [keys, element] = tag.handler ? tag.handler(attributes) : RichTagResult();
    // A font element pushes even when it sets no keys, because endElement pops one style for each
    // of them.
    if (tag.isFontElement || !keys.empty())
        pushFontElement(keys);
    // Comes after the push, so that keys returned along with an element apply to that element too.
    if (element)
        append(*element);
}

void MyXMLVisitor::endElement(const std::string& name)
{
    // The size test keeps the default style at the bottom, on which each call of back() relies.
    if (orEmpty(valueAt(getTags(), name)).isFontElement && _fontElements.size() > 1)
        _fontElements.pop_back();
}

void MyXMLVisitor::text(const std::string& text)
{
    const Attributes& current = _fontElements.back();
    // Passing `current` as the style hands over its RichTextStyle part alone, so the colour goes
    // separately.
    _append(*RichElementText::create(0, current.color, kOpaque, text, current));
}

void MyXMLVisitor::append(RichElement& element)
{
    auto* image = dynamic_cast<RichElementImage*>(&element);
    // A picture inside a link carries the address itself, as it has no text style to hold it.
    if (image)
        image->setUrl(_fontElements.back().url);
    // Other elements, such as a custom node from a tag's handler, keep the colour they were
    // created with.
    if (image || element.equalType(RichElement::Type::NewLine))
        element.setColor(_fontElements.back().color);
    _append(element);
}

void MyXMLVisitor::pushFontElement(const ValueMap& keys)
{
    // Starts from the style around the tag, so whatever the keys leave out is inherited. The order
    // matters: the link's colour replaces one from the same keys, and the tag's own effect comes
    // last, so its values win over those of the link.
    Attributes inside = _fontElements.back();
    inside.applyFont(keys);
    inside.applyLine(lookUp(keys, KEY_TEXT_LINE));
    if (const Value* url = valueAt(keys, KEY_URL)) {
        inside.applyLink(_defaults);
        // An empty address still gets the look of a link, but sets neither address nor flag.
        // Inside another link, that one's address stays in force.
        if (!url->asString().empty()) {
            inside.url = url->asString();
            inside.flags |= RichTextStyle::kUrl;
        }
    }
    inside.applyEffect(keys);
    _fontElements.push_back(std::move(inside));
}

void MyXMLVisitor::Attributes::applyFont(const ValueMap& keys)
{
    // A face that does not pass the test leaves the inherited one in place.
    if (const std::string face = lookUp(keys, KEY_FONT_FACE).asString(); engine::staysInsideFolder(face))
        fontName = face;
    color = valueOr(keys, KEY_FONT_COLOR_STRING, color);
    // Has to come before the factors, which then apply to the new size: a tag that sets size 30
    // and small gives 24.
    fontSize = valueOr(keys, KEY_FONT_SIZE, fontSize);
    if (keys.contains(KEY_FONT_SMALL))
        fontSize *= kSmallFactor;
    if (keys.contains(KEY_FONT_BIG))
        fontSize *= kBigFactor;
    if (keys.contains(KEY_TEXT_BOLD))
        flags |= kBold;
    if (keys.contains(KEY_TEXT_ITALIC))
        flags |= kItalics;
}

// Flags are added and never taken away, so an underline inside a strikethrough shows both. Any
// other value, also that of a missing key, changes nothing.
void MyXMLVisitor::Attributes::applyLine(const Value& line)
{
    if (line == VALUE_TEXT_LINE_DEL)
        flags |= kStrikethrough;
    else if (line == VALUE_TEXT_LINE_UNDER)
        flags |= kUnderline;
}

void MyXMLVisitor::Attributes::applyEffect(const ValueMap& keys)
{
    // Values that the tag leaves out come from a fresh style and not from the tags around it. An
    // outline without a size, inside one of size 5, gets the standard size and not 5.
    const RichTextStyle plain;
    const Value& effect = lookUp(keys, KEY_TEXT_STYLE);
    // One tag sets one effect at most, but nested tags add up, as the flags of the outer ones stay
    // set.
    if (effect == VALUE_TEXT_STYLE_OUTLINE) {
        flags |= kOutline;
        outlineColor = valueOr(keys, KEY_TEXT_OUTLINE_COLOR, plain.outlineColor);
        outlineSize = valueOr(keys, KEY_TEXT_OUTLINE_SIZE, plain.outlineSize);
    } else if (effect == VALUE_TEXT_STYLE_SHADOW) {
        flags |= kShadow;
        shadowColor = valueOr(keys, KEY_TEXT_SHADOW_COLOR, plain.shadowColor);
        shadowOffset = {valueOr(keys, KEY_TEXT_SHADOW_OFFSET_WIDTH, plain.shadowOffset.width),
                        valueOr(keys, KEY_TEXT_SHADOW_OFFSET_HEIGHT, plain.shadowOffset.height)};
        shadowBlurRadius = valueOr(keys, KEY_TEXT_SHADOW_BLUR_RADIUS, plain.shadowBlurRadius);
    } else if (effect == VALUE_TEXT_STYLE_GLOW) {
        flags |= kGlow;
        glowColor = valueOr(keys, KEY_TEXT_GLOW_COLOR, plain.glowColor);
    }
}

// Replaces the inherited colour but adds to the flags, so a link in bold text stays bold even if
// links are not bold by default.
void MyXMLVisitor::Attributes::applyLink(const RichTextDefaults& defaults)
{
    color = defaults.getAnchorFontColor3B();
    if (defaults.isAnchorTextBoldEnabled())
        flags |= kBold;
    if (defaults.isAnchorTextItalicEnabled())
        flags |= kItalics;
    applyLine(lookUp(defaults.getDefaults(), KEY_ANCHOR_TEXT_LINE));

    // The first enabled effect wins: outline, then shadow, then glow. The others are skipped even
    // when enabled.
    if (defaults.isAnchorTextOutlineEnabled()) {
        flags |= kOutline;
        outlineColor = defaults.getAnchorTextOutlineColor3B();
        outlineSize = defaults.getAnchorTextOutlineSize();
    } else if (defaults.isAnchorTextShadowEnabled()) {
        flags |= kShadow;
        shadowColor = defaults.getAnchorTextShadowColor3B();
        shadowOffset = defaults.getAnchorTextShadowOffset();
        shadowBlurRadius = defaults.getAnchorTextShadowBlurRadius();
    } else if (defaults.isAnchorTextGlowEnabled()) {
        flags |= kGlow;
        glowColor = defaults.getAnchorTextGlowColor3B();
    }
}

} // namespace cc
