/*
 * Turns keys, enum values and numbers into the texts and pictures shown to the player. Texts go
 * through Trans, which looks a key up in the current language and then fills in the parameters.
 * Pictures go through Load, whose source spriteLoader can replace, with the path built from an
 * enum value's name or taken from a small table. Some pictures are kept in function-local statics
 * for the life of the program, so spriteLoader has to be set before the first picture is asked
 * for. GetTime depends on the static suffixes that UpdateTimeLoca refreshes.
 */
#include "Vornhollow/Scripts/utils/PresentationUtil.h"

#include <cmath>
#include <cstdlib>
#include <map>

#include <fmt/format.h>

#include "Vornhollow/Scripts/model/vo/BuildingOperation.h"
#include "Vornhollow/Scripts/model/vo/CHFType.h"
#include "Vornhollow/Scripts/model/vo/CarType.h"
#include "Vornhollow/Scripts/model/vo/CurrencyData.h"
#include "Vornhollow/Scripts/model/vo/MapElementType.h"
#include "Vornhollow/Scripts/model/vo/NeedsType.h"
#include "Vornhollow/Scripts/model/vo/PlayerReward.h"
#include "Vornhollow/Scripts/model/vo/QuestElementType.h"
#include "Vornhollow/Scripts/model/vo/ResourceType.h"
#include "Vornhollow/Scripts/utils/MathUtil.h"
#include "engine/core/EnumNames.h"
#include "engine/core/NumberText.h"
#include "engine/core/Resources.h"
#include "engine/core/Translations.h"
#include "engine/ui/TextureLibrary.h"

namespace Vornhollow {
namespace {

// The search resumes behind the inserted value, so a value that itself contains the placeholder is
// not expanded again and the loop ends. The placeholder must not be empty, since an empty one is
// found at every position.
void ReplaceAll(std::string& text, std::string_view placeholder, std::string_view value) {
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
}

// Digits grouped by three with ",".
std::string Grouped(long long whole) {
    // The sign is left out while grouping and put back at the end; counted as a digit, it would
    // turn -123 into "-,123".
    std::string digits = std::to_string(std::llabs(whole));
    // Commas go in from the right, so the positions still to come stay valid: 1234567 becomes
    // "1234,567" and then "1,234,567". With three digits or fewer the loop does not run.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return whole < 0 ? "-" + digits : digits;
}

// The quotient with at most `decimals` decimals, the last rounded half away from zero, trailing zeros dropped.
std::string Decimals(double value, int decimals) {
    // Rounding happens on the scaled value, before formatting, so that ties go away from zero:
    // 0.125 with two decimals becomes 12.5, then 13, then "0.13".
    const double scale = std::pow(10.0, decimals);
    std::string text = fmt::format("{:.{}f}", std::round(value * scale) / scale, decimals);
    // Without a decimal point the zeros belong to the whole number; stripping them would turn
    // "100" into "1".
    if (text.find('.') == std::string::npos) return text;
    while (text.back() == '0') text.pop_back();
    // When all decimals were zeros the point is left over: "2.00" has become "2." here and ends as
    // "2".
    if (text.back() == '.') text.pop_back();
    return text;
}

// The first two fields are translation keys, the third is a resource path for Load.
struct KarmaTexts {
    const char* title;
    const char* desc;
    const char* sprite;  // none for the minion boosters
};
// One table serves the title, the description and the picture, so the three agree on which rewards
// count as boosters. A reward without a row is treated as no booster by all of them.
const std::map<PlayerReward, KarmaTexts>& KarmaBoosters() {
    static const std::map<PlayerReward, KarmaTexts> table{
        {PlayerReward::KARMA_ZERO_CRIME,
         {"KarmaBoosters/karma_zero_crime_title", "KarmaBoosters/karma_zero_crime_desc", "UI/UI_Icon_Defend"}},
        {PlayerReward::KARMA_ZERO_HEALTH,
         {"KarmaBoosters/karma_zero_health_title", "KarmaBoosters/karma_zero_health_desc", "UI/UI_Icon_InvPotion"}},
        {PlayerReward::KARMA_ZERO_FIRE,
         {"KarmaBoosters/karma_zero_fire_title", "KarmaBoosters/karma_zero_fire_desc", "UI/UI_Icon_Fire"}},
        {PlayerReward::KARMA_GAME_SPEED,
         {"KarmaBoosters/karma_game_speed_title", "KarmaBoosters/karma_game_speed_desc", "UI/UI_Icon_Curves"}},
        {PlayerReward::KARMA_HALF_BUILDTIME,
         {"KarmaBoosters/karma_half_buildtime_title", "KarmaBoosters/karma_half_buildtime_desc",
          "UI/UI_Icon_Stopwatch"}},
        {PlayerReward::KARMA_DOUBLE_PURCHASE,
         {"KarmaBoosters/karma_double_purchase_title", "KarmaBoosters/karma_double_purchase_desc", "UI/UI_Icon_Crown"}},
        {PlayerReward::KARMA_MINION_GARDENER,
         {"KarmaBoosters/karma_minion_gardener_title", "KarmaBoosters/karma_minion_gardener_desc", nullptr}},
        {PlayerReward::KARMA_MINION_BUILDER,
         {"KarmaBoosters/karma_minion_builder_title", "KarmaBoosters/karma_minion_builder_desc", nullptr}},
    };
    return table;
}

// A key without a row gives no picture and load is not called, so leaving an enum value out of a
// table is how a getter says it has no picture for it.
template <class Key>
PresentationUtil::Sprite FromTable(const std::map<Key, const char*>& table, Key key,
                                   const std::function<PresentationUtil::Sprite(const std::string&)>& load) {
    const auto it = table.find(key);
    return it == table.end() ? nullptr : load(it->second);
}

template <class E>
PresentationUtil::Sprite Cached(std::map<E, PresentationUtil::Sprite>& cache, E value,
                                const std::function<PresentationUtil::Sprite(const std::string&)>& load) {
    // The entry's presence decides, not the pointer in it, so a stored null is returned as a hit
    // without another load.
    const auto it = cache.find(value);
    if (it != cache.end()) return it->second;
    // A miss is remembered too: these pictures are asked for on every refresh.
    return cache[value] = load("Icons/" + std::string(mw::EnumName(value)));
}

}  // namespace

// A loader that has been put in takes over completely: the existence check and the texture library
// below are then not used.
PresentationUtil::Sprite PresentationUtil::Load(const std::string& path) {
    if (spriteLoader) return spriteLoader(path);
    // The extension is added for the existence check only; the texture library is given the bare
    // path.
    const std::string file = path + ".png";
    if (!mw::Resources::Exists(file)) return nullptr;
    return mw::TextureLibrary::Get(path);
}

// A missing text shows up as its key in brackets instead of an empty string. Where one Trans
// result is a parameter of another, the bracketed key appears inside the longer text.
std::string PresentationUtil::Trans(const std::string& key) {
    const std::string* text = mw::Translations::Get().Find(key);
    return text ? *text : "[" + key + "]";
}

// Each "%1" in the text is replaced, not just the first; a text without one comes back unchanged
// and the parameter is dropped.
std::string PresentationUtil::Trans(const std::string& key, const std::string& par1) {
    std::string text = Trans(key);
    ReplaceAll(text, "%1", par1);
    return text;
}

std::string PresentationUtil::Trans(const std::string& key, int par1) { return Trans(key, std::to_string(par1)); }

std::string PresentationUtil::Trans(const std::string& key, float par1) { return Trans(key, mw::FloatText(par1)); }

// Builds on the one-parameter form, so "%1" is filled before "%2" is searched for, and a "%2"
// brought in by par1 is filled too.
std::string PresentationUtil::Trans(const std::string& key, const std::string& par1, const std::string& par2) {
    std::string text = Trans(key, par1);
    ReplaceAll(text, "%2", par2);
    return text;
}

bool PresentationUtil::HasTrans(const std::string& key) { return mw::Translations::Get().Has(key); }

std::string PresentationUtil::Lang() { return mw::Translations::Get().Name(); }

std::string PresentationUtil::LangCode() { return mw::Translations::Get().Code(); }

// The suffixes are copies, not lookups made by GetTime, so this has to run again after a language
// change or durations keep the old language's units. Until the first call the defaults "s", "m",
// "h" and "d" apply.
void PresentationUtil::UpdateTimeLoca() {
    SecAppend = Trans("short_time_sec");
    MinAppend = Trans("short_time_min");
    HourAppend = Trans("short_time_hour");
    DayAppend = Trans("short_time_day");
}

// The enum value's name is the last part of the translation key, so renaming a value also changes
// the key its text is found under.
std::string PresentationUtil::GetBuildingName(BuildingOperation bo) {
    return Trans("Enums/" + std::string(mw::EnumName(bo)));
}

std::string PresentationUtil::GetStreetElementName(MapElementType type) {
    return Trans("Enums/" + std::string(mw::EnumName(type)));
}

std::string PresentationUtil::GetExtensionName(const std::string& shortName) { return Trans("Enums/" + shortName); }

// An empty result means the reward is no karma booster; a booster whose text is missing still
// returns the bracketed key.
std::optional<std::string> PresentationUtil::GetKarmaBoosterTitle(PlayerReward pr) {
    const auto it = KarmaBoosters().find(pr);
    if (it == KarmaBoosters().end()) return std::nullopt;
    return Trans(it->second.title);
}

// The duration is formatted first and then fills "%1" of the description; 3600 seconds arrive
// there as "1h" with the default suffixes.
std::optional<std::string> PresentationUtil::GetKarmaBoosterDesc(PlayerReward pr, int seconds) {
    const auto it = KarmaBoosters().find(pr);
    if (it == KarmaBoosters().end()) return std::nullopt;
    return Trans(it->second.desc, GetTime(seconds));
}

std::string PresentationUtil::FormatNumber(float num) {
    // The thresholds are tested on the float before any rounding, so 999,960 shows as "1000k".
    const double value = num;
    // The tests run from the largest limit down and the first match picks the unit. From 100 units
    // on, one decimal is kept instead of two: 1,234,567 gives "1.23M", 123,456 gives "123.5k" and
    // 250,000,000 gives "250M".
    if (num >= 1000000000.0f) return Decimals(value / 1000000000.0, 2) + "B";
    if (num >= 100000000.0f) return Decimals(value / 1000000.0, 1) + "M";
    if (num >= 1000000.0f) return Decimals(value / 1000000.0, 2) + "M";
    if (num >= 100000.0f) return Decimals(value / 1000.0, 1) + "k";
    if (num >= 10000.0f) return Decimals(value / 1000.0, 2) + "k";
    // Values below 10,000 are written out in full. Negative numbers fail each test above and end
    // here whatever their size, so -1,234,567 shows as "-1,234,567".
    return Grouped(static_cast<long long>(std::round(value)));
}

std::string PresentationUtil::Abbriviate(float num) { return MathUtil::Abbriviate(num); }

std::string PresentationUtil::CurrencyLong(float n) { return "$" + MathUtil::Abbriviate(n); }

// The "$" marks soft currency only; amounts of another type are shown as a bare number.
std::string PresentationUtil::Currency(const CurrencyData& cd) {
    if (cd.type == Vornhollow::Currency::SOFT) return CurrencyLong(cd.value);
    return MathUtil::Abbriviate(cd.value);
}

std::string PresentationUtil::CurrencyPerMin(int n) { return CurrencyLong(static_cast<float>(n)) + Trans("per_min"); }

// The fraction is cut off towards zero before formatting, so 12.9 is treated as 12. CashPerMin
// passes its float on uncut.
std::string PresentationUtil::CurrencyPerMin(float n) { return CurrencyPerMin(static_cast<int>(std::trunc(n))); }

std::string PresentationUtil::NPerMin(int value) {
    return MathUtil::Abbriviate(static_cast<float>(value)) + Trans("per_min");
}

std::string PresentationUtil::MultiplierString(float n) { return mw::FloatText(n) + "x"; }

// Shows at most two neighbouring units and drops the smaller ones without rounding up. Zero and
// negative durations both read as "0" with the seconds suffix.
std::string PresentationUtil::GetTime(int ticks) {
    const auto& s = SecAppend;
    const auto& m = MinAppend;
    const auto& h = HourAppend;
    const auto& d = DayAppend;
    if (ticks <= 0) return "0" + s;
    if (ticks < 60) return std::to_string(ticks) + s;
    const int minutes = ticks / 60;
    // Seconds are left out when they are zero: 125 gives "2m 5s", 120 gives "2m".
    if (ticks < 3600) {
        const int seconds = ticks % 60;
        return std::to_string(minutes) + m + (seconds == 0 ? "" : " " + std::to_string(seconds) + s);
    }
    // The limit is one day plus one minute, so 86,400 to 86,459 still read "24h". Leftover seconds
    // vanish here: 3,659 gives "1h" and 7,320 gives "2h 2m".
    if (ticks < 86460) {
        const int rest = minutes % 60;
        return std::to_string(minutes / 60) + h + (rest == 0 ? "" : " " + std::to_string(rest) + m);
    }
    // Hours are printed even when they are zero: 86,460 gives "1d 0h" and 90,000 gives "1d 1h".
    const int days = ticks / 86400;
    const int hours = (minutes - days * 1440) / 60;
    return std::to_string(days) + d + " " + std::to_string(hours) + h;
}

// Three texts cover the cases: hours alone, one day with hours, and several days with hours.
// 180,000 seconds are 2 days and 7,200 left over, so "days_and_hours" gets "2" and "2".
std::string PresentationUtil::GetDaysAndHours(int ticks) {
    const int days = ticks / 86400;
    // Part hours are dropped, so anything under 3,600 seconds counts as 0 hours.
    if (days == 0) return Trans("hours_n", ticks / 3600);
    const int hours = (ticks - days * 86400) / 3600;
    // A day with less than one full hour on top reads as 24 hours, which avoids "1 day and 0
    // hours": 86,400 takes that path, while 90,000 fills the one-day text with 1.
    if (days == 1) return hours <= 0 ? Trans("hours_n", 24) : Trans("1day_and_hours", hours);
    return Trans("days_and_hours", std::to_string(days), std::to_string(hours));
}

PresentationUtil::Sprite PresentationUtil::GetBuildingSprite(BuildingOperation bo) {
    // Filled through Cached, so a picture not found on the first request stays absent for the rest
    // of the run.
    static std::map<BuildingOperation, Sprite> buildingDict;
    return Cached(buildingDict, bo, &Load);
}

PresentationUtil::Sprite PresentationUtil::GetElementSprite(MapElementType mt) {
    static std::map<MapElementType, Sprite> mapElementDict;
    return Cached(mapElementDict, mt, &Load);
}

PresentationUtil::Sprite PresentationUtil::GetQuestSubjectSprite(QuestElementType s) {
    switch (s) {
        case QuestElementType::MARATHON_RUNNER: return Load("Quest/marathon_square");
        case QuestElementType::ANIMAL_DOG: return Load("Quest/dog_square");
        case QuestElementType::HAT: return Load("Quest/hat_square");
        default: return nullptr;
    }
}

// Nothing is cached at this level: each call builds the path and goes through Load again.
PresentationUtil::Sprite PresentationUtil::GetResourceSprite(ResourceType rt) {
    return Load("Icons/RESOURCE_" + std::string(mw::EnumName(rt)));
}

namespace {

// Loaded again while the cache is empty.
PresentationUtil::Sprite Kept(PresentationUtil::Sprite& cache, const std::string& path,
                              const std::function<PresentationUtil::Sprite(const std::string&)>& load) {
    // Unlike Cached, a miss is not remembered, so a picture that becomes loadable later is picked
    // up by the next call.
    if (!cache) cache = load(path);
    return cache;
}

}  // namespace

PresentationUtil::Sprite PresentationUtil::GetCashSprite() {
    static Sprite _cashSprite;
    return Kept(_cashSprite, "UI/UI_Icon_Cash", &Load);
}

PresentationUtil::Sprite PresentationUtil::GetGemSprite() {
    static Sprite _gemSprite;
    return Kept(_gemSprite, "UI/UI_Icon_Gem", &Load);
}

PresentationUtil::Sprite PresentationUtil::GetIdleCashSprite() {
    static Sprite _idleCashSprite;
    return Kept(_idleCashSprite, "UI/UI_Icon_Cash_Idle", &Load);
}

// City 2 with image 1 asks for "UI/city_2_1"; an index pair without a picture gives whatever Load
// returns for a missing path.
PresentationUtil::Sprite PresentationUtil::GetCitySprite(int cityIndex, int imgIndex) {
    return Load(fmt::format("UI/city_{}_{}", cityIndex, imgIndex));
}

// The levels with a picture are 0 to 3, from unhappy to laughing; a level outside them gives none.
PresentationUtil::Sprite PresentationUtil::GetHappinessSprite(int sl) {
    static const std::map<int, const char*> paths{{0, "UI/UI_Icon_SmileyUnhappy"},
                                                  {1, "UI/UI_Icon_SmileyNeutral"},
                                                  {2, "UI/UI_Icon_SmileyHappy"},
                                                  {3, "UI/UI_Icon_SmileyLaughing"}};
    static std::map<int, Sprite> happinessDict;
    if (const auto it = happinessDict.find(sl); it != happinessDict.end()) return it->second;
    auto sprite = FromTable(paths, sl, &Load);
    // Only found pictures are stored, so a failed load is tried again on the next call.
    if (sprite) happinessDict[sl] = sprite;
    return sprite;
}

// The key is matched exactly, not rounded: 2.0 finds the second picture, 2.5 finds none. Callers
// have to pass a whole value from 1 to 4.
PresentationUtil::Sprite PresentationUtil::GetThermoSprite(float index) {
    static const std::map<float, const char*> paths{{1.0f, "UI/UI_Icon_Thermo1"},
                                                    {2.0f, "UI/UI_Icon_Thermo2"},
                                                    {3.0f, "UI/UI_Icon_Thermo3"},
                                                    {4.0f, "UI/UI_Icon_Thermo4"}};
    return FromTable(paths, index, &Load);
}

// The six listed needs have a picture; another value gives none.
PresentationUtil::Sprite PresentationUtil::GetNeedsSprite(NeedsType nt) {
    static const std::map<NeedsType, const char*> paths{
        {NeedsType::HOUSING, "UI/UI_Icon_Home"},  {NeedsType::SECURITY, "UI/UI_Icon_Umbrella"},
        {NeedsType::WORK, "UI/UI_Icon_Suitcase"}, {NeedsType::COMFORT, "UI/UI_Icon_Store"},
        {NeedsType::ENJOY, "UI/UI_Icon_Eat"},     {NeedsType::TRANSPORTATION, "UI/UI_Icon_Mirror"}};
    return FromTable(paths, nt, &Load);
}

PresentationUtil::Sprite PresentationUtil::GetKarmaBoosterSprite(PlayerReward pr) {
    const auto it = KarmaBoosters().find(pr);
    // Covers both a reward that is no booster and the minion rows, which have no path. The second
    // test must come before Load, because a std::string must not be built from a null pointer.
    if (it == KarmaBoosters().end() || !it->second.sprite) return nullptr;
    return Load(it->second.sprite);
}

// Each of the four CHF picture getters has its own table, so a new CHFType value shows no picture
// until it gets a row in each of them.
PresentationUtil::Sprite PresentationUtil::GetCHFSymbolSprite(CHFType t) {
    static const std::map<CHFType, const char*> paths{{CHFType::CRIME, "UI/Status-Icon-Police"},
                                                      {CHFType::HEALTH, "UI/Status-Icon-Health"},
                                                      {CHFType::FIREEMERGENCY, "UI/Status-Icon-Fire"}};
    return FromTable(paths, t, &Load);
}

PresentationUtil::Sprite PresentationUtil::GetCHFBuildingSprite(CHFType t) {
    static const std::map<CHFType, const char*> paths{{CHFType::CRIME, "Rewards/service_reward_policedep"},
                                                      {CHFType::HEALTH, "Rewards/service_reward_emergency"},
                                                      {CHFType::FIREEMERGENCY, "Rewards/service_reward_firedep"}};
    return FromTable(paths, t, &Load);
}

PresentationUtil::Sprite PresentationUtil::GetPublicTransportationCarSprite(CarType ct) {
    static const std::map<CarType, const char*> paths{
        {CarType::TAXI, "Rewards/service_reward_cap"},          {CarType::BUS, "Rewards/service_reward_bus"},
        {CarType::SCOOLBUS, "Rewards/service_reward_scoolbus"}, {CarType::TRAM, "Rewards/service_reward_tram"},
        {CarType::TRAIN, "Rewards/service_reward_train"},       {CarType::SAILBOAT, "Rewards/service_reward_sailboat"},
        {CarType::YACHT, "Rewards/service_reward_yacht"}};
    return FromTable(paths, ct, &Load);
}

PresentationUtil::Sprite PresentationUtil::GetCHFIconSprite(CHFType rt) {
    static const std::map<CHFType, const char*> paths{{CHFType::CRIME, "UI/quennet_policeman"},
                                                      {CHFType::HEALTH, "UI/quennet_doctor"},
                                                      {CHFType::FIREEMERGENCY, "UI/quennet_fireman"}};
    return FromTable(paths, rt, &Load);
}

PresentationUtil::Sprite PresentationUtil::GetCHFTeaserSprite(CHFType t) {
    static const std::map<CHFType, const char*> paths{{CHFType::CRIME, "UI/teaser_crime"},
                                                      {CHFType::HEALTH, "UI/teaser_health"},
                                                      {CHFType::FIREEMERGENCY, "UI/teaser_fire"}};
    return FromTable(paths, t, &Load);
}

// Only electricity, water and garbage have an icon here; GetResourceSprite instead builds a path
// for whichever value it is given.
PresentationUtil::Sprite PresentationUtil::GetResourceIconSprite(ResourceType rt) {
    static const std::map<ResourceType, const char*> paths{{ResourceType::ELECTRICITY, "UI/quennet_electricity"},
                                                           {ResourceType::WATER, "UI/quennet_water"},
                                                           {ResourceType::GARBAGE, "UI/quennet_garbage"}};
    return FromTable(paths, rt, &Load);
}

}  // namespace Vornhollow
