/*
 * Links the aircraft model to the scene in both directions. Once the proxies are set up, the
 * flight paths found under this object go to the model; later the model's spawn event brings a
 * record, and the figure made for it is stored in that record's hc. From then on hc is the only
 * way from a record to its figure, so pausing, speed changes and the frame update pass over
 * records without one. The model computes the movement itself; this class decides each frame which
 * aircraft take part.
 */
#include "Vornhollow/Scripts/view/traffic/HeliMediator.h"

#include <memory>

#include "Vornhollow/Scripts/model/HeliProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/vo/HeliData.h"
#include "Vornhollow/Scripts/model/vo/SettingsData.h"
#include "Vornhollow/Scripts/view/common/RotatingScript.h"
#include "Vornhollow/Scripts/view/traffic/HeliClass.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/paths/BezierSplineComponent.h"
#include "engine/scene/ComponentRegistry.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(HeliMediator);

namespace {

// At game speed 2 a rotor's SpeedRotation becomes 18.
constexpr float kRotorSpeedPerGameSpeed = 9;

// Gives the shared record itself, so what a handler writes to it is seen by every other holder. It
// may be null, and the callers test for that.
const std::shared_ptr<HeliData>& HeliOf(const EventData& ed) { return ed.DataRecord<HeliData>(); }

}  // namespace

void HeliMediator::Awake() {
    DefaultMediator::Awake();
    auto& player = PlayerProxy::instance();
    player.StartListening(PlayerProxy::EVENT_PROXIES_DID_SETUP, {this, &HeliMediator::OnProxyDidSetup});
    // The setup may have finished before this object woke. The handler is then run directly, as
    // waiting for the event could leave the model without flight paths.
    if (player.allProxiesSetup) OnProxyDidSetup(EventData::EMPTY());
}

void HeliMediator::OnDestroy() {
    PlayerProxy::instance().StopListening(PlayerProxy::EVENT_PROXIES_DID_SETUP, {this, &HeliMediator::OnProxyDidSetup});
}

void HeliMediator::OnProxyDidSetup(const EventData& /*ed*/) {
    // The handler can run more than once, from Awake and by the event; without the clearing each
    // path would be listed twice.
    splines.clear();
    for (auto* spline : gameObject().GetComponentsInChildren<mw::BezierSplineComponent>()) splines.emplace_back(spline);
    HeliProxy::instance().splines = splines;
}

void HeliMediator::OnStartUpMediator(bool start) {
    auto& player = PlayerProxy::instance();
    auto& helis = HeliProxy::instance();
    player.Listen(start, PlayerProxy::EVENT_SETTINGS_UPDATED, {this, &HeliMediator::OnSettings});
    helis.Listen(start, HeliProxy::EVENT_PAUSE_HELI, {this, &HeliMediator::OnPauseHeli});
    helis.Listen(start, HeliProxy::EVENT_RESUME_HELI, {this, &HeliMediator::OnResumeHeli});
    helis.Listen(start, HeliProxy::EVENT_SPAWN_HELI, {this, &HeliMediator::OnSpawnHeli});
    player.Listen(start, PlayerProxy::EVENT_CHANGE_SPEEDUP, {this, &HeliMediator::OnChangeSpeedUp});
    // A start only sets the visibility. The rest of the method belongs to the stop: it hides the
    // content and destroys everything under it.
    if (start) return ShowByVehiclesSetting();
    auto* shown = content.TryGet();
    if (!shown) return;
    shown->SetActive(false);
    for (const auto& figure : shown->children()) mw::GameObject::Destroy(*figure);
}

void HeliMediator::OnSettings(const EventData& /*ed*/) { ShowByVehiclesSetting(); }

void HeliMediator::ShowByVehiclesSetting() {
    const auto* settings = PlayerProxy::instance().GetSettings();
    // Missing settings count as vehicles switched off, so the content is hidden.
    if (auto* shown = content.TryGet()) shown->SetActive(settings && settings->settingCars);
}

void HeliMediator::OnSpawnHeli(const EventData& ed) {
    const auto& heli = HeliOf(ed);
    if (!heli) return;
    if (heliTemplates.empty()) return mw::Log::Error("HeliMediator has no heliTemplates");
    // The last template is left out of the draw, unless it is the only one.
    const int count = static_cast<int>(heliTemplates.size());
    // With three templates the call is Range(0, 2), whose upper end is not drawn, so the index is
    // 0 or 1. With one template it is Range(0, 0), which gives 0.
    const auto index = static_cast<std::size_t>(mw::Random::Shared().Range(0, count - 1));
    const auto* prototype = heliTemplates[index].TryGet();
    if (!prototype) return mw::Log::Error("HeliMediator heliTemplates {} is gone", index);
    mw::GameObject& figure = mw::GameObject::Instantiate(prototype->gameObject(), content.TryGet());
    figure.SetActive(true);
    heli->hc = mw::Ref(figure.GetComponent<HeliClass>());
}

// Only the enabled flag changes, so a rotor keeps its SpeedRotation while it stands still and
// resumes with it.
void HeliMediator::SwitchRotors(const HeliData& heli, bool running) {
    const auto* figure = heli.hc.TryGet();
    if (!figure) return;
    for (auto* rotor : figure->gameObject().GetComponentsInChildren<RotatingScript>(true)) rotor->SetEnabled(running);
}

void HeliMediator::OnPauseHeli(const EventData& ed) {
    if (const auto& heli = HeliOf(ed)) SwitchRotors(*heli, false);
}

void HeliMediator::OnResumeHeli(const EventData& ed) {
    if (const auto& heli = HeliOf(ed)) SwitchRotors(*heli, true);
}

// Stopped aircraft get the new speed too, so they resume at the current one. The value is computed
// afresh from the constant, not scaled from the old one, so repeated changes do not add up.
void HeliMediator::OnChangeSpeedUp(const EventData& /*ed*/) {
    const auto speed = static_cast<float>(PlayerProxy::instance().GetSpeed());
    for (const auto& heli : HeliProxy::instance().heliDataList) {
        const auto* figure = heli->hc.TryGet();
        if (!figure) continue;
        for (auto* rotor : figure->gameObject().GetComponentsInChildren<RotatingScript>(true))
            rotor->SpeedRotation = kRotorSpeedPerGameSpeed * speed;
    }
}

void HeliMediator::Update() {
    auto& player = PlayerProxy::instance();
    if (!player.allProxiesSetup) return;
    const auto speed = static_cast<float>(player.GetSpeed());
    const int cityIndex = player.GetCityIndex();
    auto& helis = HeliProxy::instance();
    for (const auto& heli : helis.heliDataList) {
        // An aircraft stays where it is while it has no figure, while the user has stopped it or
        // while it is parked.
        if (!heli->hc || heli->userStopped || heli->isParking) continue;
        helis.UpdateHeliPosition(*heli, speed, cityIndex);
    }
}

}  // namespace Vornhollow
