/*
 * Builds JNI signatures from the held types of a call's values and passes calls to the one global
 * backend, if there is one.
 */
#include "engine/java/Java.h"

namespace engine::java {
namespace {

std::shared_ptr<Backend> backend;

const char* typeCode(const Value& value)
{
    // Indexed by the variant's alternative, so the order must match that of `Value`. Arguments of
    // bool and int64_t with a double result give "(ZJ)D".
    static constexpr const char* kCodes[std::variant_size_v<Value>] = {
        "V", "Z", "I", "J", "F", "D", "Ljava/lang/String;"};
    return kCodes[value.index()];
}

} // namespace

std::string Call::signature() const
{
    std::string text = "(";
    for (const Value& argument : arguments)
        text += typeCode(argument);
    return text + ")" + typeCode(result);
}

void setBackend(std::shared_ptr<Backend> newBackend)
{
    backend = std::move(newBackend);
}

std::optional<Value> dispatch(const Call& call)
{
    return backend ? backend->call(call) : std::nullopt;
}

} // namespace engine::java
