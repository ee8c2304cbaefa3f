#include "vornCore/component/ui/container/UIFlowLayoutPanel.h"

#include "engine/core/Scheduler.h"
#include "vornCore/component/ui/container/ChildElements.h"

#include <algorithm>

namespace cc {
namespace {

enum Value { kEnterAction, kOutAction, kSpacing, kRowAlignment = 4, kItemAlignment, kBlockAlignment };

/// The share of the spare room that lies to the left of what is aligned, or above it.
template <class Alignment>
float shareBefore(Alignment alignment)
{
    return alignment == Alignment{} ? 0 : alignment == Alignment::Center ? .5f : 1;
}

} // namespace

UIFlowLayoutPanel::UIFlowLayoutPanel(const std::string& form, const std::string& element,
                                     const UISourceControlData& data)
{
    const ControlValues values(data);
    initFromLayout(form, element);
    setActionIds(values.integer(kEnterAction), values.integer(kOutAction));
    _spacing = values.point(kSpacing);
    _rowAlignment = FlowHorizontalLayoutType(values.integer(kRowAlignment));
    _itemAlignment = FlowVerticalLayoutType(values.integer(kItemAlignment));
    if (values.has(kBlockAlignment))
        _blockAlignment = FlowVerticalLayoutType(values.integer(kBlockAlignment));
}

UIFlowLayoutPanel::UIFlowLayoutPanel(engine::Size size, FlowHorizontalLayoutType rows, FlowVerticalLayoutType inRow,
                                     FlowVerticalLayoutType block, int horizontalSpacing, int verticalSpacing)
    : _rowAlignment(rows), _itemAlignment(inRow), _blockAlignment(block), _spacing(horizontalSpacing, verticalSpacing)
{
    setUIElementName("codeCreate", "codeCreate");
    setLayoutRect({{0, 0}, size});
    setContentSize(size);
    placeAt(size.toVec2() / 2.f);
}

void UIFlowLayoutPanel::pushBack(UIBase* item)
{
    if (!item || item->getParent())
        return;
    forgetDepartedItems();
    _items.emplace_back(item);
    addElement(item);
    item->setAnchorType(UIAnchorType::Center);
    layOutIfAutomatic();
}

void UIFlowLayoutPanel::remove(UIBase* item)
{
    if (!item || std::erase(_items, item) == 0)
        return;
    postRemoval(item);
    layOutIfAutomatic();
}

void UIFlowLayoutPanel::remove(int index)
{
    forgetDepartedItems();
    if (UIBase* item = orEmpty(elementAt(_items, index))) {
        item->setVisible(false);
        remove(item);
    } else {
        layOutIfAutomatic();
    }
}

void UIFlowLayoutPanel::removeAll()
{
    forgetDepartedItems();
    for (UIBase* item : std::exchange(_items, {}))
        postRemoval(item);
}

void UIFlowLayoutPanel::postRemoval(UIBase* item)
{
    engine::post(this, engine::guarded(item, [this, item] {
                     if (item->getParent() == this)
                         item->removeFromParent();
                 }));
}

void UIFlowLayoutPanel::forgetDepartedItems()
{
    std::erase_if(_items, [this](UIBase* item) { return !item || item->getParent() != this; });
}

void UIFlowLayoutPanel::onChildCreateComplete()
{
    _items.clear();
    for (UIBase* item : childElementsOf(*this, ChildOrder::AsListed)) {
        _items.emplace_back(item);
        item->setAnchorType(UIAnchorType::Center);
    }
    layOutIfAutomatic();
}

void UIFlowLayoutPanel::onFormReadyLogic()
{
    UIBase::onFormReadyLogic();
    doLayout();
}

void UIFlowLayoutPanel::layOutIfAutomatic()
{
    if (_autoLayout)
        doLayout();
}

void UIFlowLayoutPanel::doLayout()
{
    forgetDepartedItems();
    const std::vector<Row> rows = makeRows();
    float total = -_spacing.y;
    for (const Row& row : rows)
        total += row.size.height + _spacing.y;

    const auto [width, height] = getContentSize();
    float top = height / 2 - (height - total) * shareBefore(_blockAlignment);
    for (const Row& row : rows) {
        placeRow(row, top);
        top -= row.size.height + _spacing.y;
    }
    if (total > height)
        setContentSize({width, total});
}

std::vector<UIFlowLayoutPanel::Row> UIFlowLayoutPanel::makeRows() const
{
    std::vector<Row> rows;
    for (UIBase* item : _items) {
        const auto [width, height] = item->getContentSize();
        if (rows.empty() || rows.back().size.width + _spacing.x + width > getContentSize().width)
            rows.push_back({.size = {-_spacing.x, 0}});
        Row& row = rows.back();
        row.items.push_back(item);
        row.size = {row.size.width + _spacing.x + width, std::max(row.size.height, height)};
    }
    return rows;
}

void UIFlowLayoutPanel::placeRow(const Row& row, float top) const
{
    const float room = getContentSize().width;
    float left = -room / 2 + (room - row.size.width) * shareBefore(_rowAlignment);
    for (UIBase* item : row.items) {
        const auto [width, height] = item->getContentSize();
        item->placeAt({left + width / 2, top - (row.size.height - height) * shareBefore(_itemAlignment) - height / 2});
        left += width + _spacing.x;
    }
}

} // namespace cc
