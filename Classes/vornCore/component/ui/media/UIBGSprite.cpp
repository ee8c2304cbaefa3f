/*
 * Covers a box with one texture that is wrapped rather than stretched. The constructor does it
 * all: the layout gives the size, the control values give picture, wrap modes and border colour,
 * and one child sprite is cut to that size.
 */
#include "vornCore/component/ui/media/UIBGSprite.h"

#include "engine/scene/drawn/WrappedSprite.h"

namespace cc {
namespace {

using engine::TextureWrap;

enum Value { kEnterAction, kOutAction, kImage, kWrapX, kWrapY, kBorderColor };

// Text of spaces alone comes out empty, since npos + 1 wraps to 0 and the first erase takes
// everything.
std::string trimmed(std::string text)
{
    text.erase(text.find_last_not_of(' ') + 1);
    return text.erase(0, text.find_first_not_of(' '));
}

TextureWrap wrapOf(int index)
{
    return index >= 0 && index <= int(TextureWrap::ClampToBorder) ? TextureWrap(index) : TextureWrap::Repeat;
}

} // namespace

UIBGSprite::UIBGSprite(const std::string& form, const std::string& element, const UISourceControlData& data)
{
    const ControlValues values(data);
    initFromLayout(form, element);
    setAnchorPoint({.5f, .5f});
    setActionIds(values.integer(kEnterAction), values.integer(kOutAction));

    auto* sprite = engine::WrappedSprite::create(trimmed(values.string(kImage)), wrapOf(values.integer(kWrapX)),
                                                 wrapOf(values.integer(kWrapY)), values.color(kBorderColor));
    if (!sprite)
        return;
    const engine::Size size = getContentSize();
    // The rectangle may start below zero, which leaves the rest to the wrap modes. A picture 100
    // wide in a box 300 wide starts at (100 - 300) / 2 = -100 and ends at 200, so one whole copy
    // sits in the middle.
    sprite->setTextureRect({(sprite->getContentSize().toVec2() - size.toVec2()) / 2.f, size});
    sprite->setPosition(size.toVec2() / 2.f);
    addChild(sprite);
}

} // namespace cc
