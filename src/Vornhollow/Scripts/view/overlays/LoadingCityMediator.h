#pragma once

#include <string_view>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/model/EventData.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace mw {
class Label;
class UiImage;
}  // namespace mw

// The loading screen of a city: its picture, its name and a bar that follows the load. It listens from its first
// frame on, since it must show before the views of the city are switched on.
namespace Vornhollow {

class LoadingCityMediator : public mw::Component {
public:
    static constexpr float kStartFill = 0.1f;
    static constexpr float kUpdateSeconds = 0.2f;

    mw::Ref<mw::GameObject> content;
    mw::Ref<mw::UiImage> progressBar;
    mw::Ref<mw::Label> title;
    mw::Ref<mw::UiImage> cityImg;

    std::string_view TypeName() const override { return "LoadingCityMediator"; }

    void OnPrepareLoadCity(const EventData& ed);
    void OnUpdate();
    void OnLoadedCity(const EventData& ed);

    int shownCity() const { return currentCityIndex; }

    BOOST_DESCRIBE_CLASS(LoadingCityMediator, (mw::Component), (content, progressBar, title, cityImg), (), ())

protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    void StartUpdates();

    int currentCityIndex = -1;
};

}  // namespace Vornhollow
