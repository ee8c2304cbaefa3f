#pragma once

#include "engine/core/Ref.h"
#include "vornCore/component/ui/data/UIControlStore.h"
#include "vornCore/component/ui/data/UILayoutStore.h"

#include <functional>

namespace cc {

class UIBase;

/// What a custom creator is to build. The references are valid during its call.
struct CustomControlCreateFuncParameters {
    int controlType; ///< -1 for a whole form.
    const std::string& formName;
    const std::string& elementName;
    const FormControls& controls;
    UIBase* parent; ///< The creator adds what it builds to this element.
    const BlockTreeData* tree;
};

/// Builds forms and controls from the two UI files. Part of `UIManager`. What it returns is autoreleased.
class UIFormBuilder : public UILayoutStore, public UIControlStore {
public:
    using ControlCreator =
        std::function<UIBase*(const std::string& form, const std::string& element, const UISourceControlData&)>;
    using CustomCreator = std::function<void(CustomControlCreateFuncParameters&&)>;

    void registerUIControlCreateFunc(int typeId, ControlCreator creator);
    /// Puts a class of the game's in the place of an element, or of the whole form when both names are the form's.
    void registUICustomControlCreateFunc(const std::string& form, const std::string& element, CustomCreator creator);

    /// The form's root, without a parent; null when the form is not in both files.
    UIBase* createFormByName(const std::string& name, bool runEnterAction);
    /// One element, without a parent; null when it is not in both files or is no T.
    template <class T = UIBase*>
    T createUIControlByName(const std::string& form, const std::string& element, bool withChildren)
    {
        return dynamic_cast<T>(createControl(form, element, withChildren));
    }
    /// A type without a creator gives a plain, unnamed element.
    UIBase* createUIControlBySourceControlType(int typeId, const std::string& form, const std::string& element,
                                               const UISourceControlData& data);
    /// Builds the elements below `node` into `parent`.
    void createElementByBlockTreeData(const BlockTreeData& node, UIBase* parent, const FormControls& controls);

    /// Keeps `ui`, to be used in place of building that element; a form is (form, form).
    bool preCreateUI(const std::string& form, const std::string& element, UIBase* ui);
    UIBase* getPreCreateUI(const std::string& form, const std::string& element) const;
    bool isPreCreateUIExist(const std::string& form, const std::string& element) const;
    void clearAllPreCreateUI() { _preCreated.clear(); }

private:
    UIBase* createFormRoot(const std::string& name, const BlockTreeData& tree, const FormControls& controls);
    UIBase* createControl(const std::string& form, const std::string& element, bool withChildren);
    void createElement(const BlockTreeData& node, UIBase* parent, const FormControls& controls);

    std::map<int, ControlCreator> _controlCreators;
    FormTable<CustomCreator> _customCreators;
    FormTable<engine::RefPtr<UIBase>> _preCreated;
};

/// Registers the creators of the built-in control kinds with the UI manager.
void registerUIDefaultCreater();

} // namespace cc
