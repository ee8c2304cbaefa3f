/*
 * Shows a translated markup string in a RichText, on one line or wrapped at the width of the
 * layout rectangle, and on request inside a scrolling list. `_text` keeps the untranslated string,
 * so that updateContent can translate it anew. Showing and placing are separate steps: showText
 * parses and lays out, and placeText then positions by the resulting size. The rectangle has to be
 * known before the rich text or the list is created, since both take their size from it.
 */
#include "vornCore/component/ui/richText/UIRichTextSimple.h"

#include "engine/core/Log.h"
#include "engine/widget/ListView.h"
#include "vornCore/component/ui/richText/RichText.h"

#include <glm/common.hpp>

namespace cc {
namespace {

using engine::ListView;
using engine::Vec2;

// Positions in the control data, counting on from 3 up to 9 for kScrollable. A name put in between
// shifts those after it.
enum Value { kText = 3, kSingleLine, kFontFace, kColor, kFontSize, kVerticalSpace, kScrollable };

} // namespace

UIRichTextSimple::UIRichTextSimple(const std::string& form, const std::string& element, const UISourceControlData& data)
{
    const ControlValues values(data);
    initFromLayout(form, element);
    _singleLine = values.flag(kSingleLine);
    createRichText(values.number(kVerticalSpace));
    // The font settings come before showText, as they count only for markup that is parsed
    // afterwards.
    _richText->setFontFace(values.string(kFontFace));
    _richText->setFontSize(values.number(kFontSize));
    _richText->setFontColor(RichText::stringWithColor3B(values.color(kColor).rgb()));
    if (values.flag(kScrollable))
        createList();
    showText(_text = values.string(kText));
    applyCommonValues(values);
}

UIRichTextSimple::UIRichTextSimple(const std::string& text, const engine::Rect& area, bool singleLine,
                                   float verticalSpace)
    : _singleLine(singleLine)
{
    setElementZOrder(0);
    setLayoutRect(area);
    createRichText(verticalSpace);
    setString(text);
}

void UIRichTextSimple::createRichText(float verticalSpace)
{
    addAniPlayerTagDescription();
    addChild(_richText = RichText::create());
    _richText->setContentSize(getLayoutRect().size);
    _richText->setVerticalSpace(verticalSpace);
    _richText->ignoreContentAdaptWithSize(_singleLine);
}

void UIRichTextSimple::createList()
{
    addChild(_list = ListView::create());
    _list->setDirection(_singleLine ? ListView::Direction::Horizontal : ListView::Direction::Vertical);
    _list->setBounceEnabled(true);
    _list->setContentSize(getLayoutRect().size);
    // Half the size, cut to whole units: 101 by 60 gives -50, -30.
    _list->setPosition(-glm::trunc(getLayoutRect().size.toVec2() / 2.f));

    engine::Widget* item = engine::Widget::create();
    item->setTouchEnabled(true);
    item->addChild(_richText);
    _list->pushBackItem(item);
}

void UIRichTextSimple::setString(const std::string& text)
{
    showText(_text = text);
    setAnchorType(getAnchorType());
}

void UIRichTextSimple::setString(const std::string& text, bool showOnly)
{
    // Text that is only shown does not replace `_text`, so the next updateContent brings the old
    // one back.
    if (showOnly)
        showText(text);
    else
        setString(text);
}

void UIRichTextSimple::updateContent()
{
    showText(_text);
    placeText();
}

void UIRichTextSimple::showText(const std::string& text)
{
    // initWithXML appends, so the old elements have to go first.
    _richText->removeAllElements();
    if (!_richText->initWithXML(translate(text)))
        engine::log("Malformed rich text: %s", text.c_str());
    _richText->formatText();
}

engine::Size UIRichTextSimple::getRealSize() const
{
    const auto [width, height] = _richText->getRecordedSize();
    // The recorded height leaves out the space, which occurs once per row: three rows of 20 with a
    // space of 5 make 75.
    return {width, height + _richText->getVerticalSpace() * float(_richText->getRowCount())};
}

int UIRichTextSimple::getRenderElementsRowCount() const
{
    return _richText->getRowCount();
}

void UIRichTextSimple::setAnchorType(UIAnchorType type)
{
    placeByAnchorType(type == UIAnchorType::TopLeft && !_list ? type : UIAnchorType::Center);
    UIBase::setAnchorType(type);
    setContentSize(getLayoutRect().size);
    placeText();
}

void UIRichTextSimple::placeText()
{
    _richText->formatText();
    const Vec2 real = getRealSize().toVec2();
    const Vec2 box = _richText->getContentSize().toVec2();
    if (_list) {
        const Vec2 half = glm::trunc(getLayoutRect().size.toVec2() / 2.f);
        // The parent is the item made in createList. It takes the size of the text, so that the
        // list has all of it to scroll over.
        _richText->getParent()->setContentSize(getRealSize());
        _richText->setPosition(_singleLine ? real.x / 2 : half.x, real.y - half.y);
        _list->doLayout();
    } else {
        // The text hangs from the top left of its box.
        const Vec2 around = getAnchorType() == UIAnchorType::TopLeft ? box : box - real;
        // With a box of 200 by 100 and a text of 120 by 40, this is 100, -50 for TopLeft and 40,
        // -30 otherwise.
        _richText->setPosition(around.x / 2, -around.y / 2);
    }
}

} // namespace cc
