/*
 * Settles the hat offer for one person: it checks the person and their offer flag, pays the hard
 * currency, then removes the hat and plays the smoke. An unknown person or one without the flag is
 * only logged at debug level, and nothing is paid.
 */
#include "Vornhollow/Scripts/model/cmd/people/CollectHatRewardCmd.h"

#include "Vornhollow/Scripts/model/PeopleProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/QuestProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/balancing/BalanceGlobals.h"
#include "Vornhollow/Scripts/model/vo/ParticleData.h"
#include "engine/core/Log.h"

namespace Vornhollow {

void CollectHatRewardCmd::Run(int peopleUid) {
    auto& people = PeopleProxy::instance();
    const auto person = people.GetPeopleData(peopleUid);
    if (!person) return mw::Log::Debug("CollectHatRewardCmd no person {}", peopleUid);
    // The flag is the offer's promise: once it is cleared, the gem has been paid.
    if (!person->hatOffer) return mw::Log::Debug("CollectHatRewardCmd no hat from the offer on {}", peopleUid);

    PlayerProxy::instance().ChangeCurrency(BalanceGlobals::GEMS_FOR_HAT_OFFER, Currency::HARD);
    ScreenProxy::instance().HapticFeedbackLight();
    people.PausePeople(peopleUid);
    people.RemoveHat(peopleUid);
    // Clearing the flag makes a second tap on the same person stop at the check above, so the
    // reward is paid once per offer.
    person->hatOffer = false;
    const mw::Vec3 at = person->pos();
    // The smoke is raised above the person's position: at a height of 1 it appears at 3.
    QuestProxy::instance().ShowParticles(ParticleData::SMOKE_EXPLOSION, at.x, at.y + PARTICLE_HEIGHT, at.z,
                                         PARTICLE_SECONDS);
}

}  // namespace Vornhollow
