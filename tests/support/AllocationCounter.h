#pragma once

// Counts the heap allocations made while one is alive, for tests that a steady state
// allocates nothing. A test program that uses it links AllocationCounter.cpp, which
// replaces the global operator new of that program.

namespace testsupport {

class AllocationCounter {
public:
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    /// Allocations since this counter was made.
    long Count() const;
};

}  // namespace testsupport
