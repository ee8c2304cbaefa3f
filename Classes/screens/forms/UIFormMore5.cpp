/*
 * Gives the player ten seconds to choose between a rewarded video and losing the level. Asking for
 * the video stops the count-down, registers the callbacks for its result and shows the ad.
 * Declining and running out of time both go through giveUp, which closes the form and leads to the
 * retry pop-up.
 */
#include "screens/forms/UIFormMore5.h"

#include "platform/java/ClientSDK.h"
#include "screens/GameData.h"
#include "screens/Refresh.h"
#include "screens/ads/ADsLogic.h"
#include "screens/forms/FormTools.h"
#include "screens/forms/Standing.h"
#include "screens/forms/UIFormRetry.h"

namespace vorn {
namespace {

constexpr const char* kCountDownKey = "reviveCountDown";
constexpr float kOfferSeconds = 10;
constexpr const char* kVideoButton = "bt2";
constexpr int kVideoButtonAction = 262;

} // namespace

UIFormMore5::UIFormMore5(cc::CustomControlCreateFuncParameters&& parameters)
{
    initWith(std::move(parameters));
}

void UIFormMore5::initUI(engine::Node* gameForm)
{
    _gameForm = dynamic_cast<cc::UIBase*>(gameForm);
    forms::addTapHint(*this, "or7", false);
    forms::runGameAction(*this, kVideoButton, kVideoButtonAction);
    forms::onTap(*this, kVideoButton, [this] { requestVideo(); });
    // Declining by hand may bring an interstitial, if the player's standing allows it; a
    // count-down that runs out passes false and brings none.
    forms::onFirstTap(*this, "bt1", [this] { giveUp(standing::seesInterstitials()); });
    scheduleOnce(kCountDownKey, kOfferSeconds, [this](float) { giveUp(false); });
}

void UIFormMore5::requestVideo()
{
    // Without this, a tap at 9 s would be followed one second later by giveUp, while the video is
    // playing.
    unschedule(kCountDownKey);
    forms::runGameAction(*this, kVideoButton, kVideoButtonAction);
    forms::setVisible(*this, "or3", false);
    forms::setVisible(*this, "or7", false);

    // The reward may be reported after this form has gone, so that callback is the in-game form's.
    cc::UIManager& manager = cc::UIManager::getInstance();
    const auto close = engine::guarded(this, [this] { runOutAction(); });
    // The init-capture makes a non-const copy of close; a plain [close] would keep the local's
    // const even inside a mutable lambda.
    manager.registerUIRefreshFunctionWithName(refresh::kReviveVideoPaid, _gameForm, [close = close]() mutable {
        GameData::getInstance().revivePending = true;
        close();
    });
    manager.registerUIRefreshFunctionWithName(refresh::kCloseMore5, this, close);

    // Cleared before the ad starts, so that a true found later comes from this video's paid
    // callback and not from an earlier offer.
    GameData::getInstance().revivePending = false;
    ClientSDK::showRewardAd(ADsLogic::kReviveVideoName, ADsLogic::kReviveVideoId);
}

void UIFormMore5::endOffer()
{
    for (const char* outcome : {refresh::kRevive, refresh::kReviveVideoFailed})
        cc::UIManager::getInstance().removeUIRefreshByNameFunction(outcome);
}

void UIFormMore5::giveUp(bool withInterstitial)
{
    endOffer(); // a video that was asked for may still be on its way
    unschedule(kCountDownKey);
    runOutAction();
    // The retry pop-up waits until this form has left. The lambda captures the flag alone, not the
    // form, and reads the level at that moment.
    setOnExitCallback([withInterstitial] {
        if (withInterstitial)
            ClientSDK::showFullAd(ClientSDK::AD_GAME_PASSLEVEL);
        UIFormRetry::open(GameData::getInstance().levelId);
    });
}

} // namespace vorn
