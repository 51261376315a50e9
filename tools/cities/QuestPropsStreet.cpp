/*
 * Writes the street quests' part of the scene as markup text and keeps no state between calls.
 * Quests builds its objects whole, while TrashContainer and CablePole add to an element that the
 * caller has begun. An attribute such as waterEffect or trashLid holds the name of a child
 * element, so the two must change together.
 */
#include "QuestPropsStreet.h"

#include <fmt/format.h>

#include "StreetQuestMaker.h"

namespace cities {

namespace {

using Maker = mw::models::StreetQuestMaker;

std::string Indent(int depth) { return std::string(static_cast<size_t>(depth) * 2, ' '); }

// A hidden effect template below a quest object, turning; the quest puts a copy over every spot.
std::string Effect(const char* name, const char* mesh, const char* spin) {
    return fmt::format(
        "        <MeshRenderer name=\"{}\" active=\"false\" mesh=\"{}\" with=\"Spinner\" speed=\"{}\"/>\n", name, mesh,
        spin);
}

}  // namespace

std::string QuestPropsStreet::Quests() {
    std::string out;
    out += "      <Object name=\"Quest_Electricity\" with=\"QuestElectricity\" electricityEffect=\"Sparks\">\n";
    out += Effect("Sparks", "quests/Sparks", "0 240 0") + "      </Object>\n";
    out += "      <Object name=\"Quest_Firehydrant\" with=\"QuestFirehydrant\" waterEffect=\"Water\">\n";
    out += Effect("Water", "quests/WaterSpout", "0 90 0") + "      </Object>\n";
    out += "      <Object name=\"Quest_StinkyTrash\" with=\"QuestStinkyTrash\" stinkyEffect=\"Stink\">\n";
    out += Effect("Stink", "quests/Stink", "0 40 0") + "      </Object>\n";
    out +=
        "      <Object name=\"Quest_NakedPeople\" with=\"QuestNakedPeople\" clothes=\"Quest_NakedPeople_Clothes\">\n";
    out +=
        "        <MeshRenderer name=\"Quest_NakedPeople_Clothes\" active=\"false\" with=\"QuestElement\" "
        "mesh=\"quests/Clothes\" questElementType=\"TRASHCONTAINER_CLOTHES\"/>\n";
    out += "      </Object>\n";
    return out;
}

std::string QuestPropsStreet::TrashContainer(Element container, int buildingUid, size_t index, int depth) {
    // Uids stay distinct only while the index is below 10: building 12 with index 3 gives 123, but
    // with index 10 it gives 130, the same as building 13 with index 0.
    const int uid = buildingUid * 10 + static_cast<int>(index);
    container.Set("mesh", "supply/TrashContainer_Body").Set("with", "TrashContainer");
    container.Set("trashContainerUid", std::to_string(uid)).Set("trashLid", "Lid");
    // About one container in three is left open by the people who use it.
    const bool open = (buildingUid + static_cast<int>(index)) % 3 == 0;
    Element lid("MeshRenderer");
    lid.Set("name", "Lid").At({0, Maker::LID_HEIGHT, Maker::LID_BACK}).Set("mesh", "supply/TrashContainer_Lid");
    // The choice is the same on each run: building 12 has containers 0 and 3 open, 1 and 2 shut. A
    // shut lid gets no rotation attribute.
    if (open) lid.Set("rotation", "-130 0 0");
    // The closing tag is written by hand, so the container passed in must be a MeshRenderer
    // element.
    return Indent(depth) + container.Open() + "\n" + Indent(depth + 1) + lid.Closed() + "\n" + Indent(depth) +
           "</MeshRenderer>\n";
}

Element& QuestPropsStreet::CablePole(Element& pole, int uid) {
    return pole.Set("with", "CablePole")
        .Set("cableUid", std::to_string(uid))
        .Set("particlesYPos", std::to_string(POLE_SPARKS_Y));
}

}  // namespace cities
