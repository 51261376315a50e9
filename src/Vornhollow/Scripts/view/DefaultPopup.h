#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/model/cmd/Refusal.h"
#include "Vornhollow/Scripts/model/vo/Currency.h"
#include "Vornhollow/Scripts/model/vo/ResourceType.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

// The base of every popup. A popup is opened by a call on its class's static instance (Popup.h gives a class one);
// showing it closes the popup that is open, makes it the one modal popup, locks the camera and dims the city; hiding
// it undoes that.
namespace Vornhollow {

class TSequence;
class ScreenProxy;
class BuildingProxy;
class CHFProxy;
class PlayerProxy;
class ResourceProxy;
class BalancingUtils;
class StreetProxy;
}  // namespace Vornhollow

namespace mw {
class Camera;
}

namespace Vornhollow {

class DefaultPopup : public mw::Component {
public:
    /// The one modal slot of the whole game.
    static inline mw::Ref<DefaultPopup> modalPopup;
    static inline mw::Vec3 PopupContentScaling{0.9f, 0.9f, 1};

    mw::Ref<mw::GameObject> content;
    /// The close control; a press on it, on the backdrop or the back key calls OnCloseButton.
    mw::Ref<mw::GameObject> cancelButton;
    bool scaleContent = true;
    bool constantWidth = false;
    /// While shown, the main camera stops drawing and the screen's bars hide.
    bool hideCameraOnShow = false;

    std::string_view TypeName() const override { return "DefaultPopup"; }

    /// What every way of closing this popup calls; the concrete popup decides what closing means.
    virtual void OnCloseButton();
    /// Runs once before the first frame, after the popup became its class's instance: its own set-up, if any.
    virtual void OnStarted() {}
    virtual void Hide();
    virtual void Show();

    const std::string& PopupName() const { return gameObject().name(); }
    bool HasActiveCancelButton() const;
    /// Runs `c` every game second (or half second under the speed booster) until StopTicks.
    void StartTickUpdate(std::function<void()> c);
    void StopTicks();
    void DisableCam();
    void EnableCam();
    /// Springs the content in from nothing.
    void ScaleIn();
    static void EnableButton(mw::GameObject& btn, bool enable);

    static std::string CurrencyShort(float n);
    static std::string CurrencyShort(int n) { return CurrencyShort(static_cast<float>(n)); }
    static std::string CurrencyLong(float n);
    static std::string CurrencyLong(int n) { return CurrencyLong(static_cast<float>(n)); }
    static std::string CurrencyPerMin(float n);
    static std::string CurrencyPerMin(int n);
    static std::string Abbriviate(float n);
    static std::string Abbriviate(int n) { return Abbriviate(static_cast<float>(n)); }

    // What a button that cannot be paid does, in this order: shake for the price's currency, then the toast.
    /// Shakes and toasts when `refusal` says the player is short of a currency; false, doing nothing, otherwise.
    static bool ShakeIfShortOf(const std::optional<Refusal>& refusal);
    static void Shake(Currency c);
    static void ShakeSc();
    static void ShakeHc();
    static void PopupToast(Currency c);
    static void PopupToastSc();
    static void PopupToastHc();
    static void PopupToastResources(ResourceType rt);

    // The models a popup reads most.
    static CHFProxy& chfProxy();
    static ScreenProxy& sproxy();
    static BuildingProxy& bproxy();
    static PlayerProxy& pproxy();
    static ResourceProxy& rproxy();
    static BalancingUtils& bu();
    static StreetProxy& stproxy();

    bool camDisabled() const { return _disabledCam; }
    bool ticking() const { return currentTickUpdate != nullptr; }

    BOOST_DESCRIBE_CLASS(DefaultPopup, (mw::Component),
                         (content, cancelButton, scaleContent, constantWidth, hideCameraOnShow, OnCloseButton), (), ())

protected:
    void Start() override;

private:
    /// Makes this popup its class's static instance; Popup<Self> does it, so a popup that derives from this class
    /// directly fails at its start.
    virtual void KeepInstance();

    bool _disabledCam = false;
    std::shared_ptr<TSequence> currentTickUpdate;
};

}  // namespace Vornhollow
