/*
 * Reports the live interface to Probe through two callbacks, one for elements that take presses
 * and one for labels. Each walks the active objects under every canvas at the time it is called,
 * so its results describe that moment only.
 */
#include "engine/ui/UiProbe.h"

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Probe.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextField.h"
#include "engine/ui/UiSystem.h"

namespace mw {
namespace {

// The registrations that Uninstall must remove. A list that is not empty also marks the probe as
// installed, which makes a second Install do nothing.
std::vector<int>& ids() {
    static std::vector<int> list;
    return list;
}

bool IsAtOrBelow(const GameObject* object, const GameObject& top) {
    for (; object; object = object->parent())
        if (object == &top) return true;
    return false;
}

// An inactive object hides its whole branch, so its children are not visited either.
template <class Visit>
void Walk(GameObject& object, const Visit& visit) {
    if (!object.activeInHierarchy()) return;
    visit(object);
    for (const auto& child : object.children()) Walk(*child, visit);
}

// The corners are sorted again after conversion, so the area keeps min below max even if the
// mapping turns an axis over.
Rect ScreenArea(const Canvas& canvas, const RectTransform& rect) {
    const Rect area = rect.CanvasRect();
    const Vec2 a = canvas.CanvasToScreen(area.min);
    const Vec2 b = canvas.CanvasToScreen(area.max);
    return {glm::min(a, b), glm::max(a, b)};
}

// An object with both components is judged by its button alone.
bool TakesPresses(const GameObject& object) {
    if (const auto* button = object.GetComponent<Button>()) return button->enabled() && button->interactable;
    if (const auto* field = object.GetComponent<TextField>()) return field->enabled() && field->interactable;
    return false;
}

std::vector<Probe::Pressable> Pressables() {
    std::vector<Probe::Pressable> found;
    for (Canvas* canvas : Canvas::All()) {
        Walk(canvas->gameObject(), [&](GameObject& object) {
            const auto* rect = object.GetComponent<RectTransform>();
            if (!rect || !TakesPresses(object)) return;
            const Rect area = ScreenArea(*canvas, *rect);
            const auto* caption = object.GetComponentInChildren<Label>();
            const auto hits = UiSystem::Raycast(area.Center());
            // Only the centre is tested. A hit on the object or on something below it, such as a
            // button's caption, still counts as its own; no hit at all counts as covered.
            const bool covered = hits.empty() || !IsAtOrBelow(&hits.front()->gameObject(), object);
            found.push_back({object.Path(), caption ? caption->text() : std::string(), area, covered});
        });
    }
    return found;
}

std::vector<Probe::Label> Labels() {
    std::vector<Probe::Label> found;
    for (Canvas* canvas : Canvas::All()) {
        Walk(canvas->gameObject(), [&](GameObject& object) {
            const auto* label = object.GetComponent<Label>();
            if (label && label->enabled() && !label->text().empty()) found.push_back({object.Path(), label->text()});
        });
    }
    return found;
}

}  // namespace

void UiProbe::Install() {
    if (!ids().empty()) return;
    // Pressables and Labels get separate ids, and both must be kept for Uninstall to undo the
    // pair.
    ids().push_back(Probe::AddPressables(&Pressables));
    ids().push_back(Probe::AddLabels(&Labels));
}

void UiProbe::Uninstall() {
    for (const int id : ids()) Probe::Remove(id);
    ids().clear();
}

}  // namespace mw
