/*
 * Runs the batter's side of a derby turn, from the wind-up to the result of the pitch.
 * PitchStarting stores the ball and arms onHitAttempt; OnUpdate then samples bat and ball each
 * frame and fires that callback at most once per pitch, with a hit or, after the time limit, with
 * a strike. HandOff completes the result, lets go of the ball and passes the result on. Swing only
 * records a time and starts the animation, and contact is judged later against that time. Move
 * likewise only works out a position, which OnFixedUpdate applies.
 */
#include "game/derby/derby_batter.h"

#include <stdexcept>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/random.h"
#include "engine/core/time/clocks.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"
#include "game/animation/animator/animator_bridge.h"
#include "game/animation/helpers/off_anim_helper.h"
#include "game/animation/signature/signature_controllers.h"
#include "game/ball/ball_constants.h"
#include "game/ball/hit/derby_swing_hit_calculator.h"
#include "game/ball/trajectory/trajectory_calculation_context.h"
#include "game/ball/trajectory/vozazezi_trajectory.h"
#include "game/ball/types/hit_constants.h"
#include "game/ball/types/sim_math_constants.h"
#include "game/batting/types/batter_boxes.h"
#include "game/characters/parts/part_enums.h"
#include "game/data/players/handedness.h"
#include "game/data/players/player_data.h"
#include "game/derby/derby_constants.h"
#include "game/derby/derby_game.h"
#include "game/derby/derby_pitcher.h"
#include "game/derby/derby_player_list.h"
#include "game/derby/derby_vozazezi.h"
#include "game/match/ball_game_model.h"
#include "game/running/actions/up_to_bat.h"

namespace game {

namespace {

// Seconds after the swing button between which the bat can meet the ball, both ends excluded. A
// swing at 10.00 can connect after 10.05 and before 10.50.
constexpr float kWindowOpens = 0.05f;
constexpr float kWindowCloses = 0.5f;
// A stick vector shorter than this counts as no input.
constexpr float kStillDirection = 0.01f;
// Only the direction of the probe in HandOff comes from the hit; this fixed speed replaces the
// hit's own.
constexpr float kProbeSpeed = 100.0f;
// The value the animator's battingStance parameter gets for a signature stance, in place of the
// enum's own number.
constexpr int kSignatureStance = 99;

// Drops the height: the hit test works on the ground plane, with world z as the second coordinate.
engine::Vec2 Ground(engine::Vec3 position) {
    return {position.x, position.z};
}

/// Keeps the latest two distinct positions of a node.
void Sample(const engine::Node* node, std::optional<engine::Vec3>& previous, std::optional<engine::Vec3>& current) {
    if (node == nullptr) {
        return;
    }
    const engine::Vec3 now = node->Position();
    // An unchanged position is not stored again, so previous never equals current. Positions A, A,
    // B give previous A and current B. After a reset, previous stays empty until a second distinct
    // position arrives.
    if (!current || *current != now) {
        previous = current;
        current = now;
    }
}

// Calling an empty std::function throws, and the hint callbacks may never have been set.
void Call(const std::function<void()>& action) {
    if (action) {
        action();
    }
}

}  // namespace

ENGINE_TYPE(DerbyBatter, Player) {
    ENGINE_FIELD(derbyConstants);
    ENGINE_FIELD(bat);
    ENGINE_FIELD(vozazeziBatStart);
    ENGINE_FIELD(vozazeziBatEnd);
    ENGINE_FIELD(BatterVerticalMovementSpeed);
    ENGINE_FIELD(BatterLateralMovementSpeed);
    ENGINE_FIELD(defaultAnimationController);
}

// The state controller ------------------------------------------------------------------------------------------

DerbyBatterStateController::DerbyBatterStateController(engine::Animator* anim, bool rightHanded) : _animator(anim) {
    if (anim != nullptr) {
        // The two flags are always opposites. ApplyAnimatorParameters sets the same pair, so a
        // change to one place needs the other.
        anim->SetBool("Mirror", !rightHanded);
        anim->SetBool("bRightHanded", rightHanded);
    }
}

void DerbyBatterStateController::SetState(DerbyBatterState state, float delay) {
    // The reference is looked up on each call, and without an animator a state change does
    // nothing.
    engine::Animator* anim = _animator.Get();
    if (anim == nullptr) {
        return;
    }
    switch (state) {
        case DerbyBatterState::Idle:
            // Clears a load trigger that has not been consumed yet, which could otherwise pull him
            // out of idle again.
            anim->ResetTrigger("isLoadSwing");
            anim->SetTrigger("IsToIdle");
            return;
        case DerbyBatterState::Loaded:
            anim->SetTrigger("isLoadSwing");
            return;
        case DerbyBatterState::Swinging: {
            anim->SetTrigger("IsToIdle");
            const engine::AnimationClip* playing = anim->CurrentClip(0);
            // A clip on layer 0 whose name contains "Swing", in that exact case, counts as a swing
            // in progress and is not restarted. Renaming clips can therefore change this
            // behaviour.
            const bool swingPlays = playing != nullptr && playing->name.find("Swing") != std::string::npos;
            if (!swingPlays) {
                // The only use of delay; Idle and Loaded ignore it.
                anim->Play("Batter.DerbySwing", engine::Animator::kAnyLayer, delay);
            }
            return;
        }
    }
}

// Set-up --------------------------------------------------------------------------------------------------------

void DerbyBatter::SetCallbacks(std::function<void(std::shared_ptr<DerbyTeamData>, int)> pause,
                               std::function<void()> early, std::function<void()> late, std::function<void()> inside,
                               std::function<void()> outside) {
    onPause = std::move(pause);
    showEarly = std::move(early);
    showLate = std::move(late);
    showInside = std::move(inside);
    showOutside = std::move(outside);
}

bool DerbyBatter::IsBattingRightHanded() const {
    // Without player data the answer is false, so he is treated as left-handed. This one answer
    // drives his position, mirroring, helmet, bat hand and hit, which keeps them consistent.
    return PlayerData() && PlayerData()->BatSide() == eHandedness::Right;
}

void DerbyBatter::OnCreate() {
    Player::OnCreate();
}

void DerbyBatter::OnStart() {
    updateToPosition.reset();
    // Only the infinite game plays itself: one routine swings and the other moves him.
    if (DerbyGame::InfiniteGame()) {
        StartRoutine(AutomaticSwings());
        StartRoutine(AutomaticWandering());
    }
}

void DerbyBatter::ApplyAnimatorParameters() {
    engine::Animator* anim = GetComponentInChildren<engine::Animator>();
    if (anim == nullptr || !PlayerData()) {
        return;
    }
    // Does nothing until both the animator and the player data exist, so it has to be called again
    // once they do.
    anim->SetInt("battingHeight", engine::ToInt(PlayerData()->BattingHeight()));
    anim->SetInt("battingStance", PlayerData()->BattingStance() == eBattingStance::Signature
                                      ? kSignatureStance
                                      : engine::ToInt(PlayerData()->BattingStance()));
    anim->SetBool("isDerby", true);
    anim->SetBool("Mirror", !IsBattingRightHanded());
    anim->SetBool("bRightHanded", IsBattingRightHanded());
}

void DerbyBatter::OnCharacterSetupComplete() {
    Player::OnCharacterSetupComplete();
    engine::Animator* anim = GetComponentInChildren<engine::Animator>();
    // The first completed set-up builds the state controller; later ones keep it and only repeat
    // the steps below this block. The parameters go in before the controller asks for its first
    // state.
    if (!batterStateController) {
        ApplyAnimatorParameters();
        if (anim != nullptr) {
            // The helper must sit on the animator's own node, because it looks for the animator
            // there and passes clip events upwards.
            anim->GetNode().GetOrAddComponent<DerbyAnimationEventHelper>();
            anim->SetSpeed(1.0f);
        }
        batterStateController = std::make_unique<DerbyBatterStateController>(anim, IsBattingRightHanded());
    }
    for (engine::Animator* animator : GetComponentsInChildren<engine::Animator>(true)) {
        // Root motion would let the clips move the figure, while his position is meant to come
        // from OnTurnStart and OnFixedUpdate.
        animator->SetApplyRootMotion(false);
    }
    // The controller exists by now, either from the block above or from an earlier set-up. It may
    // hold a null animator, which SetState accepts.
    batterStateController->SetState(DerbyBatterState::Idle, 0.0f);
    TogglePlayerVisibility(true);
    if (bat) {
        bat->SetActive(true);
    }
}

void DerbyBatter::SetAttachedItems(bool /*isSubstitution*/) {
    const bool right = IsBattingRightHanded();
    const bool faceGuard = PlayerData() && PlayerData()->FaceGuard() >= 1;
    using enum ePlayerMeshType;
    // The mesh follows the batting side and whether FaceGuard is at least 1, which makes four
    // combinations. UpdateHelmet then gets the raw FaceGuard number, or 0 without player data.
    SetPlayerMeshType(right ? (faceGuard ? Headgear_Right_Helmet_FaceGuard : Headgear_Right_Helmet)
                            : (faceGuard ? Headgear_Left_Helmet_FaceGuard : Headgear_Left_Helmet));
    UpdateHelmet(right, PlayerData() ? PlayerData()->FaceGuard() : 0);
    // The bat hangs on the hand opposite to the batting side: the left joint for a right-handed
    // batter.
    engine::Node* joint = right ? _leftWeaponJoint.Get() : _rightWeaponJoint.Get();
    if (bat && joint != nullptr) {
        bat->SetParent(joint, false);
        // Puts the bat exactly on the joint, so an offset from an earlier parent does not survive
        // a change of hand.
        bat->SetLocalPose(engine::kZero, engine::kNoRotation, engine::kOne);
    }
}

std::shared_ptr<engine::AnimatorGraph> DerbyBatter::GetRuntimeAnimationController() {
    if (PlayerData() && OffAnimHelper::signatureBattingIdles().contains(PlayerData()->Id())) {
        // Being in the signature list does not guarantee a controller. If the lookup finds none,
        // he falls through to the default one.
        if (auto signature = SignatureControllers::GetOffenseSignatureControllerForPlayer(PlayerData()->Id())) {
            return signature;
        }
    }
    return defaultAnimationController;
}

void DerbyBatter::UpdateHeads(const std::shared_ptr<VexaPlayerHeads>& head, const std::any& param) {
    Player::UpdateHeads(head, param);
}

float DerbyBatter::GetMoveSpeed() const {
    // This and the four overrides below throw, so a match system that picks up a derby batter by
    // mistake fails at once and does not work with an invented value.
    throw std::logic_error("The derby batter takes no part in a match's movement.");
}

bool DerbyBatter::IsReadyToEndPlay() const {
    throw std::logic_error("The derby batter takes no part in a match's end of play.");
}

eStateSyncedObjectType DerbyBatter::StateSyncedObjectType() const {
    throw std::logic_error("The derby batter is never streamed.");
}

int DerbyBatter::StateSyncedObjectNumber() const {
    throw std::logic_error("The derby batter is never streamed.");
}

int DerbyBatter::StateSyncSkipPerUpdate() const {
    throw std::logic_error("The derby batter is never streamed.");
}

void DerbyBatter::OnDestroy() {
    // A hand-off that comes after the batter has gone reaches nobody.
    onHitAttempt = [](const DerbyHitInfoData&) {};
    // Runs after the callback is replaced and before the base class is torn down.
    Dispose();
    Player::OnDestroy();
}

// The turn ------------------------------------------------------------------------------------------------------

void DerbyBatter::OnTurnStart() {
    if (IsBattingRightHanded()) {
        GetNode().SetPosition(DerbyConstants::BatterPositionRighty);
        GetNode().SetRotation(DerbyConstants::BatterRotationRighty());
    } else {
        GetNode().SetPosition(DerbyConstants::BatterPositionLefty);
        GetNode().SetRotation(DerbyConstants::BatterRotationLefty());
    }
    // Drops the last position from Move; otherwise the next fixed update would pull him from the
    // spot just set back to where he last stood.
    updateToPosition.reset();
}

void DerbyBatter::WindUpStarting() {
    if (batterStateController) {
        batterStateController->SetState(DerbyBatterState::Loaded, 0.0f);
    }
    // A new wind-up starts with no swing recorded, and Swing sets the flag again.
    didSwing = false;
}

void DerbyBatter::ReturnToIdle() {
    if (batterStateController) {
        batterStateController->SetState(DerbyBatterState::Idle, 0.0f);
    }
}

void DerbyBatter::PitchStarting(DerbyVozazezi& baseball, HitCallback hitOverCallback, HitCallback ballHitGround) {
    // Clears the verdict of the pitch before, so a pitch he lets pass cannot show an old early or
    // late hint.
    swingError = {};
    earlyLateDecided = false;
    derbyVozazezi = &baseball;
    // The ball samples start afresh, so that the path tested for a hit never runs from the last
    // ball's final position to this ball's first one.
    previousBallPosition.reset();
    currentBallPosition.reset();
    baseball.OnBallHitGround = [ballHitGround](const DerbyHitInfoData& hit) {
        if (ballHitGround) {
            ballHitGround(hit);
        }
    };
    // The callback holds an engine reference and checks it, so a call after the batter has gone
    // does nothing.
    const engine::Ref<DerbyBatter> self(this);
    onHitAttempt = [self, hitOverCallback](DerbyHitInfoData result) {
        if (self) {
            self->HandOff(std::move(result), hitOverCallback);
        }
    };
    // Starts the clock for the strike limit in OnUpdate.
    timeOfPitch = engine::Time::Now();
}

void DerbyBatter::HandOff(DerbyHitInfoData result, HitCallback hitOverCallback) {
    // The ball may be gone already. The result is still passed on then, with a null
    // vozazeziObject.
    DerbyVozazezi* ball = derbyVozazezi.Get();
    const engine::Ref<DerbyGame> derby = DerbyGame::Instance();
    if (ball != nullptr) {
        const bool wasHit = result.hitResult != HitResult::Strike;
        // A straight probe in the hit's direction finds where the line of the hit crosses the wall.
        std::optional<engine::Vec3> wallPoint;
        // A strike has no flight, so only a hit is probed, and only while a match model exists.
        if (wasHit && BallGameModel::Instance()) {
            TrajectoryLaunch probe;
            probe.position = GetNode().Position();
            probe.velocity = engine::Normalized(result.hitVelocity) * kProbeSpeed;
            probe.startTime = engine::Time::Now();
            probe.offsetVelocity = result.offsetVelocity;
            probe.wasHit = true;
            const VozazeziTrajectory path(probe, derby ? derby->Constants() : BallConstants{},
                                          derby ? derby->fenceCollisionSystem() : nullptr);
            // The path may cross no fence, and then wallPoint stays empty.
            if (const FenceEvent* fence = path.LastFenceEvent()) {
                wallPoint = fence->BallPosition;
            }
        }
        ball->InterpretHitResult(result, wasHit, false, IsBattingRightHanded());
        // A strike, or a hit whose line meets no wall, passes the zero vector here.
        ball->SetWallDistanceBasedOnSimulatedWallBall(wallPoint.value_or(engine::kZero));
        result.vozazeziObject = &ball->GetNode();
    } else {
        result.vozazeziObject = nullptr;
    }
    // Let go before the callback runs. If the callback starts the next pitch, clearing the ball
    // afterwards would wipe out the new one.
    derbyVozazezi = nullptr;
    if (hitOverCallback) {
        hitOverCallback(std::move(result));
    }
}

// Movement and the swing ----------------------------------------------------------------------------------------

engine::RigidBody* DerbyBatter::Body() const {
    return GetComponent<engine::RigidBody>();
}

void DerbyBatter::InterpretMove(engine::Vec2 moveDirection) {
    const engine::Ref<DerbyGame> derby = DerbyGame::Instance();
    if ((derby && derby->cameraSplineInProgress) || engine::Length(moveDirection) < kStillDirection) {
        // Stops any motion the physics body still has when the stick is at rest or a camera flight
        // is running.
        if (engine::RigidBody* body = Body()) {
            body->SetVelocity(engine::kZero);
        }
        return;
    }
    currentMoveDirection = moveDirection;
    Move(moveDirection);
}

void DerbyBatter::Move(engine::Vec2 battingInput) {
    // Normalising drops how far the stick is pushed, so a half push moves him as fast as a full
    // one.
    const engine::Vec3 direction = engine::Normalized(SimMathConstants::LeftOfHomePlate * battingInput.x +
                                                      SimMathConstants::InFrontOfHomePlate * battingInput.y);
    // Built on first use, because it needs the match's field dimensions, and kept afterwards.
    // Until a match provides them, the move is dropped.
    if (!batterBoxes) {
        const BallGameModel* match = BallGameModel::Instance();
        if (match == nullptr || !match->FieldDimensionConstants()) {
            return;
        }
        batterBoxes = std::make_unique<BatterBoxes>(engine::kZero, engine::Vec3(0.0f, 0.0f, 1.0f),
                                                    engine::Vec3(1.0f, 0.0f, 0.0f), *match->FieldDimensionConstants());
    }
    const float frame = engine::Time::Delta();
    // Splits the direction along the two axes of the box so that each gets its own speed. At the
    // default speeds, a purely sideways push moves him 1.3 × 0.02 = 0.026 metres in a frame of
    // 0.02 seconds.
    const engine::Vec3 step = engine::Project(direction, batterBoxes->Forward()) * BatterVerticalMovementSpeed * frame +
                              engine::Project(direction, batterBoxes->Right()) * BatterLateralMovementSpeed * frame;
    // The step is cut to the limits of his box and only stored; the node itself moves in
    // OnFixedUpdate.
    updateToPosition = UpToBat::LimitPostionToBoxes(GetNode().Position() + step, IsBattingRightHanded(), *batterBoxes);
}

void DerbyBatter::OnFixedUpdate() {
    // The position stays set after it is applied, so he is held there on every fixed step until a
    // new Move or a reset.
    if (updateToPosition) {
        GetNode().SetPosition(*updateToPosition);
    }
}

void DerbyBatter::Swing() {
    const engine::Ref<DerbyGame> derby = DerbyGame::Instance();
    // A time scale of zero means the game is paused. A press then, or during a camera flight,
    // leaves no trace and opens no window.
    if (engine::Time::Scale() == 0.0f || (derby && derby->cameraSplineInProgress)) {
        return;
    }
    timeOfSwing = engine::Time::Now();
    swinging = true;
    didSwing = true;
    // These lists are handed to IsHit and filled for one swing, so each swing starts with empty
    // ones.
    startPoints.clear();
    endPoints.clear();
    ballPoints.clear();
    if (batterStateController) {
        // The batter's own constants come first, then the game's, then 0.04 when there is neither.
        const float nudge = derbyConstants ? derbyConstants->swingTimingNudgeForward
                                           : (derby ? derby->derbyConstants().swingTimingNudgeForward : 0.04f);
        batterStateController->SetState(DerbyBatterState::Swinging, nudge);
    }
}

void DerbyBatter::InterpretPauseButton(int controllerNumber) {
    // Makes a fresh binding for each press, so it uses the team data and the callback as they are
    // now.
    PauseBinding()(controllerNumber);
}

std::function<void(int)> DerbyBatter::PauseBinding() {
    // Pausing between turns reaches the last batter's binding after he has gone: it holds only what it needs.
    return [contestant = derbyTeamData, pause = onPause](int controllerNumber) {
        const engine::Ref<DerbyGame> derby = DerbyGame::Instance();
        if (derby && derby->cameraSplineInProgress) {
            return;
        }
        if (pause) {
            pause(contestant, controllerNumber);
        }
    };
}

// Every frame ---------------------------------------------------------------------------------------------------

void DerbyBatter::SetCurrentAndPreviousBatAndBall() {
    Sample(derbyVozazezi ? &derbyVozazezi->GetNode() : nullptr, previousBallPosition, currentBallPosition);
    Sample(vozazeziBatEnd.Get(), previousBatEndPosition, currentBatEndPosition);
    Sample(vozazeziBatStart.Get(), previousBatStartPosition, currentBatStartPosition);
}

void DerbyBatter::OnUpdate() {
    const float now = engine::Time::Now();
    const engine::Ref<DerbyGame> derby = DerbyGame::Instance();
    // One branch is a temporary, so the whole expression is one too, and binding it to the
    // reference keeps it alive to the end of the method. The same holds for the constants below.
    const HitConstants& hitConstants = derby ? derby->derbyHitConstants() : HitConstants{};
    const DerbyConstants& constants = derbyConstants ? *derbyConstants : DerbyConstants{};
    if (derbyVozazezi) {
        SetCurrentAndPreviousBatAndBall();
    }
    // timeOfSwing starts at -100, which keeps the window shut until the first real swing.
    const bool window = now - timeOfSwing > kWindowOpens && now - timeOfSwing < kWindowCloses;
    // The hit test needs a movement, hence two distinct samples each of the ball and of both ends
    // of the bat.
    const bool samplesReady = previousBallPosition && previousBatEndPosition && previousBatStartPosition;
    if (derbyVozazezi && currentBatStartPosition && currentBatEndPosition && currentBallPosition) {
        const BatSegment batNow{Ground(*currentBatStartPosition), Ground(*currentBatEndPosition)};
        // Until one frame yields a verdict, each frame in the window tries again; the first
        // verdict then stands for the rest of the pitch.
        if (!earlyLateDecided && window && swinging) {
            swingError = DerbySwingHitCalculator::GetSwingErrorMargin(batNow, Ground(*currentBallPosition),
                                                                      GetNode().Position(), hitConstants);
            earlyLateDecided = swingError.swingWasEarly.has_value() || swingError.swingWasInside.has_value();
        }
        if (onHitAttempt && samplesReady && window) {
            const BatSegment batBefore{Ground(*previousBatStartPosition), Ground(*previousBatEndPosition)};
            // Tests the movement between the two samples and not just the present positions, since
            // a fast ball could pass the bat between two frames.
            const PossibleHitInfo possible = DerbySwingHitCalculator::IsHit(
                batBefore, batNow, Ground(*previousBallPosition), Ground(*currentBallPosition),
                hitConstants.DerbyBattingInterpolatedFPS(), constants.derbyShowDebugDrawBattingMechanics, startPoints,
                endPoints, ballPoints);
            if (possible.isHit && PlayerData()) {
                // A hit cancels any early or late verdict reached on the frames before it.
                swingError = {};
                // The hit is made from the side of the plate he bats from, for a switch hitter too.
                const bool battingRight = IsBattingRightHanded();
                const SwingConditions swing{.playerData = *PlayerData(),
                                            .battingRightHanded = battingRight,
                                            .rightHanded = battingRight,
                                            .pitchVelocity = derbyVozazezi->PitchVelocity(),
                                            .ballLateralSpeed = derbyVozazezi->LateralSpeed(),
                                            .batterMoveDirection = currentMoveDirection};
                const PerformHitConstants performConstants(hitConstants);
                // The derby is played in a park, whose match holds the tuning that grades and launches the hit.
                DerbyHitInfoData hit =
                    DerbySwingHitCalculator::PerformHit(*BallGameModel::Instance(), possible, swing,
                                                        derbyVozazezi->GetNode(), performConstants, hitConstants);
                // Emptied before the call, so this hit cannot be reported twice, the strike check
                // below does not fire for the same pitch, and a pitch armed inside the callback is
                // not erased afterwards.
                HitCallback handOff = std::exchange(onHitAttempt, nullptr);
                handOff(std::move(hit));
            }
        }
    }
    // Reached only while the pitch is unresolved, since a hit or DisarmHitAttempt empties the
    // callback. Swinging and missing ends here just as not swinging does.
    if (onHitAttempt && now - timeOfPitch > constants.timeLimitBeforePitchIsStrike) {
        HitCallback handOff = std::exchange(onHitAttempt, nullptr);
        DerbyHitInfoData strike;
        strike.hitResult = HitResult::Strike;
        handOff(strike);
        if (swinging) {
            // Each verdict is an optional bool, and an empty one equals neither true nor false.
            // One hint at most is shown, with timing ahead of position: not early but inside shows
            // only the late hint.
            if (swingError.swingWasEarly == true) {
                Call(showEarly);
            } else if (swingError.swingWasEarly == false) {
                Call(showLate);
            } else if (swingError.swingWasInside == true) {
                Call(showInside);
            } else if (swingError.swingWasInside == false) {
                Call(showOutside);
            }
        }
        swinging = false;
    }
}

// The endless game of the developers ----------------------------------------------------------------------------

engine::Routine DerbyBatter::AutomaticSwings() {
    while (true) {
        // The wait comes first, so the first swing follows 1 to 1.3 seconds after the start. Swing
        // applies its own pause and camera checks.
        co_await engine::Seconds(engine::CosmeticRandom().Range(1.0f, 1.3f));
        Swing();
    }
}

engine::Routine DerbyBatter::AutomaticWandering() {
    engine::RandomStream& random = engine::CosmeticRandom();
    const auto draw = [&random](bool rightHanded) {
        // The first vector has both parts between -1 and 0; the second has x up to 1 and y only up
        // to 0.3. For a right-handed player they trade places, so the names are only right for a
        // left-handed one.
        engine::Vec2 left = engine::Vec2(-1.0f, 0.0f) * random.Value() + engine::Vec2(0.0f, -1.0f) * random.Value();
        engine::Vec2 right =
            engine::Vec2(1.0f, 0.0f) * random.Value() + engine::Vec2(0.0f, 1.0f) * random.Range(0.0f, 0.3f);
        if (rightHanded) {
            std::swap(left, right);
        }
        return std::pair{left, right};
    };
    auto [leftVec, rightVec] = draw(RightHanded());
    while (true) {
        // The yield keeps this endless loop from blocking the frame.
        co_await engine::NextFrame();
        // In each three seconds of real time, the first uses rightVec and the other two leftVec.
        // At 7.5 seconds the remainder is 1.5, which picks leftVec.
        Move(std::fmod(engine::Time::Real(), 3.0f) >= 1.0f ? leftVec : rightVec);
        // Assigns through the structured bindings, so both vectors are drawn anew for the next
        // frame.
        std::tie(leftVec, rightVec) = draw(RightHanded());
    }
}

// The relay of animation events ---------------------------------------------------------------------------------

ENGINE_TYPE(DerbyAnimationEventHelper, engine::Component) {}

void DerbyAnimationEventHelper::OnCreate() {
    if (engine::Animator* animator = GetComponent<engine::Animator>()) {
        animator->OnClipEvent.Add(this, &DerbyAnimationEventHelper::Dispatch);
    }
}

void DerbyAnimationEventHelper::Dispatch(const engine::AnimationEvent& animEvent) {
    // The search starts at the parent, not at the animator's own node, and the nearest pitcher or
    // batter takes the event. If the root is reached without one, the event is dropped.
    engine::Node* parent = GetNode().Parent();
    while (parent != nullptr) {
        if (DerbyPitcher* pitcher = parent->GetComponent<DerbyPitcher>()) {
            pitcher->Dispatch(animEvent);
            return;
        }
        if (DerbyBatter* batter = parent->GetComponent<DerbyBatter>()) {
            batter->Dispatch(animEvent);
            return;
        }
        parent = parent->Parent();
    }
}

ENGINE_TYPE(DerbyBattersBoxBounds, engine::Component) {
    ENGINE_FIELD(leftBoxLeftBound);
    ENGINE_FIELD(leftBoxRightBound);
    ENGINE_FIELD(rightBoxLeftBound);
    ENGINE_FIELD(rightBoxRightBound);
    ENGINE_FIELD(infrontBound);
    ENGINE_FIELD(behindBound);
}

}  // namespace game
