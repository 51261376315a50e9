#pragma once

#include "MeshKit.h"

namespace mw::models {

class Catalogue;

/// The props of the street quests: the trash container as a body and a lid hinged at its back edge, so that the game
/// can open and shut it, and the bundle of clothes that someone threw away.
class StreetQuestMaker {
public:
    static void AddTo(Catalogue& catalogue);
    static void TrashBody(MeshKit& kit);
    /// The lid, its hinge at the origin, reaching forward along z.
    static void TrashLid(MeshKit& kit);
    /// Where the lid's hinge sits on the body.
    static constexpr float LID_HEIGHT = 1.2f;
    static constexpr float LID_BACK = -0.65f;
};

}  // namespace mw::models
