#pragma once

#include "engine/java/Java.h"

#include <functional>

/// How the game asks the Java part for ads, the rating page, the quit dialog, analytics and its ids, and how results
/// come back. A missing Java method does nothing and gives the zero of its type. No tag reaches the Java side.
class ClientSDK {
public:
    static const char* const SDK_CLASS_NAME_;

    static constexpr const char* AD_GAME_START = "start";
    static constexpr const char* AD_GAME_PAUSE = "pause";
    static constexpr const char* AD_GAME_PASSLEVEL = "passlevel";
    static constexpr const char* AD_GAME_CUSTOM = "custom";
    static constexpr const char* AD_GAME_STARTAD = "startad";
    static constexpr const char* AD_GAME_HOMECUSTOM = "homecustom";

    /// The keys of `getConfig`.
    enum ConfigKey { AppId = 1, Version = 9, UserId = 11 };

    // Results, run on the game thread. One that arrives while its callback is empty is dropped. Each launch of a game
    // empties the first four, and its preload sets them again, so that what runs before then is dropped in every game;
    // the game sets no restore callback.
    static inline std::function<void(int status, int billId)> onPaymentResultCallback;
    static inline std::function<void(bool rewarded, int id)> onRewardAdResultCallback;
    static inline std::function<void(int kind, const char* name)> onAdClosedCallback;
    static inline std::function<void(int kind, const char* name)> onAdshowdCallback;
    static inline std::function<void(int)> onRestoreSuccessCallback;

    /// Empties the first four.
    static void forgetResultCallbacks();
    // The way in for those results, from any thread.
    static void postPaymentResult(int status, int billId);
    static void postRewardAdResult(bool rewarded, int id);
    static void postAdClosed(int kind, std::string name);
    static void postAdShown(int kind, std::string name);

    static void onCreate() {}
    /// Asks for the quit dialog.
    static void onQuit();
    static void rateUs();
    static void rateInApp() {}
    static void pay(int billId) { callVoidMethod("pay", billId); }
    static void trackEvent(const char* name) { callVoidMethod("trackEvent", name, "default,default"); }
    static std::string getConfig(int key) { return callUTFMethod("getConfig", key); }

    static bool hasRewardAd(const char* tag);
    /// `id` comes back in `onRewardAdResultCallback`.
    static void showRewardAd(const char* tag, int id);
    static bool hasFullAd(const char* tag);
    static void showFullAd(const char* tag);
    static bool justShowFullAd() { return false; }
    static bool hasBanner(const char* /*tag*/) { return true; }
    static void showBanner(int position);
    static void closeBanner();
    static bool hasSaffrelBannerAd() { return false; }
    static void showSaffrelBannerAd(int /*x*/, int /*y*/, int /*width*/, int /*height*/, const char* /*name*/) {}
    static void closeSaffrelBannerAd() { callVoidMethod("closeSaffrelBannerAd"); }

    // The second argument of these is not used.
    static int getRemoteConfigInt(const char* key, int) { return callIntMethod("getRemoteConfigInt", key); }
    static int64_t getRemoteConfigLong(const char* key, int64_t) { return callLongMethod("getRemoteConfigLong", key); }
    static double getRemoteConfigDouble(const char* key, double)
    {
        return callDoubleMethod("getRemoteConfigDouble", key);
    }
    static bool getRemoteConfigBoolean(const char* key, bool) { return callBoolMethod("getRemoteConfigBoolean", key); }
    static std::string getRemoteConfigString(const char* key, const char*)
    {
        return callUTFMethod("getRemoteConfigString", key);
    }

    static int getScreenWidth() { return 0; }
    static int getScreenHeight() { return 0; }
    static int getScreenDesignWidth() { return 0; }
    static int getScreenDesignHeight() { return 0; }
    static bool isIPhoneX() { return false; }
    static bool isIPad() { return false; }

    // Any method of the client-SDK class, by name. The signature follows from the arguments' types.
    static void callVoidMethod(const char* name, auto... arguments) { call<engine::java::Nothing>(name, arguments...); }
    static bool callBoolMethod(const char* name, auto... arguments) { return call<bool>(name, arguments...); }
    static int callIntMethod(const char* name, const char* key) { return call<int>(name, key); }
    static int64_t callLongMethod(const char* name, const char* key) { return call<int64_t>(name, key); }
    static double callDoubleMethod(const char* name, const char* key) { return call<double>(name, key); }
    static std::string callUTFMethod(const char* name, auto... arguments)
    {
        return call<std::string>(name, arguments...);
    }

private:
    template <class Result>
    static Result call(const char* name, auto... arguments)
    {
        return engine::java::call<Result>(SDK_CLASS_NAME_, name, arguments...);
    }
};
