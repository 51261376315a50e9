/*
 * Writes progress into a label and fills a bar image to match; the overloads differ in the title
 * they write. Either widget may be missing.
 */
#include "Vornhollow/Scripts/view/common/CommonProgressBar.h"

#include <cmath>

#include "engine/core/NumberText.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(CommonProgressBar);

void CommonProgressBar::Setup(float percent) {
    // Rounding down keeps 100% for a full bar: 0.999 reads 99%.
    widget::Show(title, mw::FloatText(std::floor(percent * 100)) + "%");
    if (auto* bar = barImg.TryGet()) bar->fillAmount = percent;
}

void CommonProgressBar::Setup(int curValue, int maxValue) {
    Setup(curValue, maxValue, std::to_string(curValue) + " / " + std::to_string(maxValue));
}

void CommonProgressBar::Setup(int curValue, int maxValue, const std::string& titleStr) {
    widget::Show(title, titleStr);
    // Without the casts, 3 of 4 would divide as integers and give 0 instead of 0.75.
    if (auto* bar = barImg.TryGet()) bar->fillAmount = static_cast<float>(curValue) / static_cast<float>(maxValue);
}

}  // namespace Vornhollow
