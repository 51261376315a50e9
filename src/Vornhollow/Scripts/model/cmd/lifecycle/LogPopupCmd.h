#pragma once

#include <string>

// Logs popups being opened and closed while the city is young (district level 3 or lower), with how long each was
// open, and keeps the names of the last 11 opened popups for the history lines.
namespace Vornhollow {

class LogPopupCmd {
public:
    static constexpr int MAX_DISTRICT_LEVEL = 3;
    static constexpr std::size_t MAX_HISTORY = 11;

    void Run(const std::string& popupName, bool open);
};

}  // namespace Vornhollow
