#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

/// Calls of static methods in the app's Java part. Game thread only.
namespace engine::java {

/// Stands for `void`.
using Nothing = std::monostate;
using Value = std::variant<Nothing, bool, int32_t, int64_t, float, double, std::string>;

struct Call {
    /// With slashes, as JNI writes it.
    std::string classPath;
    std::string method;
    std::vector<Value> arguments;
    /// The zero of the result's type.
    Value result;

    /// Such as "(ILjava/lang/String;)V".
    std::string signature() const;
};

/// What answers the calls: a Java machine, or a stand-in for one.
class Backend {
public:
    virtual ~Backend() = default;
    /// A value of the call's result type; nothing when the method is missing or throws.
    virtual std::optional<Value> call(const Call& call) = 0;
};

/// Without a backend every method is missing.
void setBackend(std::shared_ptr<Backend> backend);
std::optional<Value> dispatch(const Call& call);

inline Value toValue(const char* text)
{
    return std::string(text ? text : "");
}

template <class T>
Value toValue(const T& value)
{
    return Value(std::in_place_type<T>, value);
}

/// The signature follows from the C++ types. Nothing when the method is missing or throws.
template <class Result, class... Arguments>
std::optional<Result> tryCall(const char* classPath, const char* method, Arguments... arguments)
{
    const std::optional<Value> value = dispatch({classPath, method, {toValue(arguments)...}, Result()});
    const Result* result = value ? std::get_if<Result>(&*value) : nullptr;
    return result ? std::optional(*result) : std::nullopt;
}

/// The same, answering the zero of the type for a missing method.
template <class Result = Nothing, class... Arguments>
Result call(const char* classPath, const char* method, Arguments... arguments)
{
    return tryCall<Result>(classPath, method, arguments...).value_or(Result());
}

} // namespace engine::java
