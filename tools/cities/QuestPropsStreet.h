#pragma once

#include <string>

#include "SceneText.h"

namespace cities {

/// The scene content of the street quests: the four quest objects with their effect templates and the clothes figure,
/// the trash containers' hinged lids and the cable poles' quest component.
class QuestPropsStreet {
public:
    /// How high above a pole's foot its spot and sparks sit.
    static constexpr int POLE_SPARKS_Y = 9;

    /// The quest objects, each line indented for the quest view's content.
    static std::string Quests();
    /// A trash container extension of a building: its body, with a hinged lid that some containers leave open.
    static std::string TrashContainer(Element container, int buildingUid, size_t index, int depth);
    /// Adds the quest component of a cable pole of that uid.
    static Element& CablePole(Element& pole, int uid);
};

}  // namespace cities
