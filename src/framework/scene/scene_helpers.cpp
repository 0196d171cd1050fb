#include "framework/scene/scene_helpers.h"

#include <algorithm>
#include <utility>

#include "engine/core/data/registry.h"
#include "engine/render/effects/particle_system.h"
#include "framework/core/game_hooks.h"

namespace framework {

ENGINE_TYPE(ChildList, Kelm_GameObject) {
    type.Field("mto_children", &ChildList::mto_children);
}

ENGINE_TYPE(ParticleGroup, engine::Component) {
    type.Method("Play", &ParticleGroup::Play);
    type.Method("Stop", &ParticleGroup::Stop);
}

void ParticleGroup::OnCreate() {
    for (const engine::Node* child : GetNode().Children()) {
        if (auto* system = child->GetComponent<engine::ParticleSystem>()) {
            mto_ParticleSystems.emplace_back(system);
        }
    }
}

void ParticleGroup::Play() {
    for (const auto& system : mto_ParticleSystems) {
        system->Play();
    }
}

void ParticleGroup::Stop() {
    for (const auto& system : mto_ParticleSystems) {
        system->Stop();
    }
}

ENGINE_TYPE(Patroller, engine::Component) {
    type.Field("mto_PatrolPoints", &Patroller::mto_PatrolPoints);
    type.Field("mf_MovementSpeed", &Patroller::mf_MovementSpeed);
}

void Patroller::OnUpdate() {
    if (mb_AtDestination && !mto_PatrolPoints.empty() && !IsGameFlowPaused()) {
        mi_CurrentPatrolPoint = (mi_CurrentPatrolPoint + 1) % mto_PatrolPoints.size();
    }
}

ENGINE_TYPE(VisualList, engine::Component) {
    type.Field("mto_Renderers", &VisualList::mto_Renderers);
    type.Field("mto_SubVisualLists", &VisualList::mto_SubVisualLists);
    type.Field("mb_AutoAddRenderers", &VisualList::mb_AutoAddRenderers);
    type.Method("SetVisible", &VisualList::SetVisible);
}

void VisualList::Init() {
    if (std::exchange(mb_Initialized, true) || !mb_AutoAddRenderers) {
        return;
    }
    for (engine::Renderer* renderer : GetComponentsInChildren<engine::Renderer>()) {
        if (std::find(mto_Renderers.begin(), mto_Renderers.end(), renderer) == mto_Renderers.end()) {
            mto_Renderers.emplace_back(renderer);
        }
    }
}

void VisualList::SetVisible(bool visible) {
    if (mb_Initialized) {
        for (const auto& renderer : mto_Renderers) {
            renderer->SetEnabled(visible);
        }
    }
    for (const auto& list : mto_SubVisualLists) {
        list->SetVisible(visible);
    }
}

}  // namespace framework
