// The rich-text control's own tags: animations, and pictures from the web.
#include "vornCore/component/ui/richText/UIRichTextSimple.h"

#include "engine/io/FileUtils.h"
#include "engine/io/HttpClient.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/drawn/Sprite.h"
#include "vornCore/component/animation/AniPlayer.h"
#include "vornCore/component/ui/richText/RichText.h"

namespace cc {
namespace {

using engine::Node;
using engine::Size;
using engine::Sprite;
using engine::Texture2D;
using engine::Vec2;

// Stands for an attribute that is not given. The code tests for values below zero, so a negative
// number written in the tag counts as absent too.
constexpr int kAbsent = -1;
constexpr uint8_t kOpaque = 255;

// Shared by all rich texts and empty until `setImageFetcher` is called. `webImageTag` tests it
// first, since calling an empty `std::function` throws.
UIRichTextSimple::ImageFetcher imageFetcher;

// Returns a copy, so the temporary value made for a default need not outlive the call.
engine::Value attribute(const engine::ValueMap& attributes, const char* name, const engine::Value& fallback = {})
{
    const engine::Value* value = valueAt(attributes, name);
    return value ? *value : fallback;
}

RichText::TagResult lineBreak()
{
    return {.element = RichElementNewLine::create(0, {}, kOpaque)};
}

/// An element of that size with the node at its centre.
RichText::TagResult framed(Node* node, Size size)
{
    Node* frame = Node::create();
    // Lets a fade of the frame reach the node inside it.
    frame->setCascadeOpacityEnabled(true);
    frame->setContentSize(size);
    frame->addChild(node);
    node->setPosition(size.toVec2() / 2.f);
    return {.element = RichElementCustomNode::create(0, {}, kOpaque, frame)};
}

RichText::TagResult animationTag(const engine::ValueMap& attributes)
{
    const std::string name = attribute(attributes, "name").asString();
    const int action = attribute(attributes, "action", kAbsent).asInt();
    // A missing name or action gives a line break, while a name from which no player can be made
    // gives an empty result.
    if (name.empty() || action < 0)
        return lineBreak();
    AniPlayer* player = engine::staysInsideFolder(name) ? AniPlayer::create(name, action) : nullptr;
    if (!player)
        return {};

    const Vec2 scale(attribute(attributes, "scaleX", 1).asFloat(), attribute(attributes, "scaleY", 1).asFloat());
    player->setColor(RichText::color3BWithString(attribute(attributes, "color").asString()));
    // The frame takes the scaled collision box as its size: a box of 40 by 60 with scaleX 2 and no
    // scaleY takes up 80 by 60 in the text.
    player->setContentSize(Size(player->getCollisionBox().size.toVec2() * scale));
    player->setScale(scale.x, scale.y);
    return framed(player, player->getContentSize());
}

/// A negative side of `size` is the texture's own.
void show(Sprite& sprite, Texture2D* texture, Size size)
{
    // The natural size is read after the new texture is in, as the sprite may have shown a default
    // picture until now. Each side is chosen by itself: width 100 without a height gives a 64 by
    // 32 texture the size 100 by 32.
    sprite.initWithTexture(texture);
    const Size natural = sprite.getOriginalSize();
    sprite.setContentSize(
        {size.width < 0 ? natural.width : size.width, size.height < 0 ? natural.height : size.height});
}

UIRichTextSimple* controlAround(Node* node)
{
    // Starts at the node itself and ends with null when no such control lies above it.
    while (node && !dynamic_cast<UIRichTextSimple*>(node))
        node = node->getParent();
    return static_cast<UIRichTextSimple*>(node);
}

void fetch(const std::string& url, Sprite* sprite, Size size)
{
    // The picture may arrive after the sprite has been destroyed, hence the guard on the callback.
    imageFetcher(url, engine::guarded(sprite, [sprite, size](Texture2D* texture) {
                     if (!texture)
                         return;
                     show(*sprite, texture, size);
                     // The frame got its size from the earlier picture, so a side left to the
                     // texture needs a new layout. With both sides given the room is already
                     // right.
                     if (UIRichTextSimple* control = controlAround(sprite);
                         control && (size.width < 0 || size.height < 0))
                         control->updateContent();
                 }));
}

RichText::TagResult webImageTag(const engine::ValueMap& attributes)
{
    const std::string url = attribute(attributes, "url").asString();
    if (url.empty())
        return lineBreak();
    const std::string standIn = attribute(attributes, "default").asString();
    const Size size(attribute(attributes, "width", kAbsent).asFloat(),
                    attribute(attributes, "height", kAbsent).asFloat());

    engine::TextureCache& cache = engine::TextureCache::getInstance();
    Texture2D* cached = cache.getTextureForKey(url);
    Sprite* sprite = Sprite::create();
    // A cached picture is shown at once. Otherwise the default one is loaded, if its path passes
    // the folder check, and failing that the texture is null.
    show(*sprite, !cached && engine::staysInsideFolder(standIn) ? cache.addImage(standIn) : cached, size);
    // Hands on the size as written, with its negative sides, so that the fetched picture can still
    // bring its own.
    if (!cached && imageFetcher && engine::isWebAddress(url))
        fetch(url, sprite, size);
    return framed(sprite, sprite->getContentSize());
}

} // namespace

void UIRichTextSimple::setImageFetcher(ImageFetcher fetcher)
{
    imageFetcher = std::move(fetcher);
}

void UIRichTextSimple::addAniPlayerTagDescription()
{
    RichText::setTagDescription("aniplayer", false, animationTag);
    RichText::setTagDescription("netImage", false, webImageTag);
}

} // namespace cc
