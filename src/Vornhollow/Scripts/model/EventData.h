#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The one payload of every named event: an integer, a text, a record, a component or a list, fixed per event by the
// model that raises it. Reading it as another type than it holds is a failure at the reader.
namespace Vornhollow {

class EventData {
public:
    using Callback = std::function<void(const std::any&)>;

    EventData() = default;
    explicit EventData(std::any data, Callback callback = {}) : data(std::move(data)), callback(std::move(callback)) {}

    std::any data;
    /// Carried to the listeners unchanged.
    Callback callback;

    /// The shared payload of every event raised without data.
    static const EventData& EMPTY();

    int DataInt() const { return Get<int>(); }
    const std::string& DataString() const { return Get<std::string>(); }
    float DataFloat() const { return Get<float>(); }
    /// Records travel as shared handles: `DataRecord<CarData>()`.
    template <class T>
    const std::shared_ptr<T>& DataRecord() const {
        return Get<std::shared_ptr<T>>();
    }
    /// The payload as a list; nothing when the payload is empty.
    template <class T>
    std::vector<T> DataList() const {
        if (!data.has_value()) return {};
        return Get<std::vector<T>>();
    }

    template <class T>
    const T& Get() const {
        return std::any_cast<const T&>(data);
    }
};

}  // namespace Vornhollow
