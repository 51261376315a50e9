/*
 * Instantiates the element's template under the same parent, DROP_HEIGHT above the real object,
 * and passes both to FallingCopy. An element without a template logs an error and stays as it is.
 */
#include "Vornhollow/Scripts/model/cmd/map/AnimateStreetElementFallCmd.h"

#include "Vornhollow/Scripts/view/common/effects/FallingCopy.h"
#include "Vornhollow/Scripts/view/common/map/StreetElement.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace Vornhollow {

void AnimateStreetElementFallCmd::Run(StreetElement& element) {
    const auto* original = element.prefab.TryGet();
    if (!original) return mw::Log::Error("AnimateStreetElementFallCmd element {} has no template", element.elementUID);

    auto& real = element.gameObject();
    auto& copy = mw::GameObject::Instantiate(*original, real.parent());
    copy.transform().SetPosition(real.transform().position() + mw::Vec3(0, FallingCopy::DROP_HEIGHT, 0));
    copy.transform().SetRotation(real.transform().rotation());
    copy.transform().SetLocalScale(real.transform().localScale());
    // Set outright, so that the copy shows whatever active state it took over from the template.
    copy.SetActive(true);
    FallingCopy::Drop(copy, real);
}

}  // namespace Vornhollow
