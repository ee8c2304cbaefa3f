#pragma once

#include "engine/java/Java.h"

#include <jni.h>

namespace engine::java {

/// Calls into a real Java machine. No call leaves an exception pending or a local reference behind.
class JniBackend : public Backend {
public:
    /// Make it on the thread that loads the library: only there is the app's class loader at hand.
    explicit JniBackend(JNIEnv* env);

    std::optional<Value> call(const Call& call) override;

private:
    JNIEnv* attachedEnv() const;
    jclass findClass(JNIEnv* env, std::string classPath) const;
    std::optional<Value> callInFrame(JNIEnv* env, const Call& call) const;

    JavaVM* _machine = nullptr;
    /// A global reference, kept to the end of the process.
    jobject _classLoader = nullptr;
};

/// Standard UTF-8, not JNI's modified kind. Null gives the empty text.
std::string toString(JNIEnv* env, jstring text);

} // namespace engine::java
