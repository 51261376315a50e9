/*
 * Sizes a canvas to the screen, lays out the objects below it, and draws or hit-tests them. Layout
 * must run first, since it sets the scale and size that the other steps use. Draw and Raycast
 * share one walk over the tree, so presses meet the same shifted and clipped rectangles that are
 * drawn.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoomScale.h"
#include "engine/ui/UiRenderer.h"

namespace mw {

MW_REGISTER_COMPONENT(Canvas);
namespace {

// Built on first use, so it does not depend on the order of static initialisation.
std::vector<Canvas*>& Registered() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

// Rectangles that do not overlap give an empty one with `max` equal to `min`, never an inverted
// one.
Rect Intersect(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.min, b.min);
    return {min, glm::max(min, glm::min(a.max, b.max))};
}

void LayOut(GameObject& object, const Rect& parent) {
    if (!object.activeSelf()) return;
    auto* group = object.GetComponent<LayoutGroup>();
    if (group && !group->enabled()) group = nullptr;
    Rect own = parent;
    if (auto* rect = object.GetComponent<RectTransform>()) {
        if (group) {
            // Preferred is asked for only when an axis is fitted. The fitted size is set before
            // Place, and the rectangle is read back after Fit, so children get the final one.
            const Vec2 preferred = group->fitWidth || group->fitHeight ? group->Preferred() : Vec2(0, 0);
            if (group->fitWidth) rect->SetSize(0, preferred.x);
            if (group->fitHeight) rect->SetSize(1, preferred.y);
        }
        rect->Place(parent);
        if (auto* room = object.GetComponent<RoomScale>(); room && room->enabled()) room->Fit();
        own = rect->rect();
    } else {
        // Without a RectTransform the object passes on its parent's rectangle as seen from its own
        // position: 0 to 100 becomes -10 to 90 for an object at 10.
        const Vec2 at{object.transform().localPosition()};
        own = {parent.min - at, parent.max - at};
    }
    // The group arranges its children before they are laid out themselves, so that they pass its
    // result on downwards.
    if (group) group->Arrange(own);
    for (const auto& child : object.children()) LayOut(*child, own);
}

// Walks the objects below a canvas in drawing order, with what each inherits from above it.
struct Walk {
    struct Inherited {
        Rect rect;
        Rect touch;  // what takes presses: a button's touch area, else the rectangle
        Rect clip;
        Vec2 shift{0, 0};  // from held buttons whose faces sank
        Color tint;
    };

    float canvasScale;

    template <class Visit>
    void Children(const GameObject& object, const Inherited& from, Visit& visit) const {
        for (const auto& child : object.children()) One(*child, from, visit);
    }

    template <class Visit>
    void One(const GameObject& object, const Inherited& from, Visit& visit) const {
        if (!object.activeSelf()) return;
        Inherited own = from;
        if (const auto* rect = object.GetComponent<RectTransform>()) {
            const Rect placed = rect->CanvasRect();
            // The shift comes from above only, so a held button's own rectangle stays where it is.
            own.rect = {placed.min + from.shift, placed.max + from.shift};
        }
        const auto* button = object.GetComponent<Button>();
        own.touch = button ? button->TouchArea(own.rect) : own.rect;
        const bool held = button && button->enabled() && button->held();
        // Tints multiply down the tree: a button held at 0.9 inside another held at 0.9 shows
        // 0.81.
        if (button && button->enabled()) own.tint = own.tint * button->Tint();
        // Taken relative to the canvas, so its own scale cancels out: 1.5 under a canvas at 0.5
        // gives 3.
        const float scale = object.transform().lossyScale().x / canvasScale;
        // Visited before the children, so an object's graphics lie beneath those of its children.
        for (const auto& component : object.components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (graphic && graphic->enabled() && !graphic->destroying()) visit(*graphic, own, scale, held);
        }
        // Changed after the object's own graphics were visited, so only what lies below it sinks.
        // Canvas y points up: a lip of 12 at scale 0.5 lowers the children by 6.
        if (const auto* panel = object.GetComponent<Panel>(); held && panel) own.shift.y -= panel->lipHeight * scale;
        if (const auto* mask = object.GetComponent<RectMask>(); mask && mask->enabled()) {
            // Visitors replace their clip instead of stacking it, so a nested mask must be cut by
            // the outer one here, and the outer clip is put back after the children.
            own.clip = Intersect(own.clip, own.rect);
            visit.Clip(own.clip);
            Children(object, own, visit);
            visit.Clip(from.clip);
            return;
        }
        Children(object, own, visit);
    }
};

}  // namespace

std::array<float, 2> Canvas::SafeInsets() const {
    const Rect safe = Screen::safeArea();
    // In canvas units: with 2000 pixels of height, a scale of 2 and a safe area from 100 to 1900,
    // both insets are 50.
    return {safe.min.y / scaleFactor_, (pixels_.y - safe.max.y) / scaleFactor_};
}

// Flips y as well as scaling: at 2000 pixels of height and scale 2, (100, 500) becomes (50, 750).
// CanvasToScreen is the inverse.
Vec2 Canvas::ScreenToCanvas(Vec2 screen) const { return Vec2(screen.x, pixels_.y - screen.y) / scaleFactor_; }

Vec2 Canvas::CanvasToScreen(Vec2 canvas) const {
    return {canvas.x * scaleFactor_, pixels_.y - canvas.y * scaleFactor_};
}

void Canvas::Layout(Vec2 pixels) {
    // At least one pixel each way keeps the scale above zero for the divisions by it.
    pixels_ = glm::max(pixels, Vec2(1));
    // The smaller ratio keeps the whole reference area visible. A 1000 by 2000 reference on 500 by
    // 1500 pixels gives 0.5, and a canvas of 1000 by 3000.
    scaleFactor_ = std::min(pixels_.x / referenceSize.x, pixels_.y / referenceSize.y);
    size_ = pixels_ / scaleFactor_;
    const Rect whole{{0, 0}, size_};
    if (auto* rect = GetComponent<RectTransform>()) {
        rect->pivot = {0, 0};
        rect->PlaceAt(whole, whole);
    }
    for (const auto& child : gameObject().children()) LayOut(*child, whole);
}

void Canvas::Draw(UiRenderer& renderer, float pixelScale) const {
    struct Drawer {
        UiRenderer& renderer;
        void operator()(Graphic& graphic, const Walk::Inherited& at, float scale, bool held) const {
            graphic.Draw(renderer, {at.rect, scale, at.tint, held});
        }
        void Clip(const Rect& clip) const {
            // Swaps the top clip, so the depth stays at one and the single PopClip at the end of
            // Draw matches.
            renderer.PopClip();
            renderer.PushClip(clip);
        }
    } drawer{renderer};
    const Rect whole{{0, 0}, size_};
    const Walk walk{transform().lossyScale().x};
    renderer.SetScale(pixelScale);
    renderer.PushClip(whole);
    walk.Children(gameObject(), {whole, whole, whole, {0, 0}, kWhite}, drawer);
    renderer.PopClip();
}

std::vector<Graphic*> Canvas::Raycast(Vec2 point) const {
    struct Hit {
        Graphic* graphic;
        bool onPicture;  // rather than on the touch area around it
    };
    struct Hitter {
        Vec2 point;
        std::vector<Hit> hits;
        void operator()(Graphic& graphic, const Walk::Inherited& at, float, bool) {
            // The clip counts too, so a part hidden by a mask takes no press.
            if (graphic.raycastTarget && at.touch.Contains(point) && at.clip.Contains(point))
                hits.push_back({&graphic, at.rect.Contains(point)});
        }
        void Clip(const Rect&) {}
    } hitter{point, {}};
    const Rect whole{{0, 0}, size_};
    const Walk walk{transform().lossyScale().x};
    walk.Children(gameObject(), {whole, whole, whole, {0, 0}, kWhite}, hitter);
    auto& hits = hitter.hits;
    // The walk goes from back to front; callers get the topmost graphic first.
    std::ranges::reverse(hits);
    // A touch area reaching over a neighbouring button's picture leaves the press to that button.
    if (!hits.empty() && !hits.front().onPicture) {
        const auto picture = std::ranges::find(hits, true, &Hit::onPicture);
        // Only the topmost picture hit is considered, and only if its object has a Button; a plain
        // backdrop leaves the touch area in front. The rotation keeps the others in order: area A,
        // picture B, picture C becomes B, A, C.
        if (picture != hits.end() && picture->graphic->GetComponent<Button>())
            std::rotate(hits.begin(), picture, picture + 1);
    }
    std::vector<Graphic*> graphics;
    for (const Hit& hit : hits) graphics.push_back(hit.graphic);
    return graphics;
}

// The result is a shared buffer that the next call overwrites. As a copy, it stays intact when
// canvases are enabled or disabled while a caller goes through it.
const std::vector<Canvas*>& Canvas::All() {
    static std::vector<Canvas*> sorted;
    sorted.assign(Registered().begin(), Registered().end());
    // There are few: sorting by insertion keeps canvases of one order as they came, and needs no buffer.
    for (std::size_t i = 1; i < sorted.size(); ++i) {
        for (std::size_t j = i; j > 0 && sorted[j - 1]->sortingOrder > sorted[j]->sortingOrder; --j)
            std::swap(sorted[j - 1], sorted[j]);
    }
    return sorted;
}

// Does nothing if OnDisable already took the canvas out.
Canvas::~Canvas() { std::erase(Registered(), this); }

void Canvas::OnEnable() { Registered().push_back(this); }

void Canvas::OnDisable() { std::erase(Registered(), this); }

}  // namespace mw
