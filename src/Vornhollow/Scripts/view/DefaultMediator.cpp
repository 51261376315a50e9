/*
 * Connects a view to the start-up signal while it is enabled and offers helpers for canvas
 * measures, logging and clearing lists. The event's number becomes a bool, which OnStartUpMediator
 * receives; derived views override that method, as the base version does nothing.
 */
#include "Vornhollow/Scripts/view/DefaultMediator.h"

#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"

namespace Vornhollow {

void DefaultMediator::Awake() {
    if (auto* shown = content.TryGet()) shown->SetActive(false);
}

void DefaultMediator::OnEnable() {
    ScreenProxy::instance().StartListening(ScreenProxy::EVENT_SCREEN_STARTUP_MEDIATORS,
                                           {this, &DefaultMediator::OnStartUpCall});
}

// Mirrors OnEnable with the same event and method, so a disabled view misses any signal sent
// meanwhile.
void DefaultMediator::OnDisable() {
    ScreenProxy::instance().StopListening(ScreenProxy::EVENT_SCREEN_STARTUP_MEDIATORS,
                                          {this, &DefaultMediator::OnStartUpCall});
}

void DefaultMediator::OnStartUpCall(const EventData& ed) { OnStartUpMediator(ed.DataInt() == 1); }

void DefaultMediator::OnStartUpMediator(bool /*start*/) {}

float DefaultMediator::ScaleFactor() {
    // The unread marker is -10000, so anything from -1000 up counts as a value already read.
    if (_scaleFactor >= -1000) return _scaleFactor;
    auto* parent = gameObject().parent();
    auto* canvas = parent ? parent->GetComponent<mw::Canvas>() : nullptr;
    // A missing parent ends here as well, since canvas is then null.
    if (!canvas) throw std::logic_error(gameObject().name() + " has no canvas on its parent");
    _scaleFactor = canvas->scaleFactor();
    return _scaleFactor;
}

std::array<float, 2> DefaultMediator::GetSafeAreaSpaceForTopAndBottom() {
    // The canvas already measures the notches in its own units, which is what the views place by.
    auto* canvas = gameObject().GetComponentInParent<mw::Canvas>();
    // Unlike ScaleFactor, this accepts a canvas on any ancestor and answers zero insets when there
    // is none.
    if (!canvas) return {0, 0};
    return canvas->SafeInsets();
}

ScreenProxy& DefaultMediator::screenProxy() { return ScreenProxy::instance(); }

void DefaultMediator::Log(const std::string& msg) const { mw::Log::Debug("{}: {}", TypeName(), msg); }

void DefaultMediator::RemoveFromList(std::vector<mw::Ref<mw::Component>>& list) {
    // Destroys the whole object that carries the component, and skips entries whose object is
    // already gone.
    for (auto& element : list)
        if (auto* component = element.TryGet()) mw::GameObject::Destroy(component->gameObject());
    list.clear();
}

void DefaultMediator::RemoveFromList(std::vector<mw::Ref<mw::GameObject>>& list) {
    for (auto& element : list)
        if (auto* object = element.TryGet()) mw::GameObject::Destroy(*object);
    list.clear();
}

}  // namespace Vornhollow
