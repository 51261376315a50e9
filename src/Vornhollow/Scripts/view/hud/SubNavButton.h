#pragma once

#include <string_view>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/model/vo/BuildingOperation.h"
#include "Vornhollow/Scripts/model/vo/MapElementType.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace mw {
class Label;
class UiImage;
}  // namespace mw

// One kind in the strip above the bottom bar: a building operation or a street element type, with how many are
// left to buy, or the waiting look while the last ones are being built.
namespace Vornhollow {

class SubNavButton : public mw::Component {
public:
    mw::Ref<mw::Label> title;
    mw::Ref<mw::Label> numText;
    mw::Ref<mw::UiImage> icon;
    mw::Ref<mw::GameObject> selectedImg;
    mw::Ref<mw::GameObject> lockImg;
    mw::Ref<mw::GameObject> waitImg;
    int numValue = -1;
    int index = -1;
    BuildingOperation operation = BuildingOperation::UNKNOWN;
    MapElementType mtype = MapElementType::UNDEFINED;

    std::string_view TypeName() const override { return "SubNavButton"; }

    void Setup(BuildingOperation bo, int stripIndex);
    void Setup(MapElementType type, int stripIndex);
    void SetNum(int current, int desired);
    void SetWaiting();
    void SetSelected(bool selected);
    void OnPress();

    bool isBuilding() const { return mtype == MapElementType::UNDEFINED; }

    BOOST_DESCRIBE_CLASS(SubNavButton, (mw::Component), (title, numText, icon, selectedImg, lockImg, waitImg, OnPress),
                         (), ())

private:
    void Reset(int stripIndex);
};

}  // namespace Vornhollow
