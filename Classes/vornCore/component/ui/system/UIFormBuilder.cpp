/*
 * Turns the layout tree and the control data of a form into a tree of `UIBase` elements.
 * `createFormByName` finds or builds the root, then `createElementByBlockTreeData` and
 * `createElement` call each other down the tree. Within it, an element made beforehand comes
 * first, then a custom creator, then the creator for the control type. These tables are read while
 * building, so they have to be filled before the form is created.
 */
#include "vornCore/component/ui/system/UIFormBuilder.h"

#include "vornCore/component/ui/UIBase.h"

namespace cc {

void UIFormBuilder::registerUIControlCreateFunc(int typeId, ControlCreator creator)
{
    _controlCreators[typeId] = std::move(creator);
}

void UIFormBuilder::registUICustomControlCreateFunc(const std::string& form, const std::string& element,
                                                    CustomCreator creator)
{
    _customCreators[form][element] = std::move(creator);
}

UIBase* UIFormBuilder::createFormByName(const std::string& name, bool runEnterAction)
{
    const BlockTreeData* tree = getFormTreeData(name);
    const FormControls* controls = getFormControls(name);
    if (!tree || !controls)
        return nullptr;

    // A root made beforehand is used as it is, and no children are built for it here. It stays in
    // the table, so a second call returns the same object until the entry is replaced or cleared.
    UIBase* root = getPreCreateUI(name, name);
    if (!root)
        root = createFormRoot(name, *tree, *controls);
    // Runs once the tree below the root is complete. `beforeRunEnterAction` follows even when the
    // enter action itself is not wanted.
    root->onFormReady();
    root->beforeRunEnterAction();
    if (runEnterAction)
        root->runEnterAction();
    return root;
}

UIBase* UIFormBuilder::createFormRoot(const std::string& name, const BlockTreeData& tree, const FormControls& controls)
{
    UIBase* root = UIBase::create();
    // The name has to be set before any child is built, because `createElement` takes the form's
    // name from the parent.
    root->setUIElementName(name, name);
    // A custom creator for the whole form has to build the children too, as the tree is not walked
    // for it here.
    if (const CustomCreator* custom = valueAt(_customCreators, name, name))
        (*custom)({-1, name, name, controls, root, &tree});
    else
        createElementByBlockTreeData(tree, root, controls);
    return root;
}

UIBase* UIFormBuilder::createControl(const std::string& form, const std::string& element, bool withChildren)
{
    const BlockTreeData* node = getBlockTreeDataByName(form, element);
    const UISourceControlData& data = getUISourceControlData(form, element);
    if (!node || data.controlType < 0)
        return nullptr;

    // The element itself is built from its type alone, passing over elements made beforehand and
    // custom creators; those still count for its children.
    UIBase* control = createUIControlBySourceControlType(data.controlType, form, element, data);
    if (control && withChildren)
        createElementByBlockTreeData(*node, control, *getFormControls(form));
    return control;
}

UIBase* UIFormBuilder::createUIControlBySourceControlType(int typeId, const std::string& form,
                                                          const std::string& element, const UISourceControlData& data)
{
    const ControlCreator* creator = valueAt(_controlCreators, typeId);
    // Unlike `createElement`, which leaves out an element whose type has no creator.
    return creator ? (*creator)(form, element, data) : UIBase::create();
}

void UIFormBuilder::createElementByBlockTreeData(const BlockTreeData& node, UIBase* parent,
                                                 const FormControls& controls)
{
    for (const auto& [name, child] : node.children)
        createElement(*child, parent, controls);
    // Runs for leaves too, and from the bottom up: with B inside A and C inside B, the order is C,
    // B, A.
    parent->onChildCreateComplete();
}

void UIFormBuilder::createElement(const BlockTreeData& node, UIBase* parent, const FormControls& controls)
{
    const UISourceControlData* data = valueAt(controls, node.name);
    // An element of the layout without control data is skipped together with everything below it.
    if (!data)
        return;

    const std::string& form = parent->getFormName();
    if (UIBase* ready = getPreCreateUI(form, node.name)) {
        parent->addElement(ready);
    } else if (const CustomCreator* custom = valueAt(_customCreators, form, node.name)) {
        (*custom)({data->controlType, form, node.name, controls, parent, &node});
    } else if (const ControlCreator* creator = valueAt(_controlCreators, data->controlType)) {
        if (UIBase* control = (*creator)(form, node.name, *data)) {
            // Added before its own children are built, so that they join a tree already linked to
            // the root.
            parent->addElement(control);
            createElementByBlockTreeData(node, control, controls);
        }
    }
}

bool UIFormBuilder::preCreateUI(const std::string& form, const std::string& element, UIBase* ui)
{
    // The table's reference keeps the element alive. A null `ui` reads as absent, and so takes
    // back an earlier entry.
    _preCreated[form][element] = ui;
    return true;
}

UIBase* UIFormBuilder::getPreCreateUI(const std::string& form, const std::string& element) const
{
    return orEmpty(valueAt(_preCreated, form, element));
}

bool UIFormBuilder::isPreCreateUIExist(const std::string& form, const std::string& element) const
{
    return getPreCreateUI(form, element) != nullptr;
}

} // namespace cc
