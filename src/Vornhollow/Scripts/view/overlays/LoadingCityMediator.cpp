/*
 * A prepare event opens the screen for one city, a repeating sequence then copies the load
 * progress to the bar, and the loaded event closes it. currentCityIndex holds the city on screen,
 * or -1 for none, and the sequence goes by the content object as its id.
 */
#include "Vornhollow/Scripts/view/overlays/LoadingCityMediator.h"

#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/utils/TSequence.h"
#include "Vornhollow/Scripts/view/common/WidgetParts.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(LoadingCityMediator);

void LoadingCityMediator::Start() {
    content->SetActive(false);
    auto& player = PlayerProxy::instance();
    player.StartListening(PlayerProxy::EVENT_CITY_PREPARE, {this, &LoadingCityMediator::OnPrepareLoadCity});
    player.StartListening(PlayerProxy::EVENT_CITY_LOADED, {this, &LoadingCityMediator::OnLoadedCity});
}

void LoadingCityMediator::OnPrepareLoadCity(const EventData& ed) {
    const int i = ed.DataInt();
    // An index of -1 names no city, and a repeat for the city on screen must not throw the bar
    // back to its start.
    if (i == -1 || i == currentCityIndex) return;
    currentCityIndex = i;
    if (auto* image = cityImg.TryGet()) {
        image->texture = PresentationUtil::GetCitySprite(i, 0);
        image->gameObject().SetActive(image->texture != nullptr);
    }
    progressBar->fillAmount = kStartFill;
    widget::Show(title,
                 PresentationUtil::Trans("loading") + " " + PresentationUtil::Trans("city_" + std::to_string(i)));
    content->SetActive(true);
    StartUpdates();
}

void LoadingCityMediator::StartUpdates() {
    // Killing by id first keeps one sequence per screen, also when another city follows before the
    // last one has finished.
    TSequence::Kill(content.TryGet());
    TSequence::Sequence()
        ->SetId(content.TryGet())
        .SetDelay(kUpdateSeconds)
        .AppendCallback([self = mw::Ref<LoadingCityMediator>(this)] {
            if (auto* alive = self.TryGet()) alive->OnUpdate();
        })
        .SetInfiniteLoops()
        .SetName("LoadingCityMediator");
}

void LoadingCityMediator::OnUpdate() {
    const float progress = PlayerProxy::instance().cityLoadProcess;
    // The bar only grows: at 0.1 a progress of 0.05 changes nothing, 0.3 moves it.
    if (progressBar->fillAmount < progress) progressBar->fillAmount = progress;
}

void LoadingCityMediator::OnLoadedCity(const EventData& /*ed*/) {
    TSequence::Kill(content.TryGet());
    content->SetActive(false);
    // With -1 back, the same city can be prepared again and a resume restarts nothing.
    currentCityIndex = -1;
}

void LoadingCityMediator::OnApplicationPause(bool paused) {
    // Pausing and resuming kill every sequence; a screen still loading keeps its bar following the load.
    if (!paused && currentCityIndex != -1) StartUpdates();
}

}  // namespace Vornhollow
