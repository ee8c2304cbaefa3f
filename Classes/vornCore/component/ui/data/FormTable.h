#pragma once

#include "vornCore/component/base/Lookup.h"

#include <map>
#include <string>

namespace cc {

/// Something per element: by form name, then by element name.
template <class T>
using FormTable = std::map<std::string, std::map<std::string, T>>;

/// Null when the table has nothing for the element.
template <class T>
const T* valueAt(const FormTable<T>& table, const std::string& form, const std::string& element)
{
    const auto* elements = valueAt(table, form);
    return elements ? valueAt(*elements, element) : nullptr;
}

template <class T>
void eraseAt(FormTable<T>& table, const std::string& form, const std::string& element)
{
    if (auto* elements = valueAt(table, form))
        elements->erase(element);
}

} // namespace cc
