#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "engine/scene/Component.h"

namespace Vornhollow {

/// Bobs its object up and down by four metres around where it was placed, for as long as it lives.
class MoveUpAndDown : public mw::Component {
public:
    static constexpr float RANGE = 4;
    static constexpr float SECONDS = 1;

    std::string_view TypeName() const override { return "MoveUpAndDown"; }
    BOOST_DESCRIBE_CLASS(MoveUpAndDown, (mw::Component), (), (), ())

protected:
    void Awake() override;
};

}  // namespace Vornhollow
