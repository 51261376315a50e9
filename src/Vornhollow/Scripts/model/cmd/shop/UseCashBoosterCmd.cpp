/*
 * Asks the booster model to start the given quantity and plays the start sound only when it
 * accepts, so a refusal stays silent.
 */
#include "Vornhollow/Scripts/model/cmd/shop/UseCashBoosterCmd.h"

#include "Vornhollow/Scripts/model/CashBoosterProxy.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"

namespace Vornhollow {

void UseCashBoosterCmd::Run(int id, int quantity) {
    if (!CashBoosterProxy::instance().ApplyCashBooster(id, quantity)) return;
    SoundProxy::instance().PlayOnce(SoundProxy::SND_BOOSTER_START);
}

}  // namespace Vornhollow
