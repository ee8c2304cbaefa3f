/*
 * Ties check boxes to layers by position: the tab at place n among the member names shows form n.
 * A change of a tab goes to onTabChanged, which shows the layer and silently unchecks the other
 * tabs. Binding is done here in onChildCreateComplete, in place of the base group's posted
 * binding.
 */
#include "vornCore/component/ui/toggle/UIMultiLayerCheckBoxGroup.h"

#include "vornCore/component/ui/toggle/UICheckBox.h"

#include <algorithm>

namespace cc {
namespace {

enum Value { kLayers = 4, kOldLayerBelow, kLayerZOffset };

} // namespace

UIMultiLayerCheckBoxGroup::UIMultiLayerCheckBoxGroup(const std::string& form, const std::string& element,
                                                     const UISourceControlData& data)
{
    const ControlValues values(data);
    initGroup(form, element, data);
    std::vector<std::string> forms = values.list(kLayers);
    // Gives the two lists the same length, so a tab's index is valid for the layers too: surplus
    // forms are dropped, missing ones get an empty name.
    forms.resize(getMemberNames().size());
    _layers.configure({std::move(forms), values.integer(kOldLayerBelow) != 0, values.integer(kLayerZOffset)});
}

void UIMultiLayerCheckBoxGroup::onChildCreateComplete()
{
    UIBase::onChildCreateComplete();
    for (UICheckBox* tab : findMembers()) {
        // A tap on the current tab would otherwise uncheck it, and leave no tab over the layer that is shown.
        tab->setToggleMode(UICheckBox::ToggleMode::CheckOnly);
        tab->onCheckChanged += engine::guarded(this, [this](UIBase* changed) { onTabChanged(changed); });
        if (tab->isChecked())
            setCurrentLayerByCheckBoxName(tab->getElementName());
    }
}

void UIMultiLayerCheckBoxGroup::onTabChanged(UIBase* changed)
{
    setCurrentLayerByCheckBoxName(changed->getElementName());
    // Unlike in the base group, a tab that code unchecks stays unchecked, and its layer remains.
    for (UICheckBox* tab : findMembers())
        tab->setCheckedWithoutChangeCallFunc(tab == changed && tab->isChecked());
}

int UIMultiLayerCheckBoxGroup::indexOfTab(const std::string& name) const
{
    const auto found = std::ranges::find(getMemberNames(), name);
    return found == getMemberNames().end() ? -1 : int(found - getMemberNames().begin());
}

void UIMultiLayerCheckBoxGroup::setCurrentLayerByCheckBoxName(const std::string& tab)
{
    _layers.show(indexOfTab(tab));
}

void UIMultiLayerCheckBoxGroup::setCurrentLayer(int index)
{
    if (!_layers.has(index))
        return;
    // Has to run before show, which replaces the current index by which the old tab is found.
    for (UICheckBox* tab : findMembers())
        if (indexOfTab(tab->getElementName()) == getCurrentLayerIndex())
            tab->setCheckedWithoutChangeCallFunc(false);
    if (index == getCurrentLayerIndex())
        _layers.replay();
    else
        _layers.show(index);
}

void UIMultiLayerCheckBoxGroup::onExit()
{
    _layers.stopSkipping();
    UIBase::onExit();
}

} // namespace cc
