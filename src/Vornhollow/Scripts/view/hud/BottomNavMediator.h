/*
 * Keeps the bottom bar's state and declares the handlers that change it. The handlers share one
 * signature taking EventData, so each can be bound as a listener in the same way. Two vectors hold
 * the main buttons and the strip's current buttons, while plain indices remember which of them is
 * open or was focused last. These indices start at -1, a value that matches no position in a
 * vector.
 */
#pragma once

#include <map>
#include <string_view>
#include <vector>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/view/DefaultMediator.h"
#include "engine/core/Math.h"
#include "engine/scene/Prefab.h"

namespace mw {
// Forward declarations are enough here because the header names these types through Ref and by
// pointer or reference; code that calls into them must include their own headers.
class Label;
class RectTransform;
}  // namespace mw

// The bar at the bottom of the city: buildings, street, inventory and more. The first two open a strip of the kinds
// that can still be bought, each with its count; a press on a kind marks those in the city and walks the camera
// from the closest one to the next. The bar also carries the boosters' and the services' badges.
namespace Vornhollow {

class DoubleCashBoosterButton;
class MainNavButton;
class SubNavButton;
class BuildingReferences;
class StreetElement;
// An enum class declared without a base has int as its underlying type. Giving the full definition
// another base would stop this line, and the next, from compiling.
enum class BuildingOperation;
enum class MapElementType;

class BottomNavMediator : public DefaultMediator {
public:
    static constexpr float kArrowSeconds = 0.3f;
    static constexpr float kArrowHeight = 32;
    static constexpr int kSupplyDistrictLevel = 2;

    mw::Ref<mw::GameObject> boostersBadge;
    mw::Ref<mw::Label> boostersBadgeText;
    mw::Ref<mw::GameObject> utilitiesBadge;
    mw::Ref<mw::Label> utilitiesBadgeText;
    mw::Ref<mw::GameObject> subElementContainer;
    mw::Prefab subButtonTemplate;
    mw::Ref<mw::RectTransform> subElementList;
    mw::Ref<mw::Label> selectedBuildingText;
    mw::Ref<mw::Label> everythingBuiltText;
    mw::Ref<DoubleCashBoosterButton> doubleCashButton;
    mw::Ref<mw::GameObject> arrowObj;
    mw::Ref<mw::Label> cashText;
    mw::Ref<mw::GameObject> cashImg;

    std::string_view TypeName() const override { return "BottomNavMediator"; }

    void OnStartUpMediator(bool start) override;

    void OnShowMainNavElement(const EventData& ed);
    void OnShowSubNavBuilding(const EventData& ed);
    void OnShowSubNavMType(const EventData& ed);
    void OnUnselectAll(const EventData& ed);
    void OnHideUi(const EventData& ed);
    void OnScreenSizeChange(const EventData& ed);
    void OnEnableNavButton(const EventData& ed);
    void OnDisableNavButton(const EventData& ed);
    void OnTick(const EventData& ed);
    void OnSettingsUpdated(const EventData& ed);
    void OnBuildingChanged(const EventData& ed);
    void OnDistrictUnlocked(const EventData& ed);
    void OnElementActivated(const EventData& ed);
    void OnBadgesChanged(const EventData& ed);

    void UpdateBadges();

    // Gives -1 until an entry has been selected, so check it before using it as a position in
    // mainButtons().
    int selectedIndex() const { return selectedMainNavIndex; }
    // Hands out the live vector, not a copy. Iterators and element references taken from it do not
    // survive the strip being cleared or grown, so fetch them again after each change.
    const std::vector<mw::Ref<SubNavButton>>& subButtons() const { return subNavButtons; }
    const std::vector<mw::Ref<MainNavButton>>& mainButtons() const { return mainNavButtons; }

    // The macro sees just what is listed, so a new public reference has to be added here by hand.
    // The empty lists for protected and private members keep the running state out of reflection.
    BOOST_DESCRIBE_CLASS(BottomNavMediator, (DefaultMediator),
                         (boostersBadge, boostersBadgeText, utilitiesBadge, utilitiesBadgeText, subElementContainer,
                          subButtonTemplate, subElementList, selectedBuildingText, everythingBuiltText,
                          doubleCashButton, arrowObj, cashText, cashImg),
                         (), ())

protected:
    void Awake() override;

private:
    void Listen(bool start);
    void NumberMainButtons();
    void ApplySafeArea();
    // Returns a pointer, unlike AddSubButton, so a caller has to allow for an index that has no
    // button.
    MainNavButton* FindMainButton(int index);
    void ShowStrip(bool shown);
    void ShowPrice(bool shown);
    void MoveArrowTo(int index);
    void ClearSubButtons();
    SubNavButton& AddSubButton();
    void BuildBuildingStrip();
    void BuildStreetStrip();
    void UpdateEverythingBuilt();
    void Highlight(SubNavButton& button);
    void FocusClosestBuilding(BuildingOperation bo);
    void FocusClosestStreetElement(MapElementType type);
    void EnableDoubleCash(bool enable);
    void ShowDoubleCash(bool shown);
    bool DoubleCashShown() const;
    bool StreetTypeBuyable(MapElementType type, const std::vector<int>& districts) const;
    void UpdateBuildingButton(SubNavButton& button);
    void UpdateStreetButton(SubNavButton& button);
    void RemoveSubButton(SubNavButton& button);

    int selectedMainNavIndex = -1;
    // An index without a stored position has no entry. Look it up with find where that matters,
    // since operator[] would insert a position of 0.
    std::map<int, float> indexToScrollPos;
    /// The content's authored lower-left offset, which the safe area raises from.
    mw::Vec2 initialPos{0, 0};
    mw::Ref<mw::RectTransform> contentTransform;
    std::vector<mw::Ref<MainNavButton>> mainNavButtons;
    std::vector<mw::Ref<SubNavButton>> subNavButtons;
    // Buildings and street elements keep separate positions, so stepping through one sort leaves
    // the place reached in the other alone.
    int closestStreetElementIndex = -1;
    int closestBuildingIndex = -1;
    int prevSubnavIndexSelected = -1;
};

}  // namespace Vornhollow
