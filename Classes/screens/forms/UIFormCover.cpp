/*
 * Runs the title screen from resource loading to the first scene change. Construction starts the
 * load; its completion calls onLoaded, which plays the logo's show and then starts two timers side
 * by side, one for the title and one for the prompt and start button. A touch on the button or on
 * a nearly transparent catcher sprite ends in startGame, where _started lets a single call
 * through.
 */
#include "screens/forms/UIFormCover.h"

#include "engine/action/Actions.h"
#include "engine/core/Scheduler.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/drawn/Sprite.h"
#include "platform/java/ClientSDK.h"
#include "platform/progress/UserManager.h"
#include "platform/service/Time.h"
#include "screens/Effects.h"
#include "screens/GameData.h"
#include "screens/forms/FormTools.h"
#include "screens/forms/Standing.h"
#include "vornCore/component/animation/Rig.h"
#include "vornCore/component/resource/LoadResourceProcessor.h"
#include "vornCore/component/ui/value/UIProgressBar.h"

namespace vorn {
namespace {

namespace act = engine::act;

constexpr const char* kLogoSkeleton = "fengmian_logo";
constexpr const char* kStartButton = "bt1";
constexpr const char* kPrompt = "or4";
constexpr const char* kLoadingNotice = "or7";

// Both delays count from afterPlanePlay. The title comes at 2.5 s; the prompt fades in from 3.5 s
// to 4.0 s, and then the start button shows. showTitle hides that button, so it has to run before
// 4.0 s, or the button would vanish again after its entrance.
constexpr float kTitleDelay = 2.5f;
constexpr float kTitleDrop = 50;
constexpr float kPromptDelay = 3.5f;
constexpr float kPromptFade = 0.5f;

constexpr engine::Vec2 kCatcherPosition{360, 580};
constexpr float kCatcherScale = 5;
constexpr int kCatcherZ = 1001;
constexpr engine::Color3B kCatcherPressed{0, 255, 0};

} // namespace

// The rig is stored before the load starts, because onLoaded plays the show on _logoAnimation.
UIFormCover::UIFormCover(cc::CustomControlCreateFuncParameters&& parameters)
{
    initWith(std::move(parameters));
    initUI();
    ClientSDK::closeBanner();
    _logoAnimation = effects::addRig(findElement("or6"), kLogoSkeleton);
    effects::playOnce(_logoAnimation, "xcovercar_loading");
    startLoading();
}

void UIFormCover::initUI()
{
    UserManager& user = UserManager::getInstance();
    // While this flag is unset, the map form's openAt scrolls to the teaching animation, so a
    // player past the teaching gets it set here.
    if (standing::isAfterTeaching())
        user.setIsFirstMapTeachingComplete(true);
    forms::onFirstTap(*this, kStartButton, [this] { startGame(); });
    if (cc::UIBase* prompt = findElement(kPrompt))
        prompt->setOpacity(0);
    if (user.getUserRef().dateOfFirstPlay.empty())
        user.setDateOfFirstPlay(getTodayDateStr());
}

std::string UIFormCover::getTodayDateStr()
{
    // Dates are compared as whole strings. With zero padding, a stored "2024-3-7" would no longer
    // equal the same day's "2024-03-07".
    const cc::Time today = cc::Time::now();
    return std::to_string(today.year) + '-' + std::to_string(today.month) + '-' + std::to_string(today.day);
}

void UIFormCover::startLoading()
{
    LoadResourceProcessor loader;
    if (auto* bar = findElement<cc::UIProgressBar>("or8")) {
        bar->setVisible(false);
        bar->getParent()->setVisible(false);
        bar->setDirection(cc::UIProgressBar::Direction::BottomToTop);
        loader.onProgress = engine::guarded(bar, [bar](float percent) { bar->setPercent(percent, false); });
    }
    loader.onCompleted = engine::guarded(this, [this] { onLoaded(); });
    loader.start();
}

void UIFormCover::onLoaded()
{
    cc::UIBase* notice = findElement(kLoadingNotice);
    if (!notice || !findElement(kStartButton) || !findElement(kPrompt))
        return;
    notice->runAction(act::sequence({act::fadeOut(0), act::call([this] {
                                         effects::playThenLoop(_logoAnimation, "xcovercar_show", "xcovercar_stand");
                                         afterPlanePlay();
                                     })}));
}

void UIFormCover::afterPlanePlay()
{
    effects::runAfter(this, kTitleDelay, [this] { showTitle(); });
    if (cc::UIBase* prompt = findElement(kPrompt))
        prompt->runAction(act::sequence(
            {act::delay(kPromptDelay), act::fadeIn(kPromptFade), act::call([this] { showStartButton(); })}));
}

void UIFormCover::showTitle()
{
    if (cc::UIBase* holder = findElement("or5")) {
        holder->setHomePosition(holder->getHomePosition() - engine::Vec2{0, kTitleDrop});
        effects::playThenLoop(effects::addRig(holder, kLogoSkeleton), "show", "stand");
    }
    if (cc::UIBase* button = findElement(kStartButton)) {
        // The catcher stands in for the hidden button until the prompt has faded in, 1.5 s later
        // by the constants above.
        button->setVisible(false);
        addTouchCatcher();
    }
}

void UIFormCover::showStartButton()
{
    if (cc::UIBase* button = findElement(kStartButton)) {
        button->setEnableUserTouch(true);
        button->setVisible(true);
    }
    // On a first launch initUI has just stored today's date, so the player's first day passes
    // without this ad.
    if (standing::progress().dateOfFirstPlay != getTodayDateStr())
        ClientSDK::showFullAd(ClientSDK::AD_GAME_STARTAD);
}

void UIFormCover::addTouchCatcher()
{
    engine::Sprite* catcher = engine::Sprite::createWithSpriteFrameName("img/white.png");
    if (!catcher)
        return;
    catcher->setOpacity(1);
    catcher->setScale(kCatcherScale);
    catcher->setPosition(kCatcherPosition);
    addChild(catcher, kCatcherZ);

    auto* listener = engine::TouchListener::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [catcher](engine::Touch& touch) {
        // The touch is converted to the sprite's own unscaled space, so the scale widens the area
        // that reacts: a 20 by 20 picture at scale 5 catches touches over 100 by 100.
        const bool inside =
            engine::Rect({0, 0}, catcher->getContentSize()).containsPoint(catcher->convertToNodeSpace(touch.location));
        if (inside)
            catcher->setColor(kCatcherPressed);
        return inside;
    };
    // The position is not tested again here: a finger that went down inside and slid off still
    // starts the game.
    listener->onTouchEnded = [this, catcher](engine::Touch&) {
        catcher->setColor(engine::Color3B::white());
        startGame();
    };
    engine::EventDispatcher::getInstance().addListener(listener, catcher);
}

/// Once: a second curtain would build the next scene twice.
void UIFormCover::startGame()
{
    using enum RuntimeConfigManager::GameState;
    if (std::exchange(_started, true))
        return;
    // A first-time player skips the map and goes straight to the board of level 1; otherwise
    // levelId stays as it is.
    const bool isFirstGame = standing::progress().isFirstTimeEnterGame;
    if (isFirstGame)
        GameData::getInstance().levelId = 1;
    forms::leaveFor(isFirstGame ? Board : WorldMap);
}

} // namespace vorn
