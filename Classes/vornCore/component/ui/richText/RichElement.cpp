/*
 * Creates the four kinds of element that a rich text is made of: text, picture, custom node and
 * line break. Each create passes tag, colour and opacity on to `make`, then fills in what its kind
 * adds.
 */
#include "vornCore/component/ui/richText/RichElement.h"

namespace cc {

using engine::Color3B;

void RichElement::init(int tag, Color3B color, uint8_t opacity)
{
    _tag = tag;
    _color = color;
    _opacity = opacity;
}

// Text and style are taken by value and moved in, so a caller that hands over temporaries pays for
// no copy.
RichElementText* RichElementText::create(int tag, Color3B color, uint8_t opacity, std::string text, RichTextStyle style)
{
    auto* element = make<RichElementText>(tag, color, opacity);
    element->_text = std::move(text);
    element->_style = std::move(style);
    return element;
}

RichElementImage* RichElementImage::create(int tag, Color3B color, uint8_t opacity, std::string filePath,
                                           std::string url)
{
    // The address may also be set later, as MyXMLVisitor does once it knows the link around the
    // picture.
    auto* element = make<RichElementImage>(tag, color, opacity);
    element->_filePath = std::move(filePath);
    element->_url = std::move(url);
    return element;
}

RichElementCustomNode* RichElementCustomNode::create(int tag, Color3B color, uint8_t opacity, engine::Node* node)
{
    auto* element = make<RichElementCustomNode>(tag, color, opacity);
    element->_node = node;
    return element;
}

RichElementNewLine* RichElementNewLine::create(int tag, Color3B color, uint8_t opacity)
{
    // A line break has no content of its own, so the three common values are enough.
    return make<RichElementNewLine>(tag, color, opacity);
}

} // namespace cc
