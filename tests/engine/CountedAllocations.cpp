/*
 * Replaces the global operator new and delete of the program with versions built on malloc,
 * aligned_alloc and free that can count. Both allocating helpers add to a tally kept per thread,
 * and a CountedAllocations object resets that tally and switches it on for its lifetime.
 */
#include "CountedAllocations.h"

#include <algorithm>
#include <cstdlib>
#include <new>

// Every operator new of the test program goes through here; it counts only while a CountedAllocations lives on the
// thread that allocates.

namespace {

// Each thread has its own switch and tally, so neither needs a lock and other threads can't
// disturb a count.
thread_local bool counting = false;
thread_local std::int64_t counted = 0;

void* Allocate(std::size_t size) {
    if (counting) ++counted;
    // malloc(0) may return null, which would look like a failure here, so an empty request takes
    // one byte.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    if (counting) ++counted;
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a size that is a multiple of the alignment: 20 bytes at 16 become (20 +
    // 15) / 16 * 16 = 32, and 0 becomes 16.
    const std::size_t rounded = (std::max<std::size_t>(size, 1) + align - 1) / align * align;
    if (void* memory = std::aligned_alloc(align, rounded)) return memory;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void* operator new(std::size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }
// free releases memory from malloc and aligned_alloc alike, so every form of delete can ignore its
// size and alignment.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }

namespace mw::test {

// Use one at a time per thread: a second would restart the tally, and its end would stop the
// counting for both.
CountedAllocations::CountedAllocations() {
    counted = 0;
    counting = true;
}

CountedAllocations::~CountedAllocations() { counting = false; }

std::int64_t CountedAllocations::count() const { return counted; }

}  // namespace mw::test
