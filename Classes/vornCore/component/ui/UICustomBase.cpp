/*
 * Fills a custom element from its control data. A control made for the element's own entry becomes
 * the holder of the block tree's children; with a negative type or no entry, this object holds
 * them itself.
 */
#include "vornCore/component/ui/UICustomBase.h"

#include "vornCore/component/ui/UIManager.h"

namespace cc {

void UICustomBase::initWith(CustomControlCreateFuncParameters&& parameters)
{
    UIManager& manager = UIManager::getInstance();
    const auto& [type, form, element, controls, parent, tree] = parameters;
    setUIElementName(form, {});

    UIBase* holder = this;
    if (const UISourceControlData* data = valueAt(controls, element); data && type >= 0) {
        holder = manager.createUIControlBySourceControlType(type, form, element, *data);
        addElement(holder);
    }
    if (holder && tree)
        manager.createElementByBlockTreeData(*tree, holder, controls);
    if (parent)
        parent->addElement(this);
}

} // namespace cc
