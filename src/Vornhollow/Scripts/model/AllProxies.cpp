/*
 * Builds, once, the fixed table of model singletons and handles the save files that belong to
 * them. Code that walks the table has to test each entry, because some places hold null. The file
 * side does not use the table: it picks stored files by name alone, and the removal feeds that
 * same selection to DefaultProxy::DeleteFile one name at a time.
 */
#include "Vornhollow/Scripts/model/AllProxies.h"

#include "Vornhollow/Scripts/model/BuildingProxy.h"
#include "Vornhollow/Scripts/model/CHFProxy.h"
#include "Vornhollow/Scripts/model/CarProxy.h"
#include "Vornhollow/Scripts/model/CashBoosterProxy.h"
#include "Vornhollow/Scripts/model/DefaultProxy.h"
#include "Vornhollow/Scripts/model/DistrictProxy.h"
#include "Vornhollow/Scripts/model/HeliProxy.h"
#include "Vornhollow/Scripts/model/LogProxy.h"
#include "Vornhollow/Scripts/model/MarkerProxy.h"
#include "Vornhollow/Scripts/model/ParkingProxy.h"
#include "Vornhollow/Scripts/model/PeopleProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/PublicTransportationProxy.h"
#include "Vornhollow/Scripts/model/QuestProxy.h"
#include "Vornhollow/Scripts/model/ResourceProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/model/StatueProxy.h"
#include "Vornhollow/Scripts/model/StreetProxy.h"
#include "Vornhollow/Scripts/utils/GameSaveUtils.h"

namespace Vornhollow {

const std::array<DefaultProxy*, AllProxies::COUNT>& AllProxies::List() {
    // Filled on the first call only, and that call also creates each singleton named here that
    // does not exist yet. The array length is fixed by COUNT: an extra entry fails to compile,
    // while a dropped one shifts the later models and leaves a null at the end.
    static const std::array<DefaultProxy*, COUNT> list{
        &BuildingProxy::instance(),
        &CarProxy::instance(),
        &CashBoosterProxy::instance(),
        nullptr,  // TODO(ChatProxy): &ChatProxy::instance()
        &CHFProxy::instance(),
        nullptr,  // TODO(CodeProxy): &CodeProxy::instance()
        &DistrictProxy::instance(),
        &HeliProxy::instance(),
        nullptr,  // TODO(KestruneProxy): &KestruneProxy::instance()
        &LogProxy::instance(),
        &MarkerProxy::instance(),
        nullptr,  // TODO(SelvaneProxy): &SelvaneProxy::instance()
        &ParkingProxy::instance(),
        &PeopleProxy::instance(),
        &PlayerProxy::instance(),
        &PublicTransportationProxy::instance(),
        nullptr,  // TODO(PurchaseProxy): &PurchaseProxy::instance()
        &QuestProxy::instance(),
        &ResourceProxy::instance(),
        &StatueProxy::instance(),
        &StreetProxy::instance(),
        &ScreenProxy::instance(),
        &SoundProxy::instance(),
    };
    return list;
}

std::vector<std::string> AllProxies::SaveFileNames() {
    std::vector<std::string> names;
    for (auto& name : GameSaveUtils::ListFiles()) {
        // The cap counts names already accepted, so files without the marker do not use it up.
        if (names.size() == MAX_SAVE_FILE_NAMES) break;
        if (name.find("Proxy") != std::string::npos) names.push_back(std::move(name));
    }
    return names;
}

void AllProxies::RemoveAllProxyFiles() {
    // The names are collected in full before the first delete, so removing files cannot disturb
    // the listing.
    for (const auto& name : SaveFileNames()) DefaultProxy::DeleteFile(name);
}

}  // namespace Vornhollow
