// The game in windows of every shape, as the driver shows it.
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "screens/StartupConfig.h"
#include "tests/support/TempFolder.h"
#include "tests/support/game/DrivenGame.h"
#include "tools/drive/Script.h"
#include "vornCore/component/ui/UIManager.h"

#include <sstream>

using namespace engine;

namespace {

bool isShownWhole(const std::string& element)
{
    auto* hud = cc::UIManager::getInstance().getFormByName<cc::UIBase*>("battleui", cc::UIManager::kEveryLayer);
    const cc::UIBase* found = hud ? hud->findElement(element) : nullptr;
    const Rect box = found ? found->getTouchRectInWorldTransform() : Rect();
    const Rect screen({}, Director::getInstance().getWinSize());
    return found && screen.containsPoint(box.origin) && screen.containsPoint(box.origin + box.size.toVec2());
}

/// A squarer window than the game's screens shows the whole game between bars, and plays as a portrait one does: the
/// moves and the pause button are on screen, the guide of level 15 closes at its button, and the pause button opens
/// the pause form.
TEST(WindowShape, EveryWindowShowsTheWholeGameAndTakesItsTaps)
{
    for (const Size window : {Size(1280, 720), Size(900, 900), Size(720, 1280), Size(2000, 64)}) {
        const std::string name = std::to_string(int(window.width)) + "x" + std::to_string(int(window.height));
        test::RecordedGame game({.size = window, .assetFolder = test::buildPath("Resources")});
        // The first level played shows no pause button.
        std::istringstream script("start 1\nautoplay\nawait map\nstart 15\nawait basic_th_1\n");
        std::ostringstream output;
        EXPECT_NO_THROW(drive::runScript(game.driver, script, output)) << name;
        EXPECT_TRUE(isShownWhole("or5")) << name << ": the moves";
        EXPECT_TRUE(isShownWhole("bt1")) << name << ": the pause button";
        EXPECT_NO_THROW({
            game.driver.press("basic_th_1", "bt1");
            game.driver.press("battleui", "bt1");
            game.driver.await("pause");
        }) << name;

        const test::TempFolder folder;
        game.driver.shot(folder.path("screen.png"));
        const std::optional<Image> shot = Image::load(folder.path("screen.png"));
        ASSERT_TRUE(shot) << name;
        EXPECT_EQ(Size(shot->width(), shot->height()), window) << name;
        const bool hasBars = StartupConfig::getCoveredScreen(window) != window;
        EXPECT_EQ(shot->at(0, shot->height() / 2) == Color4B(0, 0, 0, 255), hasBars) << name << ": the left edge";
    }
}

} // namespace
