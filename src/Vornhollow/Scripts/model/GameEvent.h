#pragma once

#include <vector>

#include "Vornhollow/Scripts/model/EventData.h"
#include "engine/core/Callback.h"

// The listeners of one event name, in the order they subscribed. A listener made of a scene component and its member
// is equal to another made of the same pair, so the same pair can be removed; its calls are skipped once the
// component is destroyed, but it stays registered.
namespace Vornhollow {

using EventListener = mw::Callback<const EventData&>;

class GameEvent {
public:
    void AddListener(EventListener listener) { listeners_.push_back(std::move(listener)); }
    /// Removes every registration equal to `listener`.
    void RemoveListener(const EventListener& listener) { std::erase(listeners_, listener); }
    /// Calls exactly those present when it began; a failure in a listener ends the dispatch and reaches the caller.
    void Invoke(const EventData& data) const {
        const auto listeners = listeners_;
        for (const auto& listener : listeners)
            if (listener.TargetAlive()) listener(data);
    }
    std::size_t size() const { return listeners_.size(); }

private:
    std::vector<EventListener> listeners_;
};

}  // namespace Vornhollow
