/*
 * Shows a gift box which, once tapped, draws a random prop and plays its prize animation. init
 * loads the layout and binds the buttons only if their parts exist. A tap registers openGift as a
 * refresh callback and then broadcasts that refresh, so the opening runs through the UIManager,
 * where other forms can listen too. When the box has faded, a second broadcast asks for the begin
 * button. The host reads the result from chosenProp.
 */
#include "screens/forms/PrePropNode.h"

#include "engine/action/Actions.h"
#include "platform/java/ClientSDK.h"
#include "platform/progress/UserManager.h"
#include "screens/Effects.h"
#include "screens/GameData.h"
#include "screens/Refresh.h"
#include "screens/forms/FormTools.h"
#include "screens/forms/Standing.h"
#include "vornCore/component/animation/Rig.h"
#include "vornCore/component/ui/box/UIButton.h"

#include <cstdlib>

using namespace vorn;
namespace act = engine::act;

namespace {

constexpr const char* kGiftButton = "bt1";
constexpr const char* kGiftBox = "or4";
constexpr const char* kPrize = "or2";
constexpr const char* kTipButton = "bt2";
constexpr const char* kTip = "or3";
constexpr const char* kHintHolder = "or5";

// Animation numbers of the gift box. The prize box is numbered differently: there the number is
// the prop itself, 1 to 3.
enum GiftAnimation { kOpening = 4, kIntroduction = 5, kIdle = 6 };

constexpr int kPropCount = 3;
constexpr int kLastLevelWithHint = 20;
constexpr float kHintDelay = 0.7f;
constexpr float kSlowFade = 0.5f;
constexpr float kQuickFade = 0.2f;
constexpr float kTipSeconds = 1;

} // namespace

PrePropNode* PrePropNode::addTo(engine::Node* host)
{
    PrePropNode* node = host ? create() : nullptr;
    if (node)
        host->addChild(node);
    return node;
}

bool PrePropNode::init()
{
    if (!Node::init())
        return false;
    // Colour and opacity pass down to the layout, so the host can tint or fade the gift as one
    // node.
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);

    _layout = cc::UIManager::getInstance().createUIControlByName("preprop_ad", "or1", true);
    // A missing layout is no failure: the node stays empty and hasGift stays false, which the host
    // can check.
    if (!_layout)
        return true;
    _layout->setPosition({0, 0});
    addChild(_layout);

    // The gift's methods use these four parts without checking for null, so none of them may run
    // unless all four were found.
    _hasGift = _layout->findElement<cc::UIButton>(kGiftButton) && _layout->findElement<cc::UIButton>(kTipButton) &&
               _layout->findElement<cc::UIAniBox>(kGiftBox) && _layout->findElement<cc::UIAniBox>(kPrize);
    if (_hasGift)
        initGift();
    if (_layout->findElement(kTip))
        forms::onTap(*_layout, kTipButton, [this] { showTip(); });
    return true;
}

void PrePropNode::initGift()
{
    // The first gift ever plays its introduction. Later ones start idle, with the tapping hand
    // only up to top level 20.
    if (standing::progress().isFirstTimeCreatePrePropNode) {
        introduceGift();
    } else {
        effects::playLoop(_layout->findElement<cc::UIAniBox>(kGiftBox), kIdle);
        if (standing::getTopLevel() <= kLastLevelWithHint)
            addHint(kHintDelay);
    }
    // On the first level after the teaching levels the gift stands without its tip button.
    if (standing::getLevelsPastTeaching() == 1)
        forms::conceal(_layout->findElement(kTipButton));
    forms::onFirstTap(*_layout, kGiftButton, [this] { onGiftTapped(); });
}

void PrePropNode::introduceGift()
{
    // Cleared at the start rather than the end, so leaving the form halfway does not bring the
    // introduction back.
    UserManager::getInstance().setIsFirstTimeCreatePrePropNode(false);
    cc::UIBase* gift = _layout->findElement(kGiftButton);
    cc::UIBase* tip = _layout->findElement(kTipButton);
    const auto enableButtons = [gift, tip](bool enabled) {
        gift->setEnableUserTouch(enabled);
        tip->setEnableUserTouch(enabled);
    };
    // Both buttons stay off until the introduction has played and the tip button has faded in, so
    // the gift cannot be opened in between.
    enableButtons(false);
    tip->setOpacity(0);

    effects::playThenLoop(_layout->findElement<cc::UIAniBox>(kGiftBox), kIntroduction, kIdle, [=, this] {
        addHint(0);
        tip->runAction(act::sequence({act::fadeIn(kSlowFade), act::call([=] { enableButtons(true); })}));
    });
}

void PrePropNode::addHint(float delay)
{
    if (cc::UIBase* holder = _layout->findElement(kHintHolder))
        _clickHint = GameData::addClickRig(holder, delay, true);
}

void PrePropNode::onGiftTapped()
{
    if (_clickHint) {
        _clickHint->stopAllActions(); // a fade-in that is still running would outlast the fade-out
        // A hand that is still fully transparent has nothing to fade, so it is hidden at once.
        _clickHint->runAction(_clickHint->getOpacity() != 0 ? act::fadeOut(kSlowFade) : act::hide());
    }

    cc::UIManager& manager = cc::UIManager::getInstance();
    auto* host = dynamic_cast<cc::UIBase*>(getParent());
    // Registered only on the tap, so an untapped gift does not answer the broadcast below. The key
    // is the host form when the parent is a UI element, else the layout.
    manager.registerUIRefreshFunctionWithName(refresh::kOpenGift, host ? host : &*_layout,
                                              engine::guarded(this, [this] { openGift(); }));
    if (standing::seesInterstitials()) {
        ClientSDK::showFullAd(ClientSDK::AD_GAME_PASSLEVEL);
        ClientSDK::trackEvent("standby_giftclick");
    }
    manager.callUIRefreshFunctionsWithName(refresh::kOpenGift, true);
}

void PrePropNode::openGift()
{
    // The remainder is 0 to 2, so the prop is 1 to 3 and 0 keeps meaning unopened. A random 7
    // gives 7 % 3 + 1 = 2.
    chosenProp = std::rand() % kPropCount + 1;
    effects::playOnce(_layout->findElement<cc::UIAniBox>(kGiftBox), kOpening, [this] {
        const auto showBegin = [] {
            cc::UIManager::getInstance().callUIRefreshFunctionsWithName(refresh::kShowBeginButton, true);
        };
        // Runs when the opening animation has ended. The broadcast is last in the sequence, so the
        // begin button is asked for only once the gift is hidden.
        _layout->findElement(kGiftButton)
            ->runAction(act::sequence({act::fadeOut(kQuickFade), act::hide(), act::call(showBegin)}));
    });
    // The prize does not wait for the box: it starts along with the opening animation.
    forms::setVisible(*_layout, kPrize, true);
    effects::playOnce(_layout->findElement<cc::UIAniBox>(kPrize), chosenProp);
}

void PrePropNode::showTip()
{
    // Taps are ignored until the running tip has ended, about 1.4 seconds in all. Otherwise two
    // sequences would fight over the same opacity.
    if (!std::exchange(_tipReady, false))
        return;
    _layout->findElement(kTip)->runAction(
        act::sequence({act::fadeOut(0), act::show(), act::fadeIn(kQuickFade), act::delay(kTipSeconds),
                       act::fadeOut(kQuickFade), act::hide(), act::call([this] { _tipReady = true; })}));
}
