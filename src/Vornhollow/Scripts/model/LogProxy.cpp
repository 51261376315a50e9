/*
 * Turns game events into numbered text lines, keeps them in a saved record and sends them in
 * batches by HTTP PUT. ServerLog appends to newMsg; OnTick counts down to FlushMessages, which
 * moves that queue to sendingMsg and starts a routine on root; OnUploadDone then empties
 * sendingMsg or puts the batch back. ReadData has to run first: without ldata, lines are dropped
 * and the getters answer with defaults. The same object also runs one-off web requests and times
 * start-up steps in debug builds, neither of which touches the record.
 */
#include "Vornhollow/Scripts/model/LogProxy.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/utils/GameSaveUtils.h"
#include "Vornhollow/Scripts/utils/TimeUtil.h"
#include "engine/core/Configuration.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Random.h"
#include "engine/core/Records.h"
#include "engine/core/Rounding.h"
#include "engine/core/Time.h"
#include "engine/net/Http.h"
#include "engine/scene/Component.h"

namespace Vornhollow {
namespace {

std::string Joined(const std::vector<std::string>& lines, std::string_view separator) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += separator;
        text += lines[i];
    }
    return text;
}

// A counter read from a damaged file may already stand at the top; it stays there rather than overflowing.
int Raise(int& counter) { return counter = mw::SaturatingAdd(counter, 1); }

// A coroutine outlives the call that starts it, so the request and callback are taken by value and
// live in its frame; a reference could dangle after the first suspension.
mw::Routine Upload(mw::HttpRequestPtr request, std::function<void(bool)> done) {
    co_await *request;
    done(request->Succeeded());
}

mw::Routine Load(mw::HttpRequestPtr request, std::string url, std::function<void(const std::string&)> completed,
                 std::function<void()> error) {
    co_await *request;
    // Covers the callbacks as well as the reading of the text: an exception thrown by completed
    // ends here in the log and does not lead to error being called.
    try {
        if (request->Succeeded()) {
            if (completed) completed(request->Text());
        } else if (error) {
            error();
        }
    } catch (const std::exception& failure) {
        mw::Log::Debug("LogProxy JustUpload {} -> {}", url, failure.what());
    }
}

}  // namespace

LogProxy& LogProxy::instance() {
    static LogProxy proxy;
    return proxy;
}

LogProxy::LogProxy() {
    const std::string gateway = mw::Configuration::Get().GetString("gatewayUrl");
    // Without a gateway uploadUrl stays empty, FlushMessages returns early and lines simply wait
    // in the saved queue.
    if (!gateway.empty()) uploadUrl = gateway + "/plom/log/put";
}

LogCurrencyData LogProxy::CreateLogCurrencyData() {
    const auto& player = PlayerProxy::instance();
    return {.hc = player.GetCurrency(Currency::HARD),
            .sc = player.GetCurrency(Currency::SOFT),
            .ic = player.GetCurrency(Currency::IDLE)};
}

void LogProxy::ServerLog(const LogCurrencyData& lcd, const std::string& msg) {
    if (IN_EDITOR || DEBUG_VERSION || !ldata) return;
    auto& queue = ldata->newMsg;
    // Balances go out as soft, hard, idle, unlike the field order of LogCurrencyData. With session
    // 3, user 42 and counter 7 a line begins "<s3;42;7;". The prefix is built before the counter
    // is raised, so the line carries the old value.
    const std::string prefix =
        fmt::format("s{};{};{};{};{};{};{};", ldata->sessionCounter, ldata->userId, ldata->msgCounter,
                    TimeUtil::CurrentSec(), mw::FloatText(lcd.sc), mw::FloatText(lcd.hc), mw::FloatText(lcd.ic));
    // A queue of 1000 still takes one more line. At 1001 the last entry is overwritten by the
    // marker, and msgCounter stands still because no line was added.
    if (static_cast<int>(queue.size()) <= MAX_WAITING_LINES) {
        Raise(ldata->msgCounter);
        queue.push_back("<" + prefix + msg + ">");
    } else {
        queue.back() = "<" + prefix + "MAXREACHED>";
        mw::Log::Debug("LogProxy ServerLog limit reached");
    }
    SetDirty();
}

void LogProxy::ServerLog(const std::string& action, int data) {
    ServerLog(CreateLogCurrencyData(), action + ";" + std::to_string(data));
}

void LogProxy::ServerLog(const std::string& action, int data, int data2) {
    ServerLog(CreateLogCurrencyData(), action + ";" + std::to_string(data) + ";" + std::to_string(data2));
}

void LogProxy::ServerLog(const std::string& action, const std::string& data) {
    ServerLog(CreateLogCurrencyData(), action + ";" + data);
}

void LogProxy::ServerLog(const std::string& action, const std::string& data1, const std::string& data2) {
    ServerLog(CreateLogCurrencyData(), action + ";" + data1 + ";" + data2);
}

void LogProxy::ServerLog(const std::string& action, const std::vector<int>& data) {
    std::string msg = action;
    for (const int number : data) msg += ";" + std::to_string(number);
    ServerLog(CreateLogCurrencyData(), msg);
}

void LogProxy::ReadData() {
    auto record = std::make_unique<LogData>();
    const auto text = ReadFile(SAVE_FILE);
    bool fresh = !text;
    if (text && !ReadSaved(*text, *record, SAVE_FILE, SAVE_FILE)) {
        // Starts over with an empty record, so nothing partly read from the failed file survives.
        record = std::make_unique<LogData>();
        fresh = true;
    }
    if (fresh) {
        // The range begins at 1, which leaves 0 to mean "no record" in GetLogUserId.
        record->userId = mw::Random::Shared().Range(1, 2147483647);
        SetDirty();
    }
    if (!record->sendingMsg.empty()) {
        // Lines still in sendingMsg belong to an upload whose outcome was never saved. They go in
        // front of the newer ones, to be sent again in their old order.
        record->newMsg.insert(record->newMsg.begin(), record->sendingMsg.begin(), record->sendingMsg.end());
        record->sendingMsg.clear();
    }
    if (record->setupTimestamp <= 0) {
        record->setupTimestamp = TimeUtil::CurrentSec();
        SetDirty();
    }
    ldata = std::move(record);
    // TODO(KestruneProxy): hand GetLogUserId() to the tracking client
    // TODO(CodeProxy): hand GetLogUserId() to the friend-code client
}

void LogProxy::SaveDataImmediately() {
    if (!ldata) return;
    // A failed write leaves dirty set, so the record still counts as unsaved.
    if (SaveFile(SAVE_FILE, mw::ToJson(*ldata))) dirty = false;
}

void LogProxy::FlushMessages() {
    if (isSending || !ldata || ldata->newMsg.empty() || uploadUrl.empty()) return;
    if (!root) return mw::Log::Debug("LogProxy has no root to upload on");
    ++flushCounter;
    ldata->sendingMsg = std::move(ldata->newMsg);
    ldata->newMsg.clear();
    isSending = true;
    auto request = mw::Http::Put(uploadUrl, Joined(ldata->sendingMsg, "\n"), "text/plain; charset=utf-8");
    // The callback owns a copy of the batch, so a failed upload can be restored without relying on
    // what ldata holds by then.
    root->StartRoutine(Upload(std::move(request), [this, batch = ldata->sendingMsg](bool succeeded) mutable {
        OnUploadDone(succeeded, std::move(batch));
    }));
}

void LogProxy::OnUploadDone(bool succeeded, std::vector<std::string> batch) {
    if (!succeeded) {
        nextFlushTick = RETRY_TICKS;
        // Back to the front, ahead of lines queued during the upload. The waiting-line limit is
        // not applied here; the next ServerLog call checks it.
        if (ldata) ldata->newMsg.insert(ldata->newMsg.begin(), batch.begin(), batch.end());
        mw::Log::Error("LogProxy no connection");
    } else {
        mw::Log::Debug("LogProxy were sent");
    }
    if (ldata) ldata->sendingMsg.clear();
    isSending = false;
    SetDirty();
}

void LogProxy::OnTick() {
    // A value of n skips n ticks and flushes on the one after, so a failed upload waits out 30
    // ticks and is retried on the 31st.
    if (--nextFlushTick >= 0) return;
    FlushMessages();
    // The pause grows with the uploads started: one skipped tick after the first, two after the
    // second, up to ten.
    nextFlushTick = std::min(flushCounter, 10);
}

void LogProxy::IncrementSessionCounter() {
    if (!ldata) return;
    Raise(ldata->sessionCounter);
    SetDirty();
}

int LogProxy::NextSaveGameCounter() {
    if (!ldata) return 0;
    SetDirty();
    return Raise(ldata->saveGameCounter);
}

int LogProxy::GetSecPlayed() const {
    if (!ldata) return 0;
    // A current time earlier than the stored start gives 0 instead of a negative span.
    return std::max(0, TimeUtil::CurrentSec() - ldata->setupTimestamp);
}

int LogProxy::GetSetupTimestamp() const { return ldata ? ldata->setupTimestamp : TimeUtil::CurrentSec(); }

int LogProxy::LogDaysPlayed() {
    if (!ldata) return -1;
    const int days = GetSecPlayed() / TimeUtil::SEC_24h;
    // Each new day count is reported once. With daysLogged at 2 and five whole days played, this
    // call returns 5 and the next -1; days 3 and 4 are passed over.
    if (days <= ldata->daysLogged) return -1;
    ldata->daysLogged = days;
    SetDirty();
    return days;
}

void LogProxy::LoadUrl(const std::string& url, const std::string& body,
                       std::function<void(const std::string&)> completed, std::function<void()> error) {
    if (!root) return mw::Log::Debug("LogProxy has no root to load {} on", url);
    auto request = body.empty() ? mw::Http::Get(url) : mw::Http::PostForm(url, body);
    root->StartRoutine(Load(std::move(request), url, std::move(completed), std::move(error)));
}

void LogProxy::BootTimeLogBegin(const std::string& key) {
    if (!DEBUG_VERSION) return;
    if (isLoggingBootTime) return mw::Log::Debug("cant begin another logging while other did not continue {}", key);
    if (bootTimeLog.contains(key)) return mw::Log::Debug("log already begun {}", key);
    // The 0 is a placeholder until BootTimeLogEnd fills in the end time. A key already in the map
    // is refused above, so a step keeps its first start time.
    bootTimeLog[key] = {static_cast<float>(mw::Time::realtimeSinceStartup()), 0.0f};
    isLoggingBootTime = true;
}

void LogProxy::BootTimeLogEnd(const std::string& key) {
    if (!DEBUG_VERSION) return;
    if (!bootTimeLog.contains(key)) return mw::Log::Debug("log did not begin {}", key);
    if (!isLoggingBootTime) return mw::Log::Debug("cant end logging while it did not begin {}", key);
    bootTimeLog[key].second = static_cast<float>(mw::Time::realtimeSinceStartup());
    isLoggingBootTime = false;
}

}  // namespace Vornhollow
