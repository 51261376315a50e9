/*
 * Puts the picture that belongs to a resource type on the image of its own object.
 */
#include "Vornhollow/Scripts/view/popups/resources/ResourcesBackground.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/TextureLibrary.h"
#include "engine/ui/UiImage.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(ResourcesBackground);

void ResourcesBackground::SetColorByResource(ResourceType rt) {
    // Any type other than these three gives nullptr.
    const mw::PictureName* picture = rt == ResourceType::ELECTRICITY ? &electricity
                                     : rt == ResourceType::GARBAGE   ? &recycling
                                     : rt == ResourceType::WATER     ? &water
                                                                     : nullptr;
    auto* image = gameObject().GetComponent<mw::UiImage>();
    // Without a picture for the type, a name for it or an image to put it on, the current texture
    // stays.
    if (!picture || picture->empty() || !image) return;
    image->texture = mw::TextureLibrary::Get(picture->name);
}

}  // namespace Vornhollow
