#include "screens/RuntimeConfigManager.h"

#include "engine/scene/Director.h"
#include "screens/GameData.h"
#include "screens/forms/UIFormNetLoading.h"
#include "screens/forms/UIFormTools.h"
#include "screens/scenes/CoverScene.h"
#include "screens/scenes/Curtain.h"
#include "screens/scenes/GameScene.h"
#include "screens/scenes/LoadingScene.h"
#include "screens/scenes/MainScene.h"
#include "vornCore/component/scene/GameStateManager.h"
#include "vornCore/component/ui/UIManager.h"

namespace vorn {
namespace {

template <class Form>
void registerForm(const std::string& key)
{
    cc::UIManager::getInstance().registUICustomControlCreateFunc(
        key, key, [](cc::CustomControlCreateFuncParameters&& parameters) { Form::create(std::move(parameters)); });
}

template <class Scene>
void registerScene(RuntimeConfigManager::GameState state)
{
    cc::GameStateManager::getInstance().regiterGameState(int(state), [] { return Scene::create(); });
}

} // namespace

void RuntimeConfigManager::registerUI()
{
    cc::registerUIDefaultCreater();
    registerForm<UIFormNetLoading>("loading_2");
    registerForm<UIFormTools>("tools");
}

void RuntimeConfigManager::registerScenes()
{
    registerScene<CoverScene>(GameState::Cover);
    registerScene<LoadingScene>(GameState::Loading);
    registerScene<GameScene>(GameState::Board);
    registerScene<MainScene>(GameState::WorldMap);
}

void RuntimeConfigManager::enterToNextScene(GameState state, bool withCurtain)
{
    const auto enter = [state] { cc::GameStateManager::getInstance().setGameState(int(state)); };
    GameData::getInstance().transitionReveal = withCurtain;
    if (!withCurtain)
        enter();
    else if (engine::Director::getInstance().getRunningScene())
        curtain::close(enter);
}

} // namespace vorn
