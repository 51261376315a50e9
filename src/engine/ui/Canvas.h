#pragma once

#include <array>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace mw {

class GameObject;
class Graphic;
class UiRenderer;

/// The root of an interface: a portrait space of canvas units, 1440 wide and 2560 high at the reference size, with y
/// up from the bottom left. It scales so the reference fits the window: a taller window gives a taller canvas, a wider
/// one a wider canvas, whose screens keep their bars and popups the reference width, centred (a RoomScale lets them
/// grow there). Canvases draw over the world in the order of sortingOrder.
class Canvas : public Component {
public:
    Vec2 referenceSize{1440, 2560};
    int sortingOrder = 0;

    /// Also leaves the list of canvases, for teardowns that destroy objects without disabling them first.
    ~Canvas() override;
    std::string_view TypeName() const override { return "Canvas"; }

    /// Window pixels per canvas unit, and the canvas's size in units, as the last layout found them.
    float scaleFactor() const { return scaleFactor_; }
    Vec2 size() const { return size_; }
    /// The canvas units above and below the part of the window that no notch covers: {top, bottom}.
    std::array<float, 2> SafeInsets() const;
    /// From window pixels (y down) to canvas units.
    Vec2 ScreenToCanvas(Vec2 screen) const;
    Vec2 CanvasToScreen(Vec2 canvas) const;

    /// Fits the canvas to a window of `pixels` and lays out everything below it.
    void Layout(Vec2 pixels);
    /// Draws everything below it; `pixelScale` is the drawable's pixels per canvas unit.
    void Draw(UiRenderer& renderer, float pixelScale) const;
    /// The graphics under a canvas point that take presses, topmost first, inside their masks.
    std::vector<Graphic*> Raycast(Vec2 point) const;

    /// The active canvases, lowest sortingOrder first, in a list kept until the next call (copy it to keep it longer).
    static const std::vector<Canvas*>& All();

    BOOST_DESCRIBE_CLASS(Canvas, (Component), (referenceSize, sortingOrder), (), ())

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float scaleFactor_ = 1;
    Vec2 size_{1440, 2560};
    Vec2 pixels_{1440, 2560};
};

}  // namespace mw
