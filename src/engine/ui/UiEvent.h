#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Callback.h"

namespace mw {

/// Listeners that code subscribes to an interface event, such as a button's click, called in the order added.
template <class... Args>
class UiEvent {
public:
    void AddListener(Callback<Args...> listener) { listeners_.push_back(std::move(listener)); }
    /// Removes every registration equal to `listener`: the same object and member, or the same lambda copy.
    void RemoveListener(const Callback<Args...>& listener) { std::erase(listeners_, listener); }
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t size() const { return listeners_.size(); }

    /// Calls a copy of the list, so a listener may add, remove or destroy the event's owner.
    void Invoke(Args... args) const {
        const std::vector<Callback<Args...>> listeners = listeners_;
        for (const auto& listener : listeners) listener(args...);
    }

private:
    std::vector<Callback<Args...>> listeners_;
};

}  // namespace mw
