/*
 * Links the game with the platform's ads, rating page and quit dialog. Requests go straight to
 * ZYBridge, except a full ad, which goes through AdsControl. Results are queued for the game
 * thread by postTo, so emptying the callbacks also drops results still in the queue.
 */
#include "platform/java/ClientSDK.h"

#include "engine/core/Scheduler.h"
#include "platform/java/ZYBridge.h"

namespace {

const char* passable(const std::string& text)
{
    return text.c_str();
}

// Also takes a bool, which passes as 0 or 1 and converts back at the callback.
int passable(int number)
{
    return number;
}

/// The callback is read on the game thread, when its turn comes.
template <class Callback, class... Arguments>
void postTo(const Callback& callback, Arguments... arguments)
{
    // The callback is held by reference and must outlive the queue, as the static members do; the
    // arguments are copies. A name's pointer lasts only for the call, so a callback that keeps the
    // text must copy it.
    engine::post([&callback, arguments...] {
        // The local copy keeps the function alive if it empties or replaces its own member while
        // running.
        if (const Callback current = callback)
            current(passable(arguments)...);
    });
}

} // namespace

const char* const ClientSDK::SDK_CLASS_NAME_ = TARNABY_JAVA_CLIENT_SDK;

void ClientSDK::forgetResultCallbacks()
{
    onPaymentResultCallback = {};
    onRewardAdResultCallback = {};
    onAdClosedCallback = {};
    onAdshowdCallback = {};
}

void ClientSDK::postPaymentResult(int status, int billId)
{
    postTo(onPaymentResultCallback, status, billId);
}

void ClientSDK::postRewardAdResult(bool rewarded, int id)
{
    postTo(onRewardAdResultCallback, rewarded, id);
}

void ClientSDK::postAdClosed(int kind, std::string name)
{
    postTo(onAdClosedCallback, kind, std::move(name));
}

void ClientSDK::postAdShown(int kind, std::string name)
{
    postTo(onAdshowdCallback, kind, std::move(name));
}

void ClientSDK::onQuit()
{
    ZYBridge::exitCP();
}

void ClientSDK::rateUs()
{
    ZYBridge::rateApp();
}

bool ClientSDK::hasRewardAd(const char*)
{
    return ZYBridge::hasRewardVideoAds();
}

void ClientSDK::showRewardAd(const char*, int id)
{
    ZYBridge::showRewardVideoAds(id);
}

bool ClientSDK::hasFullAd(const char*)
{
    return ZYBridge::hasInterstitialAd();
}

void ClientSDK::showFullAd(const char*)
{
    AdsControl::delayFullAds(0.0f, 1);
}

void ClientSDK::showBanner(int)
{
    ZYBridge::showBanner();
}

void ClientSDK::closeBanner()
{
    ZYBridge::hideBanner();
}
