/*
 * Picks a karma range and a cash cost by donation type, then rolls the actual karma once and
 * stores it with the range.
 */
#include "Vornhollow/Scripts/model/balancing/BalanceDonations.h"

#include "Vornhollow/Scripts/model/balancing/BalanceGlobals.h"
#include "Vornhollow/Scripts/utils/RandomUtils.h"

namespace Vornhollow {
namespace {

struct DonationSize {
    int min;
    // One past the highest karma that can be rolled.
    int max;
    float costs;
};

DonationSize SizeOf(DonationType dt) {
    if (dt == DonationType::BIG) return {4, 8, BalanceGlobals::DONATION_BIG_SC};
    // Every type other than BIG lands here.
    return {1, 4, 100};
}

}  // namespace

DonationValue BalanceDonations::CreateDonationReward(int peopleUid, int, DonationType dt) const {
    const DonationSize size = SizeOf(dt);
    DonationValue value;
    value.min = size.min;
    value.max = size.max;
    value.actual = RandomUtils::Range(size.min, size.max);
    value.peopleUid = peopleUid;
    value.costs = {Currency::SOFT, size.costs};
    value.type = dt;
    return value;
}

}  // namespace Vornhollow
