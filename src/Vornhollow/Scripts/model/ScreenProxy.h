#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Vornhollow/Scripts/model/DefaultProxy.h"
#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace mw {
class Camera;
class Component;
class GameObject;
class TouchCamera;
}  // namespace mw

namespace Vornhollow {

class BuildingReferences;
enum class BuildingOperation;
enum class Currency;
enum class GamestateProgress;
enum class MapElementType;

// What the screen shows beyond the city data: the main camera and its lock, focus and zoom, the screen geometry,
// the hidden interface, the bottom navigation, the tutorial arrow's targets, the toasts and the actions that wait
// until no popup is open. It saves nothing; it is the hub of the screen events.
class ScreenProxy : public DefaultProxy {
public:
    static constexpr int NAV_BUILDING = 0;
    static constexpr int NAV_STREET = 1;
    static constexpr int NAV_INVENTORY = 2;
    static constexpr int NAV_MORE = 3;
    static std::vector<int> NAV_MAIN_BUTTONS() { return {NAV_BUILDING, NAV_STREET, NAV_INVENTORY, NAV_MORE}; }
    static constexpr int NAV_INDEX_DOUBLE_CASH_BOOSTER_BUTTON = 4000;
    static constexpr int NAV_INDEX_SATISFACTION = 1000;
    static constexpr float ANI_SEC = 1.0f;

    static inline const std::string EVENT_SCREEN_STARTUP_MEDIATORS = "EVENT_SCREEN_STARTUP_MEDIATORS";
    static inline const std::string EVENT_SCREEN_TICK = "EVENT_SCREEN_TICK";
    static inline const std::string EVENT_SCREEN_SIZE_CHANGE = "EVENT_SCREEN_SIZE_CHANGE";
    static inline const std::string EVENT_UNSELECT_ALL_MAINNAV = "EVENT_UNSELECT_ALL_MAINNAV";
    static inline const std::string EVENT_SHOW_MAINNAV_ELEMENT = "EVENT_SHOW_MAINNAV_ELEMENT";
    static inline const std::string EVENT_SHOW_SUBNAV_ELEMENT_BUILDING = "EVENT_SHOW_SUBNAV_ELEMENT_BUILDING";
    static inline const std::string EVENT_SHOW_SUBNAV_ELEMENT_MTYPE = "EVENT_SHOW_SUBNAV_ELEMENT_MTYPE";
    static inline const std::string EVENT_DISABLE_NAV_BUTTON = "EVENT_DISABLE_NAV_BUTTON";
    static inline const std::string EVENT_ENABLE_NAV_BUTTON = "EVENT_ENABLE_NAV_BUTTON";
    static inline const std::string EVENT_SHOW_POPUP = "EVENT_SHOW_POPUP";
    static inline const std::string EVENT_SHOW_BLOCKING_SCREEN = "EVENT_SHOW_BLOCKING_SCREEN";
    static inline const std::string EVENT_SHAKE_TOP_SC_VIEW = "EVENT_SHAKE_TOP_SC_VIEW";
    static inline const std::string EVENT_SHAKE_TOP_HC_VIEW = "EVENT_SHAKE_TOP_HC_VIEW";
    static inline const std::string EVENT_CIRCLE_OPENED = "EVENT_CIRCLE_OPENED";
    static inline const std::string EVENT_HIDE_UI = "EVENT_HIDE_UI";
    static inline const std::string EVENT_HIDE_BOTTOM_NAV_UI = "EVENT_HIDE_BOTTOM_NAV_UI";
    static inline const std::string EVENT_SHOW_OBJECT_ROTATION = "EVENT_SHOW_OBJECT_ROTATION";
    static inline const std::string EVENT_HIDE_OBJECT_ROTATION = "EVENT_HIDE_OBJECT_ROTATION";
    static inline const std::string EVENT_BLACK_FADE_IN_OUT = "EVENT_BLACK_FADE_IN_OUT";
    static inline const std::string EVENT_DESTROYED_TWEENS = "EVENT_DESTROYED_TWEENS";
    static inline const std::string EVENT_SHOW_TUTORIAL_ARROW = "EVENT_SHOW_TUTORIAL_ARROW";
    static inline const std::string EVENT_HIDE_TUTORIAL_ARROW = "EVENT_HIDE_TUTORIAL_ARROW";
    static inline const std::string EVENT_SHOW_POPUP_TOAST = "EVENT_SHOW_POPUP_TOAST";
    static inline const std::string EVENT_SHOW_GAMESTATELOADER_SCREEN = "EVENT_SHOW_GAMESTATELOADER_SCREEN";
    static inline const std::string EVENT_SHOW_ADS_LOADING_SCREEN = "EVENT_SHOW_ADS_LOADING_SCREEN";
    static inline const std::string EVENT_SHOW_IFRAME_LOADING_SCREEN = "EVENT_SHOW_IFRAME_LOADING_SCREEN";
    static inline const std::string EVENT_SHOW_ENDSCREEN = "EVENT_SHOW_ENDSCREEN";
    static inline const std::string EVENT_HIDE_ENDSCREEN = "EVENT_HIDE_ENDSCREEN";
    static inline const std::string EVENT_SWITCH_ENDSCREEN_SPLINE = "EVENT_SWITCH_ENDSCREEN_SPLINE";

    static ScreenProxy& instance();
    void Renew() override { *this = ScreenProxy(); }

    float curZoom = 0;
    mw::Ref<mw::Camera> mainCamera;
    mw::Ref<mw::TouchCamera> mtc;
    mw::Rect LastSafeArea;
    mw::Vec2 LastScreenSize{0};
    bool isFullscreen = false;
    enum class ScreenOrientation { Portrait, Landscape };
    ScreenOrientation LastScreenOrientation = ScreenOrientation::Portrait;
    mw::Ref<mw::Component> initializer;
    std::vector<mw::Action> ExecuteWhenNoPopupIsPresent;
    std::vector<int> DisabledNavButtons;
    bool UiIsHidden = false;
    int CurrentMainNavIndex = -1;
    int CurrentDistrictArrayPosition = -1;
    std::int64_t LogOpenPopupTimestamp = -1;
    std::map<int, int> toastTypeToCount;
    mw::Ref<mw::GameObject> currentTutorialArrowTrans2D;
    mw::Ref<mw::GameObject> currentTutorialArrowTrans3D;

    // Camera.
    void EnableMovement(bool enable);
    bool IsMovementEnabled() const { return _movementEnabled; }
    void ShowBlockingScreen(bool show);
    void FocusCamOn(float x, float y, float z);
    mw::Vec3 GetFocusCenter() const;
    void CamZoom(bool zoomIn);
    void ActivateMainCam();
    void DeactivateMainCam();
    /// Those of `buildings` that are bought and whose position is in the main camera's view, with a margin.
    std::vector<BuildingReferences*> GetBuildingsInCameraView(const std::vector<BuildingReferences*>& buildings) const;

    // Interface and navigation.
    void HideUi(bool hide);
    void ShowMainNavElement(int mainNavIndex);
    void UnselectMainNav();
    void HighlightSubNavButton(BuildingOperation bo);
    void HighlightSubNavButton(MapElementType mt);
    void EnableNavButton(int buttonIndex, bool enable);
    void Reset();
    void FadeInOut() { TriggerEvent(EVENT_BLACK_FADE_IN_OUT); }
    void CircleOpened() { TriggerEvent(EVENT_CIRCLE_OPENED); }
    void ShakeScView() { TriggerEvent(EVENT_SHAKE_TOP_SC_VIEW); }
    void ShakeHcView() { TriggerEvent(EVENT_SHAKE_TOP_HC_VIEW); }
    void Shake(Currency c);
    void ShowPopup(bool show) { TriggerEvent(EVENT_SHOW_POPUP, show ? 1 : 0); }
    void ShowAdsLoadingScreen(bool show) { TriggerEvent(EVENT_SHOW_ADS_LOADING_SCREEN, show ? 1 : 0); }
    void ShowIFrameLoadingScreen(bool show) { TriggerEvent(EVENT_SHOW_IFRAME_LOADING_SCREEN, show ? 1 : 0); }
    void ChangeGamestateProgress(GamestateProgress gp);
    void HapticFeedbackLight() {}
    /// The model has no file and is never dirty.
    void SaveDataImmediately() override {}

    // Tutorial arrow.
    void ShowTutorialArrow3D(mw::GameObject& target);
    void ShowTutorialArrow2D(mw::GameObject& target);
    /// Without a target both are forgotten; with one, each current target that it is.
    void HideTutorialArrow(mw::GameObject* target = nullptr);

    // Toasts and the waiting actions.
    void ShowPopupToast(int type, int data);
    void ShowPopupToast(Currency c, int data);
    /// Whether the n-th request of a toast type is shown: the 1st, 2nd and every 4th.
    static bool ToastCountShows(int n) { return n < 3 || n % 4 == 0; }
    /// Equal actions (the same operation of the same object) wait once.
    void AddExecuteWhenNoPopupIsPresent(mw::Action action);

    /// The screen watch of every game tick.
    void OnTick();

private:
    ScreenProxy();
    ScreenProxy(const ScreenProxy&) = delete;
    ScreenProxy& operator=(ScreenProxy&&) = default;

    bool _movementEnabled = true;
};

}  // namespace Vornhollow
