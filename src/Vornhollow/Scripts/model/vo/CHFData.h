#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <boost/describe/class.hpp>

#include "Vornhollow/Scripts/model/vo/CHFOccurrence.h"
#include "Vornhollow/Scripts/model/vo/CHFType.h"

namespace Vornhollow {

/// The state of one city service in the current city: its problem value, the countdown to the next incident, the
/// open incidents in the order they were opened and the service cars bought. Incidents are shared so that a
/// countdown on screen can follow the one it shows.
struct CHFData {
    CHFType type = CHFType::UNKNOWN;
    /// 0 to 1, as last computed.
    float currentValue = 0;
    int ticksUntilNextOccurance = 0;
    /// Kept in the file; nothing writes it.
    int totalBuildingsAvailableSinceStart = 0;
    std::vector<std::shared_ptr<CHFOccurrence>> occurrencies;
    int totalCars = 0;
    /// Kept in the file; nothing writes it.
    int textIdCounter = 0;

    bool HasOccurrencies() const { return !occurrencies.empty(); }
    /// The translated title and story of the first incident; none for UNKNOWN or without incidents.
    std::optional<std::pair<std::string, std::string>> GetOccurenceTitleAndDesc() const;
};
BOOST_DESCRIBE_STRUCT(CHFData, (),
                      (type, currentValue, ticksUntilNextOccurance, totalBuildingsAvailableSinceStart, occurrencies,
                       totalCars, textIdCounter))

/// The root of a city's service file: the last incident uid given and one record per service reached, in the
/// order they were reached.
struct CHFDataContainer {
    int uidCounter = 0;
    std::vector<CHFData> data;
};
BOOST_DESCRIBE_STRUCT(CHFDataContainer, (), (uidCounter, data))

}  // namespace Vornhollow
