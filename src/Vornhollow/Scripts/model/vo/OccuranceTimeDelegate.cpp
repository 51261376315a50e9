/*
 * Reports an incident's remaining ticks as its seconds.
 */
#include "Vornhollow/Scripts/model/vo/OccuranceTimeDelegate.h"

#include <stdexcept>

#include "Vornhollow/Scripts/model/vo/CHFOccurrence.h"

namespace Vornhollow {

OccuranceTimeDelegate::OccuranceTimeDelegate(std::shared_ptr<CHFOccurrence> data) : data(std::move(data)) {
    // The parameter hides the member and has been moved from, so the check must use `this->`.
    if (!this->data) throw std::invalid_argument("OccuranceTimeDelegate needs an incident");
}

int OccuranceTimeDelegate::GetSeconds() { return data->ticksLeft; }

}  // namespace Vornhollow
