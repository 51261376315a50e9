#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "PlanReader.h"

namespace cities {

// The plan of one of the real cities, as the build reads it.
inline Plan PlanOf(int city) {
    std::ifstream in(std::string(MARROWICK_CITY_PLANS) + "/City_" + std::to_string(city) + ".plan");
    std::ostringstream text;
    text << in.rdbuf();
    return PlanReader::Read(text.str(), "City_" + std::to_string(city) + ".plan");
}

}  // namespace cities
