/*
 * Shows the announcement at most once per player: Show does nothing without player data or once
 * didShowCityIntro is set, and sets that flag itself. The show button closes this popup and opens
 * the city selection.
 */
#include "Vornhollow/Scripts/view/popups/CityIntroductionPopup.h"

#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/view/common/WidgetParts.h"
#include "Vornhollow/Scripts/view/popups/SelectCityPopup.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Utf8.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(CityIntroductionPopup);

namespace {

/// Capitals of the letters our languages write: Latin, its accented forms and Cyrillic.
std::string Upper(const std::string& text) {
    // Works on whole code points, since accented and Cyrillic letters take several bytes in UTF-8.
    // U+00E9 becomes U+00C9 (minus 32) and U+0451 becomes U+0401 (minus 80); 0xF7 is the division
    // sign and stays.
    std::u32string letters = mw::Utf8::Decode(text);
    for (char32_t& c : letters) {
        if ((c >= U'a' && c <= U'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7) || (c >= 0x430 && c <= 0x44F))
            c -= 32;
        else if (c >= 0x450 && c <= 0x45F)
            c -= 80;
    }
    return mw::Utf8::Encode(letters);
}

}  // namespace

void CityIntroductionPopup::OnStarted() { constantWidth = false; }

void CityIntroductionPopup::Show() {
    auto& player = PlayerProxy::instance();
    if (!player.playerData || player.playerData->didShowCityIntro) return;
    DefaultPopup::Show();
    widget::Show(title, PresentationUtil::Trans("Alert/city_intro_title"));
    widget::Show(desc, PresentationUtil::Trans("Alert/city_intro_desc"));
    widget::Show(buttonText, Upper(PresentationUtil::Trans("city_3")));
    widget::Show(newText, PresentationUtil::Trans("new!"));
    // Marked on showing, so closing the popup by either button makes no difference.
    player.playerData->didShowCityIntro = true;
    player.SetDirty();
}

void CityIntroductionPopup::OnShowButton() {
    Hide();
    SelectCityPopup::instance->Show();
}

}  // namespace Vornhollow
