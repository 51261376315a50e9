#pragma once

#include "Vornhollow/Scripts/model/vo/CHFType.h"

namespace Vornhollow {

/// What the mood of the loaded city is made of, each from 0 to 1: how much of the open districts is built and
/// furnished, and the crime, health and fire problem values. Worked out anew after every change that moves one.
struct SatisfactionData {
    float buildings = 0;
    float streetElements = 0;
    float crime = 0;
    float health = 0;
    float fire = 0;

    /// Coverage lifts the mood, problems pull it down; anything above 0.99 counts as fully content.
    float OverallSatisfaction() const;
    /// Ties go to crime, then health.
    CHFType GetHighestCHFType() const;
};

}  // namespace Vornhollow
