#pragma once

#include <string>

#include "Vornhollow/Scripts/utils/common/RectTransformHelper.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

// What the small widgets do to the parts their screens give them; a part a screen leaves out is skipped.
namespace Vornhollow::widget {

/// Code's text wins over the key a label was given in its file, even before the label starts.
inline void Show(const mw::Ref<mw::Label>& label, std::string text) {
    auto* alive = label.TryGet();
    if (!alive) return;
    alive->key.clear();
    alive->SetText(std::move(text));
}

inline void Show(const mw::Ref<mw::UiImage>& image, std::shared_ptr<mw::UiTexture> picture) {
    if (auto* alive = image.TryGet()) alive->texture = std::move(picture);
}

inline void Show(const mw::Ref<mw::GameObject>& object, bool shown) {
    if (auto* alive = object.TryGet()) alive->SetActive(shown);
}

inline void SetLeft(const mw::Ref<mw::Label>& label, float left) {
    auto* alive = label.TryGet();
    if (!alive) return;
    if (auto* rect = alive->GetComponent<mw::RectTransform>()) RectTransformHelper::SetLeft(*rect, left);
}

}  // namespace Vornhollow::widget
