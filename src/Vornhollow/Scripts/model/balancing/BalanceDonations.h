#pragma once

#include "Vornhollow/Scripts/model/vo/DonationType.h"
#include "Vornhollow/Scripts/model/vo/DonationValue.h"

namespace Vornhollow {

/// What an inhabitant's donation costs and how much karma it brings: a small one 1 to 3 karma for 100 cash, a big
/// one 4 to 7 karma for a million.
class BalanceDonations {
public:
    /// The district level does not change a donation.
    DonationValue CreateDonationReward(int peopleUid, int districtLevel, DonationType dt) const;
};

}  // namespace Vornhollow
