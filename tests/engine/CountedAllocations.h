#pragma once

#include <cstdint>

namespace mw::test {

/// Counts the allocations made through operator new on the calling thread while alive, for tests that hold a step
/// to allocating nothing. The driver's own threads and its C allocations are not counted.
class CountedAllocations {
public:
    CountedAllocations();
    ~CountedAllocations();
    CountedAllocations(const CountedAllocations&) = delete;
    CountedAllocations& operator=(const CountedAllocations&) = delete;

    std::int64_t count() const;
};

}  // namespace mw::test
