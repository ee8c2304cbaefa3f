/*
 * Reads JSON through light views, each a pointer into the parsed document plus the place to name
 * in messages. The typed accessors check their value with `expect`, which ends in `refuse`. That
 * throws a `Refusal`, which `readFile` catches and logs, so reading code needs no error paths of
 * its own. The document is local to `readFile`, so no view may be kept after the callback returns.
 */
#include "engine/rig/data/Json.h"

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace engine::rig {

namespace {

/// Unwinds to `Json::readFile` and never beyond it.
struct Refusal {
    std::string message;
};

} // namespace

bool Json::readFile(const std::string& path, const std::function<void(const Json&)>& read)
{
    try {
        const std::string content = FileUtils::getInstance().getStringFromFile(path);
        if (content.empty())
            throw Refusal{"missing or empty"};

        rapidjson::Document document;
        // The iterative parser does not recurse, so deep nesting in a file cannot exhaust the call
        // stack.
        if (document.Parse<rapidjson::kParseIterativeFlag>(content.data(), content.size()).HasParseError())
            throw Refusal{
                format("byte %zu: %s", document.GetErrorOffset(), GetParseError_En(document.GetParseError()))};
        read(Json(document, ""));
        return true;
    } catch (const Refusal& refusal) {
        log("Cannot load %s: %s", path.c_str(), refusal.message.c_str());
        return false;
    }
}

void Json::refuse(const std::string& reason) const
{
    // The top value has an empty place, so its reason stands alone. A nested one reads like
    // "/bones/2: expected an object".
    throw Refusal{_place.empty() ? reason : _place + ": " + reason};
}

void Json::expect(bool holds, const char* what) const
{
    if (!holds)
        refuse(std::string("expected ") + what);
}

bool Json::isNull() const
{
    return _value->IsNull();
}

float Json::number() const
{
    // The type test must come first, as `GetDouble` requires a number. The range test keeps a
    // value such as 1e39, which a float cannot hold, from reaching the cast.
    expect(_value->IsNumber() && std::abs(_value->GetDouble()) <= std::numeric_limits<float>::max(), "a number");
    return float(_value->GetDouble());
}

int Json::integer() const
{
    expect(_value->IsInt(), "an integer");
    return _value->GetInt();
}

std::string Json::text() const
{
    expect(_value->IsString(), "a string");
    return {_value->GetString(), _value->GetStringLength()};
}

Color4F Json::color() const
{
    std::string digits = text();
    // Six digits mean an opaque colour, so both forms continue as eight digits.
    if (digits.size() == std::string_view("#rrggbb").size())
        digits += "ff";
    expect(digits.size() == std::string_view("#rrggbbaa").size() && digits[0] == '#', "a colour");

    uint32_t rgba = 0;
    const char* end = digits.data() + digits.size();
    // Parsing stops at the first character that is not a hex digit, so reaching the end proves
    // that all eight are. Eight digits fit 32 bits exactly.
    expect(std::from_chars(digits.data() + 1, end, rgba, 16).ptr == end, "a colour");
    // Moves alpha from the lowest byte to the highest: 0x11223344 becomes 0x44112233.
    return Color4F(Color4B::fromARGB(rgba >> 8 | rgba << 24));
}

Vec2 Json::point() const
{
    const auto pair = numbers(2);
    return {pair[0], pair[1]};
}

std::vector<Json> Json::items() const
{
    expect(_value->IsArray(), "an array");
    std::vector<Json> items;
    for (const auto& item : _value->GetArray())
        items.push_back({item, _place + "/" + std::to_string(items.size())});
    return items;
}

std::vector<float> Json::numbers(size_t count) const
{
    std::vector<float> numbers;
    for (const Json& item : items())
        numbers.push_back(item.number());
    if (numbers.size() != count)
        refuse(format("expected %zu numbers", count));
    return numbers;
}

std::optional<Json> Json::find(const char* key) const
{
    expect(_value->IsObject(), "an object");
    const auto member = _value->FindMember(key);
    if (member == _value->MemberEnd())
        return std::nullopt;
    return Json(member->value, _place + "/" + key);
}

Json Json::operator[](const char* key) const
{
    std::optional<Json> member = find(key);
    if (!member)
        refuse(format("\"%s\" is missing", key));
    return *member;
}

float Json::number(const char* key, float fallback) const
{
    const auto member = find(key);
    // The fallback covers only an absent member. One that is present but null or of another type
    // still refuses the file.
    return member ? member->number() : fallback;
}

std::vector<Json> Json::items(const char* key) const
{
    const auto member = find(key);
    return member ? member->items() : std::vector<Json>();
}

std::vector<std::pair<std::string, Json>> Json::members(const char* key) const
{
    const auto member = find(key);
    return member ? member->members() : decltype(members())();
}

std::vector<std::pair<std::string, Json>> Json::members() const
{
    expect(_value->IsObject(), "an object");
    std::vector<std::pair<std::string, Json>> members;
    // Repeated keys each yield an entry, so callers that need unique names must check for
    // themselves.
    for (const auto& member : _value->GetObject()) {
        const std::string key(member.name.GetString(), member.name.GetStringLength());
        members.emplace_back(key, Json(member.value, _place + "/" + key));
    }
    return members;
}

} // namespace engine::rig
