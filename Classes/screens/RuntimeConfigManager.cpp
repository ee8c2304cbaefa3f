/*
 * Fills the framework's tables with factories for the game's forms, scenes and guide types, and
 * changes the scene through the same table. Two templates turn a class into a factory, filed under
 * a string key for a form and under the state's number for a scene. enterToNextScene later hands
 * that number to the GameStateManager, so the scenes have to be registered before the first
 * change.
 */
#include "screens/RuntimeConfigManager.h"

#include "engine/scene/Director.h"
#include "screens/GameData.h"
#include "screens/forms/UIForm5Star.h"
#include "screens/forms/UIFormCover.h"
#include "screens/forms/UIFormMainMenu.h"
#include "screens/forms/UIFormMore5.h"
#include "screens/forms/UIFormNetLoading.h"
#include "screens/forms/UIFormPause.h"
#include "screens/forms/UIFormRetry.h"
#include "screens/forms/UIFormSetting.h"
#include "screens/forms/UIFormStandby.h"
#include "screens/forms/UIFormTeach.h"
#include "screens/forms/UIFormTools.h"
#include "screens/forms/UIFormWin.h"
#include "screens/game/UIFormGame.h"
#include "screens/game/UIFormGoal.h"
#include "screens/guides/GameTeachStep.h"
#include "screens/scenes/CoverScene.h"
#include "screens/scenes/Curtain.h"
#include "screens/scenes/GameScene.h"
#include "screens/scenes/LoadingScene.h"
#include "screens/scenes/MainScene.h"
#include "vornCore/component/scene/GameStateManager.h"
#include "vornCore/component/ui/UIManager.h"

namespace vorn {
namespace {

// The factory captures nothing and moves its parameters on into the form, so one registration
// serves every opening of that form.
template <class Form>
void registerForm(const std::string& key)
{
    cc::UIManager::getInstance().registUICustomControlCreateFunc(
        key, key, [](cc::CustomControlCreateFuncParameters&& parameters) { Form::create(std::move(parameters)); });
}

// The enumerator's number is the scene's key. enterToNextScene casts in the same way, so the two
// casts have to stay alike.
template <class Scene>
void registerScene(RuntimeConfigManager::GameState state)
{
    cc::GameStateManager::getInstance().regiterGameState(int(state), [] { return Scene::create(); });
}

} // namespace

void RuntimeConfigManager::registerUI()
{
    cc::registerUIDefaultCreater();
    registerForm<UIFormCover>("cover");
    // The board's key is a constant of its form class, while the others are literals. A literal
    // changed here has to change wherever the form is opened by that name.
    registerForm<UIFormGame>(UIFormGame::kFormName);
    registerForm<UIFormPause>("pause");
    registerForm<UIFormSetting>("setting");
    registerForm<UIForm5Star>("rate_us");
    registerForm<UIFormMainMenu>("map");
    registerForm<UIFormStandby>("standby");
    registerForm<UIFormRetry>("retry");
    registerForm<UIFormWin>("win");
    registerForm<UIFormGoal>("goal");
    registerForm<UIFormTeach>("basic_th_1");
    registerForm<UIFormNetLoading>("loading_2");
    registerForm<UIFormTools>("tools");
    registerForm<UIFormMore5>("more_5");
}

void RuntimeConfigManager::registerScenes()
{
    registerScene<CoverScene>(GameState::Cover);
    registerScene<LoadingScene>(GameState::Loading);
    registerScene<GameScene>(GameState::Board);
    registerScene<MainScene>(GameState::WorldMap);
}

void RuntimeConfigManager::registerTeachType()
{
    cc::registerUIDefaultTeachType();
    registerUICustomizeTeachType();
}

// Without the curtain the change happens inside this call. With it, the change is handed to the
// curtain, and this call can return before the new scene is entered.
void RuntimeConfigManager::enterToNextScene(GameState state, bool withCurtain)
{
    // The state is captured by value, because the curtain may run this after the function has
    // returned.
    const auto enter = [state] { cc::GameStateManager::getInstance().setGameState(int(state)); };
    // Stored before the state can change, so that code which runs during the change already reads
    // the right value.
    GameData::getInstance().transitionReveal = withCurtain;
    if (!withCurtain)
        enter();
    else if (engine::Director::getInstance().getRunningScene())
        curtain::close(enter);
}

} // namespace vorn
