/*
 * Fills the backend's table with answers to the SDK, advertising and promotion calls. For a
 * rewarded video a thread posts the reward and then the closing, and waitForCallbacks joins that
 * thread.
 */
#include "host/desktop/DesktopJava.h"

#include "host/desktop/QuitDialog.h"
#include "platform/java/ClientSDK.h"
#include "platform/java/JavaClasses.h"

using namespace engine::java;
using namespace JavaClasses;

namespace host {
namespace {

constexpr int kRewardedVideoKind = 2;

Value getConfig(const Call& call)
{
    switch (std::get<int>(call.arguments.at(0))) {
    case ClientSDK::AppId:
        return std::string("tarnaby");
    case ClientSDK::UserId:
        return std::string("desktop");
    case ClientSDK::Version:
        return std::string(TARNABY_VERSION);
    default:
        return std::string();
    }
}

} // namespace

DesktopJava::DesktopJava()
{
    define(kClientSdk, "getConfig", getConfig);
    defineConstant(kAdsController, "getBannerInScreenRate", 0.0f);
    defineConstant(kAdsController, "hasRewardVideoAds", true);
    define(kAdsController, "showRewardVideoAds", [this](const Call& call) {
        playRewardedVideo(std::get<int>(call.arguments.back()));
        return Nothing();
    });
    define(kCrossPromotion, "exitAlert", [](const Call&) {
        QuitDialog::open();
        return Nothing();
    });
}

void DesktopJava::playRewardedVideo(int id)
{
    // The earlier thread is joined before the next starts, so the results of two videos cannot
    // mix.
    waitForCallbacks();
    // The id is copied, as the thread may outlast this call.
    _adThread = std::jthread([id] {
        ClientSDK::postRewardAdResult(true, id);
        ClientSDK::postAdClosed(kRewardedVideoKind, "freevideo");
    });
}

void DesktopJava::waitForCallbacks()
{
    // False before the first video and after an earlier join, when joining would throw.
    if (_adThread.joinable())
        _adThread.join();
}

} // namespace host
