#include "Vornhollow/Scripts/view/overlays/LoadingCityMediator.h"

#include "Vornhollow/Scripts/utils/TSequence.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(LoadingCityMediator);

void LoadingCityMediator::Start() {
    content->SetActive(false);
    // TODO(PlayerProxy): StartListening PlayerProxy::EVENT_CITY_PREPARE with OnPrepareLoadCity and
    //                    PlayerProxy::EVENT_CITY_LOADED with OnLoadedCity, for the screen's whole life
}

void LoadingCityMediator::OnPrepareLoadCity(const EventData& ed) {
    const int i = ed.DataInt();
    if (i == -1 || i == currentCityIndex) return;
    currentCityIndex = i;
    // TODO(PresentationUtil): cityImg->texture = PresentationUtil::GetCitySprite(i, 0)
    progressBar->fillAmount = kStartFill;
    // TODO(PresentationUtil): title->SetText(Trans("loading") + " " + Trans("city_" + std::to_string(i)))
    content->SetActive(true);
    StartUpdates();
}

void LoadingCityMediator::StartUpdates() {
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
    const float progress = 0;  // TODO(PlayerProxy): PlayerProxy::instance().cityLoadProcess
    if (progressBar->fillAmount < progress) progressBar->fillAmount = progress;
}

void LoadingCityMediator::OnLoadedCity(const EventData& /*ed*/) {
    TSequence::Kill(content.TryGet());
    content->SetActive(false);
    currentCityIndex = -1;
}

void LoadingCityMediator::OnApplicationPause(bool paused) {
    // Pausing and resuming kill every sequence; a screen still loading keeps its bar following the load.
    if (!paused && currentCityIndex != -1) StartUpdates();
}

}  // namespace Vornhollow
