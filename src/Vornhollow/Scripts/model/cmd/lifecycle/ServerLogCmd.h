#pragma once

#include <string>
#include <vector>

// Writes one line of the server event log with the current balances: the action name and its data fields, each
// joined by ";". Every caller logs through it.
namespace Vornhollow {

class ServerLogCmd {
public:
    void Run(const std::string& action);
    void Run(const std::string& action, const std::string& data);
    void Run(const std::string& action, const std::string& data1, const std::string& data2);
    void Run(const std::string& action, int data);
    void Run(const std::string& action, int data, int data2);
    void Run(const std::string& action, const std::vector<int>& data);
};

}  // namespace Vornhollow
