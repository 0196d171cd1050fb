/*
 * Handles how a runner looks while he bats and runs: his bat and guards, the animator's controller
 * and triggers, where his head turns, and a small draw offset that keeps him from overlapping
 * fielders at a bag. The batting side is shared state: it is written together with the animation
 * or the batter's spot, and picks the joint that holds the bat. RepositionBatterNextFrame sets up
 * a batter over several frames, because controller, idle pose and position build on one another.
 * Animation events come back through subscribed handlers, and changes to the bat and the injury
 * icon are sent to the other machines before they are applied here.
 */
#include "game/running/runner.h"

#include <algorithm>
#include <array>

#include "engine/animation/animation_clip.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time/clocks.h"
#include "engine/physics/collider.h"
#include "engine/render/graphics.h"
#include "engine/render/meshes/renderer.h"
#include "engine/scene/scene.h"
#include "game/animation/animator/animation_event_dispatcher.h"
#include "game/animation/animator/animator_bridge.h"
#include "game/animation/helpers/facial_anim_helper.h"
#include "game/animation/signature/signature_controllers.h"
#include "game/animation/types/controller_tree_cache.h"
#include "game/characters/appearance/vozazezi_bat_drop.h"
#include "game/characters/parts/bat_renderer.h"
#include "game/characters/parts/player_references.h"
#include "game/data/players/player_data.h"
#include "game/fielding/base.h"
#include "game/fielding/fielder.h"
#include "game/fielding/shortcuts.h"
#include "game/match/ball_game_model.h"
#include "game/match/lineup/lineup_entries.h"
#include "game/match/scoring/at_bat.h"
#include "game/match/setup/player_factory.h"
#include "game/match/tuning/attribute_editor_context.h"
#include "utils/misc/constants.h"

namespace game {

namespace {

/// He looks at everything as if it were this high.
constexpr float kLookHeight = 2.0f;
/// The logo textures follow the tapes.
constexpr int kBatLogoTextureOffset = 9;
// Time left for the cheer at home before UpdateRunnerToHomeBase reports that it is done.
constexpr float kHomeRunCutSeconds = 2.0f;
/// The first cut of a home run ends when a clock at this share of game time reaches its end, about two seconds.
constexpr float kFirstCutTimerRate = 0.5f;
constexpr float kFirstCutTimerEnd = 1.0f;
/// Between the middles of two standing bodies that touch.
constexpr float kTouchingBodiesDistance = 0.6f;
/// A fielder sets the runner's figure aside only this near a bag, where the two of them meet.
constexpr float kBagReach = 2.5f;
/// The figure covers most of the way to where it is set aside in a few frames.
constexpr float kFigureShiftEaseSeconds = 0.05f;
/// Below this the figure is drawn where he is.
constexpr float kNoFigureShift = 0.001f;

// Measured on the ground to the four base positions, and one nearer than 2.5 is enough.
// KeepFigureClearOfFielders asks this first, so a runner out between the bags skips the loop over
// the fielders and their joints.
bool IsNearABag(engine::Vec2 position, const BallGameModel& match) {
    return std::ranges::any_of(
        std::array{eBaseType::ke_FirstBase, eBaseType::ke_SecondBase, eBaseType::ke_ThirdBase, eBaseType::ke_HomePlate},
        [&](eBaseType base) { return engine::Distance(position, match.GetBasePosition(base)) < kBagReach; });
}

}  // namespace

// Puts the batter in the idle that fits his height, stance and id. The result tells whether the
// idle is a cut rather than a blend: a blend time of zero gives true, whether it was zeroed here
// or came that way with the idle data.
bool Runner::OnBatterToIdle(bool forceInstant) {
    AnimData idle = OffAnimHelper::GetBattingIdleData(PlayerData()->BattingHeight(), PlayerData()->BattingStance(),
                                                      PlayerData()->Id());
    const engine::AnimatorStateInfo current = AnimatorBridge()->GetCurrentAnimatorStateInfo(0);
    // In these states he already stands ready to hit, so the idle can blend from his present pose.
    // From another state a blend would show him drifting between unrelated poses, so the blend
    // time is zeroed and the idle cuts in.
    const bool isInTheBox =
        current.tagHash == OffAnimHelper::CanSwingTagHash || current.tagHash == OffAnimHelper::CheckSwingTagHash ||
        current.fullPathHash == OffAnimHelper::SwingStateHash ||
        current.fullPathHash == OffAnimHelper::BuntingIdleStateHash || IsAnimPlaying(OffAnimHelper::BuntExitTagHash);
    if (forceInstant || !isInTheBox) {
        idle.BlendTime = 0.0f;
    }
    // An idle that is already playing is left alone, so a repeated call does not restart it. The
    // face and the return value are still handled.
    if (!IsAnimStatePlaying(idle.Hash)) {
        PlayAnim(idle);
    }
    FacialAnimHelper::UpdateFacialMood(FacialAnimHelper::AnimType::Default, *AnimatorBridge());
    return idle.BlendTime == 0.0f;
}

// Spreads the set-up over three frames: first the controller, then the forced idle, then the place
// and the turn. The idle has to be played on the controller it belongs to, and SetActive comes
// last, when pose and position are settled.
engine::Routine Runner::RepositionBatterNextFrame(bool reposition) {
    co_await engine::NextFrame();
    // The bridge or its animator may be missing once the first frame has passed. The routine then
    // ends early and leaves _animationControllerReady and the active state as they were.
    if (AnimatorBridge() == nullptr || AnimatorBridge()->Animator() == nullptr) {
        co_return;
    }
    SetBattingAnimController(Match().CurrentAtBat()->BattingRightHanded());
    co_await engine::NextFrame();
    OnBatterToIdle(true);
    co_await engine::NextFrame();
    // Before the first pitch too: the intro films him where he stands.
    SetBattingPosition(Match().CurrentAtBat()->BattingRightHanded(), reposition);
    AnimatorBridge()->SetApplyRootMotion(true);
    _animationControllerReady = true;
    SetActive(true);
}

// Handedness and batting parameters both live in the animator, so they are written after the
// controller is in place. A parameter added later must also be set below the SetController call.
void Runner::SetBattingAnimController(bool right) {
    AnimatorBridge()->SetController(GetRuntimeAnimationController());
    SetBattingHandedness(right);
    // A controller starts from its default parameters.
    SetBattingParams(PlayerData()->BattingHeight(), PlayerData()->BattingStance(), PlayerData()->Id());
}

void Runner::SetBattingHandedness(bool right) {
    _battingRightHanded = right;
    SetBattingHandednessAnim(right);
}

// Turns him the way the marked spot for his side faces, even when reposition is false; only the
// move is optional. Unlike SetBattingHandedness it records the side without telling the animator,
// so a change of side needs that call too.
void Runner::SetBattingPosition(bool right, bool reposition) {
    _battingRightHanded = right;
    const engine::Node& point = *(right ? Match().RightHandedBatterTransform() : Match().LeftHandedBatterTransform());
    if (reposition) {
        SetPosition(point.Position());
    }
    SetRotation(point.Rotation());
}

// Two things must hold for a signature controller: his id is among the signature idles, and a
// controller is found for it. If either fails, or there is no player data yet, he gets the default
// offense controller.
std::shared_ptr<engine::AnimatorGraph> Runner::GetRuntimeAnimationController() {
    const auto signature = PlayerData() && OffAnimHelper::signatureBattingIdles().contains(PlayerData()->Id())
                               ? SignatureControllers::GetOffenseSignatureControllerForPlayer(PlayerData()->Id())
                               : nullptr;
    return signature ? signature : _defaultOffenseAnimationController;
}

void Runner::SetIdleBlendValue(float value) {
    AnimatorBridge()->SetFloat(OffAnimHelper::IdleTypeHash, value);
}

void Runner::SetRandomIdleAnimTrigger() {
    AnimatorBridge()->SetTrigger(OffAnimHelper::IsIdleHash);
}

// The status flag and the animator trigger are raised together, so game code can see the change
// from swing to run without asking the animator.
void Runner::SetBuntHitAnimTrigger() {
    _statusFlags.SetFlag(eStatusFlags::SwingToRun);
    AnimatorBridge()->SetTrigger(OffAnimHelper::IsSwingToRunHash);
}

// Clears triggers that were set but may not have been used by a transition yet. One left standing
// could start its animation later, in a play it does not belong to.
void Runner::ClearAnimTriggers() {
    for (const int trigger : {OffAnimHelper::IsSwingToRunHash, OffAnimHelper::IsNoDoubterHRHash,
                              OffAnimHelper::IsStrikeOutHash, OffAnimHelper::IsWalkHash}) {
        AnimatorBridge()->ResetTrigger(trigger);
    }
}

int Runner::GetRandomAnimCount(const std::string& searchStr) const {
    return PlayerFactory::Instance()->OffAnimControllerCache()->GetStateMatchCount(searchStr);
}

float Runner::GetMaxUnscaledRunningSpeed() const {
    return Match().AttributeContext()->RunnerRunAnimMaxUnscaled();
}

// The bat hangs on the side opposite to the batting side: a right-handed batter gets the left
// weapon joint, while HandJoint gives his right hand. A change of _battingRightHanded does not
// move the bat by itself; AttachBat has to run again.
engine::Node* Runner::BatJoint() const {
    return _battingRightHanded ? _leftWeaponJoint : _rightWeaponJoint;
}

engine::Node* Runner::HandJoint() const {
    return _battingRightHanded ? _rightHandJoint : _leftHandJoint;
}

// The local pose is cleared after the change of parent, so that the bat takes the joint's place,
// turn and size. An offset kept from the former parent would leave it floating beside the hand.
// Without a bat or a joint nothing happens.
void Runner::AttachBat() {
    if (_vozazeziBat && BatJoint() != nullptr) {
        _vozazeziBat->SetParent(BatJoint(), false);
        _vozazeziBat->SetLocalPose(engine::kZero, engine::kNoRotation, engine::kOne);
    }
}

// Does nothing until _enableVozazeziBatOnReset is set, and nothing when the bat is already in the
// wanted state, so the remote call goes out only on a real change. VozazeziBatSetActive is the
// local half, without the flag or the call.
void Runner::EnableBat(bool enable) {
    if (_enableVozazeziBatOnReset && _vozazeziBat && _vozazeziBat->IsActive() != enable) {
        SendServerToClientRPC("RPC_EnableBat", engine::RemoteCallMode::Others, enable);
        VozazeziBatSetActive(enable);
    }
}

void Runner::VozazeziBatSetActive(bool enable) {
    if (_vozazeziBat) {
        _vozazeziBat->SetActive(enable);
    }
}

// The remote call carries no dropId; the id serves the drop in this match only.
void Runner::DropBat(int dropId) {
    SendServerToClientRPC("RPC_DropBat", engine::RemoteCallMode::Others);
    Match().DropBat(this, dropId);
}

// Paints the bat he carries and the one that was dropped, so the two keep the same look when one
// takes the place of the other. Either may be absent.
void Runner::UpdateBat() {
    if (_batRenderer) {
        PaintBat(*_batRenderer);
    }
    const VozazeziBatDrop* dropped = Match().DroppedBat();
    if (auto* renderer = dropped != nullptr ? dropped->GetComponentInChildren<BatRenderer>(true) : nullptr) {
        PaintBat(*renderer);
    }
}

void Runner::PaintBat(BatRenderer& renderer) const {
    using enum eMaterialPropertyType;
    const game::PlayerData& player = *PlayerData();
    renderer.SetColorForMaterial(static_cast<eBatColor>(player.BatBarrel()), _BatColor1);
    renderer.SetColorForMaterial(static_cast<eBatColor>(player.BatHandle()), _BatColor2);
    renderer.SetPineTar(static_cast<ePineTarAmount>(player.PineTar()));
    // Zero means no logo, and then the logo texture is not touched. Other numbers are moved past
    // the tapes: logo 1 becomes texture 10.
    if (player.BatLogo() > 0) {
        renderer.SetTextureForMaterial(static_cast<eBatTextureType>(player.BatLogo() + kBatLogoTextureOffset),
                                       _BrandLogo);
    }

    // Grip zero hides the tape. Otherwise one grip number is set for the albedo, bump and mask
    // slots alike, and the slot tells the renderer which map is meant.
    renderer.EnableBatTape(player.BatGrip() > 0);
    if (player.BatGrip() > 0) {
        for (const eMaterialPropertyType map :
             {_BatGripAlbedo, _BatGripBumpMap, _BatGripSpecularRAOGMaskBSmoothnessA}) {
            renderer.SetTextureForMaterial(static_cast<eBatTextureType>(player.BatGrip()), map);
        }
        // The grip colour may depend on the team, so the uniform must be known by the time a taped
        // bat is painted. Black is handed over as the default.
        renderer.SetColorForMaterial(
            game::PlayerData::ConvertToColorWithDefaultAndTeam(player.BatGripColor(), engine::kBlack, *UniformInfo()),
            _BatGripColor);
    }
}

// The bat waits on the runner's own node while the model changes. AttachBat, called from
// SetAttachedItems, hangs it on a joint again.
void Runner::SetPlayerData(ePlayPosition position, bool withGlove, bool isSubstitution, int layer) {
    // The bat hangs on a joint, and must not go with a model that is replaced.
    if (_vozazeziBat) {
        _vozazeziBat->SetParent(&GetNode(), false);
    }
    ZarvoAgent::SetPlayerData(position, withGlove, isSubstitution, layer);
}

void Runner::SetAttachedItems(bool isSubstitution) {
    AttachBat();
    const auto& atBat = Match().CurrentAtBat();
    // Between at-bats there is no batter to ask, so the helmet follows the side this runner last
    // batted from.
    UpdateHelmet(atBat ? atBat->BattingRightHanded() : _battingRightHanded, PlayerData()->FaceGuard());
    // The guard is for the man now at bat, matched by player id. Runners already on base and
    // players without an ankle guard setting pass this by.
    if (atBat && atBat->Batter() && atBat->Batter()->Id() == PlayerData()->Id() && PlayerData()->AnkleGuard() > 0) {
        AddShinGuard();
    }
    // Each run of AddTagColliders creates new nodes, so the flag keeps a second dressing from
    // doubling them. A substitution adds them regardless of the flag.
    if (!_tagCollidersAdded || isSubstitution) {
        AddTagColliders();
    }
}

void Runner::AddShinGuard() {
    using enum ePlayerMeshType;
    // It goes on the leg that is nearer to the pitcher.
    if (Match().CurrentAtBat()->BattingRightHanded()) {
        SetPlayerMeshType(Group::ShinGuard_Left, IsHalfPants() ? ShinGuard_Left_HalfPants : ShinGuard_Left_Standard);
    } else {
        SetPlayerMeshType(Group::ShinGuard_Right, IsHalfPants() ? ShinGuard_Right_HalfPants : ShinGuard_Right_Standard);
    }
    SetRecordColor(ePlayerMaterialType::Gear, eMaterialPropertyType::_ShinGuardColor, PlayerData()->AnkleGuardColor());
}

// Hangs a small sphere on each taggable joint, so that the touch zones follow the animated body.
// They are triggers: they report an overlap but do not push anyone away.
void Runner::AddTagColliders() {
    for (const eJointType joint : taggableJointTypesRunner) {
        engine::Node& node = *engine::CreateNode("RunnerTagCollider", PlayerReferences()->GetJointTransform(joint));
        node.SetLayer(utils::Layers::Player);
        node.SetTag("Player");
        auto* sphere = node.AddComponent<engine::SphereCollider>();
        sphere->SetIsTrigger(true);
        sphere->SetRadius(AnimationConstants().RunnerTagColliderRadius());
    }
    _tagCollidersAdded = true;
}

// Returns early when the icon is already showing, which keeps the remote call from being repeated.
// With no icon on this machine the call still goes out, and HideInjuryIcon mirrors both rules.
void Runner::ShowInjuryIcon() {
    if (_injuryIcon && _injuryIcon->IsActive()) {
        return;
    }
    SendServerToClientRPC("RPC_ShowInjuryIcon", engine::RemoteCallMode::Others);
    if (_injuryIcon) {
        _injuryIcon->SetActive(true);
    }
}

void Runner::HideInjuryIcon() {
    if (_injuryIcon && !_injuryIcon->IsActive()) {
        return;
    }
    SendServerToClientRPC("RPC_HideInjuryIcon", engine::RemoteCallMode::Others);
    if (_injuryIcon) {
        _injuryIcon->SetActive(false);
    }
}

// The lettering is drawn for the offense's uniform, as a runner belongs to the side at bat. Lineup
// entry and uniform are dereferenced, so both must be set first.
void Runner::RedrawLettering(ePlayPosition position) {
    UpdatePlayerUniformNameTextures(*LineupEntry(), *Match().OffenseUniform(), position);
}

void Runner::UpdateUniformNameTextures() {
    engine::LogInfo("UpdateUniformNameTextures, this: {0}", ToString());
    RedrawLettering(PlayPosition());
}

// The pelvis is used because an animation such as a slide can carry the body away from the node's
// own position. Without references or a pelvis joint the node's ground position has to do.
engine::Vec2 Runner::BodyMiddle(const Player& figure) {
    if (const game::PlayerReferences* references = figure.PlayerReferences()) {
        const PlayerJoints& joints = references->GetPlayerJointsDict();
        if (const auto pelvis = joints.find(eJointType::joint_Pelvis);
            pelvis != joints.end() && pelvis->second.transform != nullptr) {
            const engine::Vec3 middle = pelvis->second.transform->Position();
            return {middle.x, middle.z};
        }
    }
    return figure.GetXZPosition();
}

// Works out how far the figure should stand aside, eases toward that, and hands the offset to the
// renderers. The node itself stays put, so running, tags and distances are not affected. Away from
// a bag the target stays zero, and an earlier shift eases back out.
void Runner::KeepFigureClearOfFielders() {
    // The shift moves only the drawn figure: with nothing to draw on, he stays where his animation puts him.
    if (!engine::Global<engine::Graphics>().IsOpen()) {
        return;
    }
    engine::Vec3 target{0.0f};
    const BallGameModel& match = Match();
    // The batter and the bench never give way, so the bags are measured only for the runners.
    if (!_isBatting && !_isOnBench && IsNearABag(GetXZPosition(), match)) {
        const engine::Vec2 middle = BodyMiddle(*this);
        for (int position = 0; position < engine::ToInt(eDefensePosition::ke_Count); ++position) {
            const Fielder* fielder = match.GetFielder(static_cast<eDefensePosition>(position)).Get();
            if (fielder == nullptr) {
                continue;
            }
            const engine::Vec2 apart = middle - BodyMiddle(*fielder);
            const float distance = engine::Length(apart);
            if (distance >= kTouchingBodiesDistance) {
                continue;
            }
            // Standing on the very spot, he gives way backwards.
            const engine::Vec3 back = -GetNode().Forward();
            // Dividing by a distance near zero would give a wild direction, so bodies on one spot
            // use his backward direction instead. If that has no ground part either, a fixed
            // sideways direction makes sure there is one.
            engine::Vec2 away = distance > kNoFigureShift ? apart / distance : engine::Normalized({back.x, back.z});
            if (away == engine::Vec2(0.0f)) {
                away = {1.0f, 0.0f};
            }
            // Pushes by just the missing distance: bodies 0.4 apart add 0.2. Pushes from several
            // fielders are summed, so two from opposite sides can cancel out.
            target += engine::Vec3(away.x, 0.0f, away.y) * (kTouchingBodiesDistance - distance);
        }
        // Several fielders on one side could add up to a large jump, so the whole shift is held to
        // one body distance, 0.6.
        if (engine::Length(target) > kTouchingBodiesDistance) {
            target = engine::Normalized(target) * kTouchingBodiesDistance;
        }
    }
    // At 60 frames a second the step is about 0.017 / 0.05, a third of what remains per frame. The
    // cap at 1 keeps a long frame from carrying the figure past its target.
    const float step = std::min(1.0f, engine::Time::Delta() / kFigureShiftEaseSeconds);
    engine::Vec3 shift = _figureShift + (target - _figureShift) * step;
    // Easing by shares would approach the target without reaching it. The snap lets the shift
    // become exactly zero, which the check below depends on.
    if (engine::Length(shift - target) < kNoFigureShift) {
        shift = target;
    }
    // At rest there is nothing to tell the renderers. On the frame the shift returns to zero,
    // _figureShift still holds the old value, so that last zero is passed on and no renderer keeps
    // a stale offset.
    if (shift == _figureShift && shift == engine::Vec3(0.0f)) {
        return;
    }
    _figureShift = shift;
    // Renderers come and go as he is dressed, so each is told while the shift lasts.
    for (engine::Renderer* renderer : GetNode().GetComponentsInChildren<engine::Renderer>(true)) {
        renderer->SetDrawOffset(shift);
    }
}

void Runner::SubscribeAnimationEvents() {
    ZarvoAgent::SubscribeAnimationEvents();
    if (auto* events = AnimationEventDispatcher()) {
        events->OnRunnerDropBatAnimEvent.Add(this, &Runner::OnRunnerDropBat);
        events->OnOverrunStateAnimEvent.Add(this, &Runner::OnOverrunStateChange);
    }
}

// Undoes SubscribeAnimationEvents in reverse order, the base class last. A handler added there
// needs its matching removal here, or the dispatcher goes on calling this runner.
void Runner::UnsubscribeAnimationEvents() {
    if (auto* events = AnimationEventDispatcher()) {
        events->OnRunnerDropBatAnimEvent.Remove(this, &Runner::OnRunnerDropBat);
        events->OnOverrunStateAnimEvent.Remove(this, &Runner::OnOverrunStateChange);
    }
    ZarvoAgent::UnsubscribeAnimationEvents();
}

// The flag has to be raised before EnableBat, which ignores calls while it is off. The dropped bat
// is made first, and then the one in his hands is hidden.
void Runner::OnRunnerDropBat(const engine::AnimationEvent& event) {
    DropBat(event.intParameter);
    _enableVozazeziBatOnReset = true;
    EnableBat(false);
}

void Runner::OnOverrunStateChange(const engine::AnimationEvent& event) {
    _overrunContinueState = static_cast<eOverrunContinueState>(event.intParameter);
}

void Runner::OnCameraModeChanged(CameraMode mode) {
    ZarvoAgent::OnCameraModeChanged(mode);
    UpdateVisibility(mode);
}

// The mode makes no difference: he is shown in all of them, even after the base class has reacted
// to the change.
void Runner::UpdateVisibility(CameraMode /*mode*/) {
    TogglePlayerVisibility(true);
}

void Runner::OnAnimatorIKEvent(int layerIndex) {
    ZarvoAgent::OnAnimatorIKEvent(layerIndex);
    if (_isDisposed || !_playerCommon || !BallGameModel::IsValid() || !Match().Vozazezi()) {
        return;
    }
    const std::optional<engine::Vec3> target = ChooseLookTarget();
    // A target almost under his feet would bend the head sharply, so near ones are skipped. The
    // test uses squared ground distance, and so the limit is squared as well.
    if (target && engine::SqrLength(Ground(*target) - GetXZPosition()) > _playerCommon->MinHeadTrackDistSqr()) {
        SmoothedLookAtTarget({target->x, kLookHeight, target->z});
    }
}

// Before a hit he watches home plate, unless he is batting, walking or going back to the dugout.
// After it the cases run from strongest to weakest: a sure home run he is admiring, the base he
// runs to, then the ball. An empty result leaves his look to the animation.
std::optional<engine::Vec3> Runner::ChooseLookTarget() const {
    const BallGameModel& match = Match();
    if (!match.WasBallHit()) {
        if (_isBatting || IsWalking() || _returnToDugout) {
            return std::nullopt;
        }
        return OnGround(match.GetBasePosition(eBaseType::ke_HomePlate));
    }
    if (match.IsNoDoubter() && !IsRunAnimPlaying()) {
        return Match().Vozazezi()->GetPosition();
    }
    // A man heading for a new base looks where he runs. While he waits for a catch this is passed
    // over, so that he can follow the ball.
    if (TargetBase() && TargetBaseType() != CurrentBaseType() && !IsWaitingForCatch()) {
        return TargetBase()->GetPosition();
    }

    const Fielder* owner = Match().Vozazezi()->Owner();
    // With the ball held at his own base it is right beside him, and looking at it would twist the
    // head.
    const bool isBallAtHisBase = owner != nullptr && owner->CurrentTouchingBase() == CurrentBaseType();
    if (!_currentBase || isBallAtHisBase || CurrentBaseType() == eBaseType::ke_HomePlate) {
        return std::nullopt;
    }
    return Match().Vozazezi()->GetPosition();
}

engine::Routine Runner::UpdatePlayFirstHomeRunRun(std::function<void()> endFirstCut) {
    // The first cut's clock runs at half speed up to one, and the cut ends a frame after it gets there.
    float cutTimer = 0.0f;
    while (cutTimer < kFirstCutTimerEnd) {
        cutTimer += kFirstCutTimerRate * engine::Time::Delta();
        co_await engine::NextFrame();
    }
    co_await engine::NextFrame();
    if (endFirstCut) {
        endFirstCut();
    }
}

// Waits until he is close enough to the plate for the chosen approach, swaps the trot for the
// cheer, and reports back two seconds later. The approach is drawn once at the start, because both
// the distance and the closing animation depend on it.
engine::Routine Runner::UpdateRunnerToHomeBase(std::function<void()> endToHomeRun) {
    const int approach = AnimationConstants().GetHRApproachBaseValue(engine::CosmeticRandom().Value());
    const float goal = AnimationConstants().GetHRApproachBaseDistance(
        approach, AnimatorBridge()->GetInt(OffAnimHelper::HRTrotIntHash));
    // The base is asked for again on each frame, since his target can change while he trots round.
    while (engine::Distance(TargetOrCurrentBase().GetPosition(), GetPosition()) > goal) {
        co_await engine::NextFrame();
    }
    // A trot trigger still pending could pull him out of the cheer that starts next.
    AnimatorBridge()->ResetTrigger(OffAnimHelper::HRTrotHash);
    PlayAnim(OffAnimHelper::AnimType::Cheer);
    AnimatorBridge()->SetInt(OffAnimHelper::HRHomeIntHash, approach);
    co_await engine::Seconds(kHomeRunCutSeconds);
    if (endToHomeRun) {
        endToHomeRun();
    }
}

}  // namespace game
