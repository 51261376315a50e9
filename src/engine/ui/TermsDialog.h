#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <boost/describe.hpp>

#include "engine/scene/Component.h"
#include "engine/services/ConsentDialog.h"

// The terms dialog in the game's own look: the screen file screens/prefabs/UI/TermsDialog.xml, shown over whatever
// is on screen until the player accepts. Acceptance is kept in the preference "termsAccepted".
namespace mw {

class TermsDialog : public Component {
public:
    static constexpr std::string_view kAcceptedKey = "termsAccepted";

    std::string termsUrl;
    std::string privacyUrl;
    std::function<void()> onAccepted;

    std::string_view TypeName() const override { return "TermsDialog"; }
    void OnAccept();
    void OnOpenTerms();
    void OnOpenPrivacy();

    BOOST_DESCRIBE_CLASS(TermsDialog, (Component), (OnAccept, OnOpenTerms, OnOpenPrivacy), (), ())
};

/// The consent service that shows TermsDialog and reads the decisions from the preferences.
class ScreenConsentDialog final : public ConsentDialog {
public:
    bool TermsAccepted() const override;
    std::optional<bool> StoredConsent(const std::string& key) const override;
    void ShowTerms(const std::string& termsUrl, const std::string& privacyUrl, std::function<void()> onClosed) override;
};

}  // namespace mw
