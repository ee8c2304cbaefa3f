#pragma once

#include "vornCore/component/base/SingletonT.h"
#include "vornCore/component/ui/UIBase.h"
#include "vornCore/component/ui/system/UIBlurBackground.h"
#include "vornCore/component/ui/system/UIFormBuilder.h"
#include "vornCore/component/ui/system/UIRefreshRegistry.h"

#include <set>

namespace cc {

/// The root of the UI: the layers of the running scene, its main forms and its stack of pop-ups. Its bases hold the
/// two UI files, the creators and the refresh callbacks.
///
/// It owns no form; one that is destroyed is forgotten. Each scene starts its forms and callbacks afresh, and each
/// game's preload registers the creators anew; the game pre-creates no element.
class UIManager : public SingletonT<UIManager>, public UIFormBuilder, public UIRefreshRegistry {
public:
    /// Also the z-order of that layer's forms.
    using MainFormLayerIndex = int;
    static constexpr MainFormLayerIndex kEveryLayer = -1;

    /// Adds fresh layers to a new scene. Named refresh callbacks, creators and pre-created elements stay.
    void initUISystem(engine::Node* scene);
    /// Forgets the main forms, the pop-ups, and the refresh callbacks that have an owner, named ones included.
    void clearSceneRegistries();
    engine::Node* getMainFormLayer() const { return _formLayer; }
    engine::Node* getPopUpLayer() const { return _popUpLayer; }
    engine::Node* getGuideLayer() const { return _guideLayer; }
    engine::Node* getReservedLayer() const { return _reservedLayer; }

    /// Shows a main form, which is built once a scene. The form before it only runs its out action.
    void runWithFormByName(const std::string& name, MainFormLayerIndex layer = 0);
    /// The cached form's root if that is a T, else the form object below it, else null. T is a pointer type.
    template <class T = UIBase*>
    T getFormByName(const std::string& name, MainFormLayerIndex layer = 0) const
    {
        return formAs<T>(findForm(name, layer));
    }
    /// Drops the cache entry only; the form stays where it is.
    void removeExistFormFromMapByName(const std::string& name, MainFormLayerIndex layer = 0);

    /// The new pop-up's root; null before `initUISystem` and for an unknown form.
    UIBase* popUpFormByName(const std::string& name, bool blur = false);
    /// These change the stack at once; the form leaves the screen on the next turn.
    void removePopUpForm();
    void removePopUpFormByName(const std::string& name);
    void removeAllPopUpForm();

    /// Bottom first.
    std::vector<UIBase*> getPopUpForms() const;
    UIBase* getTopPopUpForm() const;
    bool isPopUpFormExit() const { return getTopPopUpForm() != nullptr; }
    bool isPopUpFormExit(const std::string& name) const { return getPopUpForm(name) != nullptr; }
    /// The topmost pop-up of that name: its root if that is a T, else the form object below it, else null.
    template <class T = UIBase*>
    T getPopUpForm(const std::string& name) const
    {
        for (auto form = _popUps.rbegin(); form != _popUps.rend(); ++form)
            if (UIBase* root = *form; root && root->getFormName() == name)
                if (T found = formAs<T>(root); found || !root->getChildren().empty())
                    return found;
        return nullptr;
    }

    /// `root` if that is a T, else its first child as a T, else null.
    template <class T>
    static T formAs(UIBase* root)
    {
        if (T itself = dynamic_cast<T>(root))
            return itself;
        return root && !root->getChildren().empty() ? dynamic_cast<T>(&*root->getChildren().front()) : nullptr;
    }

    /// Fades a blurred copy of the screen in or out behind the pop-ups.
    void showBlurEffect(bool show);

    void registerSkipEnterActionElement(const std::string& form, const std::string& element);
    void unRegisterSkipEnterActionElement(const std::string& form, const std::string& element);
    bool isElementSkipEnterAction(const std::string& form, const std::string& element) const;

    /// While set, a tap counts even if the control has moved under the finger, and list views do not scroll.
    void setIgnoreScrollCheck(bool ignore);
    bool isIgnoreScrollCheck() const { return _ignoreScrollCheck; }
    static constexpr const char* kPauseScrollEvent = "_UIListViewPauseScrollEvent_";
    static constexpr const char* kResumeScrollEvent = "_UIListViewResumeScrollEvent_";

    /// What elements that adapt to the screen multiply their layout rectangles by.
    engine::Vec2 getScreenFactors() const { return {1, 1}; }

private:
    using Form = engine::WeakPtr<UIBase>;

    void forgetForms();
    UIBase* findForm(const std::string& name, MainFormLayerIndex layer) const;
    void closePopUp(UIBase* form);
    void postBlur(bool show);

    engine::WeakPtr<engine::Node> _formLayer;
    engine::WeakPtr<engine::Node> _popUpLayer;
    engine::WeakPtr<engine::Node> _guideLayer;
    engine::WeakPtr<engine::Node> _reservedLayer;
    std::map<MainFormLayerIndex, std::map<std::string, Form>> _cachedForms;
    std::map<MainFormLayerIndex, Form> _currentForms;
    std::vector<Form> _popUps;
    UIBlurBackground _blur;
    std::set<std::pair<std::string, std::string>> _skipEnterAction;
    bool _ignoreScrollCheck = false;
};

} // namespace cc
