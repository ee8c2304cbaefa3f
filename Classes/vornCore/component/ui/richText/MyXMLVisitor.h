#pragma once

#include "engine/io/XmlParser.h"
#include "vornCore/component/ui/richText/RichElement.h"
#include "vornCore/component/ui/richText/RichTextDefaults.h"

namespace cc {

/// Turns markup into the elements of a rich text.
class MyXMLVisitor : public engine::XmlVisitor {
public:
    struct TagDescription {
        bool isFontElement = false;
        RichTagHandler handler;
    };
    using Tags = std::map<std::string, TagDescription>;
    /// Is given each element in its order.
    using Append = std::function<void(RichElement& element)>;

    /// The tags of all rich texts.
    static Tags& getTags();

    /// Reads markup that has no root element, in the style of `defaults`. False when it is malformed, after the
    /// elements before the mistake.
    static bool read(const std::string& markup, const RichTextDefaults& defaults, const Append& append);

    /// Puts the standard tags back, and starts in the default font.
    MyXMLVisitor(const RichTextDefaults& defaults, Append append);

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

    const RichTextDefaults& _defaults;
    Append _append;
    std::vector<Attributes> _fontElements; ///< Never empty.
};

} // namespace cc
