/*
 * Passes each overload on to LogProxy's ServerLog with its arguments in the same order, so that
 * callers depend on this command and not on the proxy.
 */
#include "Vornhollow/Scripts/model/cmd/lifecycle/ServerLogCmd.h"

#include "Vornhollow/Scripts/model/LogProxy.h"

namespace Vornhollow {

// Without a data field, the currency data is fetched here and passed ahead of the action.
void ServerLogCmd::Run(const std::string& action) {
    LogProxy::instance().ServerLog(LogProxy::CreateLogCurrencyData(), action);
}

void ServerLogCmd::Run(const std::string& action, const std::string& data) {
    LogProxy::instance().ServerLog(action, data);
}

void ServerLogCmd::Run(const std::string& action, const std::string& data1, const std::string& data2) {
    LogProxy::instance().ServerLog(action, data1, data2);
}

void ServerLogCmd::Run(const std::string& action, int data) { LogProxy::instance().ServerLog(action, data); }

void ServerLogCmd::Run(const std::string& action, int data, int data2) {
    LogProxy::instance().ServerLog(action, data, data2);
}

void ServerLogCmd::Run(const std::string& action, const std::vector<int>& data) {
    LogProxy::instance().ServerLog(action, data);
}

}  // namespace Vornhollow
