#pragma once

#include "engine/core/Ref.h"

#include <algorithm>
#include <string>
#include <vector>

/// Counted containers of counted objects, for data that holds the caller's own classes or must keep its order.
/// Value.h serves for plain data.
namespace engine {

template <class T>
struct Boxed : Ref {
    static Boxed* create(T value = {}) { return makeAutoreleased<Boxed>(std::move(value)); }
    explicit Boxed(T value) : value(std::move(value)) {}

    T value;
};

using Integer = Boxed<int>;
using String = Boxed<std::string>;
using Array = Boxed<std::vector<RefPtr<Ref>>>;

/// Keeps its entries in the order of their insertion.
class Dictionary : public Ref {
public:
    using Entry = std::pair<std::string, RefPtr<Ref>>;

    static Dictionary* create() { return makeAutoreleased<Dictionary>(); }

    const std::vector<Entry>& entries() const { return _entries; }
    void clear() { _entries.clear(); }

    Ref* find(std::string_view key) const
    {
        const auto found = std::ranges::find(_entries, key, &Entry::first);
        return found == _entries.end() ? nullptr : found->second.get();
    }

    void set(std::string key, RefPtr<Ref> object)
    {
        std::erase_if(_entries, [&](const Entry& entry) { return entry.first == key; });
        _entries.emplace_back(std::move(key), std::move(object));
    }

private:
    std::vector<Entry> _entries;
};

} // namespace engine
