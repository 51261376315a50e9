#pragma once

#include <string>

#include "Vornhollow/Scripts/view/people/PeopleMediatorMod.h"
#include "Vornhollow/Scripts/view/people/PeopleOnPath.h"
#include "Vornhollow/Scripts/view/people/PeoplePresentation.h"
#include "engine/render/Animator.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/GameObject.h"

namespace Vornhollow {

/// A person template named `name` under `parent`, with what a spawner takes from a figure, listed in the view's
/// templates.
inline mw::GameObject& AddPersonTemplate(PeopleMediatorMod& view, mw::GameObject& parent, const std::string& name) {
    auto& person = mw::GameObject::Create(name, &parent);
    person.AddComponent<mw::Animator>();
    person.AddComponent<PeoplePresentation>();
    person.AddComponent<PeopleOnPath>();
    person.AddComponent<Seeker>();
    person.AddComponent<LocalAvoidance>();
    person.AddComponent<mw::BoxCollider>();
    view.peopleTemplates.emplace_back(&person);
    return person;
}

}  // namespace Vornhollow
