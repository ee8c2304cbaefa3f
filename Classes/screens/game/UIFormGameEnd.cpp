// What follows a won or a lost level.
#include "screens/game/UIFormGame.h"

#include "board/level/LevelMapManager.h"
#include "board/model/GameBoardLogic.h"
#include "board_view/GameBoardView.h"
#include "platform/java/ClientSDK.h"
#include "platform/java/ZYBridge.h"
#include "platform/progress/UserManager.h"
#include "platform/reports/DcUtil.h"
#include "screens/Effects.h"
#include "screens/GameData.h"
#include "screens/Refresh.h"
#include "screens/ads/ADsLogic.h"
#include "screens/forms/FormTools.h"
#include "screens/forms/Standing.h"
#include "screens/forms/UIFormMore5.h"
#include "screens/forms/UIFormRetry.h"
#include "vornCore/component/action/GameActionLibrary.h"
#include "vornCore/component/sound/SoundManager.h"
#include "vornCore/component/ui/UIManager.h"
#include "world_map/panels/LevelTargetPanel.h"

using namespace engine;

namespace vorn {
namespace {

constexpr int kHudLeaveAction = 57;
constexpr float kVictoryRise = 60;

} // namespace

void UIFormGame::showBonusTime(Completion done)
{
    effects::playSound("sounds/you_win.mp3");
    // An empty `done` is passed on unwrapped, so that it can still be recognised as empty further
    // down.
    playBanner("victory", "victory", "vesk_jianshe", effects::getScreenCenter() + Vec2(0, kVictoryRise),
               done ? guarded(_run, done) : done);
}

void UIFormGame::passLevel(int score)
{
    UserManager& user = UserManager::getInstance();
    GameData& game = GameData::getInstance();
    // Taken before setTopLevelId below moves the top level, since both the way out and the
    // unlocking depend on it.
    const bool isNewest = _level == standing::getTopLevel();

    DcUtil::finishLevel(_level);
    saveScore(score);
    // Three ways out: the first game ever and a newest level won during the teaching go straight
    // to the map, other wins get the closing and the "win" pop-up.
    if (standing::progress().isFirstTimeEnterGame) {
        user.setIsFirstTimeEnterGame(false);
        returnToMapAtOnce();
    } else if (isNewest && !standing::isAfterTeaching()) {
        returnToMapAtOnce();
    } else {
        closeWonBoard();
    }

    // The form has to outlive the exit begun above, as the lines from here on still read `_level`
    // and the board. With a top level of 12, winning 12 stores 13, while winning 5 again changes
    // nothing.
    if (isNewest) {
        user.setTopLevelId(_level + 1);
        game.levelUnlocked = true;
    }
    // Only a boss beaten on the furthest map opens the next one: on map 3 with progress at 3 it
    // becomes 4, and a boss replayed on map 2 has no effect.
    if (isBossLevel() && game.mapId == standing::progress().mapId)
        user.setTopMapId(game.mapId + 1);
    ZYBridge::sendUMEvent(_level, ZYBridge::LevelPassed);
}

bool UIFormGame::isBossLevel() const
{
    return board().modeId == GameModeId::Boss;
}

void UIFormGame::saveScore(int score)
{
    // Read before the new score overwrites it, because the stars are compared with the old best.
    const int best = UserManager::getInstance().getUserScore(_level);
    if (score <= best)
        return;
    UserManager::getInstance().setUserScore(_level, score);
    // Set only when the win adds a star. If the best goes from one star to two, starsBefore is 1;
    // a higher score that still earns one star is saved but leaves starsBefore alone.
    if (meta().getStars(best) < meta().getStars(score) && !isBossLevel())
        GameData::getInstance().starsBefore = meta().getStars(best);
}

void UIFormGame::closeWonBoard()
{
    cc::SoundManager::getInstance().setMusicPause();
    cc::GameActionLibrary::getInstance().runActionByNode(this, kHudLeaveAction);
    // The pop-up waits for the view's closing to end, and a replay before that drops it.
    _boardView->showClosing(guarded(_run, [this] {
        cc::UIManager::getInstance().popUpFormByName("win");
        if (isBossLevel())
            effects::playSound("sounds/win_vic.mp3");
    }));
}

void UIFormGame::popUpFormRetry(bool mayContinue)
{
    reportLoss();
    // The loss is reported at once, but the choice between continue and retry is made when the
    // panel runs this callback. The ad and `_reviveAvailable` are therefore checked then, not at
    // the moment of losing.
    _targetPanel->registerTargetFlyOverCallBack(guarded(_run, [this, mayContinue] {
        if (mayContinue && ClientSDK::hasRewardAd(ADsLogic::kReviveVideoName) && _reviveAvailable)
            return offerContinue();
        if (standing::seesInterstitials())
            ClientSDK::showFullAd(ClientSDK::AD_GAME_PASSLEVEL);
        openRetry();
    }));
    ZYBridge::sendUMEvent(_level, ZYBridge::LevelFailed);
}

void UIFormGame::reportLoss() const
{
    DcUtil::failLevel(_level);
    if (standing::seesInterstitials())
        ClientSDK::trackEvent("lose_times");
    for (const TargetBase* icon : _targetPanel->getIcons())
        DcUtil::statsLevelPopCount(GameData::getInstance().levelId, icon->getKey(), icon->getRemainingCount());
}

// The pop-up only asks; the answer comes back as a refresh. kRevive leads to addMoreMove and a
// failed video to openRetry, as does an offer that cannot be opened.
void UIFormGame::offerContinue()
{
    auto* offer = forms::open<UIFormMore5>("more_5");
    if (!offer)
        return openRetry();
    offer->initUI(this);
    listenFor(refresh::kRevive, &UIFormGame::addMoreMove);
    listenFor(refresh::kReviveVideoFailed, &UIFormGame::openRetry);
}

void UIFormGame::openRetry()
{
    // Also reached when no offer was made, so endOffer has to cope with none being open.
    UIFormMore5::endOffer();
    UIFormRetry::open(_level);
}

void UIFormGame::addMoreMove()
{
    UIFormMore5::endOffer();
    board().addRevive();
    // Spent for this run, so the next loss goes straight to the retry form. replayGame restores
    // it.
    _reviveAvailable = false;
    // The board is back in play before touches are on, so that the first touch meets a board that
    // is playing.
    board().setGamePlayStatus(GamePlayStatus::Playing);
    setAllTouchEnable(true);
}

} // namespace vorn
