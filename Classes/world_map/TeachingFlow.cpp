/*
 * Plays what follows the win of a teaching level, as a chain of steps that each name their
 * successor through `next` or `after`. `start` chooses the chain: a direct unlock when the
 * teaching is complete, the introduction on a first visit, or a repair. The repair after the last
 * teaching level leads on to the reveal of the whole map and the collecting of the gift. The steps
 * share the won level and the rigs they have added. Each chain ends in
 * ScrollMap::startNextLevelLogical, which turns the map's touches back on.
 */
#include "world_map/TeachingFlow.h"

#include "engine/action/Actions.h"
#include "platform/progress/UserManager.h"
#include "screens/Effects.h"
#include "screens/GameData.h"
#include "screens/forms/FormTools.h"
#include "screens/forms/Standing.h"
#include "screens/forms/UIFormStandby.h"
#include "vornCore/component/animation/Rig.h"
#include "vornCore/component/ui/UIManager.h"
#include "vornCore/component/ui/box/UIButton.h"
#include "vornCore/component/ui/container/UIScrollView.h"
#include "world_map/LevelButton.h"
#include "world_map/ScrollMap.h"
#include "world_map/TileMap.h"

using namespace engine;
using namespace vorn;

namespace {

constexpr int kKitZ = 1000;
constexpr int kCloudsZ = 10001;
constexpr const char* kFanfare = "sounds/boss_target.mp3";
constexpr const char* kTipForm = "get_tips";
enum TipAction { kTipOpening = 0, kTipOpen = 2 };

// Seconds.
constexpr float kChapterScrollWait = 0.3f, kChapterScroll = 3;
constexpr float kBarsLeave = 0.6f, kReturnScroll = 0.5f;
constexpr float kTeachingDropWait = 0.8f, kTeachingDropInterval = 0.3f, kGiftWait = 0.3f;
constexpr float kKitDisplay = 1.5f, kRepairWait = 0.5f, kRepairSoundWait = 1;
constexpr float kRevealScroll = 5, kRevealDropInterval = 0.2f, kBoxScroll = 3, kBoxWait = 1.5f;
constexpr float kTipDisplay = 2, kFade = 0.5f;

cc::Rig* addKit(Node* parent, Vec2 position)
{
    cc::Rig* kit = effects::addRig(parent, "chapter", kKitZ, position);
    effects::playThenLoop(kit, "getkit_show", "getkit_stand");
    return kit;
}

// Accepts null, because form elements and rigs may be missing.
void setShown(Node* node, bool shown)
{
    if (node)
        node->setVisible(shown);
}

} // namespace

TeachingFlow::TeachingFlow(ScrollMap& map) : _map(map)
{
    // Without such a form the bars are stored as null, and showBars and hideBars pass over them.
    auto* form = dynamic_cast<cc::UIBase*>(GameData::getInstance().mapForm.get());
    for (const char* name : {"or12", "or14"})
        setShown(_bars.emplace_back(form ? form->findElement(name) : nullptr), false);
}

TeachingFlow::~TeachingFlow() = default;

std::function<void()> TeachingFlow::next(Step step)
{
    // Guarded by the map, which owns this flow: as long as the map exists, `this` does too.
    return guarded(&_map, [this, step] { (this->*step)(); });
}

void TeachingFlow::after(float seconds, Step step)
{
    effects::runAfter(&_map, seconds, next(step));
}

void TeachingFlow::addCloudWall()
{
    const Vec2 position(effects::getScreenCenter().x, _map._firstMap->getAnchor("cloudwall").y);
    _cloudWall = effects::addRig(_map._firstMap, "cloudwall", 0, position);
    effects::playLoop(_cloudWall, "stand");
}

// On a first visit the gift is added hidden and waits for showGift; otherwise it goes straight to
// its standing loop.
void TeachingFlow::addGift()
{
    _gift = _map._firstMap->addBigMapGift();
    if (standing::progress().isFirstTimeEnterMapCover)
        setShown(_gift, false);
    else
        effects::playLoop(_gift, "tmap_stand");
}

void TeachingFlow::start(int wonLevel)
{
    _won = wonLevel;
    _map.addIconRig(ScrollMap::kTeachingStance, _won, true);
    // Nothing is left to act out here: the first page gets its final step and all its buttons
    // before the next level is unlocked.
    if (standing::progress().isFirstMapTeachingComplete) {
        _map._firstMap->addTeachingAnimationInFirstMap(standing::getTeachingLevelCount() + 1, {});
        _map.showFirstPageButtonsUpTo(int(ScrollMap::_firstMapLevelCount));
        return unlockNextLevel();
    }

    addGift();
    // The buttons are not shown here, because dropTeachingButtons lets them fall in one by one.
    if (standing::progress().isFirstTimeEnterMapCover)
        return partClouds();
    _map.showFirstPageButtonsUpTo(standing::getTeachingLevelCount());
    presentKit();
}

// ---- The first visit

void TeachingFlow::partClouds()
{
    // The scroll runs beside the clouds. The introduction waits for the end of the clouds'
    // animation, not for the scroll.
    effects::runAfter(&_map, kChapterScrollWait,
                      [this] { _map.view().scrollToPercentVertical(_map.percentOfChapter(), kChapterScroll, true); });
    cc::Rig* clouds =
        effects::addRig(GameData::getInstance().mapForm, "loading_cloud", kCloudsZ, effects::getScreenCenter());
    effects::playAndRemove(clouds, "show", next(&TeachingFlow::playIntroduction));
}

void TeachingFlow::playIntroduction()
{
    showBars();
    _map._firstMap->addTeachingAnimationInFirstMap(_won, next(&TeachingFlow::leaveIntroduction));
}

void TeachingFlow::leaveIntroduction()
{
    hideBars();
    after(kBarsLeave, &TeachingFlow::dropTeachingButtons);
}

void TeachingFlow::dropTeachingButtons()
{
    returnToFirstScreen();
    // Buttons count from 0, so this is the second level's, which drops in locked.
    if (LevelButton* second = _map._firstMap->getButton(1))
        second->switchState(LevelButton::State::Locked);
    const auto teaching = std::span(_map._firstMap->getButtons()).first(size_t(standing::getTeachingLevelCount()));
    // The first button is already on show and is left out; `!teaching.empty()` is 1 then, and 0
    // for an empty span, where skipping one would be out of range. With 5 teaching levels the
    // other four fall at 0.8, 1.1, 1.4 and 1.7 seconds.
    dropButtons(teaching.subspan(!teaching.empty()), kTeachingDropWait, kTeachingDropInterval, true,
                [this] { after(kGiftWait, &TeachingFlow::showGift); });
}

void TeachingFlow::showGift()
{
    setShown(_gift, true);
    effects::playSound(kFanfare);
    effects::playThenLoop(_gift, "tmap_show", "tmap_stand", next(&TeachingFlow::unlockNextLevel));
}

// ---- A repair

void TeachingFlow::presentKit()
{
    _map._firstMap->addTeachingAnimationInFirstMap(_won, {});
    _kit = addKit(&_map, {0, 0});
    // The repair goes on from useKit once the player's "tools" form has closed.
    cc::UIBase* tools = forms::openThen("tools", &_map, next(&TeachingFlow::useKit));
    effects::playSound(kFanfare);
    if (!tools)
        return;
    addKit(tools, effects::getScreenCenter());
    // The timer belongs to the form, which is not tied to the map's life, so showBars is called
    // through its guarded version.
    effects::runAfter(tools, kKitDisplay, [tools, showBars = next(&TeachingFlow::showBars)] {
        showBars();
        tools->runOutAction();
    });
}

void TeachingFlow::useKit()
{
    effects::runAfter(&_map, kRepairSoundWait, [] { effects::playSound("sounds/ui_xiuli01.mp3"); });
    // The member is emptied as the rig is handed over for removal, so no pointer to a removed rig
    // stays behind.
    effects::playAndRemove(std::exchange(_kit, nullptr), "getkit_dead");
    // Only the last teaching level brings the box, which shakeBox and offerTip use after the
    // reveal.
    if (_won == standing::getTeachingLevelCount()) {
        _box = _map._firstMap->addPuppyBoxInFirstMap();
        setShown(_box, true);
    }
    // The repair starts after 0.5 seconds and its sound after 1, half a second into the animation.
    after(kRepairWait, &TeachingFlow::playRepair);
}

void TeachingFlow::playRepair()
{
    _map._firstMap->playTeachingAnimationInFirstMap(_won, _won + 1, next(&TeachingFlow::leaveRepair));
}

void TeachingFlow::leaveRepair()
{
    hideBars();
    // The last teaching level skips returnToFirstScreen, since revealMap opens the container to
    // the whole map instead.
    if (_won == standing::getTeachingLevelCount())
        return after(kBarsLeave + kReturnScroll, &TeachingFlow::revealMap);
    after(kBarsLeave, &TeachingFlow::returnToFirstScreen);
    // The bars take 0.6 seconds and the scroll back 0.5, so the unlock begins at 1.1 seconds, when
    // the view is at rest.
    after(kBarsLeave + kReturnScroll, &TeachingFlow::unlockNextLevel);
}

// ---- The reveal

void TeachingFlow::revealMap()
{
    effects::playAndRemove(std::exchange(_cloudWall, nullptr), "dead");
    // Comes before the scroll, because percentOfLevel is reckoned against the full map height.
    resizeInPlace(float(_map._mapHeight));
    _map.view().scrollToPercentVertical(_map.percentOfLevel(int(ScrollMap::_firstMapLevelCount)), kRevealScroll, true);
    // These are the first page's buttons after the teaching levels. With 7 buttons and 5 teaching
    // levels, the sixth appears at 0 and the seventh at 0.2 seconds, without a sound.
    dropButtons(std::span(_map._firstMap->getButtons()).subspan(size_t(standing::getTeachingLevelCount())), 0,
                kRevealDropInterval, false, next(&TeachingFlow::dropNextPageButtons));
}

void TeachingFlow::dropNextPageButtons()
{
    // From here on a newly built map has its full height, and `start` takes the direct unlock.
    UserManager::getInstance().setIsFirstMapTeachingComplete(true);
    // Null until jumpToLevelId has run; the flow then goes straight on to the box.
    if (const TileMap* page = _map._currentLevelPage)
        dropButtons(page->getButtons(), kRevealDropInterval, kRevealDropInterval, true,
                    next(&TeachingFlow::returnToBox));
    else
        returnToBox();
}

void TeachingFlow::returnToBox()
{
    _map.view().scrollToBottom(kBoxScroll, true);
    // Half of the scroll's 3 seconds, so the box starts to move while the view is still on its way
    // down.
    after(kBoxWait, &TeachingFlow::shakeBox);
}

void TeachingFlow::shakeBox()
{
    effects::playThenLoop(_box, "xshow_box", "stand_box", next(&TeachingFlow::offerTip));
}

void TeachingFlow::offerTip()
{
    cc::UIBase* form = cc::UIManager::getInstance().popUpFormByName(kTipForm);
    auto* button = form ? form->findElement<cc::UIButton>("bt1") : nullptr;
    auto* tip = form ? form->findElement<cc::UIAniBox>("or3") : nullptr;
    // Collects first and removes the form second, because the form's own action holds this closure
    // when the tip has been shown.
    const auto close = [collect = next(&TeachingFlow::collectGift)] {
        collect();
        cc::UIManager::getInstance().removePopUpFormByName(kTipForm);
    };
    // With a part of the form missing there is nothing to press, so the flow moves on to the gift
    // without the tip.
    if (!button || !tip) {
        setShown(_box, false);
        return close();
    }

    button->setTouchEndCallback(guarded(&_map, [=, this](cc::UIBase*) {
        setShown(_box, false);
        // Turned off at the first touch, so a second one cannot start another closing sequence.
        // The form then closes after 2 seconds of tip and 0.5 of fading.
        button->setEnableUserTouch(false);
        button->setVisible(false);
        tip->setVisible(true);
        effects::playThenLoop(tip, kTipOpening, kTipOpen);
        form->runAction(act::sequence({act::delay(kTipDisplay), act::fadeOut(kFade), act::call(close)}));
    }));
}

void TeachingFlow::collectGift()
{
    const auto openLevel = [this] {
        UIFormStandby::open(_won + 1);
        GameData::getInstance().levelUnlocked = false;
        // Passes false for `autoOpen`, as the level's form has already been opened above.
        _map.startNextLevelLogical(_won, _won + 1, false);
    };
    if (!_gift)
        return openLevel();
    effects::playOnce(_gift, "tmap_get", [this, openLevel] {
        // openLevel runs between the fade and the hiding, so the unlock starts as soon as the gift
        // has faded.
        _gift->runAction(act::sequence({act::fadeOut(kFade), act::call(openLevel), act::hide()}));
    });
}

// ---- Shared steps

void TeachingFlow::unlockNextLevel()
{
    // Cleared before the icon walks: a map left during the walk opens next time as a plain visit,
    // which sets it ready again.
    GameData::getInstance().levelUnlocked = false;
    _map.startNextLevelLogical(_won, _won + 1, true);
}

void TeachingFlow::showBars()
{
    for (cc::UIBase* bar : _bars) {
        // The constructor hid the bars, so they are made visible before their enter action runs.
        setShown(bar, true);
        if (bar)
            bar->runEnterAction();
    }
}

void TeachingFlow::hideBars()
{
    for (cc::UIBase* bar : _bars)
        if (bar)
            bar->runOutAction();
}

void TeachingFlow::returnToFirstScreen()
{
    resizeInPlace(_map._visibleSize.height);
    _map.view().scrollToBottom(kReturnScroll, true);
}

// Puts the container back where it was before the change of height, so a scroll that follows
// starts from what the player sees.
void TeachingFlow::resizeInPlace(float height)
{
    const Vec2 position = _map.view().getInnerContainerPosition();
    _map.setInnerHeight(height);
    _map.view().setInnerContainerPosition(position);
}

// Shows button i at `wait` + i * `interval` seconds. The span is read only during the call; the
// delayed steps keep the button pointers themselves.
void TeachingFlow::dropButtons(std::span<LevelButton* const> buttons, float wait, float interval, bool audibly,
                               std::function<void()> then)
{
    for (int i = 0; LevelButton * button : buttons) {
        effects::runAfter(&_map, wait + interval * float(i++),
                          [button, audibly, then = button == buttons.back() ? then : Completion()] {
                              if (audibly)
                                  effects::playSound("sounds/ui_luodi.mp3");
                              button->setVisible(true);
                              button->addButtonAppearEffect();
                              effects::notify(then);
                          });
    }
    // With no button to carry it, `then` is called here, or the flow would stop.
    if (buttons.empty())
        then();
}
