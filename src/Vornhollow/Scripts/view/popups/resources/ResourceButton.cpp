/*
 * Drives a button that sets a need against a stock of one resource. Setup fixes the type and both
 * numbers, UpdateNumbers replaces both numbers, and UpdateAvailableValue fetches only the stock
 * from the proxy and sets the arrows. All of them end up in Colour, which compares the two stored
 * integers.
 */
#include "Vornhollow/Scripts/view/popups/resources/ResourceButton.h"

#include <string>

#include "Vornhollow/Scripts/model/ResourceProxy.h"
#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/utils/common/AnimateUtil.h"
#include "Vornhollow/Scripts/utils/common/ShakeUtil.h"
#include "Vornhollow/Scripts/view/common/WidgetParts.h"
#include "Vornhollow/Scripts/view/popups/resources/ResourcesPopup.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/Rounding.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(ResourceButton);

ResourceButton::ResourceButton() : rp(ResourceProxy::instance()) {}

void ResourceButton::Setup(ResourceType rt, int currentValue, int availableValue) {
    // Leaves before any field or label changes, so the button keeps what it showed.
    if (rt == ResourceType::UNDEFINED) return mw::Log::Error("ResourceButton Setup unknown type passed");
    _currentValue = currentValue;
    _availableValue = availableValue;
    _rtype = rt;
    if (auto* image = icon.TryGet()) {
        image->texture = PresentationUtil::GetResourceSprite(rt);
        image->color = {0, 0, 0, 1};
    }
    widget::Show(text, PresentationUtil::FormatNumber(currentValue));
    widget::Show(botText, PresentationUtil::FormatNumber(availableValue));
    Colour();
}

// Rounds first, so the labels show the same whole numbers that are stored and compared.
void ResourceButton::Setup(ResourceType rt, float currentValue, float availableValue) {
    Setup(rt, mw::RoundToInt(currentValue), mw::RoundToInt(availableValue));
}

void ResourceButton::Colour() {
    // Equal counts as covered: a need of 50 with 50 in stock gets coveredColor, with 49 it gets
    // shortColor.
    if (auto* image = botBg.TryGet()) image->color = _availableValue < _currentValue ? shortColor : coveredColor;
}

void ResourceButton::UpdateNumbers(float currentValue, float availableValue) {
    auto* label = text.TryGet();
    // Compares with the previous need, so it has to come before the field is overwritten. A stored
    // -1 or 0 means there was no earlier need to grow from, and nothing is animated.
    if (label && _currentValue > 0 && currentValue > static_cast<float>(_currentValue))
        AnimateUtil::AnimateObjIncrease(label->gameObject());
    _currentValue = mw::RoundToInt(currentValue);
    _availableValue = mw::RoundToInt(availableValue);
    widget::Show(text, PresentationUtil::FormatNumber(currentValue));
    widget::Show(botText, PresentationUtil::FormatNumber(availableValue));
    Colour();
}

// Needs an earlier Setup, since the type starts as UNDEFINED; the need stays as it was.
void ResourceButton::UpdateAvailableValue() {
    if (_rtype == ResourceType::UNDEFINED)
        return mw::Log::Error("ResourceButton UpdateAvailableValue unknown type passed");
    _availableValue = mw::RoundToInt(rp.GetAvailable(_rtype));
    const float tendency = rp.GetTendencies(_rtype);
    widget::Show(botText, PresentationUtil::FormatNumber(_availableValue));
    Colour();
    // With nothing in stock both arrows are hidden. Otherwise exactly one is asked for, and a
    // tendency of 0 counts as down.
    const bool any = _availableValue > 0;
    widget::Show(upIcon, any && tendency > 0);
    widget::Show(downIcon, any && tendency <= 0);
}

void ResourceButton::OnPress() {
    mw::Log::Debug("Resource Button OnPress type {}", mw::EnumName(_rtype));
    // The nullptr means no cancel callback, so closing the popup calls nothing back.
    ResourcesPopup::instance->Show(_rtype, nullptr);
}

void ResourceButton::Shake() { ShakeUtil::Shake(this); }

}  // namespace Vornhollow
