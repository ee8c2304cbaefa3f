package com.tarnaby;

public class GameActivity {
    public static native void onNativePayFinish(String product);

    static void sendLevelLog(int level, int event) { Calls.note(level, event); }
    static void sendUmengPayInfo(float cash, float coins) { Calls.note(cash, coins); }
    static void showMessage(String text) { Calls.note(text); }
}
