#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/scene/ActionBinding.h"

namespace mw {

/// Listeners that code subscribes to an interface event, such as a button's click, called in the order added, after
/// the operation that a scene file named for it, if any.
template <class... Args>
class UiEvent {
public:
    void AddListener(Callback<Args...> listener) { listeners_.push_back(std::move(listener)); }
    /// Removes every registration equal to `listener`: the same object and member, or the same lambda copy.
    void RemoveListener(const Callback<Args...>& listener) { std::erase(listeners_, listener); }
    std::size_t size() const { return listeners_.size(); }

    /// Calls a copy of the list, so a listener may add, remove or destroy the event's owner.
    void Invoke(Args... args) const {
        const ActionBinding action = action_;
        const std::vector<Callback<Args...>> listeners = listeners_;
        if (action) action();
        for (const auto& listener : listeners) listener(args...);
    }

    /// The operation that a scene file named, such as onClick="OnBuy"; it takes none of the event's arguments.
    void SetAction(ActionBinding action) { action_ = std::move(action); }
    const ActionBinding& action() const { return action_; }
    /// Points the scene file's operation at the copy, after Instantiate.
    void Remap(const CopyMap& map) { action_.Remap(map); }

private:
    ActionBinding action_;
    std::vector<Callback<Args...>> listeners_;
};

}  // namespace mw
