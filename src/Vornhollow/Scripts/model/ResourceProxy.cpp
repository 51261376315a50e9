/*
 * Keeps a city's utility stock in maps while it runs and in a container when it is saved. ReadData
 * fills the maps from the container, OnTick then changes only the maps, and SaveDataImmediately
 * copies the stock back before writing. Supply structures live in the container itself, found by
 * uid through FindElement. Buildings register their use through SetUsingResources, which keeps one
 * total per utility so that a tick needs no walk over the buildings. ReadData has to run before
 * structures can be added or anything is saved.
 */
#include "Vornhollow/Scripts/model/ResourceProxy.h"

#include <algorithm>

#include "Vornhollow/Scripts/model/balancing/BalanceGlobals.h"
#include "Vornhollow/Scripts/model/vo/ResourceTypeUtil.h"
#include "Vornhollow/Scripts/utils/MathUtil.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/Records.h"

namespace Vornhollow {
namespace {

// OnTick marks the data dirty only on multiples of this count, so stock changes made by ticks
// alone do not ask for a save each time.
constexpr int kTicksBetweenSaves = 30;
constexpr int kCitySlots = 10;

// Levels run from 1 to MAX_LEVEL inclusive; 0 is not a level.
bool ValidLevel(int level) { return level > 0 && level <= BalanceGlobals::MAX_LEVEL; }

// The start of a city without a usable save: every utility listed at 0 and no structures added.
ResourceDataContainer FreshContainer() {
    ResourceDataContainer container;
    for (const ResourceType rt : ResourceTypeUtil::AllResources) container.availableResources.emplace_back(rt, 0);
    return container;
}

}  // namespace

ResourceProxy& ResourceProxy::instance() {
    static ResourceProxy proxy;
    return proxy;
}

// ---- Reading ----

float ResourceProxy::Lookup(const std::map<ResourceType, float>& map, ResourceType rt, const char* unknownLine) {
    // Uses find rather than operator[], so asking for an unknown kind does not add it to the map.
    const auto found = map.find(rt);
    if (found != map.end()) return found->second;
    mw::Log::Error("{}{}", unknownLine, mw::EnumName(rt));
    return -1;
}

float ResourceProxy::GetAvailable(ResourceType rt) const {
    return Lookup(availableResourcesDict, rt, "ResourceProxy GetAvailable unknown type ");
}

float ResourceProxy::GetUsing(ResourceType rt) const {
    return Lookup(usingResourcesDict, rt, "ResourceProxy GetUsing unknown type ");
}

float ResourceProxy::GetTendencies(ResourceType rt) const {
    const auto now = availableResourcesDict.find(rt);
    const auto before = availableResourcesTendencies.find(rt);
    if (now == availableResourcesDict.end() || before == availableResourcesTendencies.end()) {
        mw::Log::Error("ResourceProxy GetTendencies unknown type {}", mw::EnumName(rt));
        return -1;
    }
    // With 40 in store at the start of the tick, 3 produced and 2 used, this gives 1. AddAvailable
    // calls since that tick count too, because they change only the current stock.
    return now->second - before->second;
}

// Applies the utility's production multiplier just as OnTick does, with a missing entry counting
// as 1. GetProducingResourcesPerTick gives a single structure's rate without that multiplier.
float ResourceProxy::GetProducingPerTick(ResourceType rt) const {
    if (!rdataContainer) return 0;
    const auto mult = productionMult.find(rt);
    const float factor = mult == productionMult.end() ? 1.0f : mult->second;
    float total = 0;
    for (const auto& element : rdataContainer->producingElements) {
        if (element.rtype == rt) total += element.addPerTick * factor;
    }
    return total;
}

// The pointer leads into the producingElements vector, so it must not be kept across
// AddProducingElement, Reset or a load.
const ResourceProducingElement* ResourceProxy::FindElement(int uid) const {
    if (!rdataContainer) return nullptr;
    const auto& elements = rdataContainer->producingElements;
    const auto found = std::ranges::find(elements, uid, &ResourceProducingElement::uid);
    return found == elements.end() ? nullptr : &*found;
}

ResourceProducingElement* ResourceProxy::FindElement(int uid) {
    // as_const picks the const overload instead of calling this one again; the cast removes only
    // the const added here.
    return const_cast<ResourceProducingElement*>(std::as_const(*this).FindElement(uid));
}

float ResourceProxy::GetProducingResourcesPerTick(int elementUid) const {
    if (const auto* element = FindElement(elementUid)) return element->addPerTick;
    mw::Log::Error("ResourceProxy GetProducingResourcesPerTick element not found {}", elementUid);
    return 0;
}

const ResourceProducingElement* ResourceProxy::GetResourceDataByElementUid(int elementUid) const {
    return FindElement(elementUid);
}

int ResourceProxy::GetUpgradeLevel(int elementUid) const {
    if (const auto* element = FindElement(elementUid)) return element->upgradeLevel;
    mw::Log::Error("ResourceProxy GetUpgradeLevel unknown element uid {}", elementUid);
    return -1;
}

// An unknown uid gives false, the same answer as a structure that can still be upgraded; only the
// log tells them apart.
bool ResourceProxy::MaxUpgradeLevelReached(int uid) const {
    if (const auto* element = FindElement(uid)) return element->upgradeLevel >= BalanceGlobals::MAX_LEVEL;
    mw::Log::Error("ResourceProxy MaxUpgradeLevelReached unknown structure {}", uid);
    return false;
}

int ResourceProxy::GetTotalProducingStructures() const {
    return rdataContainer ? static_cast<int>(rdataContainer->producingElements.size()) : 0;
}

// Looks at the totals per utility, not at the registered buildings.
bool ResourceProxy::HasBuildingWithUsingResources() const {
    return std::ranges::any_of(usingResourcesDict, [](const auto& entry) { return entry.second > 0; });
}

// Before a load has filled the maps GetAvailable gives -1, so even a need of 0 is listed as
// missing.
std::vector<ResourceType> ResourceProxy::HasNotEnoughAvailableForTick(const BuildingResources& br) const {
    std::vector<ResourceType> missing;
    for (const ResourceType rt : ResourceTypeUtil::AllResources) {
        if (GetAvailable(rt) < br.GetValueByTypePerTick(rt)) missing.push_back(rt);
    }
    return missing;
}

// Measures the stock against the full registered value, which OnTick would take over 60 ticks, so
// it is a stricter test than the one for a single tick.
std::vector<ResourceType> ResourceProxy::HasNotEnoughAvailable(const BuildingResources& br) const {
    std::vector<ResourceType> missing;
    for (const ResourceType rt : ResourceTypeUtil::AllResources) {
        if (GetAvailable(rt) < br.GetValueByType(rt)) missing.push_back(rt);
    }
    return missing;
}

// Stock counts as gone below 1, not only at 0. An empty store with a use of 60 and no production
// stays at 0, so its tendency is 0 and it is short; if production outweighs the use, the tendency
// is positive and it is not.
bool ResourceProxy::IsShort(ResourceType rt) const {
    return GetAvailable(rt) < 1 && GetUsing(rt) > 0 && GetTendencies(rt) <= 0;
}

// ---- Prices and production ----

float ResourceProxy::CalculateProducingResources(int upgradeLevel, float productionMult) {
    if (!ValidLevel(upgradeLevel))
        mw::Log::Error("CalculateProducingResources invalid upgrade level passed {}", upgradeLevel);
    const auto level = static_cast<float>(upgradeLevel);
    return MathUtil::Round60((level + 3) * (level + 3) * productionMult + 60 * level + 60);
}

float ResourceProxy::CalculateProducingResourcesPerTick(int upgradeLevel, float productionMult) {
    return CalculateProducingResources(upgradeLevel, productionMult) / 60;
}

// The price grows with the square of the level: level 3 with a multiplier of 2 gives 25 * 2 * 100
// = 5000 before ReadablePrice.
CurrencyData ResourceProxy::CalculateLevelUpCostsByUpgradeLevel(int upgradeLevel, float structurePriceMult) {
    if (!ValidLevel(upgradeLevel))
        mw::Log::Error("CalculateLevelUpCostsByUpgradeLevel invalid upgrade level passed {}", upgradeLevel);
    const auto level = static_cast<float>(upgradeLevel);
    return {Currency::SOFT, MathUtil::ReadablePrice((level + 2) * (level + 2) * structurePriceMult * 100)};
}

// The price is worked out from the level the structure has now, not from the one it will reach.
CurrencyData ResourceProxy::CalculateLevelUpCosts(int uid, float structurePriceMult) const {
    return CalculateLevelUpCostsByUpgradeLevel(GetUpgradeLevel(uid), structurePriceMult);
}

// Hard currency costs a flat 1 and ignores the multiplier; every other currency pays the scaled
// price.
float ResourceProxy::GetCostsToActivate(Currency currency, float priceMult) {
    if (currency == Currency::HARD) return 1;
    return MathUtil::ReadablePrice(500 * priceMult);
}

// ---- Changing ----

void ResourceProxy::AddProducingElement(int uid, float mult, ResourceType rt) {
    // A uid that is already present is left as it is, so a repeated call neither resets its level
    // nor adds its production twice.
    if (!rdataContainer || FindElement(uid)) return;
    const float addPerTick = CalculateProducingResources(1, mult) / 60;
    if (addPerTick < 1) mw::Log::Error("invalid addPerTick value {}", addPerTick);
    // Only the resulting rate is stored, not the multiplier, which is why StructureUpgradeLevel
    // has to be given it again.
    rdataContainer->producingElements.push_back({.uid = uid, .upgradeLevel = 1, .addPerTick = addPerTick, .rtype = rt});
    SetDirty();
}

bool ResourceProxy::StructureUpgradeLevel(int uid, float structureProductionMult) {
    ResourceProducingElement* element = FindElement(uid);
    if (!element) {
        mw::Log::Error("ResourceProxy StructureUpgradeLevel unknown structure {}", uid);
        return false;
    }
    if (element->upgradeLevel >= BalanceGlobals::MAX_LEVEL) {
        mw::Log::Error("ResourceProxy StructureUpgradeLevel structure {}, max level reached {}", uid,
                       element->upgradeLevel);
        return false;
    }
    // Level and rate both change before the event goes out, so a listener that asks for them gets
    // the new values.
    element->upgradeLevel += 1;
    element->addPerTick = CalculateProducingResources(element->upgradeLevel, structureProductionMult) / 60;
    TriggerEvent(EVENT_UPGRADE_STRUCTURE, uid);
    SetDirty();
    return true;
}

void ResourceProxy::SetUsingResources(const BuildingResources& br) {
    // A building without values changes nothing here, and an earlier registration of it stays;
    // RemoveUsingResources is what drops one.
    if (!br.HasValues()) return;
    // Taking out the old share first makes a second call replace the first. If the total is 300
    // and a building goes from 120 to 180, it falls to 180 and then rises to 360.
    RemoveUsingResources(br.buildingUid);
    usingResourcesBuildingsDict[br.buildingUid] = br;
    for (const ResourceType rt : ResourceTypeUtil::AllResources) usingResourcesDict[rt] += br.GetValueByType(rt);
    SetDirty();
}

void ResourceProxy::RemoveUsingResources(int buildingUid) {
    const auto found = usingResourcesBuildingsDict.find(buildingUid);
    if (found == usingResourcesBuildingsDict.end()) return;
    for (const ResourceType rt : ResourceTypeUtil::AllResources) {
        float& use = usingResourcesDict[rt];
        // The floor keeps float rounding from leaving a total slightly below zero.
        use = std::max(0.0f, use - found->second.GetValueByType(rt));
    }
    // Erased only after the loop, which still reads the building's values through this iterator.
    usingResourcesBuildingsDict.erase(found);
    SetDirty();
}

void ResourceProxy::OnTick() {
    // The copy must come before any change, or GetTendencies would miss part of the tick.
    availableResourcesTendencies = availableResourcesDict;
    if (rdataContainer) {
        for (const auto& element : rdataContainer->producingElements) {
            const auto mult = productionMult.find(element.rtype);
            availableResourcesDict[element.rtype] +=
                element.addPerTick * (mult == productionMult.end() ? 1.0f : mult->second);
        }
    }
    // Use is taken after production, so an empty store that gains 3 and loses 2 ends at 1. If the
    // use is larger than what is there, the stock stops at 0 and the rest is not carried over as a
    // debt.
    for (const ResourceType rt : ResourceTypeUtil::AllResources) {
        float& available = availableResourcesDict[rt];
        available -= usingResourcesDict[rt] / 60;
        if (available < 0) available = 0;
    }
    ++ticksCnt;
    if (ticksCnt % kTicksBetweenSaves == 0) SetDirty();
}

void ResourceProxy::ReadData(int city) {
    const auto fileName = GetSaveFileByCity(SAVE_FILE, city);
    // A city without a file name is loaded as if it had no save.
    ReadData(city, fileName ? ReadFile(*fileName) : std::nullopt);
}

void ResourceProxy::ReadData(int city, const std::optional<std::string>& savedText) {
    Reset();
    cityIndex = city;
    ResourceDataContainer container = FreshContainer();
    if (savedText && !savedText->empty()) {
        // Parsed into a separate container, so a text that fails to read leaves the fresh one
        // untouched.
        ResourceDataContainer saved;
        if (ReadSaved(*savedText, saved, SAVE_FILE, GetSaveFileByCity(SAVE_FILE, city).value_or("")))
            container = std::move(saved);
    }
    // Every utility gets an entry first, so one that the save does not list starts at 0 instead of
    // being unknown. Production multipliers return to 1 and have to be set again after a load.
    for (const ResourceType rt : ResourceTypeUtil::AllResources) {
        availableResourcesDict[rt] = 0;
        usingResourcesDict[rt] = 0;
        availableResourcesTendencies[rt] = 0;
        productionMult[rt] = 1;
    }
    for (const ResourceData& data : container.availableResources) {
        availableResourcesDict[data.rtype] = data.value;
        // Stock and snapshot start out equal, so the tendency is 0 until something changes the
        // stock.
        availableResourcesTendencies[data.rtype] = data.value;
    }
    rdataContainer = std::move(container);
}

// Dropping the container also turns SaveDataImmediately into a no-op, so a save between a reset
// and the next load cannot overwrite a city's file with empty data. The tick count and city index
// are kept.
void ResourceProxy::Reset() {
    rdataContainer.reset();
    availableResourcesDict.clear();
    usingResourcesDict.clear();
    usingResourcesBuildingsDict.clear();
    availableResourcesTendencies.clear();
    productionMult.clear();
}

void ResourceProxy::SaveDataImmediately() {
    if (!rdataContainer) return;
    // The list is rebuilt from the map, since the container's amounts are out of date as soon as
    // the stock changes.
    rdataContainer->availableResources.clear();
    for (const auto& [rt, value] : availableResourcesDict) rdataContainer->availableResources.emplace_back(rt, value);
    const auto fileName = GetSaveFileByCity(SAVE_FILE, cityIndex);
    if (!fileName) return;
    const std::string text = mw::ToJson(*rdataContainer);
    // A failed write leaves the dirty flag as it was, so the changes still count as unsaved.
    if (!SaveFile(*fileName, text)) return;
    dirty = false;
}

// Deletes files only; a city that is loaded stays in memory, and its next save writes its file
// again.
void ResourceProxy::RemoveAllFiles() {
    for (int city = 0; city < kCitySlots; ++city) {
        if (const auto fileName = GetSaveFileByCity(SAVE_FILE, city)) DeleteFile(*fileName);
    }
}

}  // namespace Vornhollow
