/*
 * Keeps a list of elements and lays them out as child nodes when needed. Changes to the list or
 * the size only raise `_dirty`; the next visit, or an explicit formatText, then clears the
 * children, has RichTextRows deal nodes into rows and places them. Wrapped rows hang from the top
 * of the given size, whereas unwrapped ones start at y 0 and set the size themselves. Elements
 * read from markup are appended to the same list.
 */
#include "vornCore/component/ui/richText/RichText.h"

#include "engine/io/Browser.h"
#include "vornCore/component/ui/richText/MyXMLVisitor.h"
#include "vornCore/component/ui/richText/RichTextRows.h"

#include <algorithm>

namespace cc {
namespace {

using engine::Node;
using engine::Size;

constexpr int kContentZ = 1;

Size sizeOf(const std::vector<Node*>& row)
{
    Size size;
    for (const Node* node : row) {
        size.width += node->getContentSize().width;
        size.height = std::max(size.height, node->getContentSize().height);
    }
    return size;
}

} // namespace

RichText* RichText::createWithXML(const std::string& xml, const engine::ValueMap& defaults,
                                  OpenUrlHandler openUrlHandler)
{
    RichText* text = create();
    return text->initWithXML(xml, defaults, std::move(openUrlHandler)) ? text : nullptr;
}

bool RichText::initWithXML(const std::string& xml, const engine::ValueMap& defaults, OpenUrlHandler openUrlHandler)
{
    setDefaults(defaults);
    // Replaces an earlier handler even when none is passed; links then go to the browser.
    setOpenUrlHandler(std::move(openUrlHandler));
    return MyXMLVisitor::read(xml, *this, [this](RichElement& element) { pushBackElement(&element); });
}

void RichText::setTagDescription(const std::string& tag, bool isFontElement, TagHandler handler)
{
    MyXMLVisitor::getTags()[tag] = {isFontElement, std::move(handler)};
}

void RichText::removeTagDescription(const std::string& tag)
{
    MyXMLVisitor::getTags().erase(tag);
}

void RichText::insertElement(RichElement* element, int index)
{
    if (!element || index < 0 || index > std::ssize(_elements))
        return;
    _elements.emplace(_elements.begin() + index, element);
    _dirty = true;
}

void RichText::removeElement(int index)
{
    if (index < 0 || index >= std::ssize(_elements))
        return;
    _elements.erase(_elements.begin() + index);
    _dirty = true;
}

void RichText::removeElement(RichElement* element)
{
    // A missing element gives the index one past the end, which the other overload ignores. Of
    // duplicates, only the first goes.
    removeElement(int(std::find(_elements.begin(), _elements.end(), element) - _elements.begin()));
}

void RichText::removeAllElements()
{
    _elements.clear();
    _dirty = true;
}

void RichText::openUrl(const std::string& url)
{
    if (url.empty())
        return;
    // A copy, so that the function stays alive while it runs, even if it sets another handler.
    if (const OpenUrlHandler handler = _openUrlHandler)
        handler(url);
    else
        engine::openUrl(url);
}

void RichText::ignoreContentAdaptWithSize(bool ignore)
{
    // Only a real change restores the given size, which a layout that follows the content has
    // overwritten.
    if (std::exchange(_followsContent, ignore) != ignore)
        setContentSize(_givenSize);
}

void RichText::setContentSize(Size size)
{
    Widget::setContentSize(_givenSize = size);
    _dirty = true;
}

void RichText::visit(engine::Renderer& renderer, const engine::Mat4& parentTransform)
{
    formatText();
    Widget::visit(renderer, parentTransform);
}

void RichText::formatText()
{
    if (!std::exchange(_dirty, false))
        return;
    removeAllChildrenWithCleanup(false); // custom nodes come back, with their actions

    RichTextRows rows(*this, _followsContent ? std::nullopt : std::optional(_givenSize.width));
    for (const RichElement* element : _elements)
        rows.add(*element);
    formarRenderers(rows.get());
}

void RichText::formarRenderers(const std::vector<Row>& rows)
{
    _recordedSize = {};
    if (_followsContent)
        placeUnwrappedRows(rows);
    else
        placeWrappedRows(rows);
}

void RichText::placeWrappedRows(const std::vector<Row>& rows)
{
    float bottom = getContentSize().height;
    for (const Row& row : rows) {
        const Size size = sizeOf(row);
        // The space lies above each row, the first included: at height 100, with rows 20 high and
        // a space of 5, they span 75 to 95 and 50 to 70. Lower nodes are centred, so one 10 high
        // in the first row starts at 80.
        bottom -= size.height + getVerticalSpace();
        for (float left = 0; Node * node : row) {
            addToRow(node, {left, bottom + (size.height - node->getContentSize().height) / 2});
            left += node->getContentSize().width;
        }
        _recordedSize = {std::max(_recordedSize.width, size.width), _recordedSize.height + size.height};
    }
    _rowCount = int(rows.size());
}

void RichText::placeUnwrappedRows(const std::vector<Row>& rows)
{
    for (const Row& row : rows) {
        for (float left = 0; Node * node : row) {
            addToRow(node, {left, -_recordedSize.height});
            left += node->getContentSize().width;
        }
        _recordedSize = Size(_recordedSize.toVec2() + sizeOf(row).toVec2());
    }
    _rowCount = 1;
    // Bypasses the override, which would overwrite `_givenSize` and raise `_dirty`, causing a
    // layout at every visit.
    Widget::setContentSize(_recordedSize);
}

void RichText::addToRow(Node* node, engine::Vec2 corner)
{
    // Makes the position mean the bottom left corner; a custom node loses its own anchor.
    node->setAnchorPoint({0, 0});
    node->setPosition(corner);
    addChild(node, kContentZ);
}

} // namespace cc
