/*
 * Shows the statues the player has unlocked and plays the flight around one when the statue model
 * announces it. On start the statues are registered with the model by their index, and then shown
 * or hidden by its answer. The begin event stores the statue being shown, and the tween event uses
 * it to abort the animation and report its end.
 */
#include "Vornhollow/Scripts/view/map/StatueMediator.h"

#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/StatueProxy.h"
#include "Vornhollow/Scripts/view/common/map/StatuePresentation.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(StatueMediator);

void StatueMediator::OnStartUpMediator(bool start) {
    auto& proxy = StatueProxy::instance();
    if (auto* shown = content.TryGet()) shown->SetActive(start);
    proxy.Listen(start, StatueProxy::EVENT_BEGIN_STATUE_ANIMATION, {this, &StatueMediator::OnBeginStatueAnimation});
    ScreenProxy::instance().Listen(start, ScreenProxy::EVENT_DESTROYED_TWEENS,
                                   {this, &StatueMediator::OnDestroyTweens});
    // Stopping only unregisters the statues; the setup below is for a start.
    if (!start) return proxy.RemoveAllStatues();

    currentPres = nullptr;
    // All statues are registered before the first one is asked about. Empty slots are skipped but
    // keep their index, so later statues do not move up.
    for (int index = 0; index < static_cast<int>(statues.size()); ++index)
        if (auto* statue = statues[static_cast<std::size_t>(index)].TryGet()) proxy.AddStatue(index, *statue);
    for (int index = 0; index < static_cast<int>(statues.size()); ++index) {
        auto* statue = statues[static_cast<std::size_t>(index)].TryGet();
        if (!statue) continue;
        const bool unlocked = proxy.IsStatueUnlocked(index);
        // The flight cameras stay off until OnBeginStatueAnimation turns on the one it needs.
        if (auto* cam = statue->cam.TryGet()) cam->SetActive(false);
        if (auto* shown = statue->statue.TryGet()) shown->SetActive(unlocked);
        statue->gameObject().SetActive(unlocked);
    }
}

void StatueMediator::OnBeginStatueAnimation(const EventData& data) {
    // The event must carry a living statue with its cam and statue set, as they are used directly
    // below.
    const auto& presentation = data.Get<mw::Ref<StatuePresentation>>();
    if (auto* shown = content.TryGet()) shown->SetActive(true);
    currentPres = presentation;
    auto& statue = *presentation;
    statue.gameObject().SetActive(true);
    statue.cam->SetActive(true);
    statue.statue->SetActive(true);
    // The main camera is off by now, so the statue's own camera is the one that draws.
    if (auto* camera = statue.cam->GetComponent<mw::Camera>()) camera->SetEnabled(true);
    statue.StartRotation();
}

void StatueMediator::OnDestroyTweens(const EventData& /*data*/) {
    auto* statue = currentPres.TryGet();
    // Without a statue shown since the start there is nothing to end.
    if (!statue) return;
    mw::Log::Debug("StatueMediator OnDestroyTweens");
    // Aborting comes first, so listeners to the end event find the animation already stopped.
    statue->AbortAnimation();
    StatueProxy::instance().TriggerEvent(StatueProxy::EVENT_END_STATUE_ANIMATION, currentPres);
}

}  // namespace Vornhollow
