/*
 * Steps of the pitcher's behaviour tree: they put him in his idle pose, test whether he may pitch
 * and who decides it, slide him to his spot and start the pitch. The tasks keep little state of
 * their own and exchange data through the fielder's PitcherBT. The slide reads its target there
 * and the pitch its data, so both have to be set before those tasks start. Checks that own a
 * ResultTrace remember their result between runs and log it when it changes.
 */
#include "game/batting/pitching/pitch_tasks.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/time/clocks.h"
#include "framework/core/log.h"
#include "game/animation/animator/animator_bridge.h"
#include "game/animation/helpers/common_anim_helper.h"
#include "game/batting/substitutions/ai_pitcher_substitution_controller.h"
#include "game/data/players/player_data.h"
#include "game/fielding/shortcuts.h"
#include "game/fielding/trees/pitcher_bt.h"
#include "game/match/presentation.h"
#include "game/match/setup/game_setup.h"

namespace game {

namespace {

// `Count` stands for "nothing forced", so it can never itself be forced on the pitcher.
template <class Enum>
Enum ForcedOr(Enum forced, Enum own) {
    return forced != Enum::Count ? forced : own;
}

}  // namespace

void ResultTrace::End(std::string_view name) const {
    // Start copied the last result before this run's update, so a check that gives the same answer
    // run after run logs nothing.
    if (_last != _previous) {
        framework::Log::Info("{0}{1} -> {2}", name, _previous, _last);
    }
}

// The three overrides are registered as fields; lastResult is left out because it is run state,
// not a setting.
ENGINE_TYPE(PitchSetAnimAction, engine::ActionTask) {
    ENGINE_FIELD(_forceArmSlot);
    ENGINE_FIELD(_forceWindup);
    ENGINE_FIELD(_motionType);
}
ENGINE_TYPE(CanPitch, engine::ActionTask) {}
ENGINE_TYPE(IsComputerPitching, engine::ConditionalTask) {}
ENGINE_TYPE(IsPitcherSubstitutionRequired, engine::ConditionalTask) {}
ENGINE_TYPE(IsPitcherInjurySubRequired, engine::ConditionalTask) {}
ENGINE_TYPE(PitcherStrafe, engine::ActionTask) {}
ENGINE_TYPE(PitchAction, engine::ActionTask) {}

void PitchSetAnimAction::OnStart() {
    Fielder& pitcher = *_fielder;
    AnimatorBridge& animator = *pitcher.AnimatorBridge();
    animator.ResetTrigger(DefAnimHelper::IsPitchHash);
    pitcher.SetRunningAnimationSpeed(0.0f);
    animator.SetBool(DefAnimHelper::ReactHash, false);
    animator.SetInt(CommonAnimHelper::RandomHash, 0);
    pitcher.SetStaminaAnimBlend();

    const PlayerData& player = *pitcher.PlayerData();
    const auto& signatures = DefAnimHelper::signaturePitchingIdles();
    // A signature delivery needs his own idles; without them he pitches three-quarter. A forced slot is judged the same
    // way, so that a forced signature never looks for idles that he does not have.
    const auto withIdles = [&](ePitchingArmSlot slot) {
        return slot == ePitchingArmSlot::Signature && !signatures.contains(player.Id()) ? ePitchingArmSlot::ThreeQuarter
                                                                                        : slot;
    };
    const Fielder::ePitchingMotionType ownMotion = pitcher.GetMotionType();
    framework::Log::Info("PitchSetAnimAction.OnStart {0} motionType: {1} armSlot: {2} windup: {3}", player.ToString(),
                         ownMotion, withIdles(player.PitchingArmSlot()), player.PitchingWindup());
    // The override is applied first and the idles are checked on the outcome. A forced Signature
    // for a pitcher without idles ends as ThreeQuarter, and so does his own Signature slot.
    const ePitchingArmSlot armSlot = withIdles(ForcedOr(_forceArmSlot, player.PitchingArmSlot()));
    pitcher.SetPitchParams(armSlot, ForcedOr(_forceWindup, player.PitchingWindup()));

    const Fielder::ePitchingMotionType motion = ForcedOr(_motionType, ownMotion);
    const bool fromStretch = motion == Fielder::ePitchingMotionType::Stretch;
    if (armSlot == ePitchingArmSlot::Signature) {
        // Both lookups use at(): the player's entry is certain to exist because withIdles let
        // Signature through, and the entry must hold the windup idle at 0 and the stretch idle at
        // 1.
        pitcher.PlayAnim(signatures.at(player.Id()).at(fromStretch ? 1 : 0));
    } else {
        pitcher.PlayAnim(fromStretch ? DefAnimHelper::AnimType::PitcherIdleStretchState
                                     : DefAnimHelper::AnimType::PitcherIdleState);
    }
    pitcher.FaceDirection_XZ(Match().GetFielder(eDefensePosition::ke_Catcher)->GetPosition() - pitcher.GetPosition());
}

void PitchSetAnimAction::OnEnd() {
    framework::Log::Info("PitchSetAnimAction.OnEnd lastResult:{0}", lastResult);
}

void PitchSetAnimAction::Reset() {
    lastResult = engine::TaskStatus::Inactive;
}

engine::TaskStatus CanPitch::OnUpdate() {
    const bool isScreenOpen = !Presentation::IsWipeInUse();
    return _result.Note(SuccessIf(Match().DidIntroCutscenePlay() && isScreenOpen &&
                                  _fielder->PitcherBT()->IsPitchingBehaviorEnabled()));
}

engine::TaskStatus IsComputerPitching::OnUpdate() {
    return SuccessIf(GameSetup::Current().GetDefenseDevice() == framework::Device::Ai);
}

engine::TaskStatus IsPitcherSubstitutionRequired::OnUpdate() {
    const auto manager = Match().PitcherSubstitutionController();
    // Without a controller the check succeeds at once. OnReadyToSwitch is more than a query, since
    // it may make the change, so it should run once per update.
    return _result.Note(SuccessIf(!manager || !manager->OnReadyToSwitch()));
}

void PitcherStrafe::OnStart() {
    _moveTarget = _fielder->PitcherBT()->GetMovementTargetPos();
}

engine::TaskStatus PitcherStrafe::OnUpdate() {
    const engine::Vec2 toTarget = Ground(_moveTarget) - _fielder->GetXZPosition();
    const float step = _fielder->PitcherMovementSpeed() * engine::Time::Delta();
    // Compares squares to avoid a root: with a step of 0.04 and 0.03 left, 0.0016 - 0.0009 is
    // positive and the slide ends where he stands, without covering the remainder. A zero distance
    // also ends here, so Normalized below gets a vector that has a direction.
    if (step * step - engine::SqrLength(toTarget) >= -kTolerance) {
        return engine::TaskStatus::Success;
    }
    _fielder->SetPosition_XZ(_fielder->GetXZPosition() + engine::Normalized(toTarget) * step);
    return engine::TaskStatus::Running;
}

void PitchAction::OnStart() {
    // The pitch data must already be in the tree, and the pitch is started before the match is
    // told of it.
    _fielder->StartPitch(_fielder->PitcherBT()->GetPitchData());
    Match().DispatchPitchStarted();
    _fielder->DecreaseStamina();
}

}  // namespace game
