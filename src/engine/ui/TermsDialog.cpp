/*
 * Keeps the player's acceptance of the terms in the preferences and shows the dialog that asks for
 * it. ShowTerms builds the dialog from its prefab and hands it the addresses and callback;
 * OnAccept stores the answer, destroys the dialog and runs the callback.
 */
#include "engine/ui/TermsDialog.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/services/Services.h"

namespace mw {

MW_REGISTER_COMPONENT(TermsDialog);

namespace {

void Open(const std::string& url) {
    if (url.empty()) return Log::Warning("the terms dialog has no address to open");
    Services::Get().urls->Open(url);
}

}  // namespace

void TermsDialog::OnAccept() {
    auto& preferences = *Services::Get().preferences;
    preferences.SetInt(kAcceptedKey, 1);
    // Saved before the callback runs, so whatever it starts already finds the terms accepted.
    preferences.Save();
    const auto accepted = std::move(onAccepted);  // the call may replace this dialog
    GameObject::Destroy(gameObject());
    if (accepted) accepted();
}

void TermsDialog::OnOpenTerms() { Open(termsUrl); }
void TermsDialog::OnOpenPrivacy() { Open(privacyUrl); }

bool ScreenConsentDialog::TermsAccepted() const {
    return Services::Get().preferences->GetInt(TermsDialog::kAcceptedKey, 0) == 1;
}

std::optional<bool> ScreenConsentDialog::StoredConsent(const std::string& key) const {
    const auto& preferences = *Services::Get().preferences;
    // No answer yet is kept apart from a refusal: a missing key gives nullopt, a stored 0 gives
    // false.
    if (!preferences.HasKey(key)) return std::nullopt;
    return preferences.GetInt(key, 0) == 1;
}

void ScreenConsentDialog::ShowTerms(const std::string& termsUrl, const std::string& privacyUrl,
                                    std::function<void()> onClosed) {
    GameObject& shown = Prefab::Load("UI/TermsDialog").Instantiate();
    auto* dialog = shown.GetComponent<TermsDialog>();
    if (!dialog) throw std::logic_error("screens/prefabs/UI/TermsDialog.xml has no TermsDialog on its first object");
    dialog->termsUrl = termsUrl;
    dialog->privacyUrl = privacyUrl;
    // Runs from OnAccept; opening either document leaves it waiting.
    dialog->onAccepted = std::move(onClosed);
}

}  // namespace mw
