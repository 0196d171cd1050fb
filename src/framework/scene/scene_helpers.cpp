/*
 * Holds small components that treat several nodes or effects as one. The particle group and the
 * visual list gather their members on creation and then pass each call on to all of them. The
 * patroller only steps an index through its points, leaving it to a derived class to set the
 * arrival flag.
 */
#include "framework/scene/scene_helpers.h"

#include <algorithm>
#include <utility>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/render/effects/particle_system.h"
#include "framework/core/game_hooks.h"

namespace framework {

ENGINE_TYPE(ChildList, Kelm_GameObject) {
    ENGINE_FIELD(mto_children);
}

ENGINE_TYPE(ParticleGroup, engine::Component) {
    type.Method("Play", &ParticleGroup::Play);
    type.Method("Stop", &ParticleGroup::Stop);
}

void ParticleGroup::OnCreate() {
    // Gathered once and one level deep: systems further down, or on children added later, are not
    // played or stopped.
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
    ENGINE_FIELD(mto_PatrolPoints);
    ENGINE_FIELD(mf_MovementSpeed);
}

void Patroller::OnUpdate() {
    if (mb_AtDestination && !mto_PatrolPoints.empty() && !IsGameFlowPaused()) {
        // Wraps round, so with three points index 2 is followed by 0. The test for an empty list
        // above also keeps this from dividing by zero.
        mi_CurrentPatrolPoint = (mi_CurrentPatrolPoint + 1) % mto_PatrolPoints.size();
    }
}

ENGINE_TYPE(VisualList, engine::Component) {
    ENGINE_FIELD(mto_Renderers);
    ENGINE_FIELD(mto_SubVisualLists);
    ENGINE_FIELD(mb_AutoAddRenderers);
    type.Method("SetVisible", &VisualList::SetVisible);
}

void VisualList::Init() {
    // The flag is set even when nothing is to be added, because SetVisible reads it to learn
    // whether the set is settled.
    if (std::exchange(mb_Initialized, true) || !mb_AutoAddRenderers) {
        return;
    }
    for (engine::Renderer* renderer : GetComponentsInChildren<engine::Renderer>()) {
        // A renderer already listed in content is not added a second time.
        if (std::find(mto_Renderers.begin(), mto_Renderers.end(), renderer) == mto_Renderers.end()) {
            mto_Renderers.emplace_back(renderer);
        }
    }
}

void VisualList::SetVisible(bool visible) {
    // Before Init the list's own renderers are left alone and the request is not stored, but the
    // sublists still receive it and each tests its own flag.
    if (mb_Initialized) {
        for (const auto& renderer : mto_Renderers) {
            renderer->SetEnabled(visible);
        }
    }
    // The recursion ends only at lists without sublists, so the lists must not form a loop.
    for (const auto& list : mto_SubVisualLists) {
        list->SetVisible(visible);
    }
}

}  // namespace framework
