/*
 * Builds the translated title and story for the first open incident of a service, choosing the
 * text keys by service type and the story by the incident's own textId.
 */
#include "Vornhollow/Scripts/model/vo/CHFData.h"

#include <array>

#include "Vornhollow/Scripts/utils/PresentationUtil.h"

namespace Vornhollow {
namespace {

struct IncidentTexts {
    const char* title;
    const char* storyPrefix;
};
// Indexed by the numeric value of CHFType, so the rows must stay in the order of that enum.
constexpr std::array<IncidentTexts, 3> kTexts{{
    {"crime_accident", "Crime/text_"},
    {"health_accident", "Health/text_"},
    {"fire_accident", "Fire/text_"},
}};

}  // namespace

std::optional<std::pair<std::string, std::string>> CHFData::GetOccurenceTitleAndDesc() const {
    const auto index = static_cast<std::size_t>(type);
    // A type without a row, or a negative one that the cast turns into a huge index, stops here
    // before the table is read. The empty test must come before front(), which needs at least one
    // incident.
    if (index >= kTexts.size() || occurrencies.empty()) return std::nullopt;
    const IncidentTexts& texts = kTexts[index];
    // The story key is the prefix plus the number: textId 7 in the third row gives "Fire/text_7".
    return std::pair{PresentationUtil::Trans(texts.title),
                     PresentationUtil::Trans(texts.storyPrefix + std::to_string(occurrencies.front()->textId))};
}

}  // namespace Vornhollow
