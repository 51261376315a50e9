/*
 * Keeps a city's cash boosters and works out how far they multiply income. The constructor turns a
 * fixed table into configs; ReadData then matches the saved records to it and links each record to
 * its config, which the apply and multiplier methods rely on, so a load has to come first.
 * Activating a booster only moves timestamps on its record, and multipliers and cash are later
 * derived from those spans, with no timer running. Changes set the dirty flag, and SaveData clears
 * it once the file is written.
 */
#include "Vornhollow/Scripts/model/CashBoosterProxy.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include <fmt/format.h>

#include "Vornhollow/Scripts/model/balancing/BalanceGlobals.h"
#include "Vornhollow/Scripts/utils/TimeUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Records.h"

namespace Vornhollow {
namespace {

constexpr int kCitySlots = 10;
// Selects the gift through GetHiddenBoosterIdByMult: of the kinds with multiplier 4 (ids 3, 7 and
// 16), only 16 is hidden, so a new city starts with one of those.
constexpr int kNewFileGiftMultiplier = 4;
constexpr int kMinCashSegmentSec = 2;
constexpr int kVideoMultiplier = 2;

struct Row {
    int id;
    int gems;  // 0: not sold
    // Zero for the video booster, whose end is computed from the idle-time steps instead.
    int durationSec;
    int multiplier;
    bool randomGenerate;
    bool hidden;
};

// Ids 0 and 2 are not used.
constexpr Row kTable[] = {
    {CashBoosterProxy::VIDEO_BOOSTER_ID, 0, 0, 2, false, false},
    {3, 5, TimeUtil::SEC_01h, 4, false, false},
    {4, 10, TimeUtil::SEC_01h, 8, false, false},
    {5, 24, TimeUtil::SEC_01h, 20, false, false},
    {6, 48, TimeUtil::SEC_01h, 40, false, false},
    {7, 0, 7200, 4, true, false},
    {8, 0, 7200, 8, true, false},
    {9, 0, 10800, 8, true, false},
    {10, 0, 6000, 20, true, false},
    {11, 0, 3600, 40, true, false},
    {12, 0, 21600, 8, true, false},
    {13, 0, 7200, 40, true, false},
    {14, 0, 7200, 80, true, false},
    {15, 0, 600, 20, false, true},
    {16, 0, 600, 4, false, true},
};

// The random kinds by chance tier, each with the bounds on the second value that pick a kind in it.
struct Tier {
    // The kinds drawn below midFrom, from midFrom up to highFrom, and from highFrom upwards.
    int low, mid, high;
    double midFrom, highFrom;
};
// Only two kinds: with equal bounds the middle range is empty, so a second value below 0.7 gives 7
// and the rest give 8.
constexpr Tier kCommonTier{7, 8, 8, 0.7, 0.7};
constexpr Tier kRareTier{9, 10, 11, 0.6, 0.8999999999999999};
constexpr Tier kLegendaryTier{12, 13, 14, 0.6, 0.8999999999999999};

// Each bound belongs to the kind above it: in the rare tier exactly 0.6 gives 10, not 9.
int PickInTier(const Tier& tier, double r2) {
    if (r2 < tier.midFrom) return tier.low;
    return r2 < tier.highFrom ? tier.mid : tier.high;
}

}  // namespace

CashBoosterProxy& CashBoosterProxy::instance() {
    static CashBoosterProxy proxy;
    return proxy;
}

CashBoosterProxy::CashBoosterProxy() {
    for (const Row& row : kTable) {
        CashBoosterConfig config{.id = row.id,
                                 .price = std::nullopt,
                                 .durationSec = row.durationSec,
                                 .multiplier = row.multiplier,
                                 .randomGenerate = row.randomGenerate,
                                 .hidden = row.hidden};
        // Kinds with 0 gems keep an empty price, which sets them apart from kinds that are sold.
        if (row.gems > 0) config.price = CurrencyData::HC(row.gems);
        configs.push_back(config);
    }
}

std::string CashBoosterProxy::SAVE_FILE() const { return GetSaveFileByCity(SAVE_FILE_NAME, cityIndex).value_or(""); }

void CashBoosterProxy::ReadData(int ci) {
    // Must be set before SAVE_FILE() is called, since the file name is built from it.
    cityIndex = ci;
    ReadData(ci, ReadFile(SAVE_FILE()));
}

// Brings the saved list in line with the table: missing kinds are added, unknown ids dropped and
// config pointers set. The container is replaced only once the list is complete.
void CashBoosterProxy::ReadData(int ci, const std::optional<std::string>& savedText) {
    cityIndex = ci;
    const bool newFile = !savedText || savedText->empty();
    CashBoosterDataContainer saved;
    // A file that cannot be read falls back to an empty list but does not count as new, so it is
    // refilled from the table without the gift.
    if (!newFile && !ReadSaved(*savedText, saved, SAVE_FILE_NAME, SAVE_FILE())) {
        saved = CashBoosterDataContainer{};
    }
    bool changed = false;
    for (const auto& config : configs) {
        if (std::ranges::find(saved.list, config.id, &CashBoosterData::id) != saved.list.end()) continue;
        saved.list.push_back({.config = nullptr, .id = config.id});
        changed = true;
    }
    const std::size_t listed = saved.list.size();
    // An id without a config could not be linked below, and ApplyCashBooster reads the duration
    // through that link.
    std::erase_if(saved.list, [this](const CashBoosterData& d) { return GetConfigById(d.id) == nullptr; });
    if (saved.list.size() != listed) changed = true;
    // These point into configs, so configs must not grow or be reordered while records are loaded.
    for (auto& data : saved.list) data.config = GetConfigById(data.id);
    container = std::move(saved);
    if (newFile) {
        // Runs after the container is set, because GetDataById searches it.
        if (auto* gift = GetDataById(GetHiddenBoosterIdByMult(kNewFileGiftMultiplier))) gift->quantity += 1;
        return SetDirty();
    }
    if (changed) SetDirty();
}

void CashBoosterProxy::SaveData() {
    if (!container) return;
    // A failed write returns before the flag is cleared, so the model stays dirty and can be saved
    // again.
    if (!SaveFile(SAVE_FILE(), mw::ToJson(*container))) return;
    dirty = false;
}

void CashBoosterProxy::SaveDataImmediately() { SaveData(); }

void CashBoosterProxy::RemoveAllFiles() {
    // Covers the bare file name of city 0 and the prefixed names of cities 1 to 9, whichever city
    // is loaded.
    for (int city = 0; city < kCitySlots; ++city) {
        if (const auto fileName = GetSaveFileByCity(SAVE_FILE_NAME, city)) DeleteFile(*fileName);
    }
}

CashBoosterData* CashBoosterProxy::GetDataById(int id) {
    return const_cast<CashBoosterData*>(std::as_const(*this).GetDataById(id));
}

// Null before a load as well as for an unknown id. The pointer leads into the list's storage, so
// adding or erasing records invalidates it.
const CashBoosterData* CashBoosterProxy::GetDataById(int id) const {
    if (!container) return nullptr;
    const auto found = std::ranges::find(container->list, id, &CashBoosterData::id);
    return found == container->list.end() ? nullptr : &*found;
}

const CashBoosterConfig* CashBoosterProxy::GetConfigById(int id) const {
    const auto found = std::ranges::find(configs, id, &CashBoosterConfig::id);
    return found == configs.end() ? nullptr : &*found;
}

// Creates an empty container when none is loaded, unlike the const overload, which returns a
// shared empty list and changes nothing.
std::vector<CashBoosterData>& CashBoosterProxy::GetCashBoosters() {
    if (!container) container.emplace();
    return container->list;
}

const std::vector<CashBoosterData>& CashBoosterProxy::GetCashBoosters() const {
    static const std::vector<CashBoosterData> none;
    return container ? container->list : none;
}

std::optional<TimeRange> CashBoosterProxy::GetBoosterTime(int id) const {
    const auto* data = GetDataById(id);
    if (!data) return std::nullopt;
    return data->GetTimeRange();
}

// Table order decides between equal multipliers: 8 with randomGenerate gives id 8, not 9 or 12.
// Multiplier 20 without it gives 5, as 15 is hidden.
int CashBoosterProxy::GetBoosterIdByMult(int mult, bool randomGenerate) const {
    const auto found = std::ranges::find_if(configs, [&](const CashBoosterConfig& c) {
        return c.multiplier == mult && c.randomGenerate == randomGenerate && !c.hidden;
    });
    return found == configs.end() ? -1 : found->id;
}

int CashBoosterProxy::GetHiddenBoosterIdByMult(int mult) const {
    const auto found = std::ranges::find_if(
        configs, [&](const CashBoosterConfig& c) { return c.multiplier == mult && c.hidden && !c.randomGenerate; });
    return found == configs.end() ? -1 : found->id;
}

int CashBoosterProxy::GenerateRandomCashBoosterId() const {
    auto& random = mw::Random::Shared();
    // Drawn in two statements so that the order is fixed; as call arguments they could be
    // evaluated in either order.
    const float r1 = random.Value();
    const float r2 = random.Value();
    return PickRandomCashBoosterId(r1, r2);
}

// For uniform input the tiers come up 80, 18 and 2 percent of the time. For example, 0.85 picks
// the rare tier and 0.95 then picks id 11.
int CashBoosterProxy::PickRandomCashBoosterId(float r1, float r2) {
    const Tier& tier = r1 < 0.8f ? kCommonTier : r1 < 0.98f ? kRareTier : kLegendaryTier;
    return PickInTier(tier, static_cast<double>(r2));
}

void CashBoosterProxy::AddCashBooster(int id, int total) {
    auto* data = GetDataById(id);
    if (!data) return mw::Log::Error("Invalid id passed {}", id);
    data->quantity += total;
    SetDirty();
    TriggerEvent(EVENT_QUANTITY_CHANGED, *data);
}

namespace {

bool Refuse(std::string_view line) {
    mw::Log::Error("{}", line);
    return false;
}

}  // namespace

// All checks come before the first change, so a refusal leaves stock and timestamps as they were.
bool CashBoosterProxy::ApplyCashBooster(int id, int total) {
    auto* data = GetDataById(id);
    if (!data || !container) return Refuse(fmt::format("cash booster not present with id {}", id));
    if (total <= 0) return Refuse("Use ApplyVideoCashBooster invalid total value passed");
    if (id == VIDEO_BOOSTER_ID) return Refuse("Use ApplyVideoCashBooster for video boosters");
    if (data->quantity < total)
        return Refuse(fmt::format("CashBoosterProxy ActivateBooster no boosters present for id {}", id));

    const int now = TimeUtil::CurrentSec();
    // A running booster is extended from its present end, an ended one from now. With now at 1000,
    // an end at 2000 and two one-hour boosters, the new end is 2000 + 7200 = 9200.
    data->completedTimestamp = std::max(now, data->completedTimestamp) + total * data->config->durationSec;
    data->startTimestamp = now;
    data->quantity -= total;
    // Counts activations, not units: applying three at once adds one.
    container->totalBoostersApplied += 1;
    SetDirty();
    TriggerEvent(EVENT_QUANTITY_CHANGED, *data);
    TriggerEvent(EVENT_BOOSTER_APPLIED);
    return true;
}

// Adds the step chosen for the time left, capped at the last step from now. If the steps were 2, 4
// and 8 hours, 3 hours left would pick 4 and end in 7 hours; 5 left would pick 8 and be capped at
// 8.
int CashBoosterProxy::NextVideoBoosterEnd() const {
    const auto& steps = BalanceGlobals::MAX_IDLE_TIME;
    const int now = TimeUtil::CurrentSec();
    const int left = GetVideoCashBoosterSecLeft();
    const int step = steps[static_cast<std::size_t>(GetVideoCashBoosterTimeIndex())];
    return std::min(now + steps.back(), now + left + step);
}

int CashBoosterProxy::ApplyVideoCashBooster() {
    auto* video = GetDataById(VIDEO_BOOSTER_ID);
    if (!video || !container) {
        mw::Log::Error("cash booster not present with id {}", VIDEO_BOOSTER_ID);
        return GetVideoCashBoosterTimeIndex();
    }
    // The new end is computed from the old one, which must still be in place at this point. No
    // stock is used up.
    video->completedTimestamp = NextVideoBoosterEnd();
    video->startTimestamp = TimeUtil::CurrentSec();
    container->totalBoostersApplied += 1;
    SetDirty();
    TriggerEvent(EVENT_BOOSTER_APPLIED);
    return GetVideoCashBoosterTimeIndex();
}

int CashBoosterProxy::GetCurrentMultiplier() const { return CalculateMultiplierByTimestamp(TimeUtil::CurrentSec()); }

int CashBoosterProxy::CalculateMultiplierByTimestamp(int t) const { return MultiplierOfCovering(t, t); }

// Boosters other than the video add up, and the video doubles the result: multipliers 4 and 20
// with the video give 2 * 24 = 48. The video alone gives 2, and no booster gives 1.
int CashBoosterProxy::MultiplierOfCovering(int a, int b) const {
    bool video = false;
    int sum = 0;
    for (const auto& data : GetCashBoosters()) {
        if (!data.Covers(a, b)) continue;
        if (data.id == VIDEO_BOOSTER_ID) {
            video = true;
        } else if (data.config) {
            sum += data.config->multiplier;
        }
    }
    return (video ? kVideoMultiplier : 1) * (sum > 0 ? sum : 1);
}

// Cuts the range at each booster start and end inside it, so the set of running boosters is
// constant within a stretch. For 1000 to 1100 at 1 per second, with a multiplier of 4 from 1040 to
// 1070, that is 40 + 120 + 30 = 190. A reversed range keeps a single point and earns 0.
float CashBoosterProxy::CalculateCash(const TimeRange& range, float cashPerSec) const {
    const int from = range.fromTimestamp;
    const int to = range.toTimestamp;
    std::vector<int> points{from};
    const auto add = [&](int t) {
        if (t >= from && t <= to && std::ranges::find(points, t) == points.end()) points.push_back(t);
    };
    add(to);
    for (const auto& data : GetCashBoosters()) {
        add(data.startTimestamp);
        add(data.completedTimestamp);
    }
    std::ranges::sort(points);
    float cash = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const int a = points[i - 1];
        const int b = points[i];
        if (b - a < kMinCashSegmentSec) continue;
        cash += static_cast<float>(MultiplierOfCovering(a, b)) * static_cast<float>(b - a) * cashPerSec;
    }
    return cash;
}

// Seconds until the first running booster ends, which is when the multiplier may next change; 0
// when none is running.
int CashBoosterProxy::GetSecsLeftCurrentMultiplier() const {
    const int now = TimeUtil::CurrentSec();
    int earliest = std::numeric_limits<int>::max();
    for (const auto& data : GetCashBoosters())
        if (data.completedTimestamp >= now) earliest = std::min(earliest, data.completedTimestamp);
    return earliest == std::numeric_limits<int>::max() ? 0 : earliest - now;
}

const CashBoosterData* CashBoosterProxy::GetNextEndingBooster() const {
    const auto& list = GetCashBoosters();
    const auto found = std::ranges::min_element(list, {}, &CashBoosterData::completedTimestamp);
    return found == list.end() ? nullptr : &*found;
}

const CashBoosterData* CashBoosterProxy::GetActiveRandomCashBooster() const {
    const int now = TimeUtil::CurrentSec();
    for (const auto& data : GetCashBoosters())
        if (data.config && data.config->randomGenerate && data.completedTimestamp > now) return &data;
    return nullptr;
}

int CashBoosterProxy::GetTotalCashBoostersInInventory() const {
    int total = 0;
    for (const auto& data : GetCashBoosters()) total += data.quantity;
    return total;
}

int CashBoosterProxy::GetVideoCashBoosterSecLeft() const {
    const auto* video = GetVideoCashBooster();
    if (!video) return 0;
    return std::max(0, video->completedTimestamp - TimeUtil::CurrentSec());
}

// Index of the first step that is at least the time left. With no time left that is the first
// step; time beyond every step also falls back to 0.
int CashBoosterProxy::GetVideoCashBoosterTimeIndex() const {
    const int left = GetVideoCashBoosterSecLeft();
    const auto& steps = BalanceGlobals::MAX_IDLE_TIME;
    const auto found = std::ranges::find_if(steps, [left](int step) { return step >= left; });
    return found == steps.end() ? 0 : static_cast<int>(found - steps.begin());
}

int CashBoosterProxy::GetSecForNextBooster() const {
    // The gain of one more video as it would be booked, so the cap of the last step is counted too.
    return NextVideoBoosterEnd() - TimeUtil::CurrentSec() - GetVideoCashBoosterSecLeft();
}

// True when the running video booster is within LAST_VID_TRESHOLD_SEC of the full last step, so
// another video would add less than that.
bool CashBoosterProxy::IsInVideoBoosterTreshold() const {
    const auto* video = GetVideoCashBooster();
    const auto& steps = BalanceGlobals::MAX_IDLE_TIME;
    const int lastIndex = static_cast<int>(steps.size()) - 1;
    if (!video || !video->IsRunningAt(TimeUtil::CurrentSec())) return false;
    if (GetVideoCashBoosterTimeIndex() != lastIndex) return false;
    return GetVideoCashBoosterSecLeft() > steps.back() - BalanceGlobals::LAST_VID_TRESHOLD_SEC;
}

}  // namespace Vornhollow
