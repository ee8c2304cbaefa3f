#include "vornCore/component/ui/container/UIRelativeBox.h"

#include "engine/scene/Director.h"
#include "vornCore/component/base/Tools.h"

#include <algorithm>

namespace cc {
namespace {

using engine::Rect;
using engine::Vec2;

enum Value { kEnterAction, kOutAction, kPositionType };

} // namespace

UIRelativeBox::UIRelativeBox(const std::string& form, const std::string& element, const UISourceControlData& data)
{
    const ControlValues values(data);
    initFromLayout(form, element);
    setActionIds(values.integer(kEnterAction), values.integer(kOutAction));
    setType(PositionType(values.integer(kPositionType)));
}

void UIRelativeBox::beforeRunEnterAction()
{
    reLocate();
    UIBase::beforeRunEnterAction();
}

void UIRelativeBox::reLocate()
{
    const UIBase* parent = getParentElement();
    if (!parent)
        return;
    const Vec2 point = findWorldPoint(*parent);
    placeAtWorldPoint(point);
    setLayoutRect({Tools::ConvertPointFromGL(point) - getContentSize().toVec2() / 2.f, getContentSize()});
}

Vec2 UIRelativeBox::pinnedIn(const Rect& frame, Vec2 pin) const
{
    const Vec2 size = getContentSize().toVec2();
    return frame.origin + size / 2.f + pin * (frame.size.toVec2() - size);
}

Vec2 UIRelativeBox::findWorldPoint(const UIBase& parent) const
{
    const Rect screen({0, 0}, engine::Director::getInstance().getWinSize());
    const std::optional<Vec2> pin = getAnchorFraction(_type);
    if (parent.isForm())
        return pin ? pinnedIn(screen, *pin) : screen.origin;

    const engine::Size size = parent.getLayoutRect().size;
    const Rect frame(parent.convertToWorldSpace(parent.getAnchorPointInPoints()) - size.toVec2() / 2.f, size);
    if (!pin)
        return {frame.getMinX(), frame.getMaxY()};

    // The sides that it keeps to stay on the screen.
    Vec2 point = pinnedIn(frame, *pin);
    const Vec2 limit = pinnedIn(screen, *pin);
    for (const int axis : {0, 1}) {
        if ((*pin)[axis] == 0)
            point[axis] = std::max(point[axis], limit[axis]);
        else if ((*pin)[axis] == 1)
            point[axis] = std::min(point[axis], limit[axis]);
    }
    return point;
}

} // namespace cc
