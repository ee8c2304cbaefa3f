#pragma once

#include "vornCore/component/base/Lookup.h"

#include <functional>
#include <map>
#include <vector>

namespace cc {

/// Stores each distinct value of a data file once. Indices count from 0 in the order of first appearance.
template <class T, class Less = std::less<T>>
class ValuePool {
public:
    /// The index of the value, which is stored if it is new.
    int add(const T& value)
    {
        const auto [entry, isNew] = _indices.try_emplace(value, size());
        if (isNew)
            _values.push_back(value);
        return entry->second;
    }

    /// Frees what only `add` needs.
    void finishLoading() { _indices.clear(); }

    /// An index outside the pool gives the zero or empty value.
    const T& operator[](int index) const { return orEmpty(elementAt(_values, index)); }
    int size() const { return int(_values.size()); }

private:
    std::vector<T> _values;
    std::map<T, int, Less> _indices;
};

} // namespace cc
