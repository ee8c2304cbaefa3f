import com.tarnaby.*;
import java.util.List;

/** Plays the app: loads the library and checks what crosses the bridge, in both directions. */
public class BridgeTest {
    static native String makeCalls();
    static native String makeFailingCalls();
    static native void listen();
    static native String turn();
    static native boolean keptApplication();

    static void expect(Object actual, Object expected) {
        if (!actual.equals(expected))
            throw new AssertionError("\nexpected " + expected + "\n but got " + actual);
    }

    static void onAnotherThread(Runnable work) throws InterruptedException {
        Thread thread = new Thread(work);
        thread.start();
        thread.join();
    }

    static void calls() {
        expect(makeCalls(), "0.125 1 2.0 app\u00e9 [] 4 5000000000 0.25 1");
        expect(Calls.seen, List.of(
            "sendLevelLog[12, 2]",
            "sendUmengPayInfo[1.5, -2.0]",
            "showMessage[héllo 😀 \ufffd]",
            "delayShowInterstitial[0.0, 1]",
            "showRewardVideoAds[2]",
            "showRewardVideoAds[tag, 3]",
            "exitAlert[]",
            "trackEvent[lose_times, default,default]",
            "place[1, 2, 3, 4, name]",
            "logSpendCoin[hammer, 9, shop]",
            "logLevelUp[{\"levelId\":1,\"timeMillis\":2,\"score\":3,\"addMove\":4,\"remainMove\":5,\"useMove\":6,"
                + "\"startBooster\":\"\",\"levelBooster\":\"a\\\"b\",\"generateElems\":\"\",\"activeElems\":\"\"}]",
            "logLevelQuit[{\"levelId\":1,\"timeMillis\":2,\"score\":3,\"addMove\":4,\"remainTargets\":\"r\","
                + "\"startBooster\":\"s\",\"levelBooster\":\"l\",\"generateElems\":\"g\",\"activeElems\":\"a\"}]"));
    }

    static void callbacks() throws InterruptedException {
        onAnotherThread(() -> ClientSdk.rr(true, 1));
        expect(turn(), "");

        listen();
        onAnotherThread(() -> {
            ClientSdk.pr(7, 0);
            ClientSdk.rr(false, 3);
            AdsController.rewardedVideoOnRedward(true, 2);
            ClientSdk.aws(1, null);
            ClientSdk.awd(2, "freevideo");
            ClientSdk.lb(0, 0, "a", "b");
            GameActivity.onNativePayFinish("product");
        });
        System.gc();
        expect(turn(), "paid 0 7;reward 0 3;reward 1 2;shown 1 ;closed 2 freevideo;");
        expect(AdsController.getTopLevel() + " " + AdsController.isNoAds(), "1 false");
    }

    public static void main(String[] arguments) throws InterruptedException {
        System.loadLibrary("tarnaby");
        System.loadLibrary("java_probe");
        switch (arguments[0]) {
            case "calls" -> calls();
            case "callbacks" -> callbacks();
            case "missing" -> expect(makeFailingCalls(), "75 0 [] 0 0.125");
            case "reload" -> expect(keptApplication(), true);
            default -> throw new IllegalArgumentException(arguments[0]);
        }
    }
}
