#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace mw {
class GameObject;
}

namespace Vornhollow {

/// One hat a person can wear: its template, how high above the head it sits and how large it is drawn.
struct HatPresentationData {
    /// The hat template's name, by which quests and offers ask for the hat.
    std::string name;
    float yPos = 0;
    float scale = 1;
    mw::Ref<mw::GameObject> hatTemplate;
};

}  // namespace Vornhollow
