#pragma once

#include "tools/assetc/core/Json.h"

#include <map>

namespace assetc {

/// The numbers under which data files refer to one kind of named thing.
class NameTable {
public:
    /// `missing` ends the message about an unknown name, such as "is not listed in scene/".
    explicit NameTable(std::string missing) : _missing(std::move(missing)) {}

    void add(const std::string& name, int id) { _ids.emplace(name, id); }
    bool contains(const std::string& name) const { return _ids.contains(name); }
    std::size_t size() const { return _ids.size(); }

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
};

} // namespace assetc
