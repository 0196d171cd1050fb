/*
 * Components that remove their own node, either when a condition polled in each update holds or
 * when a registered method is called by name.
 */
#include "utils/behaviours/self_removal.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/render/effects/particle_system.h"
#include "engine/scene/scene.h"

namespace utils {

ENGINE_TYPE(SelfDestructSwitch, engine::Component) {
    ENGINE_FIELD(mb_SelfDestruct);
    type.Method("SelfDestruct", &SelfDestructSwitch::SelfDestruct);
}

// The switch is only a flag, so the node goes at the next update after it is set and not inside
// the call that sets it.
void SelfDestructSwitch::OnUpdate() {
    if (mb_SelfDestruct) {
        engine::Destroy(&GetNode());
    }
}

ENGINE_TYPE(ParticleAutodestruct, engine::Component) {
    ENGINE_FIELD(mo_ParticleSystem);
}

void ParticleAutodestruct::OnUpdate() {
    // A missing effect counts as finished, so a node without one is destroyed at its first update.
    if (!mo_ParticleSystem || !mo_ParticleSystem->IsPlaying()) {
        engine::Destroy(&GetNode());
    }
}

ENGINE_TYPE(AutoDestructParticles, ParticleAutodestruct) {}

void AutoDestructParticles::OnCreate() {
    // The effect is looked up once at creation, before the inherited update polls it.
    mo_ParticleSystem = GetComponent<engine::ParticleSystem>();
}

ENGINE_TYPE(AutoDestructWhenNoChildren, engine::Component) {}

void AutoDestructWhenNoChildren::OnUpdate() {
    if (GetNode().ChildCount() == 0) {
        engine::Destroy(&GetNode());
    }
}

ENGINE_TYPE(DisableSelf, engine::Component) {
    type.Method("DisableThisObject", &DisableSelf::DisableThisObject);
    type.Method("DestroyThisObject", &DisableSelf::DestroyThisObject);
}

void DisableSelf::DestroyThisObject() {
    engine::Destroy(&GetNode());
}

}  // namespace utils
