#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The terms of service and the privacy consent: whether the player accepted the terms, what they chose for each
// consent key, and the dialogs that ask. The decisions are kept in the preferences, so they hold across starts.
namespace mw {

class ConsentDialog {
public:
    struct Section {
        std::string key;  // the preference that keeps the decision
        std::string title;
        std::string description;
        bool onByDefault = true;
    };
    struct Link {
        std::string title;
        std::string url;
    };

    virtual ~ConsentDialog() = default;
    virtual bool TermsAccepted() const = 0;
    /// Whether a privacy regulation applies to this player, so that the settings offer the consent dialog.
    virtual bool RegulationApplies() const = 0;
    /// The stored decision for a consent key; nothing when the player never decided.
    virtual std::optional<bool> StoredConsent(const std::string& key) const = 0;
    /// Asks the player to accept the terms; `onClosed` runs once they did.
    virtual void ShowTerms(const std::string& termsUrl, const std::string& privacyUrl,
                           std::function<void()> onClosed) = 0;
    /// Lets the player switch each section on or off; `onClosed` runs when the dialog goes.
    virtual void ShowConsent(const std::vector<Section>& sections, const std::vector<Link>& links,
                             std::function<void()> onClosed) = 0;
};

}  // namespace mw
