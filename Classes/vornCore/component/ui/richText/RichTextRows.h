#pragma once

#include "vornCore/component/ui/richText/RichText.h"

#include <optional>

namespace engine {
class Label;
}

namespace cc {

/// Makes the nodes of a rich text's elements and deals them into rows. The nodes are autoreleased, and not yet placed.
class RichTextRows {
public:
    /// Without a width, only new-line elements end a row.
    RichTextRows(RichText& owner, std::optional<float> width);

    void add(const RichElement& element);
    const std::vector<std::vector<engine::Node*>>& get() const { return _rows; }

private:
    void handleTextRenderer(const RichElementText& element);
    void addImage(const RichElementImage& element);
    void addNode(engine::Node* node, const RichElement& element);
    void put(engine::Node* node);
    void startRow();
    bool fits(const engine::Node& node) const { return !_width || node.getContentSize().width <= *_width - _used; }

    engine::Label* makeLabel(const RichElementText& element, std::u32string_view text) const;
    void link(engine::Node* node, const std::string& url) const;
    /// How many characters of a text that does not fit go on this row. `label` is for measuring.
    size_t findSplitPosition(engine::Label& label, std::u32string_view text) const;
    /// As many as fit, which may be none.
    size_t findSplitPositionForChar(engine::Label& label, std::u32string_view text) const;
    size_t findSplitPositionForWord(std::u32string_view text, size_t fitting) const;

    RichText& _owner;
    std::optional<float> _width;
    std::vector<std::vector<engine::Node*>> _rows;
    float _used = 0;
};

} // namespace cc
