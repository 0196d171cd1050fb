/*
 * Copies an enabled component's settings over the global ones, and on disabling restores those of
 * the last member left in the active set, or the defaults if none is.
 */
#include "engine/render/lighting/render_settings.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/render/active_set.h"
#include "engine/render/materials/material.h"

namespace engine {

ENGINE_TYPE(RenderSettings) {
    ENGINE_FIELD(ambientMode);
    ENGINE_FIELD(ambientSkyColor);
    ENGINE_FIELD(ambientEquatorColor);
    ENGINE_FIELD(ambientGroundColor);
    ENGINE_FIELD(ambientIntensity);
    ENGINE_FIELD(fog);
    ENGINE_FIELD(fogColor);
    ENGINE_FIELD(fogStart);
    ENGINE_FIELD(fogEnd);
    ENGINE_FIELD(fogStrength);
    ENGINE_FIELD(skybox);
}

ENGINE_TYPE(SceneLighting, Component) {
    ENGINE_FIELD(settings);
}

void SceneLighting::OnEnable() {
    _ticket = Global<ActiveSet<SceneLighting>>().Add(this);
    // This is a copy, so later edits to `settings` do not show by themselves.
    Global<RenderSettings>() = settings;
}

void SceneLighting::OnDisable() {
    auto& active = Global<ActiveSet<SceneLighting>>();
    // Taken before the removal, so that the test below can still find this component at the end.
    // Anywhere else, the global settings stay untouched.
    std::vector<SceneLighting*> members = active.Members();
    active.Remove(_ticket);
    if (!members.empty() && members.back() == this) {
        members.pop_back();
        Global<RenderSettings>() = members.empty() ? RenderSettings{} : members.back()->settings;
    }
}

}  // namespace engine
