#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Vornhollow/Scripts/model/DefaultProxy.h"
#include "Vornhollow/Scripts/model/vo/LogData.h"
#include "engine/core/Ref.h"

namespace mw {
class Component;
}

// The server event log: one line per player action that matters to the maker, queued in the save file "LogProxy" so
// that nothing is lost when the app ends, and uploaded in batches. It also owns the player's log user id, the session
// and days-played counters and the schedules of the tick's frame-rate and video lines.
namespace Vornhollow {

class LogProxy : public DefaultProxy {
public:
    static LogProxy& instance();
    void Renew() override { *this = LogProxy(); }

    /// Build switches: debug builds log nothing; a device can be told to behave as the web build.
    static inline bool DEBUG_VERSION = false;
    static inline bool DEBUG_WEBGL = false;
    /// The authoring tools write no lines either.
    static inline bool IN_EDITOR = false;
    static constexpr const char* ANALYTICS_PREFS_KEY = "Analytics";
    static constexpr const char* SAVE_FILE = "LogProxy";
    /// More waiting lines than this and new ones are dropped, the last becoming a "MAXREACHED" marker.
    static constexpr int MAX_WAITING_LINES = 1000;
    static constexpr int RETRY_TICKS = 30;

    std::unique_ptr<LogData> ldata;
    /// The main-scene root that runs the uploads and requests.
    mw::Ref<mw::Component> root;
    std::string uploadUrl;
    bool isSending = false;
    int flushCounter = 0;
    int nextFlushTick = 0;
    float fpsAvg = 0;
    int nextFpsSendTimestamp = 0;
    int totalTimesFpsWasSend = 0;
    int nextVideoCheckTimestamp = 0;
    int nextVideoCheckFlag = -1;
    bool didSendBootData = false;
    int appWentIntoForegroundTimestamp = 0;
    std::vector<std::string> openPopupHistory;
    int activeCityIndex = -1;
    int streetElementCount = 0;
    bool streetElementsDirty = false;
    /// Debug builds only: real seconds at the beginning and end of each named start-up step, one step at a time.
    std::map<std::string, std::pair<float, float>> bootTimeLog;
    bool isLoggingBootTime = false;

    /// Queues one line; the overloads build the message as "action;data...".
    void ServerLog(const LogCurrencyData& lcd, const std::string& msg);
    void ServerLog(const std::string& action, int data);
    void ServerLog(const std::string& action, int data, int data2);
    void ServerLog(const std::string& action, const std::string& data);
    void ServerLog(const std::string& action, const std::string& data1, const std::string& data2);
    void ServerLog(const std::string& action, const std::vector<int>& data);
    /// The balances of the current city, for a line written now.
    static LogCurrencyData CreateLogCurrencyData();

    void ReadData();
    void SaveDataImmediately() override;
    /// Starts an upload of everything queued, unless one is in flight or there is nothing or nowhere to send.
    void FlushMessages();
    /// The upload cadence, once per game tick.
    void OnTick();

    int GetLogUserId() const { return ldata ? ldata->userId : 0; }
    int SessionCounter() const { return ldata ? ldata->sessionCounter : 0; }
    void IncrementSessionCounter();
    int NextSaveGameCounter();
    /// Whole days since the first start when more than last reported (and then stored), else -1.
    int LogDaysPlayed();
    int GetSecPlayed() const;
    int GetSetupTimestamp() const;
    void SetFPS(int pFpsAvg) { fpsAvg = static_cast<float>(pFpsAvg); }

    /// One web request on the root: GET without a body, else a form POST of it.
    void LoadUrl(const std::string& url, const std::string& body, std::function<void(const std::string&)> completed,
                 std::function<void()> error = {});

    /// Start-up timings of debug builds; nothing otherwise.
    void BootTimeLogBegin(const std::string& key);
    void BootTimeLogEnd(const std::string& key);

private:
    LogProxy();
    void OnUploadDone(bool succeeded, std::vector<std::string> batch);
};

}  // namespace Vornhollow
