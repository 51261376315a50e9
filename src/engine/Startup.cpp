#include "engine/Startup.h"

#include <memory>

#include "engine/render/RenderWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFiles.h"
#include "engine/ui/UiSystem.h"

namespace mw {

void Startup::UseSceneFiles() { SceneManager::AddSource(std::make_shared<SceneFiles>()); }

void Startup::StartDrawing() {
    RenderWorld::Install();
    UiSystem::Install();
}

void Startup::StopDrawing() {
    UiSystem::Uninstall();
    RenderWorld::Shutdown();
}

}  // namespace mw
