#pragma once

#include <memory>
#include <vector>

#include "engine/animation/easing.h"
#include "engine/core/lifetime/subscriptions.h"
#include "engine/scene/component.h"

namespace engine {
class Material;
}  // namespace engine

namespace game {

class FieldManager;

/// Ages the field by a step each half inning, and catches up when an unfinished match is restored.
class FieldWear : public engine::Component {
public:
    void OnCreate() override;

protected:
    explicit FieldWear(float halfInnings) : m_HalfInningsCompleted(halfInnings) {}

    virtual void ShowWear() = 0;
    /// A new or restored match starts from a field without pebbles.
    virtual void ClearPebbles() {}
    /// Where a channel stands after the steps so far.
    float Worn(float start, float end, engine::eEase ease) const;

private:
    ENGINE_DESCRIBED(FieldWear);

    void OnHalfInningChanged();
    void OnRestoreInProgressGame();

    /// The half innings over which the wear runs.
    float m_HalfInningsCompleted;
    int _steps = 0;
    /// For as long as it lives.
    engine::Subscriptions _matchEvents;
};

/// Wears the chalk, dries the clay and scuffs it, through the FieldManager on its node.
class FieldChanger : public FieldWear {
public:
    FieldChanger() : FieldWear(20.0f) {}

private:
    ENGINE_DESCRIBED(FieldChanger);

    void ShowWear() override;
    void ClearPebbles() override;

    /// The chalk's wear at the first pitch.
    float m_ChalkStartValue = 0.0f;
    /// Its wear after the last step.
    float m_ChalkEndValue = 0.0f;
    /// How the chalk wears between the two.
    engine::eEase m_ChalkEase = engine::eEase::Linear;
    /// The clay's wetness at the first pitch.
    float m_WetStartValue = 0.0f;
    /// Its wetness after the last step.
    float m_WetEndValue = 0.0f;
    /// How it dries between the two.
    engine::eEase m_WetEase = engine::eEase::Linear;
    /// The push of the third layer mask, the scuffing, at the first pitch.
    float m_LayerCPushStartValue = 0.0f;
    /// Its push after the last step.
    float m_LayerCPushEndValue = 0.0f;
    /// How it grows between the two.
    engine::eEase m_LayerCPushEase = engine::eEase::Linear;
};

/// Wears only the chalk, straight in its materials.
class FieldChangerMobile : public FieldWear {
public:
    FieldChangerMobile() : FieldWear(18.0f) {}

    void SetChalk(float chalk);

private:
    ENGINE_DESCRIBED(FieldChangerMobile);

    void ShowWear() override { SetChalk(Worn(m_ChalkStartValue, m_ChalkEndValue, m_ChalkEase)); }

    std::vector<std::shared_ptr<engine::Material>> m_Materials;
    /// The chalk's wear at the first pitch.
    float m_ChalkStartValue = 0.0f;
    /// Its wear after the last step.
    float m_ChalkEndValue = 1.0f;
    /// How the chalk wears between the two.
    engine::eEase m_ChalkEase = engine::eEase::EaseOutQuad;
};

}  // namespace game
