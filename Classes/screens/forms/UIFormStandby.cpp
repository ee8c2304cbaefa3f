/*
 * Prepares a level's start and launches it. open creates the pop-up and passes the level on;
 * initWithLevelId then sets up the titles and one of two looks, chosen by whether the player is
 * past the teaching. The begin button of either look ends in begin, which replays on a running
 * board or else leaves for the board scene.
 */
#include "screens/forms/UIFormStandby.h"

#include "screens/Effects.h"
#include "screens/GameData.h"
#include "screens/Refresh.h"
#include "screens/forms/FormTools.h"
#include "screens/forms/PrePropNode.h"
#include "screens/forms/Standing.h"
#include "screens/game/UIFormGame.h"
#include "vornCore/component/ui/box/UIAniBox.h"

namespace vorn {
namespace {

constexpr const char* kFullBegin = "bt3";
constexpr const char* kTeachingBegin = "bt5";

/// Each element has a longer entrance for when the gift is new to the player.
enum GameAction {
    kFirstDecoration = 19,
    kFirstTitle = 254,
    kTitle = 263,
    kFirstBegin = 264,
    kDecoration = 266,
    kBegin = 267,
};
enum HighlightAnimation { kSparkle = 3, kBurst = 4 };

bool isGiftNew()
{
    return standing::progress().isFirstTimeCreatePrePropNode;
}

bool isBoardRunning()
{
    return UIFormGame::find() != nullptr;
}

} // namespace

void UIFormStandby::open(int level)
{
    if (auto* form = forms::open<UIFormStandby>("standby"))
        form->initWithLevelId(level);
}

UIFormStandby::UIFormStandby(cc::CustomControlCreateFuncParameters&& parameters)
    : _afterTeaching(standing::isAfterTeaching())
{
    initWith(std::move(parameters));
    forms::showLook(*this, _afterTeaching);
}

void UIFormStandby::initWithLevelId(int levelId, std::function<void()>)
{
    _levelId = levelId;
    // The titles come before initFullLook, because adding the prop node there clears the flag
    // behind isGiftNew; in the other order a new gift would get the ordinary title entrance.
    showTitles();
    if (_afterTeaching)
        initFullLook();
    else
        initTeachingLook();
    forms::onFirstTap(*this, _afterTeaching ? "bt2" : "bt4", [this] { runOutAction(); });
}

void UIFormStandby::showTitles()
{
    forms::showLevelTitles(*this, _levelId);
    forms::runGameAction(*this, "tb1", isGiftNew() ? kFirstTitle : kTitle);
    if (isGiftNew())
        effects::playThenLoop(findElement<cc::UIAniBox>("or6"), kBurst, kSparkle);
}

void UIFormStandby::initFullLook()
{
    // Both conditions count. With one level past the teaching and a top level of 8, the pop-up for
    // 8 plays actions 19 and 264, but the one for 5 plays 266 and 267.
    const bool isFirstFullLevel = standing::getLevelsPastTeaching() == 1 && _levelId == standing::getTopLevel();
    forms::runGameAction(*this, "or5", isFirstFullLevel ? kFirstDecoration : kDecoration);
    forms::runGameAction(*this, kFullBegin, isFirstFullLevel ? kFirstBegin : kBegin);
    forms::disable(*this, kTeachingBegin);
    cc::UIBase* button = forms::onTap(*this, kFullBegin, [this] {
        // The level is written on the tap and not on opening, so closing the pop-up leaves the
        // current level unchanged.
        GameData::getInstance().levelId = _levelId;
        GameData::getInstance().prevPropId = _prePropNode ? _prePropNode->chosenProp : 0;
        begin();
    });

    const bool giftWasNew = isGiftNew(); // the node clears the flag
    _prePropNode = PrePropNode::addTo(findElement("or7"));
    // With a new gift the begin button stays concealed until the kShowBeginButton refresh reveals
    // it. In other cases it is usable at once.
    if (button && giftWasNew && _prePropNode && _prePropNode->hasGift()) {
        forms::conceal(button);
        cc::UIManager::getInstance().registerUIRefreshFunctionWithName(refresh::kShowBeginButton, button,
                                                                       [button] { forms::reveal(button); });
    }
}

void UIFormStandby::initTeachingLook()
{
    forms::disable(*this, kFullBegin);
    forms::addTapHint(*this, "or13");
    forms::onTap(*this, kTeachingBegin, [this] {
        // A running board keeps its current levelId for the replay; the pop-up's level is taken
        // over only when a new board is to be loaded.
        if (!isBoardRunning())
            GameData::getInstance().levelId = _levelId;
        begin();
    });
}

void UIFormStandby::begin()
{
    // The begin buttons react to repeated taps, so touch is turned off before anything else to
    // keep a second tap from starting the level twice.
    setTouchEnable(false);
    if (isBoardRunning()) {
        cc::UIManager::getInstance().callUIRefreshFunctionsWithName(refresh::kReplayGame, true);
        runOutAction();
    } else {
        forms::leaveFor(RuntimeConfigManager::GameState::Board);
    }
}

} // namespace vorn
