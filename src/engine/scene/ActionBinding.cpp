#include "engine/scene/ActionBinding.h"

#include "engine/scene/Component.h"

namespace mw {

ActionBinding::ActionBinding(Component& target, std::string text, Call call)
    : target_(target), text_(std::move(text)), call_(std::make_shared<const Call>(std::move(call))) {}

ActionBinding::operator bool() const { return call_ && target_; }

void ActionBinding::operator()() const {
    // Copies first: the call may destroy the object that holds this binding.
    const auto call = call_;
    const auto target = target_;
    if (auto* component = target.TryGet(); component && call) (*call)(*component);
}

void ActionBinding::Remap(const CopyMap& map) { map.Remap(target_); }

}  // namespace mw
