/*
 * Rewards a tapped Santa in one pass: it plays the collect sound, pays the fixed Santa karma, then
 * notes the uid and pauses the figure.
 */
#include "Vornhollow/Scripts/model/cmd/people/ReceiveSantaKarmaRewardCmd.h"

#include "Vornhollow/Scripts/model/PeopleProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/QuestProxy.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "engine/core/Log.h"

namespace Vornhollow {

void ReceiveSantaKarmaRewardCmd::Run(int peopleUid) {
    mw::Log::Debug("ReceiveSantaKarmaRewardCmd {}", peopleUid);
    SoundProxy::instance().PlayOnce(SoundProxy::SND_KARMA_COLLECT);
    PlayerProxy::instance().IncKarma(QuestProxy::KARMA_REWARD_SANTA);
    // No lookup comes before this append, so each call pays and adds the uid again; call it once
    // per Santa.
    QuestProxy::instance().ExcludePeopleUids.push_back(peopleUid);
    PeopleProxy::instance().PausePeople(peopleUid);
}

}  // namespace Vornhollow
