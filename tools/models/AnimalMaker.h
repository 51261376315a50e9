#pragma once

#include <string>
#include <vector>

#include "Model.h"

namespace mw::models {

class Catalogue;

/// The animals that the quests send the player looking for: rigid parts on joints, with the clips the quest figures
/// play ("Idle", "Eat", "Walk", "Rest").
class AnimalMaker {
public:
    /// The animal names, below animals/.
    static std::vector<std::string> Animals();
    static Model Animal(const std::string& name);

    static void AddTo(Catalogue& catalogue);
};

}  // namespace mw::models
