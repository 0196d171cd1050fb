/*
 * Turns the count of finished half innings into the look of the field. The base class keeps that
 * count in _steps, moves it on when match events arrive, and calls the virtual ShowWear, where
 * each subclass asks Worn for its current values. One subclass hands them to the FieldManager, the
 * other writes chalk straight to its materials. _steps has to be updated before ShowWear, because
 * Worn reads it.
 */
#include "game/stadium/field/field_changer.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/render/materials/material.h"
#include "game/match/ball_game_model.h"
#include "game/stadium/field/field_manager.h"

namespace game {

ENGINE_TYPE(FieldWear, engine::Component) {
    ENGINE_FIELD(m_HalfInningsCompleted);
}

ENGINE_TYPE(FieldChanger, FieldWear) {
    ENGINE_FIELD(m_ChalkStartValue);
    ENGINE_FIELD(m_ChalkEndValue);
    ENGINE_FIELD(m_ChalkEase);
    ENGINE_FIELD(m_WetStartValue);
    ENGINE_FIELD(m_WetEndValue);
    ENGINE_FIELD(m_WetEase);
    ENGINE_FIELD(m_LayerCPushStartValue);
    ENGINE_FIELD(m_LayerCPushEndValue);
    ENGINE_FIELD(m_LayerCPushEase);
}

ENGINE_TYPE(FieldChangerMobile, FieldWear) {
    ENGINE_FIELD(m_Materials);
    ENGINE_FIELD(m_ChalkStartValue);
    ENGINE_FIELD(m_ChalkEndValue);
    ENGINE_FIELD(m_ChalkEase);
}

void FieldWear::OnCreate() {
    ShowWear();
    ClearPebbles();
    if (BallGameModel* match = BallGameModel::Instance()) {
        _matchEvents.Add(match->OnHalfInningChanged, this, &FieldWear::OnHalfInningChanged);
        _matchEvents.Add(match->OnRestoreInProgressGame, this, &FieldWear::OnRestoreInProgressGame);
    }
}

// With a linear ease from 0 to 1 over 20 half innings, step 5 gives 0.25. A span of zero keeps
// _steps at 0, so the early return also spares Ease a zero duration.
float FieldWear::Worn(float start, float end, engine::eEase ease) const {
    return _steps == 0 ? start
                       : engine::Ease(ease, static_cast<float>(_steps), start, end - start, m_HalfInningsCompleted);
}

void FieldWear::OnHalfInningChanged() {
    if (m_HalfInningsCompleted > static_cast<float>(_steps)) {
        ++_steps;
        ShowWear();
    }
}

void FieldWear::OnRestoreInProgressGame() {
    const BallGameModel& match = *BallGameModel::Instance();
    // Inning() counts from zero: in the bottom half at Inning() 4, 2 * 4 + 1 = 9 halves are
    // finished.
    const int halfInnings = 2 * match.Inning() + (match.InningSide() == eInningSide::Bottom ? 1 : 0);
    _steps = engine::Clamp(halfInnings, 0, engine::CeilToInt(m_HalfInningsCompleted));
    ClearPebbles();
    ShowWear();
}

void FieldChanger::ShowWear() {
    FieldManager& field = *engine::Ref(GetComponent<FieldManager>());
    field.SetGameTime(Worn(m_ChalkStartValue, m_ChalkEndValue, m_ChalkEase));
    field.SetSecure_Wetness(Worn(m_WetStartValue, m_WetEndValue, m_WetEase));
    field.SetSecure_LayerMask_C_Push(Worn(m_LayerCPushStartValue, m_LayerCPushEndValue, m_LayerCPushEase));
}

void FieldChanger::ClearPebbles() {
    // SetDensity ignores an unchanged value, so this does nothing when the density is already
    // zero.
    engine::Ref(GetComponent<FieldManager>())->SetDensity(0.0f);
}

void FieldChangerMobile::SetChalk(float chalk) {
    for (const auto& material : m_Materials) {
        material->SetFloat("_GameTime", chalk);
    }
}

}  // namespace game
