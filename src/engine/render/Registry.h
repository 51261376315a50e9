#pragma once

#include <span>
#include <vector>

namespace mw {

/// Where a component sits in its registry. A copy of a component starts outside every registry.
struct RegistrySlot {
    int index = -1;

    RegistrySlot() = default;
    RegistrySlot(const RegistrySlot&) {}
    RegistrySlot& operator=(const RegistrySlot&) { return *this; }
};

/// The live components of one kind, added and removed in constant time, so that drawing visits only what is enabled
/// and never walks the scene. `T` has a RegistrySlot member `slot`.
template <class T>
class Registry {
public:
    void Add(T& item) {
        if (item.slot.index >= 0) return;
        item.slot.index = static_cast<int>(items_.size());
        items_.push_back(&item);
    }
    void Remove(T& item) {
        const int index = item.slot.index;
        if (index < 0 || index >= static_cast<int>(items_.size()) || items_[index] != &item) return;
        T* last = items_.back();
        items_[static_cast<std::size_t>(index)] = last;
        last->slot.index = index;
        items_.pop_back();
        item.slot.index = -1;
    }
    std::span<T* const> items() const { return items_; }

private:
    std::vector<T*> items_;
};

}  // namespace mw
