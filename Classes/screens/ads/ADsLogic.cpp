/*
 * Listens to the client SDK's ad callbacks and passes the outcome of the revive video on to the
 * forms as refresh broadcasts; it also places the two banners. A reward is broadcast at once, the
 * closing a turn later, and revivePending in GameData links the two.
 */
#include "screens/ads/ADsLogic.h"

#include "engine/scene/Director.h"
#include "platform/java/ClientSDK.h"
#include "screens/GameData.h"
#include "screens/Refresh.h"
#include "screens/StartupConfig.h"
#include "vornCore/component/base/Tools.h"
#include "vornCore/component/ui/UIManager.h"

using namespace vorn;

namespace {

void broadcast(const char* name)
{
    cc::UIManager::getInstance().callUIRefreshFunctionsWithName(name, true);
}

void onReviveVideoClosed()
{
    // Sent before the outcome, so listeners handle the closing first and the revive or the failure
    // second.
    broadcast(refresh::kCloseMore5);
    // Read and cleared in one step, so that one payout cannot count for a later video as well.
    const bool paid = std::exchange(GameData::getInstance().revivePending, false);
    broadcast(paid ? refresh::kRevive : refresh::kReviveVideoFailed);
}

} // namespace

void ADsLogic::init()
{
    ClientSDK::onRewardAdResultCallback = [](bool rewarded, int id) {
        if (rewarded && id == kReviveVideoId)
            broadcast(refresh::kReviveVideoPaid);
    };
    ClientSDK::onAdClosedCallback = [](int id, const char* name) {
        // Posted, so that it comes after the broadcast of a reward that arrived in the same frame.
        if (id == kReviveVideoId && std::string_view(name) == kReviveVideoName)
            cc::Tools::pushFunctionToGameThread(onReviveVideoClosed);
    };
    ClientSDK::onAdshowdCallback = [](int, const char*) {};
}

void ADsLogic::showBanner()
{
    constexpr int kAtBottom = 4;
    ClientSDK::showBanner(kAtBottom);
}

// The element's height is turned from design units into frame pixels. With a height of 100 on a
// frame 1920 high, the banner's top lies at 1820.
void ADsLogic::showSaffrelBannerAd(cc::UIBase* element)
{
    const float height = StartupConfig::getInstance().convertToAdaptiveRect(element->getLayoutRect()).size.height;
    const engine::Size frame = engine::Director::getInstance().getView()->getFrameSize();
    ClientSDK::showSaffrelBannerAd(0, int(frame.height - height), int(frame.width), int(height),
                                   "saffrel/saffrel.json");
}
