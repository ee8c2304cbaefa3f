/*
 * Sets up the running game for the form tests. The constructor starts the driver, hooks the Java
 * calls so that they are counted by method name, and waits for the cover. Tests then open pop-ups
 * through the helpers, press them through the driver and let frames pass, since nothing moves on
 * without frames. The game state behind ui(), user() and game() is reached through singletons.
 */
#pragma once

#include "board/level/LevelMapManager.h"
#include "engine/core/Log.h"
#include "platform/progress/UserManager.h"
#include "screens/GameData.h"
#include "screens/forms/FormTools.h"
#include "screens/forms/UIFormMore5.h"
#include "screens/forms/UIFormRetry.h"
#include "screens/forms/UIFormStandby.h"
#include "screens/forms/UIFormTeach.h"
#include "tests/support/Paths.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Screen.h"
#include "vornCore/component/ui/box/UIAniBox.h"

#include <gmock/gmock.h>

namespace test {

/// The real game at its cover, over which a test opens pop-ups and touches them.
class FormStage : public testing::Test {
protected:
    // Counted in frames, the unit that driver.frames() takes, so half a second is kSecond / 2.
    static constexpr int kSecond = 60;
    static constexpr const char* kInterstitial = "delayShowInterstitial";

    explicit FormStage(engine::Size frame = {180, 320}) : driver({.size = frame, .assetFolder = buildPath("Resources")})
    {
        // Set after the driver exists, so calls made while it is being constructed are not
        // counted; those made while the cover loads are.
        driver.getJava().onCall = [this](const engine::java::Call& call) { ++javaCalls[call.method]; };
        driver.await("cover");
    }
    void TearDown() override { EXPECT_EQ(engine::getMissingAssetCount(), 0); }

    static cc::UIManager& ui() { return cc::UIManager::getInstance(); }
    static UserManager& user() { return UserManager::getInstance(); }
    static GameData& game() { return GameData::getInstance(); }

    static void openStandby(int level) { vorn::UIFormStandby::open(level); }
    static void openRetry(int level)
    {
        game().levelId = level;
        vorn::UIFormRetry::open(level);
    }
    static void openOffer() { vorn::forms::open<vorn::UIFormMore5>("more_5")->initUI(ui().getFormByName("cover")); }
    static void openWin(int level, int score)
    {
        game().levelId = level;
        user().setUserScore(level, score);
        ui().popUpFormByName("win");
    }
    // The lowest score that earns the stars: two stars give starScores[1]. Zero stars give one
    // point less than starScores[0].
    static int scoreFor(int stars, int level)
    {
        const auto& scores = LevelMapManager::getInstance()->getMeta(level)->starScores;
        return stars > 0 ? scores.at(size_t(stars - 1)) : scores[0] - 1;
    }

    static cc::UIBase* find(const std::string& popUp, const std::string& element)
    {
        return ui().getPopUpForm(popUp)->findElement(element);
    }
    // The pop-up must be open and the element must be a UIAniBox; the cast to a reference throws
    // std::bad_cast for another type.
    static int getAction(const std::string& popUp, const std::string& box)
    {
        return dynamic_cast<cc::UIAniBox&>(*find(popUp, box)).getBasePlayer()->getActionID();
    }
    static bool isTouchable(const std::string& form, const std::string& element)
    {
        return drive::screen::findTouchable(form, element);
    }
    static std::vector<std::string> popUps() { return drive::screen::getPopUpNames(); }

    void awaitScene(const std::string& name)
    {
        driver.waitUntil([&] { return drive::screen::getSceneName() == name; }, "the scene " + name);
    }
    void awaitNoPopUp()
    {
        driver.waitUntil([] { return ui().getPopUpLayer()->getChildren().empty(); }, "the pop-ups to go");
    }
    void closeAll()
    {
        ui().removeAllPopUpForm();
        awaitNoPopUp();
    }

    // Must stay declared before the driver, because members are destroyed in reverse order.
    std::map<std::string, int> javaCalls; // outlives the game, which makes calls as it ends
    drive::Driver driver;
};

} // namespace test
