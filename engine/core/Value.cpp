/*
 * Stores one of seven kinds of data in a variant and converts on reading. The text, number and
 * boolean readers lean on one another: asInt narrows asInt64, which falls back on asDouble for
 * what is neither integer nor text. A kind that has no sensible conversion yields zero or a shared
 * empty object, so lookups can be chained through absent entries without checks.
 */
#include "engine/core/Value.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace engine {
namespace {

template <class T, class Variant>
const T& heldOrEmpty(const Variant& data)
{
    // One constant object per type outlives the call, so callers may hold the returned reference
    // even when the variant has another type.
    static const T empty;
    const T* held = std::get_if<T>(&data);
    return held ? *held : empty;
}

} // namespace

Value::Value() = default;
Value::Value(bool value) : _data(value) {}
Value::Value(int value) : _data(int64_t(value)) {}
Value::Value(int64_t value) : _data(value) {}
Value::Value(double value) : _data(value) {}
// Without this overload a string literal would turn into a bool, since a pointer converts to bool
// before it converts to std::string. The pointer must not be null.
Value::Value(const char* value) : _data(std::string(value)) {}
Value::Value(std::string value) : _data(std::move(value)) {}
Value::Value(ValueVector value) : _data(std::move(value)) {}
Value::Value(ValueMap value) : _data(std::move(value)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

bool Value::asBool() const
{
    // Text is not parsed as a number here: "0.0" is true although asDouble reads it as 0.
    if (const auto* text = std::get_if<std::string>(&_data))
        return !text->empty() && *text != "0" && *text != "false";
    return asDouble() != 0;
}

int Value::asInt() const
{
    return int(std::clamp<int64_t>(asInt64(), INT_MIN, INT_MAX));
}

int64_t Value::asInt64() const
{
    if (const auto* integer = std::get_if<int64_t>(&_data))
        return *integer;
    if (const auto* text = std::get_if<std::string>(&_data))
        return std::strtoll(text->c_str(), nullptr, 10);
    // Lies just below 2^63, about 9.223e18, because casting a double outside the range of int64_t
    // is undefined. So 1e30 reads as 9200000000000000000, and NaN, which clamp would let through,
    // reads as 0.
    constexpr double kLimit = 9.2e18;
    const double real = asDouble();
    return std::isnan(real) ? 0 : int64_t(std::clamp(real, -kLimit, kLimit));
}

double Value::asDouble() const
{
    switch (getType()) {
    case Type::Boolean:
        return std::get<bool>(_data);
    case Type::Integer:
        return double(std::get<int64_t>(_data));
    case Type::Real:
        return std::get<double>(_data);
    case Type::String:
        return std::strtod(std::get<std::string>(_data).c_str(), nullptr);
    default:
        return 0;
    }
}

std::string Value::asString() const
{
    switch (getType()) {
    case Type::Boolean:
        return asBool() ? "true" : "false";
    case Type::Integer:
        return std::to_string(asInt64());
    case Type::Real:
        return format("%.15g", asDouble());
    default:
        return heldOrEmpty<std::string>(_data);
    }
}

const ValueVector& Value::asVector() const
{
    return heldOrEmpty<ValueVector>(_data);
}

const ValueMap& Value::asMap() const
{
    return heldOrEmpty<ValueMap>(_data);
}

const Value& Value::operator[](std::string_view key) const
{
    return lookUp(asMap(), key);
}

bool Value::operator==(const Value& other) const
{
    // The type counts too: the integer 1 and the real 1.0 are unequal.
    return _data == other._data;
}

const Value& lookUp(const ValueMap& map, std::string_view key)
{
    static const Value none;
    const auto found = map.find(key);
    return found == map.end() ? none : found->second;
}

} // namespace engine
