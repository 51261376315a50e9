#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"

// An operation of a component that a scene file named, such as onClick="OnSelect 2": the component, held weakly,
// and the call with its argument already read. A button keeps one as a field and calls it when pressed; the scene
// loader fills it. Copies of objects point theirs at the copy's own components.
namespace mw {

class Component;
class CopyMap;

class ActionBinding {
public:
    using Call = std::function<void(Component&)>;

    ActionBinding() = default;
    ActionBinding(Component& target, std::string text, Call call);

    /// True when an operation was named and its component still lives.
    explicit operator bool() const;
    /// Calls the operation; does nothing when none was named or its component is gone.
    void operator()() const;
    /// What the file said, for logs ("OnSelect 2").
    const std::string& text() const { return text_; }
    Component* target() const { return target_.TryGet(); }

    void Remap(const CopyMap& map);

private:
    Ref<Component> target_;
    std::string text_;
    std::shared_ptr<const Call> call_;
};

}  // namespace mw
