package com.tarnaby;

public class ClientSdk {
    public static native void pr(int billId, int status);
    public static native void rr(boolean rewarded, int id);
    public static native void aws(int kind, String name);
    public static native void awd(int kind, String name);
    public static native void lb(int first, int second, String third, String fourth);

    static void trackEvent(String name, String values) { Calls.note(name, values); }
    static void place(int x, int y, int width, int height, String name) { Calls.note(x, y, width, height, name); }
    static String getConfig(int key) { return key == 1 ? "app\u00e9" : null; }
    static int getRemoteConfigInt(String key) { return key.length(); }
    static long getRemoteConfigLong(String key) { return 5_000_000_000L; }
    static double getRemoteConfigDouble(String key) { return 0.25; }
    static boolean getRemoteConfigBoolean(String key) { return true; }
    static String getRemoteConfigString(String key) { throw new IllegalStateException(); }
}
