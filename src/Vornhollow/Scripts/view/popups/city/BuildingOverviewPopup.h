#pragma once

#include <string_view>
#include <vector>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/view/Popup.h"
#include "Vornhollow/Scripts/view/popups/city/AbstractBuildingPopup.h"
#include "Vornhollow/Scripts/view/popups/quest/BuildingQuestRow.h"
#include "engine/scene/Prefab.h"

namespace mw {
class Label;
class RawImage;
}  // namespace mw

// The popup of an owned building that earns rent: its turning model, its income, the apartments and rent levels
// with the gain and price of the next one, and the extensions still to buy. Every button calls a command; what
// changes comes back through the building model's events.
namespace Vornhollow {

class BuildingOverviewCurrencyEntry;
class BuildingOverviewExtensionEntry;
class BuildingOverviewLevelEntry;
class BuildingReferences;

class BuildingOverviewPopup : public Popup<BuildingOverviewPopup, AbstractBuildingPopup> {
public:
    mw::Ref<mw::Label> popupTitle;
    mw::Ref<mw::Label> buildingTitle;
    mw::Ref<mw::Label> incomeFrameTitle;
    mw::Ref<mw::GameObject> questRowSpacer;
    mw::Ref<BuildingQuestRow> questRow;
    mw::Ref<BuildingOverviewCurrencyEntry> currencyEntry;
    mw::Ref<BuildingOverviewLevelEntry> rentEntry;
    mw::Ref<BuildingOverviewLevelEntry> apartmentsEntry;
    mw::Ref<mw::GameObject> extensionsHead;
    mw::Ref<mw::Label> extensionsHeadTitle;
    mw::Prefab extensionsPrefab;
    mw::Ref<mw::RawImage> renderImg;
    mw::Ref<mw::GameObject> extensionsParent;
    /// 0 shows while the list is open, 1 while it is folded.
    std::vector<mw::Ref<mw::GameObject>> extensionStateArrows;
    mw::Ref<BuildingReferences> buildingRef;
    bool isExtensionsHidden = false;
    std::vector<mw::Ref<BuildingOverviewExtensionEntry>> extensionRows;

    std::string_view TypeName() const override { return "BuildingOverviewPopup"; }

    /// For an owned, finished building.
    void Show(int buildingID);
    using AbstractBuildingPopup::Show;
    int shownBuildingID() const { return BuildingUid(); }

    void OnCloseButton() override { Hide(); }
    void Hide() override;
    void Listen(bool listen) override;
    void UpdatePauseState() override;
    void OnExtensionParentClick();

    BOOST_DESCRIBE_CLASS(BuildingOverviewPopup, (AbstractBuildingPopup),
                         (popupTitle, buildingTitle, incomeFrameTitle, questRowSpacer, questRow, currencyEntry,
                          rentEntry, apartmentsEntry, extensionsHead, extensionsHeadTitle, extensionsPrefab, renderImg,
                          extensionsParent, extensionStateArrows, OnExtensionParentClick),
                         (), ())

private:
    void OnLevelUp(const EventData& ed);
    void OnExtensionPurchase(const EventData& ed);
    void DrawLevels();
    void DrawExtensions();
    void DrawQuestRow();
    BuildingOverviewExtensionEntry& TakeRow();
    void ShowExtensionsHead();
};

}  // namespace Vornhollow
