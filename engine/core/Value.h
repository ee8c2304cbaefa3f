#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::map<std::string, Value, std::less<>>;

/// Nothing, a scalar, an array or a dictionary. Reading never fails: scalars convert, the rest gives zero or empty.
class Value {
public:
    enum class Type { None, Boolean, Integer, Real, String, Vector, Map };

    Value();
    Value(bool value);
    Value(int value);
    Value(int64_t value);
    Value(double value);
    Value(const char* value);
    Value(std::string value);
    Value(ValueVector value);
    Value(ValueMap value);
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    Type getType() const { return Type(_data.index()); }
    bool isNull() const { return getType() == Type::None; }

    bool asBool() const;
    /// Saturates at the limits of the type.
    int asInt() const;
    int64_t asInt64() const;
    float asFloat() const { return float(asDouble()); }
    double asDouble() const;
    std::string asString() const;
    const ValueVector& asVector() const;
    const ValueMap& asMap() const;

    /// The entry of a dictionary; null when there is none.
    const Value& operator[](std::string_view key) const;
    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, bool, int64_t, double, std::string, ValueVector, ValueMap> _data;
};

/// The entry of a dictionary; null when there is none.
const Value& lookUp(const ValueMap& map, std::string_view key);

} // namespace engine
