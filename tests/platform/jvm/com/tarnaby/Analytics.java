package com.tarnaby;

public class Analytics {
    static void logSpendCoin(String item, int coins, String place) { Calls.note(item, coins, place); }
    static void logLevelUp(String json) { Calls.note(json); }
    static void logLevelQuit(String json) { Calls.note(json); }
}
