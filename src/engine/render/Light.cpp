/*
 * Keeps a list of enabled lights, whose last entry is the current one. Enabling appends a light;
 * disabling or destroying it removes it, so the one enabled before takes over.
 */
#include "engine/render/Light.h"

#include <algorithm>
#include <vector>

#include "engine/scene/ComponentRegistry.h"

namespace mw {

MW_REGISTER_COMPONENT(Light);
namespace {

/// Enabled lights, the latest last.
std::vector<Light*>& enabledLights() {
    static auto* lights = new std::vector<Light*>;
    return *lights;
}

}  // namespace

Light::~Light() { std::erase(enabledLights(), this); }

void Light::OnEnable() {
    // Erasing first prevents duplicates and moves a light enabled again to the end.
    std::erase(enabledLights(), this);
    enabledLights().push_back(this);
}

void Light::OnDisable() { std::erase(enabledLights(), this); }

Light* Light::current() { return enabledLights().empty() ? nullptr : enabledLights().back(); }

LightSettings Light::Settings() const {
    LightSettings settings;
    // A zero vector cannot be normalised, so the default direction stays.
    if (glm::length(sunDirection) > 0) settings.sunDirection = glm::normalize(sunDirection);
    settings.sun = sunColor;
    settings.sky = skyColor;
    settings.ground = groundColor;
    settings.shadow = shadowColor;
    return settings;
}

}  // namespace mw
