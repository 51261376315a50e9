#include "Vornhollow/Scripts/model/cmd/Refusal.h"

#include "Vornhollow/Scripts/view/popups/CommonAlertPopup.h"

namespace Vornhollow {

void Refusal::Report() const {
    // Warnings and errors are always written, as Log's own calls do.
    if (!line.empty() && (level >= mw::LogLevel::Warning || mw::Log::Enabled(level))) mw::Log::Write(level, line);
    if (textKey.empty() || !CommonAlertPopup::instance) return;
    auto& alert = CommonAlertPopup::instance->ShowWithKey(textKey);
    if (okButton) alert.ShowOkButton({}, true);
}

}  // namespace Vornhollow
