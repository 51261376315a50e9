#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiEvent.h"

namespace mw {

/// Makes its object pressable: held, its face sinks onto its lip and darkens; released over it, it clicks. A button
/// that is not interactable looks faded and ignores presses. Its touch area reaches past a small picture, so that a
/// finger still hits it; a press on another button's picture stays that button's.
class Button : public Component, public PointerHandler {
public:
    bool interactable = true;
    /// The least size of the area around the button's centre that takes its presses; its own rectangle when larger.
    /// By default a fingertip on a phone: 44 CSS pixels where the 1440-unit canvas is 390 pixels across.
    Vec2 touchSize{160, 160};
    UiEvent<> onClick;
    Color pressedTint{0.9f, 0.9f, 0.9f, 1};
    Color disabledTint{0.72f, 0.72f, 0.76f, 0.8f};

    std::string_view TypeName() const override { return "Button"; }
    bool held() const { return held_ && interactable; }
    /// The tint that the button gives its graphics and their children now.
    Color Tint() const;
    /// What takes the button's presses when its rectangle on the canvas is `rect`.
    Rect TouchArea(const Rect& rect) const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event, bool over) override;

    BOOST_DESCRIBE_CLASS(Button, (Component), (interactable, touchSize, onClick, pressedTint, disabledTint), (), ())

protected:
    void OnDisable() override { held_ = false; }

private:
    bool held_ = false;
};

}  // namespace mw
