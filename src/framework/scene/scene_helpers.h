#pragma once

#include <vector>

#include "framework/scene/kelm_game_object.h"

namespace engine {
class ParticleSystem;
class Renderer;
}  // namespace engine

namespace framework {

/// An actor that lists other actors.
class ChildList : public Kelm_GameObject {
public:
    std::vector<engine::Ref<Kelm_GameObject>>& GetChildList() { return mto_children; }

private:
    ENGINE_DESCRIBED(ChildList);

    std::vector<engine::Ref<Kelm_GameObject>> mto_children;
};

/// Plays and stops the particle systems of its node's direct children as one.
class ParticleGroup : public engine::Component {
public:
    void Play();
    void Stop();

    void OnCreate() override;

private:
    ENGINE_DESCRIBED(ParticleGroup);

    std::vector<engine::Ref<engine::ParticleSystem>> mto_ParticleSystems;
};

/// Holds a ring of patrol points, and goes on to the next in every frame for which a mover says it has arrived.
class Patroller : public engine::Component {
public:
    float GetMovementSpeed() const { return mf_MovementSpeed; }
    engine::Vec3 GetMoveTarget() const { return mv3_MoveTarget; }
    void SetMoveTarget(engine::Vec3 target) { mv3_MoveTarget = target; }

    void OnUpdate() override;

protected:
    std::size_t mi_CurrentPatrolPoint = 0;
    std::vector<engine::Ref<engine::Node>> mto_PatrolPoints;
    bool mb_AtDestination = false;

private:
    ENGINE_DESCRIBED(Patroller);

    float mf_MovementSpeed = 5.0f;
    engine::Vec3 mv3_MoveTarget = engine::kZero;
};

/// Shows and hides a set of renderers and a tree of further lists.
class VisualList : public engine::Component {
public:
    /// Settles the set, once.
    void Init();
    void SetVisible(bool visible);

    void OnCreate() override { Init(); }

private:
    ENGINE_DESCRIBED(VisualList);

    std::vector<engine::Ref<engine::Renderer>> mto_Renderers;
    std::vector<engine::Ref<VisualList>> mto_SubVisualLists;
    /// Whether every renderer on and below the node joins the set.
    bool mb_AutoAddRenderers = true;
    bool mb_Initialized = false;
};

}  // namespace framework
