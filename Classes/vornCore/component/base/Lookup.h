#pragma once

#include <cstdint>
#include <iterator>

namespace cc {

/// The element at `index`, or null when that lies outside the list.
template <class List>
auto elementAt(List& list, int64_t index) -> decltype(&list[0])
{
    return index >= 0 && index < std::ssize(list) ? &list[size_t(index)] : nullptr;
}

/// The value that a map holds under `key`, or null.
template <class Map, class Key>
auto valueAt(Map& map, const Key& key) -> decltype(&map.begin()->second)
{
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

/// The first element whose `member` equals `wanted`, or null.
template <class List, class Member, class Value>
auto findBy(List& list, Member member, const Value& wanted) -> decltype(&list[0])
{
    for (auto& element : list)
        if (element.*member == wanted)
            return &element;
    return nullptr;
}

/// What a lookup found, or else a shared zero or empty value.
template <class T>
const T& orEmpty(const T* found)
{
    static const T empty{};
    return found ? *found : empty;
}

} // namespace cc
