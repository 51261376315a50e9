#pragma once

#include <string_view>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/view/DefaultMediator.h"

// Pauses a building while it has an open incident, and resumes it afterwards when its utilities can be covered.
namespace Vornhollow {

class CHFObserverMediator : public DefaultMediator {
public:
    std::string_view TypeName() const override { return "CHFObserverMediator"; }

    void OnStartUpMediator(bool start) override;

    BOOST_DESCRIBE_CLASS(CHFObserverMediator, (DefaultMediator), (), (), ())

private:
    void OnOccurrenceAdded(const EventData& ed);
    void OnOccurrenceRemoved(const EventData& ed);
};

}  // namespace Vornhollow
