// Building the level and starting it.
#include "screens/game/UIFormGame.h"

#include "board/level/BigIntTools.h"
#include "board/level/LevelDataManager.h"
#include "board/level/LevelMapManager.h"
#include "board/model/GameBoardLogic.h"
#include "board/modes/GameMode.h"
#include "board_view/GameBoardView.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "platform/java/ZYBridge.h"
#include "platform/progress/UserManager.h"
#include "platform/reports/DcUtil.h"
#include "screens/GameData.h"
#include "screens/Refresh.h"
#include "screens/RuntimeConfigManager.h"
#include "screens/StartupConfig.h"
#include "screens/ads/ADsLogic.h"
#include "screens/forms/FormTools.h"
#include "screens/forms/Standing.h"
#include "screens/forms/UIFormTeach.h"
#include "screens/game/GameServices.h"
#include "screens/game/UIFormGoal.h"
#include "vornCore/component/action/GameActionLibrary.h"
#include "vornCore/component/runData/RDTeachData.h"
#include "vornCore/component/sound/SoundManager.h"
#include "vornCore/component/ui/UIManager.h"
#include "vornCore/component/ui/label/UILabelBase.h"
#include "world_map/panels/LevelTargetPanel.h"
#include "world_map/panels/ScoreProgressBar.h"

using namespace engine;

namespace vorn {
namespace {

constexpr int kOpenPauseAction = 26;
constexpr int kHudEnterAction = 269;
constexpr float kGapAboveBanner = 10;

/// A rate that is no share of the screen means that there is no banner.
float getBannerHeight()
{
    const float rate = ZYBridge::getBannerInScreenRate();
    // At a rate of 0.1 and a design height of 1000 the banner takes 100. A rate of 1 or more, or a
    // negative one, gives 0, so callers can add the result without a check.
    return rate >= 0 && rate < 1 ? rate * StartupConfig::kDesignResolution.height : 0;
}

// Null when no guide data is loaded or the level is already marked in teachDone, so doGuide has a
// single pointer to test.
const Teach* findUnseenGuide(int level)
{
    const auto* guides = RunDataManager::getInstance().get<RDTeachData>();
    const bool seen = cc::orEmpty(cc::valueAt(standing::progress().teachDone, level));
    return guides && !seen ? guides->getTeachData(level) : nullptr;
}

} // namespace

UIFormGame* UIFormGame::find()
{
    return cc::UIManager::getInstance().getFormByName<UIFormGame*>(kFormName);
}

// The level number is read once, here. replayGame builds the same level again from `_level`.
UIFormGame::UIFormGame(cc::CustomControlCreateFuncParameters&& parameters) : _level(GameData::getInstance().levelId)
{
    initWith(std::move(parameters));
    // Leaves before a board view, score bar or target panel exists. On such a form board() has
    // nothing to dereference, so the methods that use it must not be called.
    if (!LevelDataManager::getInstance()->getLevelConfigByID(_level)) {
        returnToMapAtOnce();
        return;
    }
    DcUtil::startLevel(_level);
    initGame();
    // Needs the board from initGame, whose timeLimit decides what the counter shows.
    initUI();
    // Last of the three, because the board already has this form as its HUD: a call such as
    // refreshScore uses `_scoreBar` without a null check.
    board().onGameInit();
    listenFor(refresh::kReplayGame, &UIFormGame::replayGame);
    setOnEnterFinishedCallback(ADsLogic::showBanner);
}

// The logic is reached through the view. replayGame replaces both, so a reference kept from here
// must not outlive the run.
GameBoardLogic& UIFormGame::board() const
{
    return _boardView->getBoardLogic();
}

const LevelMapMeta& UIFormGame::meta() const
{
    return *LevelMapManager::getInstance()->getMeta(_level);
}

void UIFormGame::listenFor(const char* refresh, void (UIFormGame::*handler)())
{
    // The bound handler holds a plain pointer to this form, which is also passed as the owner of
    // the registration.
    cc::UIManager::getInstance().registerUIRefreshFunctionWithName(refresh, this, std::bind(handler, this));
}

void UIFormGame::returnToMapAtOnce()
{
    forms::leaveFor(RuntimeConfigManager::GameState::WorldMap, false);
}

void UIFormGame::initGame()
{
    cc::SoundManager::getInstance().playMusic("music/music_game.mp3", true, 1, nullptr, true);
    BigIntTools::init();
    const LevelConfig& config = *LevelDataManager::getInstance()->getLevelConfigByID(_level);
    // On a replay this assignment drops the form's hold on the former view, which replayGame has
    // already taken out of the scene.
    _boardView = GameBoardView::createByGameBoardLogic(GameBoardLogic::create(_level, config), *this);
    // Stays hidden behind the goal pop-up until startPlay shows it.
    _boardView->setVisible(false);
    addChild(_boardView, kBoardZ);
    // The HUD and the services are set before either caller reaches onGameInit, so the board has
    // both when it starts.
    board().setHud(this);
    board().setServices(&GameServices::getInstance());

    if (cc::UIBase* top = findElement("or4")) {
        // On a replay an earlier action may still be moving this element. It is stopped and put
        // back home, so that the enter action starts from the same place each time.
        top->stopAllActions();
        top->setPosition(top->getHomePosition());
        cc::GameActionLibrary::getInstance().runActionByNode(top, kHudEnterAction);
    }
    ZYBridge::sendUMEvent(_level, ZYBridge::LevelStarted);
}

void UIFormGame::initUI()
{
    const auto [first, second, third] = meta().starScores;
    _scoreBar = ScoreProgressBar::create(first, second, third);
    if (Node* holder = findElement("or19"))
        holder->addChild(_scoreBar);
    initTargetPanel();

    // A timed level has no move limit: its label starts at the seconds, under captions of its own, where the move
    // limit would show a red 0 until the clock's first second.
    const bool isTimed = board().timeLimit > 0;
    // Kept for replayGame, which shows it again without going through initUI. A timeLimit of 60
    // gives 60 seconds; a timeLimit of 0 with a moveLimit of 25 gives 25 moves.
    _startMoves = isTimed ? board().timeLimit : meta().gameData.moveLimit;
    showRemainStepsBlock(_startMoves);
    forms::setVisible(*this, isTimed ? "timeCaption" : "movesCaption", true);
    if (auto* title = findElement<cc::UILabelBase>("tb2"))
        title->setString(format("~ %d ~", _level));
    initPauseButton();
}

void UIFormGame::initTargetPanel()
{
    // There is no panel on the first call. On a replay the last run's panel is still in place: its
    // flights are stopped before it goes, and a new one takes over.
    if (_targetPanel) {
        _targetPanel->cancelFlights();
        _targetPanel->removeFromParent();
    }
    _targetPanel = LevelTargetPanel::create();
    Node* holder = findElement("or6");
    // Its timers need the scene even where the layout has no place to show it.
    _targetPanel->setVisible(holder != nullptr);
    (holder ? holder : this)->addChild(_targetPanel);
}

void UIFormGame::initPauseButton()
{
    cc::UIBase* button = findElement("bt1");
    if (!button)
        return;
    // In the very first game the button is hidden as well as disabled, since
    // setbtSettingPauseEnable later switches its touch back on but leaves its visibility alone.
    if (standing::progress().isFirstTimeEnterGame) {
        button->setEnableUserTouch(false);
        button->setVisible(false);
    }
    forms::onTap(*this, "bt1", [this] { forms::runGameAction(*this, "bt1", kOpenPauseAction); });

    // The lowest height for the button's middle at which its lower edge clears the banner by the
    // gap. A button 80 high over a banner of 100 needs 40 + 100 + 10 = 150: from a home at 60 it
    // is raised by 90, while one at 200 stays.
    const float lowest = button->getBoundingBox().size.height / 2 + getBannerHeight() + kGapAboveBanner;
    const Vec2 home = button->getHomePosition();
    if (home.y <= lowest) {
        SettingsDelY = lowest - home.y;
        button->placeAt({home.x, lowest});
    }
}

void UIFormGame::replayGame()
{
    // Comes first: callbacks of the last run that are guarded by `_run` are dropped here, before
    // they could act on the new board.
    _run.expireLifeTokens();
    _boardView->removeFromParent();
    // The last run may have ended with the button off through setAllTouchEnable, and a replay does
    // not pass through initPauseButton.
    setbtSettingPauseEnable(true);
    initGame();
    initTargetPanel();
    // The bar is emptied, not rebuilt, because the level and its star scores are the same. Like
    // the panel and the counter, it is ready before onGameInit starts the board.
    _scoreBar->reset();
    showRemainStepsBlock(_startMoves);
    board().onGameInit();
    // One continue per run: addMoreMove clears this.
    _reviveAvailable = true;
}

void UIFormGame::playLevelTargetPanelAnim(Completion done)
{
    std::vector<Target> targets;
    for (const GameItemOrderData& order : board().gameMode->getTargets())
        targets.push_back({toInt(order.kind), order.subKind, order.count, order.panelFlag});
    // A level without targets shows its score to reach, where the goal pop-up would otherwise open empty.
    if (targets.empty())
        showScoreGoal(*this);
    else
        _targetPanel->setTargets(targets);
    // Runs before this method returns, so the caller must be ready for it at once.
    if (done)
        done();
}

void UIFormGame::showScoreGoal(cc::UIBase& form) const
{
    // A boss level has no targets to show, and its score does not win it: it shows no goal at all.
    if (!board().gameMode->hasScoreTarget())
        return;
    forms::setVisible(form, "scoreGoal", true);
    if (auto* points = form.findElement<cc::UILabelBase>("scoreGoalPoints"))
        points->setString(meta().starScores.front());
}

// Play starts by one of two ways: the goal pop-up calls startPlay as it leaves, or, when it cannot
// be opened, startPlay is posted. The post lets the board's call finish first, and a replay in
// between drops it.
void UIFormGame::popUpFormGoal()
{
    if (auto* goal = forms::open<UIFormGoal>("goal"))
        goal->initWithPanel(_targetPanel, this);
    else
        post(_run, [this] { startPlay(); });
}

// The steps run as a chain of callbacks: opening, guide, prop. The opening's and the guide's
// callbacks are guarded by `_run`, so a replay cuts the chain and touches are not switched on for
// a board that is gone.
void UIFormGame::startPlay()
{
    const auto enableTouches = [this] { setAllTouchEnable(true); };
    const auto useProp = [=, this] { usePrevProp(enableTouches); };
    setGameBoardViewVisibleTrue();
    showOpening(guarded(_run, [=, this] { doGuide(guarded(_run, useProp)); }));
}

void UIFormGame::setGameBoardViewVisibleTrue()
{
    _boardView->setVisible(true);
}

void UIFormGame::showOpening(Completion then)
{
    _boardView->showOpening(std::move(then));
}

void UIFormGame::doGuide(Completion then)
{
    const Teach* teach = findUnseenGuide(_level);
    // Marked as seen before it opens, so a guide that fails to open or is left halfway does not
    // come back. The look-up above has to come first, as it would find nothing after this.
    if (teach)
        UserManager::getInstance().setIsCompleteTeachMap(_level, true);
    if (auto* guide = teach ? forms::open<UIFormTeach>("basic_th_1") : nullptr) {
        guide->initWithTeachData(teach);
        // With a guide open, the rest of the chain waits for its exit. Without one, it runs at
        // once.
        guide->setOnExitCallback(std::move(then));
    } else if (then) {
        then();
    }
}

void UIFormGame::usePrevProp(Completion then)
{
    // Touches go on before the prop is used. Whatever usePrevProps may switch off is therefore not
    // switched on again here.
    if (then)
        then();
    if (GameData::getInstance().prevPropId != toInt(PrevProp::None))
        board().usePrevProps();
}

} // namespace vorn
