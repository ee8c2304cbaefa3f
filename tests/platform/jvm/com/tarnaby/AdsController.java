package com.tarnaby;

public class AdsController {
    public static native void rewardedVideoOnRedward(boolean rewarded, int id);
    public static native int getTopLevel();
    public static native boolean isNoAds();

    static float getBannerInScreenRate() { return 0.125f; }
    static boolean hasRewardVideoAds() { return true; }
    static boolean hasBigBanner() { throw new IllegalStateException(); }
    static void delayShowInterstitial(float delay, int flag) { Calls.note(delay, flag); }
    static void showRewardVideoAds(int id) { Calls.note(id); }
    static void showRewardVideoAds(String tag, int id) { Calls.note(tag, id); }
}
