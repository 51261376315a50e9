/*
 * Each Update adopts new presses, drops vanished pointers, then treats two or more tracked
 * pointers as a pinch and a single one as a pan or a tap. The tracked list carries what a pointer
 * has done so far from frame to frame, and the TouchCamera on the same object does the moving.
 * While enabled, the controller also registers with Probe, which can list the colliders and bring
 * one into view.
 */
#include "engine/scene/TouchInputController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Input.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Probe.h"
#include "engine/scene/TouchCamera.h"

namespace mw {

MW_REGISTER_COMPONENT(TouchInputController);

std::function<bool(Vec2)>& TouchInputController::IsOverInterface() {
    // One query is shared by all controllers. It is empty until assigned, so Update tests it
    // before calling.
    static std::function<bool(Vec2)> query;
    return query;
}

TouchCamera* TouchInputController::camera() const { return gameObject().GetComponent<TouchCamera>(); }

TouchInputController::Tracked* TouchInputController::Track(int id) {
    const auto it = std::ranges::find(tracked_, id, &Tracked::id);
    return it == tracked_.end() ? nullptr : &*it;
}

void TouchInputController::BeginFromInterface(int pointerId) {
    // The last false makes the pointer untappable: it can pan or pinch, but lifting it picks
    // nothing. A pointer already tracked keeps its state.
    if (!Track(pointerId)) tracked_.push_back({pointerId, false, false});
}

void TouchInputController::Tap(Vec2 screenPoint) {
    const auto* view = gameObject().GetComponent<Camera>();
    if (!view) return;
    const auto hits = Physics::RaycastAll(view->ScreenPointToRay(screenPoint), maxRayDistance, 5);
    const auto pick = onPick;  // a pick may replace the callback
    // The collider is looked up anew for each hit, because an earlier pick may have destroyed it.
    for (const auto& hit : hits)
        if (auto* collider = hit.collider.TryGet()) pick(collider->gameObject());
}

// Scripts tap the city through the same ray cast as a finger: they may tap whatever has a collider.
void TouchInputController::OnEnable() {
    // The callback holds a Ref and not a bare pointer, so it can notice that the controller is
    // gone.
    const Ref<TouchInputController> self(this);
    const auto targets = [] {
        std::vector<Probe::WorldTarget> found;
        for (const BoxCollider* collider : Physics::Colliders()) found.push_back({collider->gameObject().Path()});
        return found;
    };
    const auto reveal = [self](std::string_view path, int nth) -> std::optional<Vec2> {
        auto* controller = self.TryGet();
        auto* cam = controller ? controller->camera() : nullptr;
        const auto* view = controller ? controller->gameObject().GetComponent<Camera>() : nullptr;
        if (!cam || !view) return std::nullopt;
        for (const BoxCollider* collider : Physics::Colliders()) {
            // Only matching paths use up nth: 0 takes the first match, 2 skips two.
            if (collider->gameObject().Path() != path || nth-- > 0) continue;
            const Bounds box = collider->bounds();
            cam->CenterOn(box.Center());
            const Vec3 top{box.Center().x, box.max.y, box.Center().z};
            // Aims halfway between the centre and the top: for a box from 0 to 10 in height, at
            // 7.5. The camera must be centred first, since that changes the screen point.
            const Vec3 screen = view->WorldToScreenPoint(glm::mix(box.Center(), top, 0.5f));
            if (screen.z <= 0) return std::nullopt;
            return Vec2(screen);
        }
        return std::nullopt;
    };
    probe_ = Probe::AddWorld(targets, reveal);
}

void TouchInputController::OnDisable() {
    Probe::Remove(probe_);
    probe_ = 0;
    tracked_.clear();
    if (auto* cam = camera()) cam->Release();
}

void TouchInputController::Pinch(TouchCamera& cam) {
    const Pointer* a = Input::Find(tracked_[0].id);
    const Pointer* b = Input::Find(tracked_[1].id);
    if (!a || !b) return;
    const float distance = glm::distance(a->position, b->position);
    const Vec2 middle = (a->position + b->position) * 0.5f;
    const Vec2 lastMiddle = middle - (a->delta + b->delta) * 0.5f;
    // The first frame of a pinch only records the distance, as the last one is still 0. Later,
    // going from 100 to 150 pixels zooms by 1.5.
    if (lastPinchDistance_ > 1 && distance > 1) cam.Zoom(distance / lastPinchDistance_, middle);
    cam.Drag(lastMiddle, middle);
    lastPinchDistance_ = distance;
    // Without this, the finger lifted last could count as a tap.
    for (auto& t : tracked_) t.tappable = false;
}

void TouchInputController::Update() {
    TouchCamera* cam = camera();
    const auto& overInterface = IsOverInterface();
    // Converts points to pixels: 12 points at a ratio of 2 are 24 pixels.
    const float slop = dragSlop * Screen::pixelRatio();

    for (const Pointer& p : Input::pointers()) {
        if (!p.pressedThisFrame || Track(p.id)) continue;
        if (overInterface && overInterface(p.startPosition)) continue;
        tracked_.push_back({p.id});
    }

    // After this every entry has a live pointer, which the unchecked dereferences below rely on.
    std::erase_if(tracked_, [](const Tracked& t) { return !Input::Find(t.id); });
    if (tracked_.size() >= 2 && cam) {
        Pinch(*cam);
    } else {
        // Forgets the old spread, so the next pinch does not jump.
        lastPinchDistance_ = 0;
    }

    for (auto& t : tracked_) {
        const Pointer& p = *Input::Find(t.id);
        // Never reset, so a finger that returns to its start is still dragging and does not tap.
        if (glm::distance(p.position, p.startPosition) > slop) t.dragging = true;
        const bool over = p.phase == PointerPhase::Ended || p.phase == PointerPhase::Cancelled;
        if (tracked_.size() == 1 && cam && t.dragging) {
            if (glm::length(p.delta) > 0) {
                cam->Drag(p.position - p.delta, p.position);
            } else if (!over) {
                // Skipped on the frame the finger lifts, because holding still would wipe out the
                // flick's speed.
                cam->HoldStill();
            }
        }
        if (!over) continue;
        if (cam) cam->Release();
        const bool quick = Time::realtimeSinceStartup() - p.startTime <= longTapSeconds;
        if (p.phase == PointerPhase::Ended && t.tappable && !t.dragging && quick) Tap(p.position);
    }
    // Ended pointers go only after the loop, so the count that separates pan from pinch stays the
    // same within it.
    std::erase_if(tracked_, [](const Tracked& t) {
        const Pointer* p = Input::Find(t.id);
        return p->phase == PointerPhase::Ended || p->phase == PointerPhase::Cancelled;
    });

    const float wheel = Input::wheel();
    // Equal steps multiply: with 1.15, two notches zoom by about 1.32 and one back by about 0.87.
    if (wheel != 0 && cam && !(overInterface && overInterface(Input::mousePosition())))
        cam->Zoom(std::pow(wheelStep, wheel), Input::mousePosition());
}

}  // namespace mw
