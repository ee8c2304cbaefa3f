#pragma once

#include "screens/RuntimeConfigManager.h"
#include "vornCore/component/ui/UIManager.h"

/// Steps that the forms share. One that names an element is skipped when the form lacks it.
namespace vorn::forms {

using Handler = std::function<void()>;

/// Opens a pop-up and gives its form object, or null.
template <class Form>
Form* open(const std::string& key)
{
    return cc::UIManager::formAs<Form*>(cc::UIManager::getInstance().popUpFormByName(key));
}

/// Opens a pop-up and gives its form object, or its root when it has no class; null when there is no such form.
/// `closed` is called once it has gone, or never came, provided that `owner` is still on screen.
cc::UIBase* openThen(const std::string& key, engine::Node* owner, Handler closed);

/// Changes the scene on the next turn.
void leaveFor(RuntimeConfigManager::GameState state, bool withCurtain = true);

/// These give the button, or null. The second disables it before it calls the handler.
cc::UIBase* onTap(cc::UIBase& form, const std::string& button, Handler handler);
cc::UIBase* onFirstTap(cc::UIBase& form, const std::string& button, Handler handler);

void setVisible(cc::UIBase& form, const std::string& element, bool visible);
void disable(cc::UIBase& form, const std::string& element);
void runGameAction(cc::UIBase& form, const std::string& element, int actionId);

/// Hides and disables a button, and fades it in and then enables it.
void conceal(cc::UIBase* button);
void reveal(cc::UIBase* button);

// For the forms before and after a level, which hold a full look and a teaching look in one layout.

void showLook(cc::UIBase& form, bool afterTeaching);
void showLevelTitles(cc::UIBase& form, int level);
/// A tapping hand that appears after a second.
void addTapHint(cc::UIBase& form, const std::string& holder, bool loop = true);

} // namespace vorn::forms
