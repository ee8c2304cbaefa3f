#pragma once

#include "engine/widget/Widget.h"
#include "vornCore/component/ui/richText/RichElement.h"
#include "vornCore/component/ui/richText/RichTextDefaults.h"

namespace cc {

/// Rows of styled text, pictures and other nodes, put together from elements or from markup (docs/rich-text.md).
class RichText : public engine::Widget, public RichTextDefaults {
public:
    using OpenUrlHandler = std::function<void(const std::string&)>;
    using TagResult = RichTagResult;
    using TagHandler = RichTagHandler;

    static RichText* create() { return engine::makeInitialised<RichText>(); }
    /// Null for malformed markup.
    static RichText* createWithXML(const std::string& xml, const engine::ValueMap& defaults = {},
                                   OpenUrlHandler openUrlHandler = {});
    /// Appends the markup's elements; when it is malformed, those before the mistake.
    bool initWithXML(const std::string& xml, const engine::ValueMap& defaults = {}, OpenUrlHandler openUrlHandler = {});

    /// For all rich texts. The style of a font element ends with its end tag. The standard tags cannot be replaced.
    static void setTagDescription(const std::string& tag, bool isFontElement, TagHandler handler);
    static void removeTagDescription(const std::string& tag);

    /// Null elements and indices out of range are ignored.
    void pushBackElement(RichElement* element) { insertElement(element, int(_elements.size())); }
    void insertElement(RichElement* element, int index);
    void removeElement(int index);
    void removeElement(RichElement* element);
    void removeAllElements();
    const std::vector<engine::RefPtr<RichElement>>& getElements() const { return _elements; }

    /// On at first: nothing wraps and the size follows the content. Off: rows wrap at the width that it was given.
    void ignoreContentAdaptWithSize(bool ignore);
    void setContentSize(engine::Size size) override;
    /// Lays out what has changed. Drawing does so too.
    void formatText();
    /// As of the last layout, without the vertical space.
    engine::Size getRecordedSize() const { return _recordedSize; }
    int getRowCount() const { return _rowCount; }

    void setOpenUrlHandler(OpenUrlHandler handler) { _openUrlHandler = std::move(handler); }
    /// Through the handler, or else in the browser. The empty address is ignored.
    void openUrl(const std::string& url);

    std::string getDescription() const { return "RichText"; }
    void visit(engine::Renderer& renderer, const engine::Mat4& parentTransform) override;

private:
    using Row = std::vector<engine::Node*>;

    /// Places the nodes, and records the size and the row count.
    void formarRenderers(const std::vector<Row>& rows);
    void placeWrappedRows(const std::vector<Row>& rows);
    void placeUnwrappedRows(const std::vector<Row>& rows);
    void addToRow(engine::Node* node, engine::Vec2 corner);

    std::vector<engine::RefPtr<RichElement>> _elements;
    OpenUrlHandler _openUrlHandler;
    bool _followsContent = true;
    engine::Size _givenSize;
    engine::Size _recordedSize;
    int _rowCount = 0;
};

} // namespace cc
