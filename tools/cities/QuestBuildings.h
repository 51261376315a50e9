#pragma once

#include <string>

#include "Plan.h"

// The objects of the quests that the player completes by ordinary actions on the city's own buildings and
// structures: each names what its quest is about, and none brings props of its own.
namespace cities::QuestBuildings {

/// The first three wind turbines of the city, in district order.
std::string RotateWindturbine(const Plan& plan);
/// The solar panels of the lowest district that has any, with the buildings that carry them.
std::string Extension(const Plan& plan);
std::string FindBuilderJob(const Plan& plan);
/// The city's first barber's shop.
std::string LevelUpBuilding(const Plan& plan);
std::string Lights(const Plan& plan);
std::string Petition1(const Plan& plan);
std::string PushNotificationRequest(const Plan& plan);

}  // namespace cities::QuestBuildings
