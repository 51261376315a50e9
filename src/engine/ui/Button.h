#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiEvent.h"

namespace mw {

/// Makes its object pressable: held, its face sinks onto its lip and darkens; released over it, it clicks. A button
/// that is not interactable looks faded and ignores presses.
class Button : public Component, public PointerHandler {
public:
    bool interactable = true;
    UiEvent<> onClick;
    Color pressedTint{0.9f, 0.9f, 0.9f, 1};
    Color disabledTint{0.72f, 0.72f, 0.76f, 0.8f};

    std::string_view TypeName() const override { return "Button"; }
    bool held() const { return held_ && interactable; }
    /// The tint that the button gives its graphics and their children now.
    Color Tint() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event, bool over) override;

    BOOST_DESCRIBE_CLASS(Button, (Component), (interactable, onClick, pressedTint, disabledTint), (), ())

protected:
    void OnDisable() override { held_ = false; }

private:
    bool held_ = false;
};

}  // namespace mw
