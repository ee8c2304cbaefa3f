#pragma once

#include <rapidjson/document.h>

#include <algorithm>
#include <string_view>

namespace engine {

inline bool nestsWithin(const rapidjson::Value& value, int depth)
{
    if (value.IsArray())
        return depth > 0 && std::all_of(value.Begin(), value.End(),
                                        [&](const auto& inner) { return nestsWithin(inner, depth - 1); });
    if (value.IsObject())
        return depth > 0 && std::all_of(value.MemberBegin(), value.MemberEnd(),
                                        [&](const auto& member) { return nestsWithin(member.value, depth - 1); });
    return true;
}

/// False, leaving `document` null, when the text is not JSON or is nested too deep for a recursive walk.
inline bool parseJson(rapidjson::Document& document, std::string_view text)
{
    constexpr int kDeepestNesting = 64;
    document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    const bool good = !document.HasParseError() && nestsWithin(document, kDeepestNesting);
    if (!good)
        document.SetNull();
    return good;
}

} // namespace engine
