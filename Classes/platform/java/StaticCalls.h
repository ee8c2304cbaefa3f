/*
 * Gives names to instances of engine::java::call, each with its result and argument types fixed.
 * As they are plain function pointers, arguments convert to the fixed types before the call, where
 * a direct call works from the types as passed. The float reader at the end goes through tryCall
 * instead, to supply its own fallback.
 */
#pragma once

#include "engine/java/Java.h"

/// What a missing float method gives.
constexpr float kMissingJavaFloat = 75.0f;

/// A call of one fixed JNI signature; it takes the class path, the method's name and then the arguments.
template <class Result, class... Arguments>
constexpr auto kStaticCall = &engine::java::call<Result, Arguments...>;
template <class... Arguments>
constexpr auto kStaticVoidCall = kStaticCall<engine::java::Nothing, Arguments...>;

constexpr auto callStaticIntMethod = kStaticCall<int>;
constexpr auto callStaticBoolMethodBoolean = kStaticCall<bool>;
constexpr auto callStaticStringMethod = kStaticCall<std::string>;
constexpr auto callStaticVoidMethod = kStaticVoidCall<>;
constexpr auto callStaticVoidMethodWithString = kStaticVoidCall<const char*>;
constexpr auto callStaticVoidMethodWithStringAndInt = kStaticVoidCall<const char*, int>;
constexpr auto callStaticVoidMethodWithStringAndString = kStaticVoidCall<const char*, const char*>;
constexpr auto callStaticVoidMethodWithInt = kStaticVoidCall<int>;
// An int passed here still reaches a Java method that takes a float: 3 becomes 3.0f first.
constexpr auto callStaticVoidMethodWithFloat = kStaticVoidCall<float>;
constexpr auto callStaticVoidMethodWithFloatInt = kStaticVoidCall<float, int>;
constexpr auto callStaticVoidMethodWithFloatFloat = kStaticVoidCall<float, float>;
constexpr auto callStaticVoidMethodWithIntAndInt = kStaticVoidCall<int, int>;

inline float callStaticFloatMethodVoid(const char* classPath, const char* method)
{
    // Only an empty result is replaced, so a real 0.0 from Java is kept.
    return engine::java::tryCall<float>(classPath, method).value_or(kMissingJavaFloat);
}
