#pragma once

#include "vornCore/component/ui/UIBase.h"

namespace cc {

/// Flows its items into rows, and grows taller when they need it.
class UIFlowLayoutPanel : public CreateSimpleT<UIFlowLayoutPanel, UIBase> {
public:
    enum class FlowHorizontalLayoutType { Left, Center, Right };
    enum class FlowVerticalLayoutType { Top, Center, Bottom };

    UIFlowLayoutPanel(const std::string& form, const std::string& element, const UISourceControlData& data);
    UIFlowLayoutPanel(engine::Size size, FlowHorizontalLayoutType rows, FlowVerticalLayoutType inRow,
                      FlowVerticalLayoutType block, int horizontalSpacing, int verticalSpacing);

    void pushBack(UIBase* item);
    /// A removed item leaves the layout at once, and the scene on the next turn.
    void remove(UIBase* item);
    /// Also hides it at once.
    void remove(int index);
    void removeAll();

    /// Whether adding and removing lay it out. On at first.
    void setAutoLayout(bool enabled) { _autoLayout = enabled; }
    void doLayout();

    void onChildCreateComplete() override;
    void onFormReadyLogic() override;

private:
    struct Row {
        std::vector<UIBase*> items;
        engine::Size size;
    };

    void forgetDepartedItems();
    void postRemoval(UIBase* item);
    void layOutIfAutomatic();
    std::vector<Row> makeRows() const;
    void placeRow(const Row& row, float top) const;

    FlowHorizontalLayoutType _rowAlignment = FlowHorizontalLayoutType::Left;
    FlowVerticalLayoutType _itemAlignment = FlowVerticalLayoutType::Center;
    FlowVerticalLayoutType _blockAlignment = FlowVerticalLayoutType::Center;
    engine::Vec2 _spacing;
    bool _autoLayout = true;
    std::vector<engine::WeakPtr<UIBase>> _items;
};

} // namespace cc
