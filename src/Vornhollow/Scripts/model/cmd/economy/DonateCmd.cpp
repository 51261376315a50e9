/*
 * Trades cash for karma in one run with the tests ahead of the changes: funds, then buildings,
 * then the inhabitant's own answer. Karma and price both come from the offer passed in.
 */
#include "Vornhollow/Scripts/model/cmd/economy/DonateCmd.h"

#include <string>

#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/model/PeopleProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/model/cmd/lifecycle/ServerLogCmd.h"
#include "Vornhollow/Scripts/utils/ThirdPartyLogs.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"

namespace Vornhollow {

void DonateCmd::Run(int peopleUid, const DonationValue& dv) {
    auto& player = PlayerProxy::instance();
    if (!player.CanAfford(dv.costs)) return mw::Log::Debug("not enough currency");
    if (BuildingProxy::instance().CountBuildings(false) <= 0)
        return mw::Log::Debug("no buildings. prevent player from spending carelessly");
    // Asked last, so an offer the player cannot pay for never reaches PeopleProxy. A false leaves
    // karma and cash as they were.
    if (!PeopleProxy::instance().ReceiveDonation(dv)) return;

    SoundProxy::instance().PlayOnce(SoundProxy::SND_KARMA_COLLECT);
    player.IncKarma(dv.actual);
    player.DeductCurrency(dv.costs);
    ThirdPartyLogs::DeductCurrency(dv.costs);
    PeopleProxy::instance().PausePeople(peopleUid);
    ScreenProxy::instance().HapticFeedbackLight();
    ServerLogCmd().Run("donated", std::string(mw::EnumName(dv.type)));
}

}  // namespace Vornhollow
