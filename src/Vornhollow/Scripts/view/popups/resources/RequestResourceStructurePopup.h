/*
 * Declares a popup that is opened for one street element at a time. It keeps the element's uid,
 * resource type and price after closing, so the build button works on the element of the last
 * Show.
 */
#pragma once

#include <string_view>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/model/vo/ResourceType.h"
#include "Vornhollow/Scripts/view/Popup.h"

namespace mw {
class Label;
class UiImage;
}  // namespace mw

// Offers a supply structure that is not built yet: what it would produce and its cash price.
namespace Vornhollow {

class ResourcesPopupRow;

class RequestResourceStructurePopup : public Popup<RequestResourceStructurePopup> {
public:
    mw::Ref<mw::UiImage> resourcesIcon;
    mw::Ref<mw::Label> popupTitle;
    mw::Ref<mw::Label> structureNameText;
    mw::Ref<ResourcesPopupRow> rowProduction;
    mw::Ref<mw::Label> costsText;
    mw::Ref<mw::Label> buyButtonText;

    std::string_view TypeName() const override { return "RequestResourceStructurePopup"; }

    void OnStarted() override;
    using DefaultPopup::Show;
    // Without the using declaration above, this overload would hide the inherited Show from
    // callers of this class.
    void Show(int pElementUid);
    void OnCloseButton() override { DefaultPopup::Hide(); }
    void OnButtonBuildSC();

    // Gives 0 until Show(int) has worked out a price.
    float price() const { return scCosts; }

    BOOST_DESCRIBE_CLASS(RequestResourceStructurePopup, (DefaultPopup),
                         (resourcesIcon, popupTitle, structureNameText, rowProduction, costsText, buyButtonText,
                          OnButtonBuildSC),
                         (), ())

private:
    // Stays -1 until Show(int) has found an element.
    int elementUid = -1;
    ResourceType rt = ResourceType::UNDEFINED;
    float scCosts = 0;
};

}  // namespace Vornhollow
