// The native methods of the app's Java classes. They run on Java's threads, so they only post.
#include "engine/core/Scheduler.h"
#include "engine/java/JniBackend.h"
#include "platform/java/ClientSDK.h"

#define JOIN_EXPANDED(a, b) a##b
#define JOIN(a, b) JOIN_EXPANDED(a, b)
#define SDK_NATIVE(method) JNICALL JOIN(TARNABY_JAVA_CLIENT_SDK_SYMBOL, method)
#define ADS_NATIVE(method) JNICALL JOIN(TARNABY_JAVA_ADS_CONTROLLER_SYMBOL, method)
#define ACTIVITY_NATIVE(method) JNICALL JOIN(TARNABY_JAVA_ACTIVITY_SYMBOL, method)

extern "C" {

JNIEXPORT void SDK_NATIVE(pr)(JNIEnv*, jclass, jint billId, jint status)
{
    ClientSDK::postPaymentResult(status, billId);
}

JNIEXPORT void SDK_NATIVE(rr)(JNIEnv*, jclass, jboolean rewarded, jint id)
{
    ClientSDK::postRewardAdResult(rewarded, id);
}

JNIEXPORT void SDK_NATIVE(aws)(JNIEnv* env, jclass, jint kind, jstring name)
{
    ClientSDK::postAdShown(kind, engine::java::toString(env, name));
}

JNIEXPORT void SDK_NATIVE(awd)(JNIEnv* env, jclass, jint kind, jstring name)
{
    ClientSDK::postAdClosed(kind, engine::java::toString(env, name));
}

// The client SDK declares these too, and the game has no use for them. They read none of their arguments.
#define IGNORED_SDK_NATIVE(method)                                                                                     \
    JNIEXPORT void SDK_NATIVE(method)(JNIEnv*, jclass) {}
IGNORED_SDK_NATIVE(hal)
IGNORED_SDK_NATIVE(gr)
IGNORED_SDK_NATIVE(pv)
IGNORED_SDK_NATIVE(sns)
IGNORED_SDK_NATIVE(lb)
IGNORED_SDK_NATIVE(sr)
IGNORED_SDK_NATIVE(url)
IGNORED_SDK_NATIVE(awc)
IGNORED_SDK_NATIVE(lar)
IGNORED_SDK_NATIVE(pe)
IGNORED_SDK_NATIVE(ps)
IGNORED_SDK_NATIVE(nd)

JNIEXPORT void ADS_NATIVE(rewardedVideoOnRedward)(JNIEnv*, jclass, jboolean rewarded, jint id)
{
    ClientSDK::postRewardAdResult(rewarded, id);
}

JNIEXPORT jint ADS_NATIVE(getTopLevel)(JNIEnv*, jclass)
{
    return 1;
}

JNIEXPORT jboolean ADS_NATIVE(isNoAds)(JNIEnv*, jclass)
{
    return JNI_FALSE;
}

JNIEXPORT void ACTIVITY_NATIVE(onNativePayFinish)(JNIEnv*, jclass, jstring)
{
    engine::post([] {});
}

} // extern "C"
