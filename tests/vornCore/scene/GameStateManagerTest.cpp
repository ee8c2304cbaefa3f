/*
 * Checks how game states turn into running scenes: a factory registered for an id builds the
 * scene, an optional wrapper may put another around it, and the result runs after a step. It also
 * checks that creating a new scene clears the UI forms.
 */
#include "vornCore/component/scene/GameStateManager.h"

#include "tests/support/CompiledAssets.h"
#include "tests/support/stage/Stage.h"
#include "vornCore/component/scene/BaseScene.h"
#include "vornCore/component/ui/UIManager.h"

using engine::Scene;

namespace {

struct GameStates : test::Stage {
    static Scene* named(const std::string& name)
    {
        Scene* scene = cc::BaseScene::create();
        scene->setName(name);
        return scene;
    }

    std::string sceneAfter(int id, const cc::GameStateManager::SceneWrapper& wrap = {}, bool first = false)
    {
        states.setGameState(id, first, wrap);
        step();
        return scene().getName();
    }

    cc::GameStateManager states;
};

TEST_F(GameStates, RunsTheLatestFactorysSceneOrElseChangesNothing)
{
    const auto wrap = [](Scene* inner) { return named("to " + inner->getName()); };
    states.regiterGameState(3, [] { return named("old"); });
    states.regiterGameState(3, [] { return named("map"); });
    // Neither a factory that returns null nor the unregistered id 5 may reach wrap, which would
    // dereference the null scene.
    states.regiterGameState(4, [] { return nullptr; });
    EXPECT_EQ(sceneAfter(3), "map");
    EXPECT_EQ(sceneAfter(4, wrap), "map");
    EXPECT_EQ(sceneAfter(5, wrap), "map");
    EXPECT_EQ(sceneAfter(3, wrap), "to map");
    // With the first flag set the wrapper is skipped, so the name lacks its prefix.
    EXPECT_EQ(sceneAfter(3, wrap, true), "map");
}

TEST_F(GameStates, ANewSceneForgetsTheFormsOfTheOneStillRunning)
{
    test::CompiledAssets assets;
    assets.source("forms/a.json", R"({"elements": {"e": {}}})").compile();
    auto& ui = cc::UIManager::getInstance();
    ui.initUIDataWithFile("UI/uiform.bin");
    ui.initUIControlDataWithFile("UI/uicontrol.bin");
    ui.initUISystem(&scene());
    ui.runWithFormByName("a");
    ASSERT_NE(ui.popUpFormByName("a"), nullptr);

    // Creating the scene is enough; it is never run.
    cc::BaseScene::create();
    EXPECT_EQ(ui.getTopPopUpForm(), nullptr);
    EXPECT_EQ(ui.getFormByName("a"), nullptr);
}

} // namespace
