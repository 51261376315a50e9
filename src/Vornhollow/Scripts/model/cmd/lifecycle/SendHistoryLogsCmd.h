#pragma once

#include <string>

// Logs the names of the popups opened recently after a granted rewarded video or a completed purchase, then
// forgets them.
namespace Vornhollow {

class SendHistoryLogsCmd {
public:
    void RunVid() { Send("video"); }
    void RunIap() { Send("purchase"); }

private:
    static void Send(const std::string& kind);
};

}  // namespace Vornhollow
