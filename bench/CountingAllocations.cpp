#include "CountingAllocations.h"

#include <cstdlib>
#include <new>

namespace {
thread_local bool counting = false;
thread_local long made = 0;
}  // namespace

CountingAllocations::CountingAllocations() {
    made = 0;
    counting = true;
}

CountingAllocations::~CountingAllocations() { counting = false; }

long CountingAllocations::Made() const { return made; }

// The whole program's operator new, so that every allocation of this thread is seen; its own file keeps the compiler
// from pairing the inlined malloc with the library's delete.
void* operator new(std::size_t size) {
    if (counting) ++made;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
