/*
 * Describes the pieces of which a rich text consists: styled text, pictures, nodes of other kinds
 * and line ends. RichText keeps the elements in order, and RichTextRows turns them into nodes at
 * each layout. The kind is fixed by the constructor and decides how RichTextRows casts an element,
 * so class and type must agree. Changing an element does not announce itself to the rich text; it
 * shows once that is laid out again.
 */
#pragma once

#include "engine/core/Value.h"
#include "engine/scene/Node.h"

namespace cc {

/// How a run of text looks, but for its colour.
struct RichTextStyle {
    // Single bits, so that a style can combine them: bold and underlined is 2 | 4 = 6. The
    // outline, shadow and glow settings below count only while their bit is set.
    enum Flag : uint32_t {
        kItalics = 1,
        kBold = 2,
        kUnderline = 4,
        kStrikethrough = 8,
        kUrl = 16,
        kOutline = 32,
        kShadow = 64,
        kGlow = 128,
    };

    /// A font file; any other name stands for the system font.
    std::string fontName;
    float fontSize = 12;
    uint32_t flags = 0;
    std::string url;
    engine::Color3B outlineColor = engine::Color3B::black();
    int outlineSize = -1; ///< Negative for the thinnest.
    engine::Color3B shadowColor = engine::Color3B::black();
    engine::Size shadowOffset{2, -2};
    int shadowBlurRadius = 0;
    engine::Color3B glowColor = engine::Color3B::black();
};

/// A piece of a rich text.
class RichElement : public engine::Ref {
public:
    enum class Type { Text, Image, CustomNode, NewLine };

    void init(int tag, engine::Color3B color, uint8_t opacity);
    Type getType() const { return _type; }
    bool equalType(Type type) const { return _type == type; }
    int getTag() const { return _tag; }
    void setColor(engine::Color3B color) { _color = color; }
    engine::Color3B getColor() const { return _color; }
    uint8_t getOpacity() const { return _opacity; }

protected:
    explicit RichElement(Type type) : _type(type) {}

    // Kind needs a default constructor, which sets the type. The result is autoreleased, so
    // whoever keeps it has to retain it, as RichText does with its RefPtr list.
    template <class Kind>
    static Kind* make(int tag, engine::Color3B color, uint8_t opacity)
    {
        Kind* element = engine::makeAutoreleased<Kind>();
        element->init(tag, color, opacity);
        return element;
    }

private:
    Type _type;
    int _tag = 0;
    engine::Color3B _color;
    uint8_t _opacity = 255;
};

class RichElementText : public RichElement {
public:
    static RichElementText* create(int tag, engine::Color3B color, uint8_t opacity, std::string text,
                                   RichTextStyle style);
    RichElementText() : RichElement(Type::Text) {}

    const std::string& getText() const { return _text; }
    const RichTextStyle& getStyle() const { return _style; }

private:
    std::string _text;
    RichTextStyle _style;
};

class RichElementImage : public RichElement {
public:
    // RichTextRows takes any negative value as natural, for each side on its own; 0 is a real size
    // of nothing.
    static constexpr int kNatural = -1;

    static RichElementImage* create(int tag, engine::Color3B color, uint8_t opacity, std::string filePath,
                                    std::string url = {});
    RichElementImage() : RichElement(Type::Image) {}

    const std::string& getFilePath() const { return _filePath; }
    void setWidth(int width) { _width = width; }
    int getWidth() const { return _width; }
    void setHeight(int height) { _height = height; }
    int getHeight() const { return _height; }
    void setUrl(std::string url) { _url = std::move(url); }
    const std::string& getUrl() const { return _url; }

private:
    std::string _filePath;
    int _width = kNatural;
    int _height = kNatural;
    std::string _url;
};

class RichElementCustomNode : public RichElement {
public:
    static RichElementCustomNode* create(int tag, engine::Color3B color, uint8_t opacity, engine::Node* node);
    RichElementCustomNode() : RichElement(Type::CustomNode) {}

    engine::Node* getNode() const { return _node; }

private:
    // Owned here, so the node outlives the clearing of the rich text's children and can be added
    // again at the next layout.
    engine::RefPtr<engine::Node> _node;
};

class RichElementNewLine : public RichElement {
public:
    static RichElementNewLine* create(int tag, engine::Color3B color, uint8_t opacity);
    RichElementNewLine() : RichElement(Type::NewLine) {}
};

/// What a tag of markup stands for: a change of style, by the keys of RichTextKeys.h, and an element. Either may be
/// absent.
struct RichTagResult {
    engine::ValueMap keys;
    // Not retained here, so it has to stay alive until it is taken over.
    RichElement* element = nullptr;
};
using RichTagHandler = std::function<RichTagResult(const engine::ValueMap& attributes)>;

} // namespace cc
