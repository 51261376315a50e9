#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <boost/describe/class.hpp>

#include "Vornhollow/Scripts/model/vo/PeopleType.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace mw {
class Animator;
class GameObject;
}  // namespace mw

namespace Vornhollow {

class PeopleData;

/// The look of one walking person: which clip its figure plays, which of its two heads shows and the hat it wears.
/// The parts it switches are the figure's own (`Body`, `NakedBody`, the `Head...` part and `BadHead`), found on the
/// figure's animator when the template does not name them.
class PeoplePresentation : public mw::Component {
public:
    // The figure's states, each also a boolean of its animator.
    static inline const std::string ANI_RUN = "Running";
    static inline const std::string ANI_TEXT = "Texting";
    static inline const std::string ANI_WAVE = "Waving";
    static inline const std::string ANI_WALK = "Walking";
    static inline const std::string ANI_IDLE = "Idle";
    static inline const std::string ANI_INTERACT = "Interact";
    static inline const std::string ANI_FALLING = "Falling";
    static inline const std::string ANI_ZOMBIE_IDLE = "ZombieIdle";
    static inline const std::string ANI_ZOMBIE_WALK = "ZombieDumbWalk";

    mw::OptionalRef<mw::GameObject> presetBody;
    mw::OptionalRef<mw::GameObject> presetHead;
    mw::OptionalRef<mw::GameObject> badHead;
    mw::OptionalRef<mw::GameObject> nakedBody;
    /// The registered person; none until the spawner made it.
    std::shared_ptr<PeopleData> data;
    mw::OptionalRef<mw::Animator> animator;
    std::string currentAnimation;
    int speed = 1;
    /// The hat worn, a copy of the hat's template; none without.
    mw::Ref<mw::GameObject> hat;

    std::string_view TypeName() const override { return "PeoplePresentation"; }

    /// Plays the state at the speed; an empty name does nothing. Before the figure has started, the last state asked
    /// for plays (at speed 1) when it starts.
    void Play(const std::string& aniName, int aniSpeed);
    /// Clears the current state and forgets it.
    void Stop();
    /// The regular head comes with a hat, cap or helmet of its own.
    bool HeadHasPredefinedHat() const;
    /// Puts on the hat of `data.hatData`, unless the head has one of its own or wears that hat already.
    void ShowHatIfPresent();
    void RemoveHat();
    void ChangeToBadHaircut();
    void ChangeToRegularHead();
    /// What the person is, read from the name of its figure.
    PeopleType GetPeopleType() const;
    /// The registered uid, or -1 without data.
    int GetPeopleUid() const;
    mw::Vec3 pos() const;

    BOOST_DESCRIBE_CLASS(PeoplePresentation, (mw::Component), (presetBody, presetHead, badHead, nakedBody, animator),
                         (), ())

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;

private:
    /// Takes the animator and the named parts the template left out.
    void FindParts();
    void SetState(bool on);
    /// Shows the bad haircut or the regular head, and hides the other.
    void ShowHead(bool bad);

    bool started_ = false;
    std::string pending_;
};

}  // namespace Vornhollow
