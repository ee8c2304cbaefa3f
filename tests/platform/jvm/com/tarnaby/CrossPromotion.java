package com.tarnaby;

public class CrossPromotion {
    static void exitAlert() { Calls.note(); }
    static void rateApp() { throw new IllegalStateException(); }
    static String ApkVersion() { return "2.0"; }
}
