#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe.hpp>

#include "engine/core/Ref.h"
#include "engine/render/ClipPlayer.h"
#include "engine/scene/Component.h"

namespace mw {

/// Plays the clips of a figure model by state name at a speed. Each part of the model becomes a child object of
/// that name with a MeshRenderer of the part's mesh, so every figure of one model draws the same meshes, instanced,
/// and the parts can be shown, hidden or hung with things by name. Each clip name is also a boolean: setting one
/// plays its state.
class Animator : public Component {
public:
    /// The model path of the figure ("people/civilian_female_3").
    std::string rig;
    /// How fast the state plays: 2 is twice as fast, 0 holds it.
    float speed = 1;

    /// Plays the state of that name from its start, or goes on when it plays already; false when the model has
    /// no such clip, and the state stays.
    bool Play(std::string_view state);
    /// The state playing, empty before the first.
    std::string_view state() const { return state_; }
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    /// The child object of a part, or nullptr when the model has no part of that name.
    GameObject* Part(std::string_view name);
    /// Seconds into the state.
    float time() const { return built_.player ? built_.player->time() : 0; }

    std::string_view TypeName() const override { return "Animator"; }

    BOOST_DESCRIBE_CLASS(Animator, (Component), (rig, speed), (), ())

protected:
    void Awake() override { Build(); }
    void Update() override;

private:
    /// Makes the parts of the model once it is named; false while it is not.
    bool Build();
    void Apply();

    std::string state_;
    std::vector<std::string> on_;  // the booleans that are set
    /// What the figure has made of its model; a copy starts without and finds the copied parts by name.
    struct Built {
        Built() = default;
        Built(const Built&) {}
        Built& operator=(const Built&) { return *this; }
        std::string rig;
        std::optional<ClipPlayer> player;
        /// The part objects; one destroyed by someone else is left alone from then on.
        std::vector<Ref<GameObject>> parts;
    } built_;
};

}  // namespace mw
