#pragma once

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

namespace Vornhollow {

/// The saved record of the server event log: the player's log user id, the lines waiting for upload and the
/// counters that travel with them.
struct LogData {
    int userId = 0;
    /// Lines queued so far; each line carries the value before its own increment.
    int msgCounter = 0;
    std::vector<std::string> newMsg;
    /// The batch of an upload in flight; put back in front of newMsg when read at start-up.
    std::vector<std::string> sendingMsg;
    int saveGameCounter = 0;
    int setupTimestamp = 0;
    int sessionCounter = 0;
    int daysLogged = 0;
};
BOOST_DESCRIBE_STRUCT(LogData, (),
                      (userId, msgCounter, newMsg, sendingMsg, saveGameCounter, setupTimestamp, sessionCounter,
                       daysLogged))

/// The three balances a log line carries.
struct LogCurrencyData {
    float hc = 0;
    float sc = 0;
    float ic = 0;
};

}  // namespace Vornhollow
