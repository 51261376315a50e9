#pragma once

#include <optional>
#include <string_view>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/model/vo/PlayerReward.h"
#include "Vornhollow/Scripts/view/Popup.h"
#include "Vornhollow/Scripts/view/popups/boosters/BoosterDataWrapper.h"
#include "engine/core/Ref.h"

namespace mw {
class Label;
class UiImage;
}  // namespace mw

// The news that a booster has started or has just been received: its picture on the colour of its kind, what it does
// and for how long. Closing it leads on to the booster's place in the inventory.
namespace Vornhollow {

class BoosterNotificationPopup : public Popup<BoosterNotificationPopup> {
public:
    mw::Ref<mw::GameObject> doubleIncomeBg;
    mw::Ref<mw::GameObject> halfBuildTimeBg;
    mw::Ref<mw::GameObject> zeroCrimeBg;
    mw::Ref<mw::GameObject> zeroFireBg;
    mw::Ref<mw::GameObject> zeroHealthBg;
    mw::Ref<mw::GameObject> gameSpeedBg;
    mw::Ref<mw::GameObject> doubleGemsBg;
    mw::Ref<mw::GameObject> randomBoosterBg;
    mw::Ref<mw::GameObject> minionGardenerBg;
    mw::Ref<mw::GameObject> minionBuilderBg;
    mw::Ref<mw::GameObject> iconsContainer;
    mw::Ref<mw::GameObject> doubleIncomeIcon;
    mw::Ref<mw::GameObject> halfBuildTimeIcon;
    mw::Ref<mw::GameObject> zeroCrimeIcon;
    mw::Ref<mw::GameObject> zeroFireIcon;
    mw::Ref<mw::GameObject> zeroHealthIcon;
    mw::Ref<mw::GameObject> gameSpeedIcon;
    mw::Ref<mw::GameObject> doubleGemsIcon;
    mw::Ref<mw::GameObject> minionGardenerIcon;
    mw::Ref<mw::GameObject> minionBuilderIcon;
    mw::Ref<mw::Label> title;
    mw::Ref<mw::Label> subTitle;
    mw::Ref<mw::UiImage> multiplierIcon;
    /// The booster shown; kept for the inventory that follows.
    std::optional<BoosterDataWrapper> data;

    std::string_view TypeName() const override { return "BoosterNotificationPopup"; }
    void Show() override { DefaultPopup::Show(); }
    using DefaultPopup::Show;
    /// After an activation of `quantity` boosters.
    void Show(const BoosterDataWrapper& w, int quantity);
    /// After a random booster was bought or a karma reward came in.
    void ShowRandomReceived(const BoosterDataWrapper& w);
    /// Shows the received booster once no other popup is open; the record is looked up then, not now.
    static void ShowRandomReceivedWhenFree(int cashBoosterId);
    static void ShowRandomReceivedWhenFree(PlayerReward karmaBooster);
    void OnCloseButton() override;
    void ShowFollowingPopup();

    BOOST_DESCRIBE_CLASS(BoosterNotificationPopup, (DefaultPopup),
                         (doubleIncomeBg, halfBuildTimeBg, zeroCrimeBg, zeroFireBg, zeroHealthBg, gameSpeedBg,
                          doubleGemsBg, randomBoosterBg, minionGardenerBg, minionBuilderBg, iconsContainer,
                          doubleIncomeIcon, halfBuildTimeIcon, zeroCrimeIcon, zeroFireIcon, zeroHealthIcon,
                          gameSpeedIcon, doubleGemsIcon, minionGardenerIcon, minionBuilderIcon, title, subTitle,
                          multiplierIcon),
                         (), ())

private:
    void ShowBooster(const BoosterDataWrapper& w, int quantity, bool random);
};

}  // namespace Vornhollow
