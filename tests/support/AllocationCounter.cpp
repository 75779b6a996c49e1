/*
 * Replaces the program's global operator new and delete, counting allocations in one shared total
 * that restarts whenever a counter is made.
 */
#include "AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {

bool g_counting = false;
long g_allocations = 0;

}  // namespace

void* operator new(std::size_t size) {
    if (g_counting) ++g_allocations;
    // malloc(0) may return null, which here would read as failure.
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace testsupport {

AllocationCounter::AllocationCounter() {
    g_allocations = 0;
    g_counting = true;
}

AllocationCounter::~AllocationCounter() {
    g_counting = false;
}

long AllocationCounter::Count() const {
    return g_allocations;
}

}  // namespace testsupport
