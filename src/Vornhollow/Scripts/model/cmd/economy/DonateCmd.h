#pragma once

#include "Vornhollow/Scripts/model/vo/DonationValue.h"

namespace Vornhollow {

/// The player gives cash to a walking inhabitant and gets karma back: the offer's karma, and one more for the spend.
/// An inhabitant takes one donation per city load, and a city without buildings takes none.
class DonateCmd {
public:
    void Run(int peopleUid, const DonationValue& dv);
};

}  // namespace Vornhollow
