/*
 * Condenses the five mood values into one score and picks the worst problem.
 */
#include "Vornhollow/Scripts/model/vo/SatisfactionData.h"

#include <algorithm>

namespace Vornhollow {

float SatisfactionData::OverallSatisfaction() const {
    // Coverage 0.8 and 0.6 average 0.7; problems 0.5, 0.25 and 0 take off 0.75 / 2.5 = 0.3,
    // leaving 0.4. Problems can take off up to 1.2, hence the lower clamp.
    const float value = std::clamp((buildings + streetElements) * 0.5f - (crime + health + fire) / 2.5f, 0.0f, 1.0f);
    return value > 0.99f ? 1.0f : value;
}

CHFType SatisfactionData::GetHighestCHFType() const {
    if (crime >= health && crime >= fire) return CHFType::CRIME;
    if (health >= fire) return CHFType::HEALTH;
    return CHFType::FIREEMERGENCY;
}

}  // namespace Vornhollow
