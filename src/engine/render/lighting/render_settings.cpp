#include "engine/render/lighting/render_settings.h"

#include "engine/core/data/registry.h"
#include "engine/render/active_set.h"
#include "engine/render/materials/material.h"

namespace engine {

ENGINE_TYPE(RenderSettings) {
    type.Field("ambientMode", &RenderSettings::ambientMode);
    type.Field("ambientSkyColor", &RenderSettings::ambientSkyColor);
    type.Field("ambientEquatorColor", &RenderSettings::ambientEquatorColor);
    type.Field("ambientGroundColor", &RenderSettings::ambientGroundColor);
    type.Field("ambientIntensity", &RenderSettings::ambientIntensity);
    type.Field("fog", &RenderSettings::fog);
    type.Field("fogColor", &RenderSettings::fogColor);
    type.Field("fogStart", &RenderSettings::fogStart);
    type.Field("fogEnd", &RenderSettings::fogEnd);
    type.Field("fogStrength", &RenderSettings::fogStrength);
    type.Field("skybox", &RenderSettings::skybox);
}

ENGINE_TYPE(SceneLighting, Component) {
    type.Field("settings", &SceneLighting::settings);
}

void SceneLighting::OnEnable() {
    _ticket = Global<ActiveSet<SceneLighting>>().Add(this);
    Global<RenderSettings>() = settings;
}

void SceneLighting::OnDisable() {
    auto& active = Global<ActiveSet<SceneLighting>>();
    std::vector<SceneLighting*> members = active.Members();
    active.Remove(_ticket);
    if (!members.empty() && members.back() == this) {
        members.pop_back();
        Global<RenderSettings>() = members.empty() ? RenderSettings{} : members.back()->settings;
    }
}

}  // namespace engine
