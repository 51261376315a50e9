#pragma once

#include <string_view>
#include <vector>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/model/EventData.h"
#include "Vornhollow/Scripts/view/Popup.h"
#include "engine/scene/Prefab.h"

namespace mw {
class Label;
}

// The city's transit fleet, opened from a transit road or station: one row for every kind of vehicle the city runs.
// The rows stay between openings in one city and are made again for another.
namespace Vornhollow {

class PublicTransportationCarRow;

class PublicTransportationPopup : public Popup<PublicTransportationPopup> {
public:
    mw::Ref<mw::Label> title;
    mw::Prefab rowTemplate;
    mw::Ref<mw::GameObject> list;
    /// The rows made, in the order of their kinds.
    std::vector<mw::Ref<PublicTransportationCarRow>> rows;
    /// The city the rows were made for; -1 before the first.
    int lastCityIndex = -1;

    std::string_view TypeName() const override { return "PublicTransportationPopup"; }

    void Show() override;
    void Hide() override;
    void OnCloseButton() override { Hide(); }
    void OnCarAdded(const EventData& ed);

    BOOST_DESCRIBE_CLASS(PublicTransportationPopup, (DefaultPopup), (title, rowTemplate, list), (), ())

private:
    void MakeRows(int cityIndex);
};

}  // namespace Vornhollow
