#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "Vornhollow/Scripts/model/EventData.h"
#include "Vornhollow/Scripts/model/vo/MarkerData.h"
#include "Vornhollow/Scripts/view/map/MarkerPresention.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

// Draws the markers of the city as the marker model announces them: an icon on a rosette that takes the tap, a red
// lock over a district that cannot open yet, and a plate with the district's progress. Parts are pooled by name and
// reused; they go only when the screen starts up or shuts down.
namespace Vornhollow {

class SpriteMarkerMediator : public mw::Component {
public:
    static inline const std::string BACKGROUND_SPRITE = "UI/MarkerIconBg";
    static inline const std::string LOCK_SPRITE = "UI/MarkerLock";
    static inline const std::string DISTRICT_PLATE = "UI/MarkerDistrict";

    mw::OrderedMap<int, MarkerPresention> markers;
    /// Icon pictures by name, looked for once; an empty path is a name without picture.
    mw::OrderedMap<std::string, std::string> name2Sprite;
    mw::Ref<mw::GameObject> locksContainer;
    mw::Ref<mw::GameObject> iconContainer;
    mw::Ref<mw::GameObject> backgroundContainer;
    /// An interface layer over the city: the plates follow their markers across the screen.
    mw::Ref<mw::GameObject> textContainer;
    std::string backgroundSprite;
    std::string lockSprite;
    std::vector<mw::Ref<mw::GameObject>> poolObjects;
    mw::Ref<mw::GameObject> tutorialArrowTrans;

    std::string_view TypeName() const override { return "SpriteMarkerMediator"; }

    void OnStartUpMediator(const EventData& ed);
    void OnAddMarkers(const EventData& ed);
    void OnRemoveMarker(const EventData& ed);
    void OnRemoveAllMarkers(const EventData& ed);
    void OnJobProgress(const EventData& ed);
    void AddMarker(const MarkerData& md);
    /// A press on a district's plate, which counts as a tap on that district's marker.
    void OnPlatePressed(mw::GameObject& plate);

    BOOST_DESCRIBE_CLASS(SpriteMarkerMediator, (mw::Component), (), (), ())

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void ListenToMarkers(bool start);
    void DestroyPool();
    void SwitchOff(const MarkerPresention& presentation);
    /// The first switched-off part of that name, switched on again; else a new one from `make`, kept in the pool.
    mw::GameObject& Pooled(std::string_view name, const std::function<mw::GameObject&()>& make);
    mw::GameObject& Icon(const std::string& name, float scale, mw::Vec3 pos);
    mw::GameObject& Background(const MarkerData& md, float scale, mw::Vec3 pos);
    mw::GameObject& Lock(mw::Vec3 pos);
    mw::GameObject& Text(const std::string& text, mw::Vec3 pos);
    const std::string& IconSprite(const std::string& name);
    void FaceCamera(MarkerPresention& presentation, mw::Vec3 cameraPos, float deltaTime);
    void KeepBelowTopBars(const MarkerPresention& presentation) const;
    void PlaceText(mw::GameObject& text, mw::Vec3 pos) const;
    void TutorialArrowCheck();
    void ForgetArrow();
};

}  // namespace Vornhollow
