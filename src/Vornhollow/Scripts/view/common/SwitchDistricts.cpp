/*
 * Writes the switcher's translated title at start and its count whenever a caller sets it.
 */
#include "Vornhollow/Scripts/view/common/SwitchDistricts.h"

#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(SwitchDistricts);

void SwitchDistricts::Start() { widget::Show(districtsTitle, PresentationUtil::Trans("districts")); }

void SwitchDistricts::SetDistrictsCount(int cur, int max) {
    // District 0 stands for all of them: 0 of 5 shows the translated word, 2 of 5 shows "2/5".
    if (cur == 0) return widget::Show(districtsCount, PresentationUtil::Trans("all"));
    widget::Show(districtsCount, std::to_string(cur) + "/" + std::to_string(max));
}

}  // namespace Vornhollow
