#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Vornhollow/Scripts/model/EventData.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace Vornhollow {

/// The copy of something just bought that drops onto its place while the real object waits hidden. When it lands,
/// or when a pause kills its motion first, the real object shows and the copy goes: a purchase never stays hidden.
class FallingCopy : public mw::Component {
public:
    static constexpr float DROP_HEIGHT = 10;
    static constexpr float DROP_SECONDS = 0.8f;

    mw::Ref<mw::GameObject> real;

    /// Hides `real` and drops `copy` onto its position, in 0.8 s at game speed 1.
    static void Drop(mw::GameObject& copy, mw::GameObject& real);

    void Land();
    void OnTweensDestroyed(const EventData& ed);

    std::string_view TypeName() const override { return "FallingCopy"; }
    BOOST_DESCRIBE_CLASS(FallingCopy, (mw::Component), (), (), ())

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Vornhollow
