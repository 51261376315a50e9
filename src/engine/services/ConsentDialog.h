#pragma once

#include <functional>
#include <optional>
#include <string>

// The terms of service and the privacy consent: whether the player accepted the terms, what they chose for each
// consent key, and the dialog that asks for the terms. The decisions are kept in the preferences, so they hold across
// starts.
namespace mw {

class ConsentDialog {
public:
    virtual ~ConsentDialog() = default;
    virtual bool TermsAccepted() const = 0;
    /// The stored decision for a consent key; nothing when the player never decided.
    virtual std::optional<bool> StoredConsent(const std::string& key) const = 0;
    /// Asks the player to accept the terms, with links to them and to the privacy policy; `onClosed` runs once the
    /// player accepted.
    virtual void ShowTerms(const std::string& termsUrl, const std::string& privacyUrl,
                           std::function<void()> onClosed) = 0;
};

}  // namespace mw
