/*
 * Puts the UI layers into a scene and shows main forms and pop-ups on them. Main forms are cached
 * by layer index and name, with one current form for each index; pop-ups form a stack that changes
 * at once, while their nodes leave the tree through posted calls. References to forms and layers
 * are weak, so an entry can turn null when its node dies. Forms can be shown only after
 * initUISystem has made the layers.
 */
#include "vornCore/component/ui/UIManager.h"

#include "engine/core/Scheduler.h"
#include "vornCore/component/ui/media/UIVideoPlayBoxCache.h"

namespace cc {
namespace {

// kRootZ places the UI root among the scene's children. The others count within that root: guide
// covers pop-ups, pop-ups cover reserved, and reserved covers the forms, in whatever order the
// layers are added.
enum LayerZOrder { kRootZ = 100, kFormLayerZ = 100, kReservedLayerZ = 101, kPopUpLayerZ = 102, kGuideLayerZ = 103 };

engine::Node* addLayer(engine::Node* parent, LayerZOrder zOrder)
{
    engine::Node* layer = engine::Node::create();
    parent->addChild(layer, zOrder);
    return layer;
}

// Posted, so that a form can close itself from its own callback without being detached in the
// middle of that call.
void postRemoval(UIBase* form)
{
    engine::post(form, [form] { form->removeFromParent(); });
}

} // namespace

void UIManager::initUISystem(engine::Node* scene)
{
    forgetForms();
    removeAllUIRefreshFunctions();
    removeAllSpecialUIRefreshFunction();
    _blur = {};
    UIVideoPlayBoxCache::getInstance().clear();

    engine::Node* root = addLayer(scene, kRootZ);
    _formLayer = addLayer(root, kFormLayerZ);
    _popUpLayer = addLayer(root, kPopUpLayerZ);
    _guideLayer = addLayer(root, kGuideLayerZ);
    _reservedLayer = addLayer(root, kReservedLayerZ);
}

void UIManager::clearSceneRegistries()
{
    forgetForms();
    removeAllUIRefreshFunctions();
    removeAllUIRefreshByNameFunctions();
}

void UIManager::forgetForms()
{
    _cachedForms.clear();
    _currentForms.clear();
    _popUps.clear();
}

void UIManager::runWithFormByName(const std::string& name, MainFormLayerIndex layer)
{
    // A cached form that has died reads as null here and is built again. The strong reference
    // keeps a living one until this call returns.
    const engine::RefPtr<UIBase> cached = orEmpty(valueAt(_cachedForms[layer], name)).get();
    UIBase* form = cached ? cached.get() : createFormByName(name, true);
    if (!form)
        return;

    _cachedForms[layer][name] = form;
    // Showing the current form again runs no out action, since previous and form are then the
    // same.
    if (UIBase* previous = _currentForms[layer]; previous && previous != form)
        previous->runOutAction();
    _currentForms[layer] = form;

    if (cached)
        form->runEnterAction();
    else if (_formLayer)
        _formLayer->addChild(form, layer);
}

UIBase* UIManager::findForm(const std::string& name, MainFormLayerIndex layer) const
{
    // The map is sorted, so with kEveryLayer the lowest layer index with a living form of that
    // name wins.
    for (const auto& [index, forms] : _cachedForms)
        if (UIBase* form = orEmpty(valueAt(forms, name)); form && (layer == index || layer == kEveryLayer))
            return form;
    return nullptr;
}

void UIManager::removeExistFormFromMapByName(const std::string& name, MainFormLayerIndex layer)
{
    for (auto& [index, forms] : _cachedForms)
        if (layer == index || layer == kEveryLayer)
            forms.erase(name);
}

UIBase* UIManager::popUpFormByName(const std::string& name, bool blur)
{
    UIBase* form = _popUpLayer ? createFormByName(name, true) : nullptr;
    if (!form)
        return nullptr;
    // Tested before the new form joins the stack, so only a pop-up that opens over none starts the
    // blur.
    if (blur && !isPopUpFormExit())
        postBlur(true);
    _popUpLayer->addChild(form);
    _popUps.emplace_back(form);
    return form;
}

void UIManager::removePopUpForm()
{
    closePopUp(getTopPopUpForm());
}

void UIManager::removePopUpFormByName(const std::string& name)
{
    closePopUp(getPopUpForm(name));
}

void UIManager::closePopUp(UIBase* form)
{
    if (!form)
        return;
    // Dead entries go too, so the test below counts living pop-ups only. With A and B open,
    // closing B keeps the blur and closing A then hides it.
    std::erase_if(_popUps, [form](const Form& open) { return !open || open == form; });
    if (_popUps.empty())
        postBlur(false);
    postRemoval(form);
}

void UIManager::removeAllPopUpForm()
{
    for (UIBase* form : getPopUpForms())
        postRemoval(form);
    _popUps.clear();
}

std::vector<UIBase*> UIManager::getPopUpForms() const
{
    std::vector<UIBase*> forms(_popUps.begin(), _popUps.end());
    std::erase(forms, nullptr);
    return forms;
}

UIBase* UIManager::getTopPopUpForm() const
{
    const std::vector<UIBase*> forms = getPopUpForms();
    return forms.empty() ? nullptr : forms.back();
}

void UIManager::postBlur(bool show)
{
    engine::post(_popUpLayer.get(), [this, show] { showBlurEffect(show); });
}

void UIManager::showBlurEffect(bool show)
{
    if (!show)
        _blur.hide();
    else if (_popUpLayer)
        _blur.show(*_popUpLayer);
}

void UIManager::registerSkipEnterActionElement(const std::string& form, const std::string& element)
{
    _skipEnterAction.emplace(form, element);
}

void UIManager::unRegisterSkipEnterActionElement(const std::string& form, const std::string& element)
{
    _skipEnterAction.erase({form, element});
}

bool UIManager::isElementSkipEnterAction(const std::string& form, const std::string& element) const
{
    return _skipEnterAction.contains({form, element});
}

void UIManager::setIgnoreScrollCheck(bool ignore)
{
    _ignoreScrollCheck = ignore;
    // The flag is set first, so a callback that asks for it already sees the new value.
    callUIRefreshFunctionsWithName(ignore ? kPauseScrollEvent : kResumeScrollEvent, true);
}

} // namespace cc
