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

// The list of the cities: one row each with its cash, what it earned while away, how far it is built and the ways to
// open it or move there.
namespace Vornhollow {

class SelectCityRow;

class SelectCityPopup : public Popup<SelectCityPopup> {
public:
    mw::Ref<mw::Label> popupTitle;
    mw::Ref<mw::GameObject> listContainer;
    mw::Prefab rowTemplate;

    std::string_view TypeName() const override { return "SelectCityPopup"; }

    void OnStarted() override;
    void Show() override;
    void Hide() override;
    void OnCloseButton() override { Hide(); }
    void OnTick(const EventData& ed);
    void OnCityUnlocked(const EventData& ed);

    const std::vector<mw::Ref<SelectCityRow>>& shownRows() const { return rows; }

    BOOST_DESCRIBE_CLASS(SelectCityPopup, (DefaultPopup), (popupTitle, listContainer, rowTemplate), (), ())

private:
    void Listen(bool start);

    std::vector<mw::Ref<SelectCityRow>> rows;
};

}  // namespace Vornhollow
