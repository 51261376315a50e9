#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiEvent.h"

namespace mw {

/// Tells listeners the moment a press lands on its object, before any click; a press that started there stays its
/// own until it ends, as any handler's does.
class PressTrigger : public Component, public PointerHandler {
public:
    UiEvent<const PointerEvent&> onPointerDown;

    std::string_view TypeName() const override { return "PressTrigger"; }
    void OnPointerDown(const PointerEvent& event) override { onPointerDown.Invoke(event); }

    BOOST_DESCRIBE_CLASS(PressTrigger, (Component), (onPointerDown), (), ())
};

}  // namespace mw
