/*
 * Scales the turn by the frame's time, so it is independent of frame rate.
 */
#include "engine/scene/Spinner.h"

#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"

namespace mw {

MW_REGISTER_COMPONENT(Spinner);

void Spinner::Update() { transform().Rotate(speed * Time::deltaTime()); }

}  // namespace mw
