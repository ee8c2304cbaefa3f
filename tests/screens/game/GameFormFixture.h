#pragma once

#include "board/level/LevelMapManager.h"
#include "board/model/GameBoardLogic.h"
#include "board_view/GameBoardView.h"
#include "platform/progress/UserManager.h"
#include "screens/GameData.h"
#include "screens/game/UIFormGame.h"
#include "tests/support/game/DrivenGame.h"

namespace test {

/// The real game at its cover, with a hand on the in-game form and its board once a level is started.
struct GameFormFixture : DrivenGame {
    GameFormFixture() { driver.await("cover"); }

    static vorn::UIFormGame& form() { return *vorn::UIFormGame::find(); }
    static GameBoardLogic& board() { return form().getBoardView()->getBoardLogic(); }
    static const LevelMapMeta& meta(int level) { return *LevelMapManager::getInstance()->getMeta(level); }

    /// As a player who has come as far as `topLevel`, and has seen this level's guide.
    void play(int level, int topLevel)
    {
        user.setIsFirstTimeEnterGame(false);
        user.setTopLevelId(topLevel);
        user.setIsCompleteTeachMap(level, true);
        driver.start(level);
        awaitMove();
    }
    void awaitMove()
    {
        driver.waitUntil([] { return form().getBoardView()->isTakingTouches(); }, "the player's turn");
    }

    UserManager& user = UserManager::getInstance();
    GameData& game = GameData::getInstance();
};

} // namespace test
