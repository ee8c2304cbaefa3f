// The native half of BridgeTest.java: makes the game's calls and says what came back.
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "platform/java/ClientSDK.h"
#include "platform/java/JavaClasses.h"
#include "platform/java/StaticCalls.h"
#include "platform/java/ZYBridge.h"
#include "platform/reports/FirebaseAnalyticsHelper.h"
#include "screens/NativeEntry.h"

#include <jni.h>

#include <thread>

using engine::format;

namespace {

std::string results;

/// Runs when the machine opens this library, before it looks for a load entry in it and finds the game's.
engine::Application* applicationBeforeProbe = nullptr;
__attribute__((constructor)) void noteApplication()
{
    applicationBeforeProbe = getNativeApplication();
}

std::string makeCalls()
{
    ZYBridge::sendUMEvent(12, ZYBridge::LevelFailed);
    ZYBridge::sendUmengPayInfo(1.5f, -2);
    ZYBridge::showMessage("héllo 😀 \xff");
    ClientSDK::showFullAd(ClientSDK::AD_GAME_STARTAD);
    ClientSDK::showRewardAd("ignored", 2);
    ZYBridge::showRewardVideoAds("tag", 3);
    ClientSDK::onQuit();
    ClientSDK::trackEvent("lose_times");
    ClientSDK::callVoidMethod("place", 1, 2, 3, 4, "name");
    FirebaseAnalyticsHelper::spendCoin("hammer", 9, "shop");
    FirebaseAnalyticsHelper::logLevelUp(1, 2, 3, 4, 5, 6, "", "a\"b", "", "");
    FirebaseAnalyticsHelper::logLevelQuit(1, 2, 3, 4, "r", "s", "l", "g", "a");

    // Far more calls than the local references that a native frame may hold.
    for (int i = 0; i < 500; ++i)
        ClientSDK::getConfig(ClientSDK::AppId);

    return format("%g %d %s %s [%s] %d %lld %g %d", ZYBridge::getBannerInScreenRate(), ClientSDK::hasRewardAd(""),
                  ZYBridge::getVersion().c_str(), ClientSDK::getConfig(ClientSDK::AppId).c_str(),
                  ClientSDK::getConfig(ClientSDK::UserId).c_str(), ClientSDK::getRemoteConfigInt("four", 9),
                  static_cast<long long>(ClientSDK::getRemoteConfigLong("", 9)),
                  ClientSDK::getRemoteConfigDouble("", 9), ClientSDK::getRemoteConfigBoolean("", false));
}

std::string makeFailingCalls()
{
    callStaticVoidMethodWithString("com/tarnaby/Absent", "method", "text");
    ZYBridge::restartApp();
    ClientSDK::rateUs();
    return format("%g %d [%s] %d %g", callStaticFloatMethodVoid("com/tarnaby/Absent", "getBannerInScreenRate"),
                  ZYBridge::hasBigBanner(), ClientSDK::getRemoteConfigString("throws", "unused").c_str(),
                  callStaticIntMethod(JavaClasses::kAdsController, "hasRewardVideoAds"),
                  ZYBridge::getBannerInScreenRate());
}

} // namespace

extern "C" {

/// On a thread that Java does not know, as a host's game thread may be.
JNIEXPORT jstring Java_BridgeTest_makeCalls(JNIEnv* env, jclass)
{
    std::thread([] { results = makeCalls(); }).join();
    return env->NewStringUTF(results.c_str());
}

JNIEXPORT jstring Java_BridgeTest_makeFailingCalls(JNIEnv* env, jclass)
{
    return env->NewStringUTF(makeFailingCalls().c_str());
}

JNIEXPORT void Java_BridgeTest_listen(JNIEnv*, jclass)
{
    const auto note = [gameThread = std::this_thread::get_id()](const std::string& text) {
        results += std::this_thread::get_id() == gameThread ? text + ";" : "wrong thread;";
    };
    ClientSDK::onPaymentResultCallback = [=](int status, int bill) { note(format("paid %d %d", status, bill)); };
    ClientSDK::onRewardAdResultCallback = [=](bool rewarded, int id) { note(format("reward %d %d", rewarded, id)); };
    ClientSDK::onAdshowdCallback = [=](int kind, const char* name) { note(format("shown %d %s", kind, name)); };
    ClientSDK::onAdClosedCallback = [=](int kind, const char* name) { note(format("closed %d %s", kind, name)); };
}

/// Whether loading this library left the game's application object as it was.
JNIEXPORT jboolean Java_BridgeTest_keptApplication(JNIEnv*, jclass)
{
    return applicationBeforeProbe && applicationBeforeProbe == getNativeApplication();
}

JNIEXPORT jstring Java_BridgeTest_turn(JNIEnv* env, jclass)
{
    results.clear();
    engine::Scheduler::getInstance().update(engine::kFrameTime);
    return env->NewStringUTF(results.c_str());
}

} // extern "C"
