#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/model/EventData.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

// The base of the permanent views of a scene (bars, overlays, the toast banner): their content stays hidden until
// the screen's start-up signal switches the view on, and the same signal switches it off before a city reset.
namespace Vornhollow {

class ScreenProxy;

class DefaultMediator : public mw::Component {
public:
    mw::Ref<mw::GameObject> content;

    std::string_view TypeName() const override { return "DefaultMediator"; }

    void OnStartUpCall(const EventData& ed);
    /// A view shows its content and listens to its events when `start` is true, and undoes both when false.
    virtual void OnStartUpMediator(bool start);

    /// The scale factor of the canvas on the view's parent, read once.
    float ScaleFactor();
    /// The canvas units above [0] and below [1] the part of the screen that no notch covers.
    std::array<float, 2> GetSafeAreaSpaceForTopAndBottom();
    void Log(const std::string& msg) const;
    static ScreenProxy& screenProxy();

    static void RemoveFromList(std::vector<mw::Ref<mw::Component>>& list);
    static void RemoveFromList(std::vector<mw::Ref<mw::GameObject>>& list);

    BOOST_DESCRIBE_CLASS(DefaultMediator, (mw::Component), (content), (), ())

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static constexpr float kNotRead = -10000;
    float _scaleFactor = kNotRead;
};

}  // namespace Vornhollow
