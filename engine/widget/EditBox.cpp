/*
 * Edits one line of text held as UTF-32, so that one index step is one code point. `type` and
 * `press` change the text or the caret, `refresh` then redraws everything from that state, and
 * `notify` reports last, when text and picture agree. Boxes share `editedBox`, the one being
 * edited; each box has its own key listener and ignores keys while another box, or none, is
 * edited.
 */
#include "engine/widget/EditBox.h"

#include "engine/action/Actions.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/drawn/ColorLayer.h"
#include "engine/scene/drawn/NineSliceSprite.h"
#include "engine/scene/drawn/ScissorNode.h"
#include "engine/text/Label.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

constexpr float kFontSize = 32;
constexpr float kPadding = 16;
constexpr float kCaretWidth = 2;
constexpr float kBlinkSeconds = 0.5f;
constexpr char32_t kPasswordDot = U'•';
constexpr char32_t kAsciiDelete = 0x7f;
/// Ahead of whatever may swallow a touch.
constexpr int kOutsideTouchPriority = -2;

// Weak, so that a box destroyed while edited leaves null here instead of a dangling pointer.
WeakPtr<EditBox> editedBox;

/// Ends the edit on a touch outside the box. It listens only while a box is edited, and is added again for each edit,
/// so that a host that has removed every listener since the last edit has not taken it away for good.
TouchListener* getTouchesElsewhere()
{
    static const RefPtr<TouchListener> listener = [] {
        TouchListener* created = TouchListener::create();
        created->onTouchBegan = [](Touch& touch) {
            if (editedBox && !editedBox->containsWorldPoint(touch.location))
                editedBox->endEditing();
            return false;
        };
        return created;
    }();
    return listener.get();
}

Label* addLabel(Node& parent)
{
    Label* label = Label::createWithSystemFont("", kFontSize);
    label->setAnchorPoint({0, .5f});
    parent.addChild(label);
    return label;
}

} // namespace

EditBox* EditBox::create(Size size, const std::string& backgroundFile)
{
    Node* background = NineSliceSprite::create(backgroundFile);
    if (!background)
        return nullptr;
    auto* box = makeAutoreleased<EditBox>(background);
    box->setContentSize(size);
    return box;
}

EditBox::EditBox(Node* background)
    : _background(background), _window(ScissorNode::create({})), _label(addLabel(*_window)),
      _placeholder(addLabel(*_window)), _caret(ColorLayer::create({}, 0, 0))
{
    _background->setAnchorPoint({0, 0});
    _window->setCascadeColorEnabled(true);
    _window->setCascadeOpacityEnabled(true);
    _window->addChild(_caret);
    addChild(_background);
    addChild(_window);
    setTouchEnabled(true);
    addTouchEventListener([this](Widget*, TouchPhase phase) {
        if (phase == TouchPhase::Ended)
            beginEditing();
    });
    listen();
}

void EditBox::listen()
{
    KeyListener* keys = KeyListener::create();
    keys->onText = std::bind_front(&EditBox::type, this);
    keys->onKeyPressed = std::bind_front(&EditBox::press, this);
    EventDispatcher::getInstance().addListener(keys, this);
}

void EditBox::setText(const std::string& text)
{
    _text = decodeUtf8(text);
    moveCaret(_text.size());
}

std::string EditBox::getText() const
{
    return encodeUtf8(_text);
}

void EditBox::setPlaceholder(const std::string& text)
{
    _placeholder->setString(text);
}

void EditBox::setFont(float size, Color4B color)
{
    _label->setFontSize(size);
    _label->setTextColor(color);
    _caret->setColor(color.rgb());
    refresh();
}

void EditBox::setPlaceholderFont(float size, Color4B color)
{
    _placeholder->setFontSize(size);
    _placeholder->setTextColor(color);
}

// The case flags act on characters as they are typed, so text already in the box keeps its case.
// The refresh is for switching the password dots on or off.
void EditBox::setInputFlag(InputFlag flag)
{
    _flag = flag;
    refresh();
}

// ---- Editing

bool EditBox::isEditing() const
{
    return editedBox == this;
}

void EditBox::beginEditing()
{
    if (isEditing())
        return;
    // The other box must let go first, because its `endEditing` clears `editedBox`. Its Ended
    // event thus comes before Began here.
    if (editedBox)
        editedBox->endEditing();
    editedBox = this;
    EventDispatcher::getInstance().addListenerWithPriority(getTouchesElsewhere(), kOutsideTouchPriority);
    refresh();
    notify(EventType::Began);
}

void EditBox::endEditing()
{
    if (!isEditing())
        return;
    // Cleared before `refresh`, which asks `isEditing` whether to show the caret.
    editedBox.reset();
    EventDispatcher::getInstance().removeListener(getTouchesElsewhere());
    refresh();
    notify(EventType::Ended);
}

void EditBox::onExit()
{
    // Off the scene, the box would otherwise remain the edited one, with the outside-touch
    // listener still registered.
    endEditing();
    Widget::onExit();
}

void EditBox::onTouch(TouchPhase phase, const Touch& touch)
{
    if (phase == TouchPhase::Ended)
        moveCaret(indexAt(touch.location));
}

void EditBox::type(const std::string& text)
{
    if (!isEditing() || !isVisibleInTree())
        return;
    const size_t length = _text.size();
    // Inserting one by one lets `accepts` see the effect of the characters before: "-1-2" arriving
    // at once in an empty Numeric box becomes "-12".
    for (const char32_t code : decodeUtf8(text)) {
        if (accepts(code)) {
            _text.insert(_caretIndex, 1, inCase(code));
            ++_caretIndex;
        }
    }
    refresh();
    // The loop only adds, so an equal length means that nothing was accepted. A text of several
    // characters is reported once.
    if (_text.size() != length)
        notify(EventType::Changed);
}

void EditBox::press(KeyCode key)
{
    if (!isEditing() || !isVisibleInTree())
        return;
    switch (key) {
    case KeyCode::Backspace:
        return _caretIndex > 0 ? erase(_caretIndex - 1) : void();
    case KeyCode::Delete:
        return erase(_caretIndex);
    case KeyCode::Left:
        // At 0 the maximum with 1 leads back to 0, where a plain subtraction would wrap the
        // unsigned index.
        return moveCaret(std::max<size_t>(_caretIndex, 1) - 1);
    case KeyCode::Right:
        return moveCaret(_caretIndex + 1);
    case KeyCode::Home:
        return moveCaret(0);
    case KeyCode::End:
        return moveCaret(_text.size());
    case KeyCode::Enter:
        // The edit ends first, so a handler gets Ended before Returned and can start editing
        // another box on Returned.
        endEditing();
        return notify(EventType::Returned);
    case KeyCode::Back:
        return endEditing();
    default:
        return;
    }
}

bool EditBox::accepts(char32_t code) const
{
    if (code < ' ' || code == kAsciiDelete || (_maxLength > 0 && std::ssize(_text) >= _maxLength))
        return false;
    const bool isSigned = _text.starts_with('-');
    const bool isDigit = code >= '0' && code <= '9';
    // Nothing goes before a minus sign, and a minus sign goes only first. With "-5" and the caret
    // at 0, even a digit is refused.
    const bool fitsNumber = _caretIndex == 0 ? !isSigned && (isDigit || code == '-') : isDigit;
    switch (_mode) {
    case InputMode::EmailAddress:
    case InputMode::Url:
        return code != ' ';
    case InputMode::Numeric:
        return fitsNumber;
    case InputMode::Decimal:
        return fitsNumber || (code == '.' && _text.find('.') == _text.npos && (_caretIndex > 0 || !isSigned));
    case InputMode::PhoneNumber:
        return isDigit || std::u32string_view(U"+-()*# ").find(code) != _text.npos;
    default:
        return true;
    }
}

char32_t EditBox::inCase(char32_t code) const
{
    // Only ASCII letters change case, which also keeps the argument in the range that toupper and
    // tolower are defined for.
    if (code > kAsciiDelete)
        return code;
    const bool startsWord = _caretIndex == 0 || _text[_caretIndex - 1] == ' ';
    if (_flag == InputFlag::UpperCase || (_flag == InputFlag::CapitalizeWords && startsWord))
        return char32_t(std::toupper(int(code)));
    return _flag == InputFlag::LowerCase ? char32_t(std::tolower(int(code))) : code;
}

void EditBox::erase(size_t index)
{
    if (index >= _text.size())
        return;
    _text.erase(index, 1);
    moveCaret(index);
    notify(EventType::Changed);
}

void EditBox::moveCaret(size_t index)
{
    _caretIndex = std::min(index, _text.size());
    refresh();
}

void EditBox::notify(EventType event)
{
    // The handler runs from a copy, so it may replace the callback through `addEventListener`
    // without destroying the function being run.
    if (const Callback callback = _callback)
        callback(this, event);
}

// ---- Showing the text

std::u32string EditBox::getShownText() const
{
    return _flag == InputFlag::Password ? std::u32string(_text.size(), kPasswordDot) : _text;
}

float EditBox::offsetOf(size_t index) const
{
    const Font* font = _label->getFont();
    return font ? TextLayout::make(getShownText().substr(0, index), *font, _label->getFormat()).size.width : 0;
}

size_t EditBox::indexAt(Vec2 worldPoint) const
{
    // The label's own space already accounts for the scroll. The touch goes to the nearer gap:
    // with gaps at 0, 10 and 20, a touch at 14 passes the midpoint 5 but not 15, and gives index
    // 1.
    const float offset = _label->convertToNodeSpace(worldPoint).x;
    size_t index = 0;
    while (index < _text.size() && (offsetOf(index) + offsetOf(index + 1)) / 2 < offset)
        ++index;
    return index;
}

void EditBox::onSizeChanged()
{
    _background->setContentSize(getContentSize());
    _window->setClippingRegion({kPadding, 0, getContentSize().width - 2 * kPadding, getContentSize().height});
    refresh();
}

void EditBox::refresh()
{
    _label->setString(encodeUtf8(getShownText()));
    _placeholder->setVisible(_text.empty());

    // The text scrolls no further than it must to keep the caret in sight.
    const Rect& window = _window->getClippingRegion();
    const float room = std::max(window.size.width - kCaretWidth, 0.f);
    const float caret = isEditing() ? offsetOf(_caretIndex) : 0;
    // With room 100, a text 250 wide and the caret at its end, the lower bound scrolls by 150. If
    // the text shrinks to 180, the inner minimum pulls that back to 80, so no gap opens on the
    // right. Outside an edit the caret counts as 0, which shows the start of the text. As `room`
    // is not negative, the bounds cannot cross.
    _scroll = std::clamp(std::min(_scroll, _label->getContentSize().width - room), std::max(caret - room, 0.f), caret);
    const Vec2 start(window.getMinX() - _scroll, window.getMidY());
    _label->setPosition(start);
    _placeholder->setPosition(start);

    _caret->setContentSize({kCaretWidth, _label->getFontSize()});
    _caret->setPosition(start + Vec2(caret, -_label->getFontSize() / 2));
    // Without the stop, blinks would pile up. Visibility is set afterwards because a stopped blink
    // may have left the caret hidden; it now stays lit for the first half second after a refresh.
    _caret->stopAllActions();
    _caret->setVisible(isEditing());
    if (isEditing())
        _caret->runAction(act::repeatForever(
            act::sequence({act::delay(kBlinkSeconds), act::hide(), act::delay(kBlinkSeconds), act::show()})));
}

} // namespace engine
