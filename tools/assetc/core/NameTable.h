#pragma once

#include "tools/assetc/core/Json.h"

#include <algorithm>
#include <map>

namespace assetc {

/// The numbers under which data files refer to one kind of named thing.
class NameTable {
public:
    /// `missing` ends the message about an unknown name, such as "is not listed in scene/".
    explicit NameTable(std::string missing) : _missing(std::move(missing)) {}

    void add(const std::string& name, int id)
    {
        _ids.emplace(name, id);
        _count = std::max(_count, id + 1);
    }
    bool contains(const std::string& name) const { return _ids.contains(name); }
    /// The ids run from 0 to one below this, named or not: for a file's animations, how many it has.
    int count() const { return _count; }

    /// Fails `where`, a Json or an Element, for an unknown name.
    int idOf(const std::string& name, const auto& where) const
    {
        if (!contains(name))
            where.fail("\"" + name + "\" " + _missing);
        return _ids.at(name);
    }
    int idOf(const Json& name) const { return idOf(name.string(), name); }

private:
    std::string _missing;
    std::map<std::string, int> _ids;
    int _count = 0;
};

} // namespace assetc
