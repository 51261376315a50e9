#pragma once

#include <string>
#include <vector>

#include "Vornhollow/Scripts/model/LogProxy.h"
#include "Vornhollow/Scripts/model/vo/LogData.h"

namespace Vornhollow {

/// The server log lines of one action waiting to be sent, each from the action on ("leveluprent;3>").
inline std::vector<std::string> ServerLogLines(const std::string& action) {
    std::vector<std::string> found;
    for (const auto& line : LogProxy::instance().ldata->newMsg)
        if (line.find(";" + action + ";") != std::string::npos) found.push_back(line.substr(line.rfind(action)));
    return found;
}

}  // namespace Vornhollow
