#pragma once

#include "Vornhollow/Scripts/model/vo/SatisfactionReason.h"

namespace Vornhollow {

/// Shows the mood alert: how content the city is and why, with a button that leads to the fix.
class ShowSatisfactionPopupCmd {
public:
    void Run();

    /// The reason the alert shows, kept for its button.
    SatisfactionReason moodReason;

    /// The alert's text for a reason at a mood level; "unknown error" for the clock penalty or no reason.
    static std::string Description(const SatisfactionReason& reason, int level);
};

}  // namespace Vornhollow
