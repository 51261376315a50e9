#pragma once

// Counts the allocations that this thread makes through operator new while one of these lives; the frame step of
// the traffic must make none.
class CountingAllocations {
public:
    CountingAllocations();
    ~CountingAllocations();
    CountingAllocations(const CountingAllocations&) = delete;
    CountingAllocations& operator=(const CountingAllocations&) = delete;

    long Made() const;
};
