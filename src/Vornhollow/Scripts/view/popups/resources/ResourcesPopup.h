#pragma once

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/model/EventData.h"
#include "Vornhollow/Scripts/model/vo/ResourceType.h"
#include "Vornhollow/Scripts/view/Popup.h"
#include "engine/scene/Prefab.h"

namespace mw {
class Label;
class UiImage;
}  // namespace mw

// The popup of one utility: what the city produces and uses of it a second, its production booster for a video,
// each built supply structure with its level-up, and how many of its structures stand built in the open districts.
namespace Vornhollow {

class ResourcesPopupHeadRow;
class ResourcesPopupRow;
class ResourcesPopupStructureRow;
class ResourcesPopupTotalElementsRow;
class StreetProxy;
class ResourceProxy;

class ResourcesPopup : public Popup<ResourcesPopup> {
public:
    mw::Ref<ResourcesPopupHeadRow> headRow;
    mw::Ref<mw::UiImage> quennetIcon;
    mw::Ref<mw::GameObject> vidButton;
    mw::Ref<mw::Label> vidButtonText;
    mw::Ref<mw::Label> BoosterActiveText;
    mw::Ref<ResourcesPopupTotalElementsRow> totalElementsRow;
    mw::Ref<ResourcesPopupRow> productionRow;
    mw::Ref<ResourcesPopupRow> usageRow;
    mw::Prefab structuresRowPrefab;
    mw::Ref<mw::GameObject> resourcesListContainer;

    ResourcesPopup();

    std::string_view TypeName() const override { return "ResourcesPopup"; }

    using DefaultPopup::Show;
    void Show(ResourceType rt, std::function<void()> cancelCallback);
    void Hide() override;
    void OnCloseButton() override { Hide(); }
    void OnVidBoostButton();
    void UpdateUpperRowsValues(bool animate);
    void OnUpgradeStructure(const EventData& ed);
    void OnTick(const EventData& ed);
    /// (built, total) of the utility's supply structures in those districts.
    std::pair<int, int> GetOverallElementsBuilt(const std::vector<int>& districts,
                                                ResourceType filterForResourceType) const;

    /// The pop of a number that went up.
    void AnimateNumberIncrease(mw::GameObject& object);

    ResourceType shown() const { return rt; }
    const std::vector<mw::Ref<ResourcesPopupStructureRow>>& rows() const { return structuresRows; }

    BOOST_DESCRIBE_CLASS(ResourcesPopup, (DefaultPopup),
                         (headRow, quennetIcon, vidButton, vidButtonText, BoosterActiveText, totalElementsRow,
                          productionRow, usageRow, structuresRowPrefab, resourcesListContainer, OnVidBoostButton),
                         (), ())

private:
    void Listen(bool start);
    ResourcesPopupStructureRow& TakeRow();
    void UpdateTotal(bool animate);
    void FitStructuresList();

    StreetProxy& sp;
    ResourceProxy& rp;
    std::vector<mw::Ref<ResourcesPopupStructureRow>> structuresRows;
    ResourceType rt = ResourceType::UNDEFINED;
    std::function<void()> cancelCallback;
    float curProductionPerTick = 0;
    float structuresRoom = 0;  // the list's height in the screen file, the most it grows to before it scrolls
};

}  // namespace Vornhollow
