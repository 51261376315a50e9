#pragma once

#include <memory>

#include "Vornhollow/Scripts/view/ITimerDelegate.h"

// The countdown of one open incident, for the alert popup: it reads the incident's ticks afresh at every call, so it
// follows an incident that is ended early.
namespace Vornhollow {

struct CHFOccurrence;

class OccuranceTimeDelegate : public ITimerDelegate {
public:
    /// Throws on an empty record.
    explicit OccuranceTimeDelegate(std::shared_ptr<CHFOccurrence> data);

    int GetSeconds() override;

    const std::shared_ptr<CHFOccurrence> data;
};

}  // namespace Vornhollow
