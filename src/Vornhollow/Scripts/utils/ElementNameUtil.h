#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "Vornhollow/Scripts/model/vo/MapElementType.h"

namespace Vornhollow {

/// Classifies the objects of a city scene by name alone. An object's short name is the first table prefix its name
/// starts with; it names a design regardless of the copy number, and prices, records and tests are keyed by it.
/// The order of the table matters: where one prefix begins another ("LanternStreet", "LanternStreetBig"), the
/// earlier one wins.
class ElementNameUtil {
public:
    using Entry = std::pair<std::string_view, MapElementType>;

    static constexpr std::string_view HELIPAD_SHORTNAME = "Helipad_";
    static constexpr std::string_view ANTENNA_SHORTNAME = "Antenna_";
    static constexpr std::string_view SOLARPANELS_SHORTNAME = "Solar_Panels_";
    static constexpr std::string_view HAT_OFFER_TRUCK = "Pick_Up_1B_HatOffer";

    /// Every prefix with its kind, in insertion order.
    static const std::vector<Entry>& Name2Type();
    static const std::vector<std::string_view>& NameList();

    /// The first prefix that the untrimmed name starts with; none when no prefix matches.
    static std::optional<std::string_view> GetShortNameByFullObjectName(std::string_view fullObjectName);
    /// The kind of the trimmed name's short name, UNDEFINED without one.
    static MapElementType GetMTypeByName(std::string_view fullObjectName);
    static std::vector<std::string_view> GetAllShortNamesByMtype(MapElementType mt);

    /// Exact comparisons: callers pass a short name or an extension object's full name.
    static bool IsElectricityExtension(std::string_view shortName);
    static bool IsGarbageExtension(std::string_view shortName);
    static bool IsWaterExtension(std::string_view shortName);
    static bool IsResourceExtension(std::string_view shortName);

    /// Prefix forms of the three tests above.
    static bool IsElectricityExtensionWithFullName(std::string_view fullName);
    static bool IsGarbageExtensionWithFullName(std::string_view fullName);
    static bool IsWaterExtensionWithFullName(std::string_view fullName);

    /// The supply structures that every city starts with.
    static bool IsInitialResourceElement(std::string_view fullName);
};

}  // namespace Vornhollow
