#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Vornhollow/Scripts/model/vo/MapElementType.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace Vornhollow {

/// One street element of a city scene: a hydrant, a tree, a bench, a supply structure... Its object is shown once
/// the element is built; the street model decides which.
class StreetElement : public mw::Component {
public:
    /// Part of a building's extension: never registered as a street element.
    bool isExtension = false;
    mw::Vec3 size{0};
    int elementUID = 0;
    MapElementType type = MapElementType::UNDEFINED;
    /// 0 or less: always shown, never bought.
    int districtLevel = 0;
    int districtUid = 0;
    /// What the falling copy of a purchase is made from.
    mw::Ref<mw::GameObject> prefab;

    bool ElementIsActive() const { return gameObject().activeSelf(); }
    void SetActive(bool active) { gameObject().SetActive(active); }
    float height() const { return size.y; }
    mw::Vec3 pos() const;

    std::string_view TypeName() const override { return "StreetElement"; }
    BOOST_DESCRIBE_CLASS(StreetElement, (mw::Component),
                         (isExtension, size, elementUID, type, districtLevel, districtUid, prefab), (), ())
};

}  // namespace Vornhollow
