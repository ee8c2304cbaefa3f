#pragma once

#include "vornCore/component/ui/label/UILabelBase.h"

namespace engine {
class ListView;
class Texture2D;
} // namespace engine

namespace cc {

class RichText;

/// A control that shows markup (docs/rich-text.md), and can scroll it.
class UIRichTextSimple : public CreateSimpleT<UIRichTextSimple, UILabelBase> {
public:
    /// Puts a picture into the texture cache under its address, and calls back once, with null when it could not.
    using ImageFetcher = std::function<void(const std::string& url, std::function<void(engine::Texture2D*)> done)>;

    /// Without one, "netImage" tags keep their default pictures.
    static void setImageFetcher(ImageFetcher fetcher);
    /// Registers the tags "aniplayer" and "netImage" for all rich texts.
    static void addAniPlayerTagDescription();

    UIRichTextSimple(const std::string& form, const std::string& element, const UISourceControlData& data);
    /// In the default font. `area` counts from the top left of the design screen.
    UIRichTextSimple(const std::string& text, const engine::Rect& area, bool singleLine, float verticalSpace);

    using UILabelBase::setString;
    void setString(const std::string& text) override;
    /// With `showOnly` the text is not stored, and nothing is placed anew.
    void setString(const std::string& text, bool showOnly);
    /// As last set.
    std::string getString() const override { return _text; }

    /// Of the text, with its vertical space.
    engine::Size getRealSize() const;
    int getRenderElementsRowCount() const;
    RichText* getRichText() const { return _richText; }
    /// Null unless it scrolls.
    engine::ListView* getListView() const { return _list; }

    /// The text starts at the top left for that type, and is centred for any other.
    void setAnchorType(UIAnchorType type) override;
    /// Lays the stored text out again where the control is now, for when one of its pictures has changed.
    void updateContent() override;

private:
    void createRichText(float verticalSpace);
    void createList();
    void showText(const std::string& text);
    void placeText();

    engine::RefPtr<RichText> _richText;
    engine::RefPtr<engine::ListView> _list;
    std::string _text;
    bool _singleLine = false;
};

} // namespace cc
