#pragma once

#include "engine/scene/SceneFiles.h"

// What every host sets up around the frame loop: scenes come from the content's scene files, and once a drawing
// context is current the world and then the interface draw into it.
namespace mw {

class Startup {
public:
    /// Scenes load from the content folder's scene files at the pace given, the terms dialog is one of its screens,
    /// and the interface takes presses.
    static void UseSceneFiles(ScenePace pace = {});
    /// Call with the OpenGL ES 3 context current.
    static void StartDrawing();
    /// Call before the context goes; Engine::Reset first, so no component holds GPU state.
    static void StopDrawing();
};

}  // namespace mw
