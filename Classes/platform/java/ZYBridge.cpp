/*
 * Hands the bridge's operations on to static Java methods, found by class path and method name at
 * run time. The types of the C++ arguments decide the JNI signature, and a result type in angle
 * brackets is given where Java returns something. The build checks none of the names, so a Java
 * method that is renamed or takes other parameter types has to be matched here, or the operation
 * quietly turns into its missing-method result. The bridge keeps no state.
 */
#include "platform/java/ZYBridge.h"

#include "platform/java/JavaClasses.h"
#include "platform/java/StaticCalls.h"

using namespace JavaClasses;
using engine::java::call;

// clang-format off
void ZYBridge::sendUMEvent(int level, int event) { call(kActivity, "sendLevelLog", level, event); }
void ZYBridge::sendUMPlayerLevel(int level) { call(kActivity, "sendUmengPlayerLevel", level); }
// Both amounts travel as floats, so the Java method must declare two floats. A float holds every
// whole number only up to 16777216.
void ZYBridge::sendUmengPayInfo(float cash, float coins) { call(kActivity, "sendUmengPayInfo", cash, coins); }
void ZYBridge::sendUMLogEvent(const char* name, const char* value) { callStaticVoidMethodWithStringAndString(kActivity, "sendUmengLogEvent", name, value); }
void ZYBridge::restartApp() { call(kActivity, "restartApp"); }
void ZYBridge::sendFeedback() { call(kActivity, "sendFeedback"); }
void ZYBridge::showMessage(const char* text) { call(kActivity, "showMessage", text); }
void ZYBridge::buyProduct(const char* product) { call(kActivity, "buyProduct", product); }
void ZYBridge::buySuccess(const char*) {  }
// A plain call<float> would not supply kMissingJavaFloat, so this one goes through the wrapper.
float ZYBridge::getBannerInScreenRate() { return callStaticFloatMethodVoid(kAdsController, "getBannerInScreenRate"); }
// False means either that there is no ad or that Java has no such method; the caller cannot tell
// which.
bool ZYBridge::hasInterstitialAd() { return call<bool>(kAdsController, "hasInterstitial"); }
bool ZYBridge::hasRewardVideoAds() { return call<bool>(kAdsController, "hasRewardVideoAds"); }
void ZYBridge::showInterstitialAd() { call(kAdsController, "showInterstitial"); }
void ZYBridge::showRewardVideoAds(int id) { call(kAdsController, "showRewardVideoAds", id); }
// Shares its Java name with the overload above. The string before the int makes another signature,
// so Java needs both methods.
void ZYBridge::showRewardVideoAds(const char* tag, int id) { call(kAdsController, "showRewardVideoAds", tag, id); }
void ZYBridge::delayShowInterstitialAd(float delay) { call(kAdsController, "delayShowInterstitial", delay); }
void ZYBridge::delayShowInterstitialAd(float delay, int flag) { call(kAdsController, "delayShowInterstitial", delay, flag); }
void ZYBridge::showBanner() { call(kAdsController, "showBanner"); }
void ZYBridge::hideBanner() { call(kAdsController, "hideBanner"); }
void ZYBridge::showNativeAds(const char* tag) { call(kAdsController, "showNativeAds", tag); }
// The Java name differs from the C++ one, as it also does for loadBigBanner, isBigBanner and
// exitCP: search the Java part for the quoted text.
void ZYBridge::LoadNativeAds() { call(kAdsController, "loadNewNativeAds"); }
void ZYBridge::hideNativeAds() { call(kAdsController, "hideNativeAds"); }
bool ZYBridge::hasNativeAds() { return call<bool>(kAdsController, "hasNativeAds"); }
void ZYBridge::showBigBanner(const char* tag) { call(kAdsController, "showBigBanner", tag); }
void ZYBridge::loadBigBanner() { call(kAdsController, "loadNewBigBanner"); }
void ZYBridge::hideBigBanner() { call(kAdsController, "hideBigBanner"); }
bool ZYBridge::hasBigBanner() { return call<bool>(kAdsController, "hasBigBanner"); }
bool ZYBridge::isBigBanner() { return call<bool>(kAdsController, "isAdsBigBanner"); }
void ZYBridge::rateApp() { call(kCrossPromotion, "rateApp"); }
void ZYBridge::exitCP() { call(kCrossPromotion, "exitAlert"); }
void ZYBridge::showPopWindow() { call(kCrossPromotion, "showPopWindow"); }
std::string ZYBridge::getVersion() { return call<std::string>(kCrossPromotion, "ApkVersion"); }
void ZYBridge::openGooglePlayApp(const char* package) { call(kCrossPromotion, "openGooglePlayApp", package); }
void ZYBridge::shareThisApp(const char* text) { call(kCrossPromotion, "shareThisApp", text); }
// clang-format on
