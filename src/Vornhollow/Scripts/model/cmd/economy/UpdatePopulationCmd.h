#pragma once

namespace Vornhollow {

/// The place where the city's population is brought up to date when buildings and apartments change. The game keeps
/// no population, so there is nothing to update.
class UpdatePopulationCmd {
public:
    void Run() {}
};

}  // namespace Vornhollow
