#pragma once

#include <optional>
#include <string_view>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/view/Popup.h"
#include "engine/core/Ref.h"

namespace mw {
class Label;
}  // namespace mw

// The cheer after a district opens: its gems and cash, paid whichever way the popup closes, and only once.
namespace Vornhollow {

class CommonBar;

class DistrictUnlockedPopup : public Popup<DistrictUnlockedPopup> {
public:
    mw::Ref<mw::Label> title;
    mw::Ref<mw::Label> desc;
    mw::Ref<mw::Label> collectButtonText;
    mw::Ref<CommonBar> scReward;
    mw::Ref<CommonBar> hcReward;
    int districtUid = 0;

    std::string_view TypeName() const override { return "DistrictUnlockedPopup"; }

    /// Shows the reward of the district and keeps in the saves that it is owed until it is paid.
    void Show(int uid);
    /// Shows again the reward that a game stopped with this popup up still owes the city; drops a debt whose
    /// district's opening never reached the saves.
    void ShowOwed();
    void OnCollect();
    void OnCloseButton() override;
    void OnStarted() override;
    /// A resume or a city reset closes the popup from outside: the reward still goes to the player first.
    void Hide() override;

    bool rewardPending() const { return unpaidDistrict_.has_value(); }

    BOOST_DESCRIBE_CLASS(DistrictUnlockedPopup, (DefaultPopup),
                         (title, desc, collectButtonText, scReward, hcReward, OnCollect), (), ())

protected:
    /// Quitting with the popup open would keep the district and lose its gift: it is paid and written first.
    void OnApplicationQuit() override;

private:
    using DefaultPopup::Show;

    std::optional<int> unpaidDistrict_;
};

}  // namespace Vornhollow
