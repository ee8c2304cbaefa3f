/*
 * Replaces the global allocator with malloc and free, counting the calls of operator new.
 */
#include "tests/support/allocation/Allocations.h"

#include <cstdlib>
#include <new>

namespace {

std::size_t allocations = 0;

} // namespace

std::size_t test::getAllocationCount()
{
    return allocations;
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    // Counted only here, as the plain operator forwards to this one and would otherwise count
    // twice.
    ++allocations;
    return std::malloc(size);
}

// The library's default new[] calls this, so arrays count too.
void* operator new(std::size_t size)
{
    return operator new(size, std::nothrow);
}

void operator delete(void* block) noexcept
{
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    std::free(block);
}
