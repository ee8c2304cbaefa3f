/*
 * Asks the engine's director and the UI manager what is on screen, and finds the elements a touch
 * would reach. The search goes down the running scene and puts each match through `isTouchable`,
 * which joins the element's own state with the walk up its parents in `isReachable`. No game state
 * is kept between calls, so an answer holds only until the next frame runs.
 */
#include "tools/drive/Screen.h"

#include "engine/scene/Director.h"
#include "screens/scenes/CoverScene.h"
#include "screens/scenes/GameScene.h"
#include "screens/scenes/LoadingScene.h"
#include "screens/scenes/MainScene.h"
#include "screens/scenes/PreloadScene.h"
#include "vornCore/component/ui/UIManager.h"
#include "vornCore/component/ui/toggle/UICheckBox.h"

#include <ranges>
#include <typeindex>

using namespace engine;
using cc::UIBase;
using cc::UIManager;

namespace drive::screen {
namespace {

/// Whether touches get as far as the element: nothing above it has turned them off, and no other pop-up is in front.
bool isReachable(const UIBase& element)
{
    // With no pop-up open, every element counts as in front. Otherwise the walk up must meet the
    // top pop-up, which may be the element itself.
    const UIBase* topPopUp = UIManager::getInstance().getTopPopUpForm();
    bool isInFront = !topPopUp;
    for (const Node* node = &element; node; node = node->getParent()) {
        // The element is the first holder tested. Nodes of other types have no say and are passed
        // over.
        if (const auto* holder = dynamic_cast<const UIBase*>(node); holder && !holder->isTouchEnable())
            return false;
        isInFront |= node == topPopUp;
    }
    return isInFront;
}

bool isTouchable(const UIBase& element)
{
    const bool isComingOrGoing =
        element.getActionByTag(UIBase::kEnterActionTag) || element.getActionByTag(UIBase::kOutActionTag);
    // A check box with any action running counts as mid-flip; other elements may run actions,
    // apart from entering and leaving, and still qualify.
    const bool isFlipping = dynamic_cast<const cc::UICheckBox*>(&element) && element.getNumberOfRunningActions() > 0;
    // The centre is where `press` taps, so an element whose centre lies outside the window doesn't
    // qualify, even if a part of it shows.
    const Rect window({}, Director::getInstance().getWinSize());
    return element.isVisibleInTree() && element.getEnableUserTouch() && !isComingOrGoing && !isFlipping &&
           isReachable(element) && window.containsPoint(getCenter(element));
}

} // namespace

std::string getSceneName()
{
    // Matched by exact type: a scene class derived from one of these isn't found under its base.
    static const std::map<std::type_index, std::string> kNames{{typeid(vorn::PreloadScene), "preload"},
                                                               {typeid(vorn::CoverScene), "cover"},
                                                               {typeid(vorn::MainScene), "map"},
                                                               {typeid(vorn::GameScene), "board"},
                                                               {typeid(vorn::LoadingScene), "loading"}};
    const Scene* scene = Director::getInstance().getRunningScene();
    return scene ? cc::orEmpty(cc::valueAt(kNames, std::type_index(typeid(*scene)))) : std::string();
}

std::vector<std::string> getPopUpNames()
{
    std::vector<std::string> names;
    for (const UIBase* popUp : UIManager::getInstance().getPopUpForms())
        names.push_back(popUp->getFormName());
    return names;
}

bool isShown(const std::string& form)
{
    const UIManager& ui = UIManager::getInstance();
    const UIBase* root = ui.isPopUpFormExit(form) ? ui.getPopUpForm(form) : ui.getFormByName(form, ui.kEveryLayer);
    // A form that exists but isn't running doesn't count as shown.
    return root && root->isRunning();
}

UIBase* findTouchableBelow(Node& node, const std::string& form, const std::string& name)
{
    // Last child first, and children before their parent. A match that can't be touched gives
    // null, so the search goes on to the copies behind it.
    for (Node* child : node.getChildren() | std::views::reverse)
        if (UIBase* found = findTouchableBelow(*child, form, name))
            return found;
    auto* element = dynamic_cast<UIBase*>(&node);
    const bool matches = element && element->getFormName() == form && element->getElementName() == name;
    return matches && isTouchable(*element) ? element : nullptr;
}

UIBase* findTouchable(const std::string& form, const std::string& element)
{
    Scene* scene = Director::getInstance().getRunningScene();
    return scene ? findTouchableBelow(*scene, form, element) : nullptr;
}

Vec2 getCenter(const UIBase& element)
{
    return element.getTouchRectInWorldTransform().getCenter();
}

} // namespace drive::screen
