/*
 * Puts a resource type's sprite on the icon's image.
 */
#include "Vornhollow/Scripts/view/popups/resources/ResourcesIcon.h"

#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UiImage.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(ResourcesIcon);

void ResourcesIcon::SetIconByResourceType(ResourceType rt) {
    // An image reference that is not set is skipped without an error.
    if (auto* image = iconImage.TryGet()) image->texture = PresentationUtil::GetResourceSprite(rt);
}

}  // namespace Vornhollow
