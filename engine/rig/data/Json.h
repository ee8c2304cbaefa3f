#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <rapidjson/fwd.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine::rig {

/// A value of a JSON file that is being read. Asking it for what it is not abandons the file (see `readFile`).
class Json {
public:
    /// Hands the file's top value to `read`. False, after one log line with the file, the place in it and the reason,
    /// when the file is missing, is not JSON or is refused.
    static bool readFile(const std::string& path, const std::function<void(const Json&)>& read);

    /// Abandons the file, blaming this value.
    [[noreturn]] void refuse(const std::string& reason) const;

    bool isNull() const;
    float number() const;
    int integer() const;
    std::string text() const;
    Color4F color() const;
    Vec2 point() const;
    std::vector<Json> items() const;
    /// An array of exactly `count` numbers.
    std::vector<float> numbers(size_t count) const;

    Json operator[](const char* key) const;
    std::optional<Json> find(const char* key) const;
    float number(const char* key, float fallback) const;
    /// The items or members of an array or object that may be left out.
    std::vector<Json> items(const char* key) const;
    std::vector<std::pair<std::string, Json>> members(const char* key) const;
    std::vector<std::pair<std::string, Json>> members() const;

private:
    Json(const rapidjson::Value& value, std::string place) : _value(&value), _place(std::move(place)) {}
    void expect(bool holds, const char* what) const;

    const rapidjson::Value* _value;
    std::string _place;
};

} // namespace engine::rig
