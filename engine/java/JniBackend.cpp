/*
 * Answers calls by running static Java methods through JNI. `call` attaches the current thread if
 * needed and opens a local frame; `callInFrame` then finds the class and method, converts the
 * arguments, invokes and converts the result back. Results are plain C++ values, so they outlive
 * the frame. Java exceptions are cleared on the way and become an empty optional.
 */
#include "engine/java/JniBackend.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine::java {
namespace {

// Joins lambdas into one visitor. `std::visit` passes the exact type held, so a bool picks the
// bool lambda although the int32_t one could take it too.
template <class... Functions>
struct Overloaded : Functions... {
    using Functions::operator()...;
};
template <class... Functions>
Overloaded(Functions...) -> Overloaded<Functions...>;

/// Deletes all the local references that are made while it lives.
class LocalFrame {
public:
    LocalFrame(JNIEnv* env, size_t arguments) : _env(env)
    {
        // `toJava` makes four: the byte array, the String class, the charset name and the string
        // itself. Two arguments thus reserve 16 + 4 * 2 = 24.
        constexpr size_t kReferencesPerValue = 4;
        constexpr size_t kSpare = 16;
        _pushed = env->PushLocalFrame(jint(kSpare + kReferencesPerValue * arguments)) == JNI_OK;
    }
    ~LocalFrame()
    {
        // A failed push made no frame, and popping then would release one that belongs to the
        // caller.
        if (_pushed)
            _env->PopLocalFrame(nullptr);
    }

private:
    JNIEnv* _env;
    bool _pushed;
};

/// Clears a pending exception, and says whether there was one.
bool threw(JNIEnv* env)
{
    // With an exception pending, few JNI functions may be called, so it has to be cleared before
    // further work.
    if (!env->ExceptionCheck())
        return false;
    env->ExceptionClear();
    return true;
}

/// Null when the method throws.
template <class... Arguments>
jobject callMethod(JNIEnv* env, jobject object, const char* name, const char* signature, Arguments... arguments)
{
    const jmethodID method = env->GetMethodID(env->GetObjectClass(object), name, signature);
    // A method that was not found leaves an exception and no usable ID, so it is tested before the
    // call and again after it.
    const jobject result = threw(env) ? nullptr : env->CallObjectMethod(object, method, arguments...);
    return threw(env) ? nullptr : result;
}

// Through a byte array, since NewStringUTF takes neither characters beyond 16 bits nor malformed text.
jobject toJava(JNIEnv* env, const std::string& text)
{
    const jbyteArray bytes = env->NewByteArray(jsize(text.size()));
    if (threw(env))
        return nullptr;
    env->SetByteArrayRegion(bytes, 0, jsize(text.size()), reinterpret_cast<const jbyte*>(text.data()));
    const jclass type = env->FindClass("java/lang/String");
    const jmethodID constructor = env->GetMethodID(type, "<init>", "([BLjava/lang/String;)V");
    const jobject string = env->NewObject(type, constructor, bytes, env->NewStringUTF("UTF-8"));
    return threw(env) ? nullptr : string;
}

jvalue toArgument(JNIEnv* env, const Value& value)
{
    // Fills the union member that matches the type. A string that could not be made goes to Java
    // as null.
    return std::visit(Overloaded{[](Nothing) { return jvalue{}; }, [](bool z) { return jvalue{.z = z}; },
                                 [](int32_t i) { return jvalue{.i = i}; }, [](int64_t j) { return jvalue{.j = j}; },
                                 [](float f) { return jvalue{.f = f}; }, [](double d) { return jvalue{.d = d}; },
                                 [&](const std::string& text) { return jvalue{.l = toJava(env, text)}; }},
                      value);
}

// `zero` only selects the call by its type; its value is not used. An exception is left pending
// for `callInFrame`, which then discards what is returned here.
Value invoke(JNIEnv* env, jclass type, jmethodID method, const jvalue* arguments, const Value& zero)
{
    return std::visit(
        Overloaded{[&](Nothing) -> Value { return env->CallStaticVoidMethodA(type, method, arguments), Nothing(); },
                   [&](bool) -> Value { return env->CallStaticBooleanMethodA(type, method, arguments) == JNI_TRUE; },
                   [&](int32_t) -> Value { return int32_t(env->CallStaticIntMethodA(type, method, arguments)); },
                   [&](int64_t) -> Value { return int64_t(env->CallStaticLongMethodA(type, method, arguments)); },
                   [&](float) -> Value { return env->CallStaticFloatMethodA(type, method, arguments); },
                   [&](double) -> Value { return env->CallStaticDoubleMethodA(type, method, arguments); },
                   [&](const std::string&) -> Value {
                       const jobject text = env->CallStaticObjectMethodA(type, method, arguments);
                       // Checked without clearing. `toString` makes JNI calls of its own and could
                       // clear the exception before `callInFrame` sees it.
                       return env->ExceptionCheck() ? std::string() : toString(env, jstring(text));
                   }},
        zero);
}

} // namespace

std::string toString(JNIEnv* env, jstring text)
{
    if (!text)
        return {};
    // A frame of its own, so that a caller converting many strings does not pile up local
    // references.
    const LocalFrame frame(env, 1);
    // `getBytes` gives standard UTF-8, while JNI's own string functions give a modified form that
    // differs for zero characters and those beyond 16 bits.
    const auto bytes =
        jbyteArray(callMethod(env, text, "getBytes", "(Ljava/lang/String;)[B", env->NewStringUTF("UTF-8")));
    if (!bytes)
        return {};
    std::string copy(size_t(env->GetArrayLength(bytes)), '\0');
    env->GetByteArrayRegion(bytes, 0, jsize(copy.size()), reinterpret_cast<jbyte*>(copy.data()));
    return copy;
}

JniBackend::JniBackend(JNIEnv* env)
{
    env->GetJavaVM(&_machine);
    const LocalFrame frame(env, 0);
    const jclass type = env->FindClass("java/lang/Thread");
    const jobject thread =
        env->CallStaticObjectMethod(type, env->GetStaticMethodID(type, "currentThread", "()Ljava/lang/Thread;"));
    // Kept because `FindClass` on a thread attached from native code searches the system loader,
    // which does not know the app's classes. The constructor must therefore run on a thread whose
    // context loader does. The global reference outlasts the frame.
    if (!threw(env))
        _classLoader = env->NewGlobalRef(callMethod(env, thread, "getContextClassLoader", "()Ljava/lang/ClassLoader;"));
}

JNIEnv* JniBackend::attachedEnv() const
{
    // A thread that we attach must detach before it ends.
    struct Attachment {
        JavaVM* machine = nullptr;
        ~Attachment()
        {
            if (machine)
                machine->DetachCurrentThread();
        }
    };
    thread_local Attachment attachment;

    void* env = nullptr;
    if (_machine->GetEnv(&env, JNI_VERSION_1_6) == JNI_EDETACHED &&
        _machine->AttachCurrentThreadAsDaemon(&env, nullptr) == JNI_OK)
        attachment.machine = _machine;
    return static_cast<JNIEnv*>(env);
}

jclass JniBackend::findClass(JNIEnv* env, std::string classPath) const
{
    if (!_classLoader) {
        const jclass type = env->FindClass(classPath.c_str());
        return threw(env) ? nullptr : type;
    }
    // `loadClass` wants dots where `FindClass` wants slashes: "java/lang/String" becomes
    // "java.lang.String".
    std::ranges::replace(classPath, '/', '.');
    return jclass(
        callMethod(env, _classLoader, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;", toJava(env, classPath)));
}

std::optional<Value> JniBackend::call(const Call& call)
{
    JNIEnv* env = attachedEnv();
    if (!env)
        return {};
    const LocalFrame frame(env, call.arguments.size());
    // A failed push leaves an exception pending; this clears it and gives up. Otherwise the frame
    // holds the class and the string arguments until the call is over.
    return threw(env) ? std::nullopt : callInFrame(env, call);
}

std::optional<Value> JniBackend::callInFrame(JNIEnv* env, const Call& call) const
{
    const jclass type = findClass(env, call.classPath);
    if (!type)
        return {};
    const jmethodID method = env->GetStaticMethodID(type, call.method.c_str(), call.signature().c_str());
    // A wrong name or signature ends here without a log line; only a method that throws is logged.
    if (threw(env))
        return {};

    std::vector<jvalue> arguments;
    for (const Value& argument : call.arguments)
        arguments.push_back(toArgument(env, argument));
    Value result = invoke(env, type, method, arguments.data(), call.result);
    if (!threw(env))
        return result;
    log("%s.%s threw an exception", call.classPath.c_str(), call.method.c_str());
    return {};
}

} // namespace engine::java
