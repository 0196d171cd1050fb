#pragma once

#include "engine/scene/component.h"

namespace engine {
class ParticleSystem;
}

namespace utils {

/// Destroys its node once it has been switched.
class SelfDestructSwitch : public engine::Component {
public:
    void SelfDestruct() { mb_SelfDestruct = true; }

    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(SelfDestructSwitch);

    bool mb_SelfDestruct = false;
};

/// Destroys its node when a particle effect is over.
class ParticleAutodestruct : public engine::Component {
public:
    void OnUpdate() override;

protected:
    engine::Ref<engine::ParticleSystem> mo_ParticleSystem;

private:
    ENGINE_DESCRIBED(ParticleAutodestruct);
};

/// The same for the effect on its own node.
class AutoDestructParticles : public ParticleAutodestruct {
public:
    void OnCreate() override;

private:
    ENGINE_DESCRIBED(AutoDestructParticles);
};

/// Destroys its node when that has no children left.
class AutoDestructWhenNoChildren : public engine::Component {
public:
    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(AutoDestructWhenNoChildren);
};

/// Lets a clip's event or a button deactivate or destroy the node.
class DisableSelf : public engine::Component {
public:
    void DisableThisObject() { GetNode().SetActive(false); }
    void DestroyThisObject();

private:
    ENGINE_DESCRIBED(DisableSelf);
};

}  // namespace utils
