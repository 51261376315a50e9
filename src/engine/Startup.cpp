#include "engine/Startup.h"

#include <memory>

#include "engine/render/RenderWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFiles.h"
#include "engine/services/Services.h"
#include "engine/ui/TermsDialog.h"
#include "engine/ui/UiSystem.h"

namespace mw {

void Startup::UseSceneFiles(ScenePace pace) {
    SceneManager::AddSource(std::make_shared<SceneFiles>(pace));
    Services::Get().consent.Set(std::make_unique<ScreenConsentDialog>());
    UiSystem::Install();  // presses and layout need no drawing; its renderer is made on the first draw
}

void Startup::StartDrawing() { RenderWorld::Install(); }

void Startup::StopDrawing() {
    UiSystem::Uninstall();
    RenderWorld::Shutdown();
}

}  // namespace mw
