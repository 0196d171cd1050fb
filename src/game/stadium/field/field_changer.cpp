#include "game/stadium/field/field_changer.h"

#include "engine/core/data/registry.h"
#include "engine/render/materials/material.h"
#include "game/match/ball_game_model.h"
#include "game/stadium/field/field_manager.h"

namespace game {

ENGINE_TYPE(FieldWear, engine::Component) {
    type.Field("m_HalfInningsCompleted", &FieldWear::m_HalfInningsCompleted);
}

ENGINE_TYPE(FieldChanger, FieldWear) {
    type.Field("m_ChalkStartValue", &FieldChanger::m_ChalkStartValue);
    type.Field("m_ChalkEndValue", &FieldChanger::m_ChalkEndValue);
    type.Field("m_ChalkEase", &FieldChanger::m_ChalkEase);
    type.Field("m_WetStartValue", &FieldChanger::m_WetStartValue);
    type.Field("m_WetEndValue", &FieldChanger::m_WetEndValue);
    type.Field("m_WetEase", &FieldChanger::m_WetEase);
    type.Field("m_LayerCPushStartValue", &FieldChanger::m_LayerCPushStartValue);
    type.Field("m_LayerCPushEndValue", &FieldChanger::m_LayerCPushEndValue);
    type.Field("m_LayerCPushEase", &FieldChanger::m_LayerCPushEase);
}

ENGINE_TYPE(FieldChangerMobile, FieldWear) {
    type.Field("m_Materials", &FieldChangerMobile::m_Materials);
    type.Field("m_ChalkStartValue", &FieldChangerMobile::m_ChalkStartValue);
    type.Field("m_ChalkEndValue", &FieldChangerMobile::m_ChalkEndValue);
    type.Field("m_ChalkEase", &FieldChangerMobile::m_ChalkEase);
}

void FieldWear::OnCreate() {
    ShowWear();
    if (BallGameModel* match = BallGameModel::Instance()) {
        match->OnHalfInningChanged.Add(this, &FieldWear::OnHalfInningChanged);
        match->OnRestoreInProgressGame.Add(this, &FieldWear::OnRestoreInProgressGame);
    }
}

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
    const int halfInnings = 2 * match.Inning() + (match.InningSide() == eInningSide::Bottom ? 1 : 0);
    _steps = engine::Clamp(halfInnings, 0, engine::CeilToInt(m_HalfInningsCompleted));
    ShowWear();
}

void FieldChanger::ShowWear() {
    FieldManager& field = *engine::Ref(GetComponent<FieldManager>());
    field.SetGameTime(Worn(m_ChalkStartValue, m_ChalkEndValue, m_ChalkEase));
    field.SetSecure_Wetness(Worn(m_WetStartValue, m_WetEndValue, m_WetEase));
    field.SetSecure_LayerMask_C_Push(Worn(m_LayerCPushStartValue, m_LayerCPushEndValue, m_LayerCPushEase));
    field.SetDensity(0.0f);
}

void FieldChangerMobile::SetChalk(float chalk) {
    for (const auto& material : m_Materials) {
        material->SetFloat("_GameTime", chalk);
    }
}

}  // namespace game
