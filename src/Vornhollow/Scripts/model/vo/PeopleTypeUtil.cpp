/*
 * Classifies template names by searching them for known fragments, and tells minions from other
 * people. The name goes through one check for "santa", then through an ordered table, and falls
 * back to a civilian, so UNDEFINED is never returned.
 */
#include "Vornhollow/Scripts/model/vo/PeopleTypeUtil.h"

#include <algorithm>
#include <utility>

namespace Vornhollow {

namespace {

using enum PeopleType;

// In the order they are tried: "police" comes before "worker", the minions before "civilian".
constexpr std::array<std::pair<std::string_view, PeopleType>, 12> kFragments{{
    {"M_minionFarm", MINION_GARDENER},
    {"M_minionWork", MINION_BUILDER},
    {"civilian", CIVIL},
    {"doctor", DOCTOR},
    {"nurse", NURSE},
    {"police", POLICE},
    {"worker", WORKER},
    {"farmer", FARMER},
    {"butcher", BUTCHER},
    {"bandit", BANDIT},
    {"nun", NUN},
    {"marathon", MARATHONRUNNER},
}};

}  // namespace

// The search is case-sensitive and matches anywhere in the name. Since "civilian" stands before
// the professions, a name holding both "civilian" and "doctor" gives CIVIL.
PeopleType PeopleTypeUtil::GetPeopleTypeByPresClass(std::string_view presClass) {
    if (presClass.find("santa") != std::string_view::npos) return SANTA;
    for (const auto& [fragment, type] : kFragments)
        if (presClass.find(fragment) != std::string_view::npos) return type;
    return CIVIL;
}

bool PeopleTypeUtil::IsMinion(PeopleType pt) { return std::ranges::find(MinionTypes, pt) != MinionTypes.end(); }

}  // namespace Vornhollow
