#pragma once

#include "engine/io/XmlParser.h"
#include "vornCore/component/ui/richText/RichText.h"

namespace cc {

/// Turns markup into the elements of a rich text.
class MyXMLVisitor : public engine::XmlVisitor {
public:
    struct TagDescription {
        bool isFontElement = false;
        RichText::TagHandler handler;
    };
    using Tags = std::map<std::string, TagDescription>;

    /// The tags of all rich texts.
    static Tags& getTags();

    /// Puts the standard tags back, and starts in the rich text's default font.
    explicit MyXMLVisitor(RichText& richText);

    void startElement(const std::string& name, const engine::ValueMap& attributes) override;
    void endElement(const std::string& name) override;
    void text(const std::string& text) override;

private:
    /// The style in force inside a tag, with all that the tags around it have set.
    struct Attributes : RichTextStyle {
        engine::Color3B color;

        void applyFont(const engine::ValueMap& keys);
        void applyLine(const engine::Value& line);
        void applyEffect(const engine::ValueMap& keys);
        void applyLink(const RichTextDefaults& defaults);
    };

    void pushFontElement(const engine::ValueMap& keys);
    void append(RichElement& element);

    RichText& _richText;
    std::vector<Attributes> _fontElements; ///< Never empty.
};

} // namespace cc
