#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"

namespace Vornhollow {

/// A trash container beside a building, with a lid hinged at its back edge. The lid's state is plain scene state: it
/// starts as the city scene has it and keeps what the quests leave until the city is loaded again.
class TrashContainer : public mw::Component {
public:
    static inline const mw::Vec3 OPEN_ROT{-130, 0, 0};
    static inline const mw::Quat OPEN_ROT_Q = mw::FromEuler(OPEN_ROT);
    static constexpr float LID_SEC = 1;

    /// Only values above 0 are valid.
    int trashContainerUid = 0;
    /// Turns about its local x axis.
    mw::Ref<mw::GameObject> trashLid;

    mw::Vec3 pos() const;
    /// Open when the lid stands more than 3 degrees off shut, either way.
    bool IsTrashOpen() const;
    void OpenTrash(bool animate);
    /// Animated, the lid drops from nearly upright and bounces shut.
    void CloseTrash(bool animate);

    std::string_view TypeName() const override { return "TrashContainer"; }
    BOOST_DESCRIBE_CLASS(TrashContainer, (mw::Component), (trashContainerUid, trashLid), (), ())

private:
    /// Turns the lid by `degrees` about its own axes, from where it stands now, within a second.
    void TurnLid(mw::Vec3 degrees, mw::Ease ease);
};

}  // namespace Vornhollow
