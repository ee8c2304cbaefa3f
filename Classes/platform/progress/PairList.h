#pragma once

#include "engine/core/Log.h"
#include "vornCore/component/base/Tools.h"

#include <map>

/// The saved form of a map from levels to numbers or flags: "3_1500,12_42000,".
namespace PairList {

template <class T>
std::string toText(const std::map<int, T>& map)
{
    std::string text;
    for (const auto& [key, value] : map)
        text += engine::format("%d_%d,", key, int(value));
    return text;
}

/// Adds to the map or overwrites. A pair without a second field is skipped, and a field that is no number reads as 0.
template <class T>
void parseInto(std::map<int, T>& map, const std::string& text)
{
    for (const std::string& pair : cc::Tools::split(text, ",")) {
        std::vector<std::string> fields = cc::Tools::split(pair, "_");
        std::erase(fields, "");
        if (fields.size() >= 2)
            map[cc::Tools::toInt(fields[0])] = T(cc::Tools::toInt(fields[1]));
    }
}

} // namespace PairList
