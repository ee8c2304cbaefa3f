#pragma once

#include "tools/assetc/core/Json.h"

#include <map>
#include <string>

namespace assetc {

/// Values that must be unique, such as the ids of a table: a second use fails where it stands, and names the first.
class FirstUses {
public:
    /// `what` ends the message, such as "the id of a row".
    explicit FirstUses(std::string what) : _what(std::move(what)) {}

    void claim(const std::string& value, const Json& where) { claim(value, where.place(), where); }
    /// `place` is where `where`, a Json or an Element, stands in the words of a message.
    void claim(const std::string& value, const std::string& place, const auto& where)
    {
        if (const auto [first, isNew] = _places.emplace(value, place); !isNew)
            where.fail("\"" + value + "\" is also " + _what + " at " + first->second);
    }

private:
    std::string _what;
    std::map<std::string, std::string> _places;
};

} // namespace assetc
