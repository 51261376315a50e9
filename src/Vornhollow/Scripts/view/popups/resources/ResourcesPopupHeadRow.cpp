/*
 * Fills the header of a utility's popup in a single Setup call: the icon, the translated name and,
 * where the utility has one, its backdrop.
 */
#include "Vornhollow/Scripts/view/popups/resources/ResourcesPopupHeadRow.h"

#include <string>

#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/view/common/WidgetParts.h"
#include "engine/core/EnumNames.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/TextureLibrary.h"
#include "engine/ui/UiImage.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(ResourcesPopupHeadRow);

void ResourcesPopupHeadRow::Setup(ResourceType rt) {
    if (auto* image = icon.TryGet()) image->texture = PresentationUtil::GetResourceSprite(rt);
    // The translation key is built from the enumerator's name, so renaming an enumerator also
    // changes the key looked up here.
    widget::Show(title, PresentationUtil::Trans("Enums/" + std::string(mw::EnumName(rt))));
    // Any other utility gets a null backdrop and, as with an empty picture name, bg keeps the
    // texture it already has.
    const mw::PictureName* backdrop = rt == ResourceType::ELECTRICITY ? &bgElectricity
                                      : rt == ResourceType::GARBAGE   ? &bgGarbage
                                      : rt == ResourceType::WATER     ? &bgWater
                                                                      : nullptr;
    if (auto* image = bg.TryGet(); image && backdrop && !backdrop->empty())
        image->texture = mw::TextureLibrary::Get(backdrop->name);
}

}  // namespace Vornhollow
