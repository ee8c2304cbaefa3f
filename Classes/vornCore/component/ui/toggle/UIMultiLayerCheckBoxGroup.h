#pragma once

#include "vornCore/component/ui/toggle/UICheckBoxGroup.h"
#include "vornCore/component/ui/toggle/UILayerSwitcher.h"

namespace cc {

/// Tabs: each of its check boxes shows a form. These are its elements, so they join in its enter and out actions.
class UIMultiLayerCheckBoxGroup : public CreateSimpleT<UIMultiLayerCheckBoxGroup, UICheckBoxGroup> {
public:
    UIMultiLayerCheckBoxGroup(const std::string& form, const std::string& element, const UISourceControlData& data);

    /// Also unchecks the tab of the layer that leaves. The present layer leaves and comes back.
    void setCurrentLayer(int index);
    void setCurrentLayerByCheckBoxName(const std::string& tab);
    int getCurrentLayerIndex() const { return _layers.getCurrentIndex(); }
    UIBase* getLayer(int index) const { return _layers.getLayer(index); }

    void onChildCreateComplete() override;
    void onExit() override;

protected:
    /// Of its layers, only the one shown.
    bool sharesOutActionWith(const UIBase& element) const override { return !_layers.isHiddenLayer(element); }

private:
    int indexOfTab(const std::string& name) const;
    void onTabChanged(UIBase* changed);

    UILayerSwitcher _layers{*this};
};

} // namespace cc
