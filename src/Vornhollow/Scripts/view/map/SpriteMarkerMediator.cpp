/*
 * Keeps one drawing per marker uid in step with the marker model. Model events add or remove
 * drawings, whose parts come from a shared pool in which a switched-off object is free for the
 * next marker of the same part name. Each frame the rosettes are turned to the camera, district
 * markers are held below the top bars and the plates are moved to match. The startup event must
 * come first: it subscribes to the model and redraws what the model already holds. Whenever the
 * markers or the quest job change, the tutorial arrow is checked again and put on a fitting icon
 * or taken away.
 */
#include "Vornhollow/Scripts/view/map/SpriteMarkerMediator.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "Vornhollow/Scripts/model/MarkerProxy.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/QuestProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/model/cmd/map/SelectSomethingOnMapCmd.h"
#include "Vornhollow/Scripts/model/vo/BuildingOperation.h"
#include "Vornhollow/Scripts/model/vo/MapElementType.h"
#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/utils/UnlockDistrictUtils.h"
#include "Vornhollow/Scripts/view/hud/TopBarMediator.h"
#include "Vornhollow/Scripts/view/hud/TopQuestBarMediator.h"
#include "Vornhollow/Scripts/view/map/MarkerReference.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(SpriteMarkerMediator);

namespace {

// Sprites draw by layer: the rosette, then the icon on it, then the lock over both.
constexpr int kMarkerBackgroundLayer = 1;
constexpr int kMarkerIconLayer = 2;
constexpr int kMarkerLocksLayer = 3;
// The plates sit on the city, under every bar and popup.
constexpr int kTextCanvasOrder = 5;

// Metres of picture per unit of a part's scale.
constexpr float kIconSize = 2.4f;
constexpr float kBackgroundSize = 4.8f;
constexpr float kLockSize = 1.4f;
// Half the edge of the tap box before scaling: the box is 2.2 wide, so at a rosette scale of 4 it
// spans 8.8 of the picture's 19.2.
constexpr float kTapRadius = 1.1f;

// Building markers float at this fixed height; the y of the marker data is not used for them.
constexpr float kBuildingY = 5;
constexpr float kBuildingIconScale = 5.5f;
constexpr float kBuildingBackgroundScale = 4;
// A street element lower than this gets the fixed height kGroundStreetY instead of one worked out
// from its own height.
constexpr float kGroundLevel = 2;
constexpr float kGroundStreetY = 2.5f;
constexpr float kAboveStreetElement = 2;
constexpr float kStreetIconScale = 3;
constexpr float kStreetBackgroundScale = 2;
constexpr float kAboveDistrict = 3;
constexpr float kDistrictIconScale = 5;
constexpr float kDistrictBackgroundScale = 4;
constexpr float kLockScale = 7;
constexpr float kSpinDegreesPerSecond = 30;
// Half the district rosette, the widest of its parts, in world units.
constexpr float kDistrictReach = kBackgroundSize * kDistrictBackgroundScale / 2;

// The icons keep their own colours, as in the build menu, so a marker reads at a glance.
const mw::Color kIconColor{1, 1, 1, 1};
const mw::Color kLockColor{1, 0, 0, 1};
const mw::Color kWhite{1, 1, 1, 1};

std::string SpritePath(const std::string& name) { return name + ".png"; }

mw::SpriteRenderer& AddSprite(mw::GameObject& object, const std::string& sprite, float size, int layer,
                              mw::Color color) {
    // The renderer is returned so that callers can change what differs, such as the facing or
    // whether it is enabled.
    auto& renderer = object.AddComponent<mw::SpriteRenderer>();
    renderer.sprite = sprite;
    renderer.size = {size, size};
    renderer.sortingLayer = layer;
    renderer.color = color;
    // A marker behind a roof must still be seen, or it could only be tapped blindly through the roof.
    renderer.overSolids = true;
    return renderer;
}

void Place(mw::GameObject& object, float scale, mw::Vec3 pos) {
    object.transform().SetLocalScale(mw::Vec3(scale));
    object.transform().SetPosition(pos);
}

void SwitchOffPart(const mw::Ref<mw::GameObject>& part) {
    if (auto* alive = part.TryGet()) alive->SetActive(false);
}

std::string DistrictText(int uid) {
    // With 3 of 5 buildings the plate reads "3/5"; from 5 of 5 on it shows the translated word for
    // unlocking.
    const auto [have, need] = UnlockDistrictUtils::GetNeededBuildingsToUnLockDistrict(uid);
    if (have < need) return std::to_string(have) + "/" + std::to_string(need);
    return PresentationUtil::Trans("unlock");
}

}  // namespace

void SpriteMarkerMediator::Awake() {
    backgroundSprite = SpritePath(BACKGROUND_SPRITE);
    lockSprite = SpritePath(LOCK_SPRITE);
    auto& self = gameObject();
    locksContainer = mw::Ref<mw::GameObject>(&mw::GameObject::Create("LocksContainer", &self));
    iconContainer = mw::Ref<mw::GameObject>(&mw::GameObject::Create("IconContainer", &self));
    backgroundContainer = mw::Ref<mw::GameObject>(&mw::GameObject::Create("BackgroundContainer", &self));
    // The plates are interface objects and need a canvas of their own above them; PlaceText reads
    // its size to turn screen shares into canvas units.
    auto& texts = mw::GameObject::Create("TextContainer", &self);
    texts.AddComponent<mw::RectTransform>();
    texts.AddComponent<mw::Canvas>().sortingOrder = kTextCanvasOrder;
    textContainer = mw::Ref<mw::GameObject>(&texts);
    poolObjects.clear();
    markers.clear();
    name2Sprite.clear();
    // Only the startup event is listened to from here on. The marker and quest events follow when
    // it arrives with a start.
    ScreenProxy::instance().StartListening(ScreenProxy::EVENT_SCREEN_STARTUP_MEDIATORS,
                                           {this, &SpriteMarkerMediator::OnStartUpMediator});
}

void SpriteMarkerMediator::OnDestroy() {
    ScreenProxy::instance().StopListening(ScreenProxy::EVENT_SCREEN_STARTUP_MEDIATORS,
                                          {this, &SpriteMarkerMediator::OnStartUpMediator});
    // The object may go while the screen is still running, so the model listeners are taken off
    // here as well.
    ListenToMarkers(false);
}

void SpriteMarkerMediator::ListenToMarkers(bool start) {
    auto& model = MarkerProxy::instance();
    model.Listen(start, MarkerProxy::EVENT_ADD_MARKERS, {this, &SpriteMarkerMediator::OnAddMarkers});
    model.Listen(start, MarkerProxy::EVENT_REMOVE_MARKER, {this, &SpriteMarkerMediator::OnRemoveMarker});
    model.Listen(start, MarkerProxy::EVENT_REMOVE_ALL_MARKER, {this, &SpriteMarkerMediator::OnRemoveAllMarkers});
    QuestProxy::instance().Listen(start, QuestProxy::EVENT_JOB_PROGRESS, {this, &SpriteMarkerMediator::OnJobProgress});
}

void SpriteMarkerMediator::OnStartUpMediator(const EventData& ed) {
    // A value of 1 starts the screen; any other value shuts it down.
    const bool start = ed.DataInt() == 1;
    ListenToMarkers(start);
    // Done on start as well as on shutdown, so a repeated start rebuilds from the model and leaves
    // no second set of drawings behind.
    DestroyPool();
    if (!start) return;
    // Markers that entered the model before the subscription sent no event here, so they are drawn
    // from the model's own list.
    for (const auto& [uid, md] : MarkerProxy::instance().markers) AddMarker(md);
    TutorialArrowCheck();
}

void SpriteMarkerMediator::DestroyPool() {
    for (const auto& object : poolObjects)
        if (auto* alive = object.TryGet()) mw::GameObject::Destroy(*alive);
    poolObjects.clear();
    // The drawings refer only to pooled objects, so they must go together with the pool.
    markers.clear();
}

void SpriteMarkerMediator::OnAddMarkers(const EventData& ed) {
    for (const MarkerData& md : ed.DataList<MarkerData>()) AddMarker(md);
    TutorialArrowCheck();
}

// Draws one marker and files it under its uid. The type decides the height, the scales and the
// icon name; the parts are then placed at one common position.
void SpriteMarkerMediator::AddMarker(const MarkerData& md) {
    // A uid added again replaces its drawing. Its old parts are switched off first, so the pool
    // can hand the same objects back a few lines later.
    if (const auto drawn = markers.find(md.uid); drawn != markers.end()) {
        SwitchOff(drawn->second);
        markers.erase(md.uid);
    }
    mw::Log::Debug("SpriteMarkerMediator AddMarker uid {} type {}", md.uid, mw::EnumName(md.type));
    MarkerPresention presentation;
    presentation.type = md.type;
    switch (md.type) {
        case MarkerType::BUILDING: {
            presentation.pos = {md.pos.x, kBuildingY, md.pos.z};
            // The meaning of subType depends on the marker type: here it is a BuildingOperation,
            // for a street element a MapElementType. The enum name serves both as picture name and
            // as pool name.
            const std::string icon(mw::EnumName(static_cast<BuildingOperation>(md.subType)));
            presentation.icon = mw::Ref<mw::GameObject>(&Icon(icon, kBuildingIconScale, presentation.pos));
            presentation.background =
                mw::Ref<mw::GameObject>(&Background(md, kBuildingBackgroundScale, presentation.pos));
            break;
        }
        case MarkerType::STREET_ELEMENT: {
            // An element at y 1 gets 2.5. One at y 4 with height 3 gets 4 + 3 + 2 = 9, clear of
            // its top.
            const float y = md.pos.y < kGroundLevel ? kGroundStreetY : md.pos.y + md.height + kAboveStreetElement;
            presentation.pos = {md.pos.x, y, md.pos.z};
            const std::string icon(mw::EnumName(static_cast<MapElementType>(md.subType)));
            presentation.icon = mw::Ref<mw::GameObject>(&Icon(icon, kStreetIconScale, presentation.pos));
            presentation.background =
                mw::Ref<mw::GameObject>(&Background(md, kStreetBackgroundScale, presentation.pos));
            break;
        }
        case MarkerType::DISTRICT: {
            // Only the height counts here, not pos.y: a district of height 10 has its marker at
            // 13.
            presentation.pos = {md.pos.x, md.height + kAboveDistrict, md.pos.z};
            presentation.icon = mw::Ref<mw::GameObject>(&Icon("RESIDENTS", kDistrictIconScale, presentation.pos));
            presentation.background =
                mw::Ref<mw::GameObject>(&Background(md, kDistrictBackgroundScale, presentation.pos));
            presentation.text = mw::Ref<mw::GameObject>(&Text(DistrictText(md.uid), presentation.pos));
            break;
        }
        // Any other type draws nothing and gets no entry, yet an earlier drawing under the same
        // uid is already gone by now.
        default: return;
    }
    // The lock is more than a picture: FaceCamera takes an empty lockImg as the sign of an open
    // marker and spins its rosette.
    if (md.isLocked) presentation.lockImg = mw::Ref<mw::GameObject>(&Lock(presentation.pos));
    // Placed at once, so that a new district marker does not show under the bars until the next
    // Update.
    KeepBelowTopBars(presentation);
    markers[md.uid] = presentation;
}

mw::GameObject& SpriteMarkerMediator::Pooled(std::string_view name, const std::function<mw::GameObject&()>& make) {
    // Being switched off is the only sign that a part is free. A part still in use must therefore
    // stay active itself, or the next marker would take it over.
    for (const auto& object : poolObjects) {
        auto* alive = object.TryGet();
        if (!alive || alive->activeSelf() || alive->name() != name) continue;
        alive->SetActive(true);
        return *alive;
    }
    auto& made = make();
    // The name is set after making, because a plate comes from a prefab and would not be found
    // again under the pool's name otherwise.
    made.SetName(std::string(name));
    poolObjects.emplace_back(&made);
    return made;
}

const std::string& SpriteMarkerMediator::IconSprite(const std::string& name) {
    // Misses are remembered as empty paths too, so the file check and the error happen once per
    // name.
    if (const auto known = name2Sprite.find(name); known != name2Sprite.end()) return known->second;
    std::string path = SpritePath("Icons/" + name);
    if (!mw::Resources::Exists(path)) {
        mw::Log::Error("cant find icon for name {}", name);
        path.clear();
    }
    return name2Sprite[name] = std::move(path);
}

mw::GameObject& SpriteMarkerMediator::Icon(const std::string& name, float scale, mw::Vec3 pos) {
    // Icons are pooled by picture name, so a reused one already shows the right sprite and only
    // has to be placed.
    auto& icon = Pooled(name, [&]() -> mw::GameObject& {
        auto& made = mw::GameObject::Create(name, iconContainer.TryGet());
        const std::string& sprite = IconSprite(name);
        // A name without picture keeps an empty icon: no white dot in its place.
        AddSprite(made, sprite, kIconSize, kMarkerIconLayer, kIconColor).SetEnabled(!sprite.empty());
        return made;
    });
    Place(icon, scale, pos);
    return icon;
}

mw::GameObject& SpriteMarkerMediator::Background(const MarkerData& md, float scale, mw::Vec3 pos) {
    // One pool name serves all marker types, as the rosettes differ only in scale, position and
    // the reference filled in below.
    auto& background = Pooled("background", [&]() -> mw::GameObject& {
        auto& made = mw::GameObject::Create("background", backgroundContainer.TryGet());
        // Flat keeps the sprite from turning by itself, which leaves its orientation to
        // FaceCamera.
        AddSprite(made, backgroundSprite, kBackgroundSize, kMarkerBackgroundLayer, kWhite).facing =
            mw::SpriteFacing::Flat;
        made.AddComponent<mw::BoxCollider>().size = mw::Vec3(2 * kTapRadius);
        made.AddComponent<MarkerReference>();
        return made;
    });
    // Rewritten on every use: a reused rosette still carries the uid and type of its last marker,
    // and a tap would be taken for that one.
    auto& reference = *background.GetComponent<MarkerReference>();
    reference.uid = md.uid;
    reference.type = md.type;
    reference.subType = md.subType;
    Place(background, scale, pos);
    return background;
}

mw::GameObject& SpriteMarkerMediator::Lock(mw::Vec3 pos) {
    auto& lock = Pooled("lock", [&]() -> mw::GameObject& {
        auto& made = mw::GameObject::Create("lock", locksContainer.TryGet());
        AddSprite(made, lockSprite, kLockSize, kMarkerLocksLayer, kLockColor);
        return made;
    });
    Place(lock, kLockScale, pos);
    return lock;
}

mw::GameObject& SpriteMarkerMediator::Text(const std::string& text, mw::Vec3 pos) {
    // The button listener is added only when a plate is made, so reuse does not pile up listeners.
    // It holds the plate and not a uid, since the plate may serve another district later.
    auto& plate = Pooled("text", [&]() -> mw::GameObject& {
        auto& made = mw::Prefab::Load(DISTRICT_PLATE).Instantiate(textContainer.TryGet());
        const mw::Ref<mw::GameObject> ref(&made);
        for (mw::Button* button : made.GetComponentsInChildren<mw::Button>(true))
            button->onClick.AddListener([me = mw::Ref<SpriteMarkerMediator>(this), ref] {
                if (me && ref) me->OnPlatePressed(*ref);
            });
        return made;
    });
    // The plate's labels all get the same text, including those on inactive children.
    for (mw::Label* label : plate.GetComponentsInChildren<mw::Label>(true)) {
        label->key.clear();
        label->SetText(text);
    }
    PlaceText(plate, pos);
    return plate;
}

// The plate lies on the interface, where the city's taps do not reach: its press goes down the tap road as a tap
// on the rosette of its marker would.
void SpriteMarkerMediator::OnPlatePressed(mw::GameObject& plate) {
    // The plate does not know its district, so the marker that holds it now is looked up. A plate
    // no marker holds, or one without a living rosette, does nothing.
    for (const auto& [uid, drawing] : markers) {
        if (drawing.text.TryGet() != &plate || !drawing.background) continue;
        SoundProxy::instance().PlayButton();
        return SelectSomethingOnMapCmd().Run({drawing.background});
    }
}

// Frees the parts for the pool but leaves the entry in markers; callers erase it themselves.
void SpriteMarkerMediator::SwitchOff(const MarkerPresention& presentation) {
    SwitchOffPart(presentation.icon);
    SwitchOffPart(presentation.background);
    SwitchOffPart(presentation.lockImg);
    SwitchOffPart(presentation.text);
}

void SpriteMarkerMediator::OnRemoveMarker(const EventData& ed) {
    const int uid = ed.DataInt();
    const auto drawn = markers.find(uid);
    if (drawn == markers.end()) return mw::Log::Error("SpriteMarkerMediator marker was not added, uid {}", uid);
    // Copied before the erase, because the entry is gone afterwards and the arrow test below still
    // needs the icon.
    const mw::Ref<mw::GameObject> icon = drawn->second.icon;
    SwitchOff(drawn->second);
    markers.erase(uid);
    mw::Log::Debug("SpriteMarkerMediator OnRemoveMarker uid {}", uid);
    // The arrow is touched only if it pointed at this marker. The entry is already erased, so the
    // new check cannot choose it again.
    if (!tutorialArrowTrans || tutorialArrowTrans != icon) return;
    ForgetArrow();
    TutorialArrowCheck();
}

void SpriteMarkerMediator::OnRemoveAllMarkers(const EventData&) {
    for (const auto& [uid, presentation] : markers) SwitchOff(presentation);
    markers.clear();
    // With no marker left the check finds no target; it runs all the same, so that the arrow
    // follows a single rule.
    if (!tutorialArrowTrans) return;
    ForgetArrow();
    TutorialArrowCheck();
}

void SpriteMarkerMediator::OnJobProgress(const EventData&) { TutorialArrowCheck(); }

void SpriteMarkerMediator::Update() {
    if (markers.empty()) return;
    // While the app is paused or the city is still being set up, timePassed stands still too, so
    // the rosettes do not jump when it goes on.
    if (!PlayerProxy::instance().CityLoadedAndSetup() || PlayerProxy::instance().isAppPaused) return;
    const auto* camera = ScreenProxy::instance().mainCamera.TryGet();
    if (!camera) return;
    const mw::Vec3 cameraPos = camera->transform().position();
    for (auto& [uid, presentation] : markers) FaceCamera(presentation, cameraPos, mw::Time::deltaTime());
}

// Icons and locks face the camera by themselves; the rosette lies flat, so it is turned towards the camera here and
// rolled about the line of sight while its marker is open.
void SpriteMarkerMediator::FaceCamera(MarkerPresention& presentation, mw::Vec3 cameraPos, float deltaTime) {
    // Locked markers count their time as well, although only open ones turn with it.
    presentation.timePassed += deltaTime;
    if (auto* background = presentation.background.TryGet()) {
        auto& t = background->transform();
        // This sets the whole orientation afresh each frame, which is why the roll below uses the
        // total time and not the last step. After 2 seconds it is 60 degrees, and a full turn
        // takes 12.
        t.LookAt(cameraPos);
        // Tips the flat picture up to face the camera. It must come before the roll, whose axis is
        // the picture's own upright one.
        t.Rotate({90, 0, 0});
        if (!presentation.lockImg) t.Rotate({0, kSpinDegreesPerSecond * presentation.timePassed, 0});
    }
    KeepBelowTopBars(presentation);
}

namespace {

// The lowest edge of the bars across the top of the screen, as a share of its height from the bottom; 1 without any.
float TopBarsBottom() {
    float bottom = 1;
    const auto lower = [&bottom](const mw::GameObject* bar) {
        // A bar that is hidden, not laid out yet or without a sized canvas does not count; the
        // size test also avoids a division by zero.
        if (!bar || !bar->activeInHierarchy()) return;
        const auto* rect = bar->GetComponent<mw::RectTransform>();
        const auto* canvas = bar->GetComponentInParent<mw::Canvas>();
        if (!rect || !rect->placed() || !canvas || canvas->size().y <= 0) return;
        // On a canvas 1080 high, a bar whose lower edge is at 972 gives 0.9.
        bottom = std::min(bottom, rect->CanvasRect().min.y / canvas->size().y);
    };
    if (const auto* quests = TopQuestBarMediator::instance.TryGet()) lower(quests->container.TryGet());
    if (const auto* top = TopBarMediator::instance.TryGet())
        for (const auto* display : {&top->hcObj, &top->coinsObj, &top->coinsIdleObj}) lower(display->TryGet());
    return bottom;
}

}  // namespace

// A district's marker would slide under the bars at the top as the city is dragged up, where it could be neither
// seen nor pressed: it stops just below them, until the marker would leave the screen altogether.
void SpriteMarkerMediator::KeepBelowTopBars(const MarkerPresention& presentation) const {
    // Starts from the marker's own place each time, so a marker that was held down returns there
    // once it is clear of the bars.
    mw::Vec3 drawn = presentation.pos;
    const auto* camera = ScreenProxy::instance().mainCamera.TryGet();
    if (camera && presentation.type == MarkerType::DISTRICT) {
        const mw::Vec3 seen = camera->WorldToViewportPoint(presentation.pos);
        // The rosette's half width of 9.6 units, taken along the camera's up direction, shows how
        // much of the screen height it covers at this depth.
        const mw::Vec3 up = camera->transform().up() * kDistrictReach;
        const float reach = camera->WorldToViewportPoint(presentation.pos + up).y - seen.y;
        const float highest = TopBarsBottom() - reach;
        // With the bars' edge at 0.9 and a reach of 0.05, highest is 0.85. A marker at 0.95 is
        // held at 0.85; one at 1.06 is wholly off the screen and keeps its true place. One behind
        // the camera is left alone.
        if (seen.z > 0 && seen.y > highest && seen.y < 1 + reach) {
            const mw::Ray ray = camera->ViewportPointToRay({seen.x, highest});
            // The depth runs along the camera's forward axis, but the ray is slanted, so the
            // distance along it is longer. Depth 50 with a dot product of 0.8 gives 62.5. Keeping
            // the depth keeps the marker's size on the screen.
            drawn = ray.At(seen.z / glm::dot(ray.direction, camera->transform().forward()));
        }
    }
    for (const auto* part : {&presentation.icon, &presentation.background, &presentation.lockImg})
        if (auto* object = part->TryGet()) object->transform().SetPosition(drawn);
    if (auto* text = presentation.text.TryGet()) PlaceText(*text, drawn);
}

// The plate hangs under its marker wherever the marker is on the screen. It hides while the marker is behind the
// camera, and while it would reach under the quest bar, which is drawn over it.
void SpriteMarkerMediator::PlaceText(mw::GameObject& text, mw::Vec3 pos) const {
    const auto* camera = ScreenProxy::instance().mainCamera.TryGet();
    const auto* canvas = textContainer ? textContainer->GetComponent<mw::Canvas>() : nullptr;
    auto* rect = text.GetComponent<mw::RectTransform>();
    if (!camera || !canvas || !rect) return;
    const mw::Vec3 viewport = camera->WorldToViewportPoint(pos);
    // Anchored to the canvas's lower left corner, the position is a plain offset: viewport (0.5,
    // 0.5) on a 1920 by 1080 canvas gives (960, 540).
    rect->anchorMin = rect->anchorMax = {0, 0};
    rect->anchoredPosition = mw::Vec2(viewport) * canvas->size();
    const auto* questBar = TopQuestBarMediator::instance.TryGet();
    const std::optional<mw::Rect> bar = questBar ? questBar->ShownRect() : std::nullopt;
    for (const auto& child : text.children()) {
        const auto* part = child->GetComponent<mw::RectTransform>();
        // A child without a rectangle is tested as a single point at the plate's position.
        const mw::Vec2 low = rect->anchoredPosition + (part ? part->offsetMin() : mw::Vec2(0));
        const mw::Vec2 high = rect->anchoredPosition + (part ? part->offsetMax() : mw::Vec2(0));
        // Only the bar's lower edge counts for height. For a bar from x 600 to 1300 with its lower
        // edge at 900, a part reaching up to 920 is hidden at x 700 to 900 but stays at x 100 to
        // 300.
        const bool underBar = bar && high.y > bar->min.y && high.x > bar->min.x && low.x < bar->max.x;
        // The children are hidden and not the plate, since Pooled would take a switched-off plate
        // for a free one.
        child->SetActive(viewport.z > 0 && !underBar);
    }
}

// Can be called at any time: it works from the current job and the drawn markers alone, and either
// sets the arrow on the first fitting icon or removes it.
void SpriteMarkerMediator::TutorialArrowCheck() {
    auto& quests = QuestProxy::instance();
    // A purchase step with no popup open (the popup went with a restart) points at the markers to tap again.
    const bool building =
        quests.CompareCurrentJob(QuestJobType::SELECT_BUILDINGMARKER, QuestElementType::BUILDING, -1) ||
        quests.CompareCurrentJob(QuestJobType::BUY_BUILDING, QuestElementType::BUILDING, -1);
    const bool district = quests.CompareCurrentJob(QuestJobType::SELECT_DISTRICTMARKER, QuestElementType::DISTRICT, -1);
    // The bench steps are led by the hand too (the tutorial's street strip offers benches alone): without it a new
    // player has no sign of what to tap.
    const bool bench =
        quests.CompareCurrentJob(QuestJobType::SELECT_STREETELEMENTMARKER, QuestElementType::STREETELEMENT, -1);
    if (building || district || bench) {
        const QuestTask* task =
            quests.GetTaskToComplete(QuestJobType::SELECT_BUILDINGMARKER, QuestElementType::BUILDING, -1);
        // A target of 12 accepts only marker 12. Without a task, or with a uid of 0 or less, the
        // first building marker will do.
        const int target = task ? task->questTaskElementUid : -1;
        for (const auto& [uid, drawing] : markers) {
            auto* icon = drawing.icon.TryGet();
            if (!icon || !icon->activeSelf()) continue;
            const bool fits = (building && drawing.type == MarkerType::BUILDING && (target <= 0 || target == uid)) ||
                              (district && drawing.type == MarkerType::DISTRICT) ||
                              (bench && drawing.type == MarkerType::STREET_ELEMENT);
            if (!fits) continue;
            // Remembered so that removing this marker later can tell that the arrow has lost its
            // target.
            tutorialArrowTrans = icon;
            ScreenProxy::instance().ShowTutorialArrow3D(*icon);
            return;
        }
    }
    // Reached when the job asks for no marker or none fits, so an arrow from an earlier step does
    // not stay behind.
    if (tutorialArrowTrans) ForgetArrow();
}

void SpriteMarkerMediator::ForgetArrow() {
    // The icon must be passed on before the reference is cleared; it is null if the icon has
    // already been destroyed.
    ScreenProxy::instance().HideTutorialArrow(tutorialArrowTrans.TryGet());
    tutorialArrowTrans = {};
}

}  // namespace Vornhollow
