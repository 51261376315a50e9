/*
 * Forwards each draw to the engine's one shared generator, so the order of calls shapes what a
 * seeded replay produces.
 */
#include "Vornhollow/Scripts/utils/RandomUtils.h"

#include <limits>

#include "engine/core/Random.h"

namespace Vornhollow {

int RandomUtils::Range(int from, int max) { return mw::Random::Shared().Range(from, max); }
float RandomUtils::Range(float from, float max) { return mw::Random::Shared().Range(from, max); }
int RandomUtils::RandIntPositive() { return Range(1, std::numeric_limits<int>::max()); }

}  // namespace Vornhollow
