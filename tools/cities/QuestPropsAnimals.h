#pragma once

#include <string>

#include "Plan.h"

// The quest objects of the find-and-tap quests, each with its figures: goats, dogs, hats and zombies standing about
// the parks of the first districts, hidden until their quest shows them.
namespace cities {

std::string QuestAnimalsProps(const Plan& plan);
std::string QuestDogsProps(const Plan& plan);
std::string QuestHatsProps(const Plan& plan);
std::string QuestZombieProps(const Plan& plan);

}  // namespace cities
