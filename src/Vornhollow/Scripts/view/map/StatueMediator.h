#pragma once

#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "Vornhollow/Scripts/model/EventData.h"
#include "Vornhollow/Scripts/view/DefaultMediator.h"
#include "engine/core/Ref.h"

namespace Vornhollow {

class StatuePresentation;

/// The statue view of a city scene. It registers the city's statues with the statue model at every start, a
/// statue's index being its place in `statues`, shows the unlocked ones, and flies the camera around a statue that
/// has just been unlocked.
class StatueMediator : public DefaultMediator {
public:
    std::vector<mw::Ref<StatuePresentation>> statues;
    /// The statue animated last since the view started.
    mw::Ref<StatuePresentation> currentPres;

    void OnStartUpMediator(bool start) override;
    void OnBeginStatueAnimation(const EventData& data);
    void OnDestroyTweens(const EventData& data);

    std::string_view TypeName() const override { return "StatueMediator"; }
    BOOST_DESCRIBE_CLASS(StatueMediator, (DefaultMediator), (statues), (), ())
};

}  // namespace Vornhollow
