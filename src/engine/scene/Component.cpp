/*
 * Passes changes of a component's state on to ComponentLife, which runs the callbacks, and ties
 * routines to the component's life token.
 */
#include "engine/scene/Component.h"

#include "engine/scene/ComponentLife.h"
#include "engine/scene/GameObject.h"

namespace mw {

Component::~Component() { ComponentLife::Forget(*this); }

Transform& Component::transform() const { return owner_->transform(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Refresh reads the owner, so without one just the flag changes.
    if (owner_) ComponentLife::EnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const { return live_; }

RoutineHandle Component::StartRoutine(Routine routine) { return Routines::Start(std::move(routine), LifeToken()); }

void Component::StopRoutine(const RoutineHandle& handle) { handle.Stop(); }

}  // namespace mw
