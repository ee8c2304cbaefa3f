/*
 * Turns elements into nodes and deals them into rows from left to right, with `_used` as the width
 * taken on the last row. Text that does not fit is cut into labels, one for each row; without a
 * width everything fits and nothing is cut. The cut is found by measuring prefixes with a label
 * and, when wrapping per word, going back to a place where a break is allowed.
 */
#include "vornCore/component/ui/richText/RichTextRows.h"

#include "engine/io/FileUtils.h"
#include "engine/scene/drawn/Sprite.h"
#include "engine/text/Label.h"
#include "vornCore/component/ui/richText/ListenerComponent.h"

#include <algorithm>
#include <numeric>

namespace cc {
namespace {

using engine::Color4B;
using engine::Label;
using engine::Node;

constexpr int kThinnestOutline = 1;

bool isSpace(char32_t code)
{
    return std::u32string_view(U" \t\r\n\u00a0\u3000").find(code) != std::u32string_view::npos;
}

bool mayBreakBefore(char32_t code)
{
    // Only ASCII letters and digits hold together, so a break may come before a space, a hyphen or
    // a Chinese character.
    return !((code >= '0' && code <= '9') || (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z'));
}

Label::Style labelStyleOf(const RichElementText& element)
{
    using enum RichTextStyle::Flag;
    const RichTextStyle& style = element.getStyle();
    Label::Style result{.textColor = Color4B(element.getColor()),
                        .bold = bool(style.flags & kBold),
                        .italics = bool(style.flags & kItalics),
                        .underline = bool(style.flags & kUnderline),
                        .strikethrough = bool(style.flags & kStrikethrough)};
    if (style.flags & kOutline)
        result.outline = {Color4B(style.outlineColor),
                          float(style.outlineSize < 0 ? kThinnestOutline : style.outlineSize)};
    if (style.flags & kShadow)
        result.shadow = {Color4B(style.shadowColor), style.shadowOffset.toVec2(), float(style.shadowBlurRadius)};
    if (style.flags & kGlow)
        result.glow = Color4B(style.glowColor);
    return result;
}

} // namespace

RichTextRows::RichTextRows(RichText& owner, std::optional<float> width) : _owner(owner), _width(width)
{
    // `put` adds to the last row, so there must be one from the start. Even without elements,
    // `get` returns one empty row.
    startRow();
}

void RichTextRows::add(const RichElement& element)
{
    switch (element.getType()) {
    case RichElement::Type::Text:
        return handleTextRenderer(static_cast<const RichElementText&>(element));
    case RichElement::Type::Image:
        return addImage(static_cast<const RichElementImage&>(element));
    case RichElement::Type::CustomNode:
        return addNode(static_cast<const RichElementCustomNode&>(element).getNode(), element);
    case RichElement::Type::NewLine:
        return startRow();
    }
}

void RichTextRows::handleTextRenderer(const RichElementText& element)
{
    const std::u32string whole = engine::decodeUtf8(element.getText());
    for (std::u32string_view rest = whole; !rest.empty(); startRow()) {
        Label* label = makeLabel(element, rest);
        // The row stays open here, so the next element continues on it.
        if (fits(*label))
            return put(label);

        const size_t split = findSplitPosition(*label, rest);
        // The search has left some measured prefix in the label.
        label->setString(engine::encodeUtf8(rest.substr(0, split)));
        // At 0 nothing more goes on this row, and the rest is tried on the next.
        if (split > 0)
            put(label);
        // One space at the break is dropped, so that it does not start the next row.
        rest.remove_prefix(split < rest.size() && isSpace(rest[split]) ? split + 1 : split);
    }
}

void RichTextRows::addImage(const RichElementImage& element)
{
    engine::Sprite* sprite = engine::Sprite::create(element.getFilePath());
    if (!sprite)
        return;
    const int width = element.getWidth(), height = element.getHeight();
    const engine::Size natural = sprite->getContentSize();
    // Proportions are not kept: 40 by -1 for a picture of 64 by 32 gives 40 by 32.
    sprite->setContentSize({width < 0 ? natural.width : float(width), height < 0 ? natural.height : float(height)});
    if (_width || width >= 0 || height >= 0)
        link(sprite, element.getUrl());
    addNode(sprite, element);
}

void RichTextRows::addNode(Node* node, const RichElement& element)
{
    if (!node)
        return;
    if (!_width) {
        node->setColor(element.getColor());
        node->setOpacity(element.getOpacity());
    }
    // The node goes on the new row even if it is too wide for that one, as it cannot be cut.
    if (!fits(*node))
        startRow();
    put(node);
}

void RichTextRows::put(Node* node)
{
    _rows.back().push_back(node);
    _used += node->getContentSize().width;
}

void RichTextRows::startRow()
{
    _rows.emplace_back();
    _used = 0;
}

Label* RichTextRows::makeLabel(const RichElementText& element, std::u32string_view text) const
{
    const RichTextStyle& style = element.getStyle();
    Label* label = Label::createWithSystemFont("", style.fontSize);
    if (engine::FileUtils::getInstance().isFileExist(style.fontName))
        label->setOutlineFont(style.fontName);
    label->setStyle(labelStyleOf(element));
    label->setOpacity(element.getOpacity());
    label->setString(engine::encodeUtf8(text));
    if (style.flags & RichTextStyle::kUrl)
        link(label, style.url);
    return label;
}

void RichTextRows::link(Node* node, const std::string& url) const
{
    if (!url.empty())
        node->addChild(ListenerComponent::create(
            node, url, engine::guarded(&_owner, std::bind_front(&RichText::openUrl, &_owner))));
}

size_t RichTextRows::findSplitPosition(Label& label, std::u32string_view text) const
{
    const size_t fitting = findSplitPositionForChar(label, text);
    const bool perWord = _owner.getWrapMode() == RichText::WrapMode::PerWord;
    const size_t split = perWord ? findSplitPositionForWord(text, fitting) : fitting;
    // On an empty row, a split of 0 would come back with the same text for ever, so one character
    // is forced even if it is too wide. Per word, a leading space needs no such help, since
    // handleTextRenderer drops it.
    const bool wouldNeverEnd = split == 0 && _used == 0 && !(perWord && isSpace(text.front()));
    return wouldNeverEnd ? 1 : split;
}

size_t RichTextRows::findSplitPositionForChar(Label& label, std::u32string_view text) const
{
    std::vector<size_t> lengths(text.size());
    std::iota(lengths.begin(), lengths.end(), 1);
    // A binary search, which relies on longer prefixes not being narrower. Index i holds length i
    // + 1, so if 6 characters fit, the first length that is too long is 7, at index 6.
    const auto firstTooLong = std::ranges::partition_point(lengths, [&](size_t length) {
        label.setString(engine::encodeUtf8(text.substr(0, length)));
        return fits(label);
    });
    return size_t(firstTooLong - lengths.begin());
}

size_t RichTextRows::findSplitPositionForWord(std::u32string_view text, size_t fitting) const
{
    // Starts at the first character that does not fit, as the break may come right before it: in
    // "hello world" with 5 fitting, the space at 5 ends the row after "hello". With 8 fitting, the
    // search goes back from 8 to the same space.
    for (size_t position = std::min(fitting + 1, text.size()); position-- > 0;)
        if (mayBreakBefore(text[position]))
            return position;
    // A word that is wider than a whole row stays in one piece.
    return _used == 0 ? size_t(std::ranges::find_if(text, mayBreakBefore) - text.begin()) : 0;
}

} // namespace cc
