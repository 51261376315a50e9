#pragma once

#include <optional>
#include <string>

#include "Vornhollow/Scripts/model/vo/Currency.h"
#include "engine/core/Log.h"

// Why a command will not run. A command that a view must ask before running it offers
//
//     std::optional<Refusal> Check(int buildingUid, ...) const;
//
// which returns the first refusal in the order of the command's own checks. Its Run begins with the same call,
//
//     if (const auto refusal = Check(buildingUid, ...)) return refusal->Report();
//
// so the checks, their order and their log lines are written once, and a view reacts to the refusal (a shake for the
// missing currency, say) without repeating them.
namespace Vornhollow {

struct Refusal {
    mw::LogLevel level = mw::LogLevel::Debug;
    /// The command's log line for it.
    std::string line;
    /// Set when the player is short of this currency.
    std::optional<Currency> shortOf;
    /// The alert the player is shown; empty where the player is not told.
    std::string textKey;
    /// The alert has an OK button that only closes it.
    bool okButton = false;

    static Refusal ShortOf(Currency currency, std::string line, mw::LogLevel level = mw::LogLevel::Debug) {
        return {level, std::move(line), currency, {}, false};
    }

    /// Writes the log line when there is one, then shows the alert when there is one.
    void Report() const;
};

/// The currency that `refusal` says the player lacks, or nothing when the command would run or refuses for another
/// reason.
inline std::optional<Currency> ShortOf(const std::optional<Refusal>& refusal) {
    return refusal ? refusal->shortOf : std::nullopt;
}

}  // namespace Vornhollow
