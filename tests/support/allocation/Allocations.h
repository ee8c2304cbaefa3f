#pragma once

#include <cstddef>

namespace test {

/// How often `new` has been called. Linking `test_allocations` replaces the program's allocator.
std::size_t getAllocationCount();

} // namespace test
