#pragma once

#include <string>

/// One operation for each static method of the activity, the ads controller and the cross-promotion class. A missing
/// method does nothing and gives false or the empty text.
class ZYBridge {
public:
    /// The events of `sendUMEvent`.
    enum LevelEvent { LevelStarted = 0, LevelPassed = 1, LevelFailed = 2 };

    // The activity
    static void sendUMEvent(int level, int event);
    static void sendUMPlayerLevel(int level);
    static void sendUmengPayInfo(float cash, float coins);
    static void sendUMLogEvent(const char* name, const char* value);
    static void restartApp();
    static void sendFeedback();
    static void showMessage(const char* text);
    static void buyProduct(const char* product);
    static void buySuccess(const char*);

    // The ads controller
    /// The banner's height as a fraction of the screen's; kMissingJavaFloat without the method.
    static float getBannerInScreenRate();
    static bool hasInterstitialAd();
    static bool hasRewardVideoAds();
    static void showInterstitialAd();
    static void showRewardVideoAds(int id);
    static void showRewardVideoAds(const char* tag, int id);
    static void delayShowInterstitialAd(float delay);
    static void delayShowInterstitialAd(float delay, int flag);
    static void showBanner();
    static void hideBanner();
    static void showNativeAds(const char* tag);
    static void LoadNativeAds();
    static void hideNativeAds();
    static bool hasNativeAds();
    static void showBigBanner(const char* tag);
    static void loadBigBanner();
    static void hideBigBanner();
    static bool hasBigBanner();
    static bool isBigBanner();

    // Cross-promotion
    static void rateApp();
    /// Asks for the quit dialog.
    static void exitCP();
    static void showPopWindow();
    static std::string getVersion();
    static void openGooglePlayApp(const char* package);
    static void shareThisApp(const char* text);
};

class AdsControl {
public:
    static void delayFullAds(float delay, int flag) { ZYBridge::delayShowInterstitialAd(delay, flag); }
};
