#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace mw {
class UiTexture;
}

// Everything the player reads or sees by key: translated texts with up to two parameters, abbreviated numbers and
// money, durations with translatable unit suffixes, colour prefixes for rich text, and pictures of the built-in
// resources by path or by an enum value's name.
namespace Vornhollow {

enum class BuildingOperation;
enum class MapElementType;
enum class ResourceType;
enum class PlayerReward;
enum class CHFType;
enum class CarType;
enum class NeedsType;
enum class QuestElementType;
struct CurrencyData;

class PresentationUtil {
public:
    using Sprite = std::shared_ptr<mw::UiTexture>;
    /// Loads a picture by resource path; none when there is no such picture. Tests put their own in.
    static inline std::function<Sprite(const std::string& path)> spriteLoader;

    static inline std::string SecAppend = "s";
    static inline std::string MinAppend = "m";
    static inline std::string HourAppend = "h";
    static inline std::string DayAppend = "d";

    /// The current language's text, or "[" + key + "]" when it has none.
    static std::string Trans(const std::string& key);
    static std::string Trans(const std::string& key, const std::string& par1);
    static std::string Trans(const std::string& key, const char* par1) { return Trans(key, std::string(par1)); }
    static std::string Trans(const std::string& key, int par1);
    static std::string Trans(const std::string& key, float par1);
    static std::string Trans(const std::string& key, const std::string& par1, const std::string& par2);
    static bool HasTrans(const std::string& key);
    static std::string Lang();
    static std::string LangCode();
    static void UpdateTimeLoca();

    static std::string GetBuildingName(BuildingOperation bo);
    static std::string GetStreetElementName(MapElementType type);
    static std::string GetExtensionName(const std::string& shortName);
    static std::optional<std::string> GetKarmaBoosterTitle(PlayerReward pr);
    static std::optional<std::string> GetKarmaBoosterDesc(PlayerReward pr, int seconds);

    static std::string FormatNumber(float num);
    static std::string FormatNumber(int num) { return FormatNumber(static_cast<float>(num)); }
    static std::string Abbriviate(float num);
    static std::string CurrencyShort(float n) { return "$" + FormatNumber(n); }
    static std::string CurrencyLong(float n);
    static std::string Currency(const CurrencyData& cd);
    static std::string CurrencyPerMin(int n);
    static std::string CurrencyPerMin(float n);
    static std::string CashPerMin(float value) { return CurrencyLong(value) + Trans("per_min"); }
    static std::string CashPerMin(int value) { return CashPerMin(static_cast<float>(value)); }
    static std::string CashPerDay(float value) { return CurrencyLong(value) + Trans("per_day"); }
    static std::string NPerMin(int value);
    static std::string MultiplierString(int n) { return std::to_string(n) + "x"; }
    static std::string MultiplierString(float n);
    static std::string WrapTextWhite(const std::string& msg) { return "<color=\"white\">" + msg; }
    static std::string WrapTextGreen(const std::string& msg) { return "<color=\"green\">" + msg; }
    static std::string WrapTextWhite(int msg) { return WrapTextWhite(std::to_string(msg)); }
    static std::string WrapTextGreen(int msg) { return WrapTextGreen(std::to_string(msg)); }

    static std::string GetTime(int ticks);
    static std::string GetDaysAndHours(int ticks);

    static Sprite GetBuildingSprite(BuildingOperation bo);
    static Sprite GetElementSprite(MapElementType mt);
    static Sprite GetResourceSprite(ResourceType rt);
    static Sprite GetCashSprite();
    static Sprite GetGemSprite();
    static Sprite GetIdleCashSprite();
    static Sprite GetCitySprite(int cityIndex, int imgIndex);
    static Sprite GetHappinessSprite(int sl);
    static Sprite GetThermoSprite(float index);
    static Sprite GetNeedsSprite(NeedsType nt);
    static Sprite GetKarmaBoosterSprite(PlayerReward pr);
    static Sprite GetCHFSymbolSprite(CHFType t);
    static Sprite GetCHFBuildingSprite(CHFType t);
    static Sprite GetCHFIconSprite(CHFType rt);
    /// The picture of a service's cars, for the row that sells them.
    static Sprite GetCHFTeaserSprite(CHFType t);
    static Sprite GetResourceIconSprite(ResourceType rt);
    /// The marathon runner, dog and hat pictures of the items a quest collects; none for every other subject.
    static Sprite GetQuestSubjectSprite(QuestElementType s);
    /// A quest giver's picture by its key.
    static Sprite GetQuestPeopleSprite(const std::string& key) { return Load("Quest/" + key); }
    /// The picture of a transit vehicle kind; none for every other kind.
    static Sprite GetPublicTransportationCarSprite(CarType ct);

private:
    static Sprite Load(const std::string& path);
};

}  // namespace Vornhollow
