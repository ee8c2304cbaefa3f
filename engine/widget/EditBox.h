#pragma once

#include "engine/widget/Widget.h"

namespace engine {

class Label;
class ScissorNode;

/// A field for one line of text, in the system font. A tap starts the editing; Enter, the back key or a touch elsewhere
/// ends it. One box at a time takes the keys.
class EditBox : public Widget {
public:
    /// Which characters can be typed.
    enum class InputMode { Any, EmailAddress, Numeric, PhoneNumber, Url, Decimal };
    enum class InputFlag { None, Password, CapitalizeWords, UpperCase, LowerCase };
    /// What an on-screen keyboard would call its Enter key.
    enum class ReturnType { Default, Done, Send, Search, Go, Next };
    enum class EventType { Began, Changed, Returned, Ended };
    using Callback = std::function<void(EditBox*, EventType)>;

    /// On a nine-slice picture; null when that is missing.
    static EditBox* create(Size size, const std::string& backgroundFile);
    explicit EditBox(Node* background);

    /// Not limited as typed text is, and not reported.
    void setText(const std::string& text);
    std::string getText() const;
    /// Shown while the text is empty.
    void setPlaceholder(const std::string& text);
    void setFont(float size, Color4B color);
    void setPlaceholderFont(float size, Color4B color);

    /// In characters; below 1 there is no limit.
    void setMaxLength(int length) { _maxLength = length; }
    void setInputMode(InputMode mode) { _mode = mode; }
    void setInputFlag(InputFlag flag);
    void setReturnType(ReturnType type) { _returnType = type; }
    ReturnType getReturnType() const { return _returnType; }
    void addEventListener(Callback callback) { _callback = std::move(callback); }

    void beginEditing();
    void endEditing();
    bool isEditing() const;

    void onExit() override;

protected:
    void onTouch(TouchPhase phase, const Touch& touch) override;
    void onSizeChanged() override;

private:
    void listen();
    void type(const std::string& text);
    void press(KeyCode key);
    bool accepts(char32_t code) const;
    char32_t inCase(char32_t code) const;
    void erase(size_t index);
    void moveCaret(size_t index);
    void notify(EventType event);

    std::u32string getShownText() const;
    /// From the start of the text to the gap before that character.
    float offsetOf(size_t index) const;
    size_t indexAt(Vec2 worldPoint) const;
    void refresh();

    RefPtr<Node> _background;
    RefPtr<ScissorNode> _window;
    RefPtr<Label> _label;
    RefPtr<Label> _placeholder;
    RefPtr<Node> _caret;

    std::u32string _text;
    size_t _caretIndex = 0;
    float _scroll = 0;
    int _maxLength = 0;
    InputMode _mode = InputMode::Any;
    InputFlag _flag = InputFlag::None;
    ReturnType _returnType = ReturnType::Default;
    Callback _callback;
};

} // namespace engine
