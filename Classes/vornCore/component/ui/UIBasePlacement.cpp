// Where an element lies.
#include "vornCore/component/ui/UIBase.h"

#include "engine/scene/Director.h"
#include "vornCore/component/base/GlobleConfig.h"
#include "vornCore/component/base/Tools.h"

namespace cc {
namespace {

using engine::Rect;
using engine::Size;
using engine::Vec2;

constexpr int kNoAlignment = -1;

/// The alignment flags of one axis.
struct AxisFlags {
    int start, middle, end;
};
// One alignment value holds the flags of both axes: 33 is 1 + 32, the start horizontally and the
// end vertically.
constexpr AxisFlags kHorizontal{1, 2, 4};
// Either of two bits selects the start, which is the top here because these coordinates run
// downward.
constexpr AxisFlags kVertical{8 | 64, 16, 32};

/// Keeps a coordinate of the design screen at its distance from the start, the middle or the end of a frame.
float aligned(int alignment, AxisFlags flags, float coordinate, float designLength, float frameLength)
{
    // When several flags of an axis are set, the first match counts: start, then middle, then end.
    if (alignment & flags.start)
        return coordinate;
    // With a design length of 1000 and a frame of 1200, coordinate 600 becomes 600 - (500 - 600) =
    // 700, still 100 past the middle.
    if (alignment & flags.middle)
        return frameLength / 2 - (designLength / 2 - coordinate);
    // With the same lengths, coordinate 900 becomes 1200 - 100 = 1100, still 100 from the end.
    if (alignment & flags.end)
        return frameLength - (designLength - coordinate);
    // An axis without a flag of its own goes to the start of the frame, not to its design
    // coordinate.
    return 0;
}

} // namespace

std::optional<Vec2> UIBase::getAnchorFraction(UIAnchorType type)
{
    // Indexed by the value of UIAnchorType, so the order has to match that enumeration.
    static const std::array<Vec2, 9> kFractions{
        {{.5f, .5f}, {0, 1}, {0, 0}, {1, 1}, {1, 0}, {.5f, 1}, {.5f, 0}, {0, .5f}, {1, .5f}}};
    const Vec2* fraction = elementAt(kFractions, int(type));
    return fraction ? std::optional(*fraction) : std::nullopt;
}

void UIBase::setContentSize(Size size)
{
    Node::setContentSize(size);
    // The rectangle is shifted so that the anchor point falls on the origin: a TopRight element of
    // 100 by 40 gets the corner (-100, -40). An unknown type keeps the old rectangle.
    if (const auto fraction = getAnchorFraction(_anchorType))
        _touchRect = {-*fraction * size.toVec2(), size};
}

void UIBase::placeAt(Vec2 position)
{
    setPosition(position);
    _homePosition = position;
}

void UIBase::placeAtWorldPoint(Vec2 point)
{
    placeAt(getParent() ? getParent()->convertToNodeSpace(point) : point);
}

Vec2 UIBase::getAnchorInLayout() const
{
    const Vec2 fraction = getAnchorFraction(_anchorType).value_or(Vec2(.5f));
    // Fractions count upward and the layout rectangle downward, hence 1 - y: TopLeft is (0, 1) and
    // gives the rectangle's own origin.
    return _layoutRect.origin + Vec2(fraction.x, 1 - fraction.y) * _layoutRect.size.toVec2();
}

void UIBase::placeByAnchorType(UIAnchorType type)
{
    // Set first, because the touch rectangle and the anchor point below are both worked out from
    // it.
    _anchorType = type;
    setContentSize(_layoutRect.size);
    const Vec2 point = Tools::ConvertPointFromGL(getAnchorInLayout());
    const UIBase* parent = getParentElement();
    // Layout rectangles are all measured on the design screen, so a parent that has one turns the
    // point into an offset from its centre. A parent with an empty rectangle leaves the point as
    // it is.
    const bool isRelative = parent && parent->_layoutRect != Rect();
    placeAt(isRelative ? point - Tools::ConvertPointFromGL(parent->_layoutRect.getCenter()) : point);
}

void UIBase::onFormReadyLogic()
{
    if (_layout.rectMode() != RectMode::Move)
        return;
    // Replaced before placing, so that position, size and touch rectangle all follow the adapted
    // rectangle.
    _layoutRect = _layout.adaptedRect();
    placeAtWorldPoint(Tools::ConvertPointFromGL(_layoutRect.getCenter()));
    setContentSize(_layoutRect.size);
}

void UIBase::onChildCreateComplete()
{
    const UIBase* parent = getParentElement();
    if (_alignment == kNoAlignment || !parent)
        return;

    const engine::Director& director = engine::Director::getInstance();
    // Elements directly under a form align to the visible window, deeper ones to their parent's
    // rectangle.
    const Rect frame =
        parent->isForm() ? Rect(director.getVisibleOrigin(), director.getWinSize()) : parent->_layoutRect;
    const Size design = GlobleConfig::getInstance().screenSize;
    const Vec2 center = _layoutRect.getCenter();
    const float x = aligned(_alignment, kHorizontal, center.x, design.width, frame.size.width);
    const float y = aligned(_alignment, kVertical, center.y, design.height, frame.size.height);
    // `y` was worked out downward and is turned upward here: with the frame's origin at zero and a
    // height of 800, 100 becomes 700.
    placeAtWorldPoint({x + frame.origin.x, frame.size.height - (y + frame.origin.y)});
}

void UIBase::alignWith(bool vertical, UIBase* a, UIBase* b)
{
    if (!a || !b)
        return;
    Vec2 point = getWorldPosition();
    Size size = getContentSize();
    if (vertical) {
        // `top` is the lower edge of `a` and `bottom` the upper edge of `b`, both taken as centred
        // on their positions. With `a` at 500 and 100 high, and `b` at 200 and 60 high, the gap
        // runs from 450 to 230: height 220, centre 340.
        const float top = a->getWorldPosition().y - a->getContentSize().height / 2;
        const float bottom = b->getWorldPosition().y + b->getContentSize().height / 2;
        point.y = (top + bottom) / 2;
        size.height = top - bottom;
    } else {
        // Spans the outer edges: `a` at 100 and 40 wide, and `b` at 300 and 60 wide, give 80 to
        // 330, so width 250 and centre 205.
        const float left = a->getWorldPosition().x - a->getContentSize().width / 2;
        const float right = b->getWorldPosition().x + b->getContentSize().width / 2;
        point.x = (left + right) / 2;
        size.width = right - left;
    }
    setContentSize(size);
    placeAtWorldPoint(point);
}

Vec2 UIBase::getWorldPosition() const
{
    // The sum ends at the first parent that is not an element, so a plain node in between cuts off
    // everything above it.
    const UIBase* parent = getParentElement();
    return parent ? getPosition() + parent->getWorldPosition() : getPosition();
}

bool UIBase::isInScreen() const
{
    return Rect(getWorldOrigin(), getContentSize()).intersectsRect({{0, 0}, GlobleConfig::getInstance().screenSize});
}

engine::Node* UIBase::fitted(engine::Node* child) const
{
    // A child without width or height is returned unscaled, which avoids dividing by zero.
    // Otherwise each axis scales by itself: a 50 by 50 child in a 200 by 100 element gets 4 and 2.
    if (child && child->getContentSize().width != 0 && child->getContentSize().height != 0) {
        const Vec2 scale = getContentSize().toVec2() / child->getContentSize().toVec2();
        child->setScale(scale.x, scale.y);
    }
    return child;
}

} // namespace cc
