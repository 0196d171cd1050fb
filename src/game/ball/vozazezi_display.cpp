/*
 * Draws what surrounds the ball in play: its size, shadow, trail, bounce particles and the marker
 * on the ground that helps players judge a fly ball. InitDisplay records the starting scales and
 * rotations, and the later updates derive their values from these. The deciding machine works out
 * shadow and marker state and sends changes by RPC, while a network observer applies what it
 * receives. The marker either stays under the ball or waits at a spot computed once for the
 * expected catch.
 */
#include "game/ball/vozazezi.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/lifetime/ref.h"
#include "engine/core/math.h"
#include "engine/render/materials/texture.h"
#include "framework/core/vector_ext.h"
#include "game/ball/ball_constants.h"
#include "game/ball/trajectory/field_surface.h"
#include "game/ball/trajectory/vozazezi_trajectory.h"
#include "game/ball/types/ball_enums.h"
#include "game/boot/records/graphics_quality.h"
#include "game/match/ball_game_model.h"
#include "game/match/presentation.h"
#include "game/match/records/game_mode.h"
#include "game/match/setup/game_setup.h"
#include "game/match/simulation/simulation_manager.h"
#include "game/save/options.h"
#include "game/save/session.h"
#include "game/save/user.h"

namespace game {

using framework::Vector2Ext::ToVector3XZ;
using framework::Vector3Ext::ToVector2XZ;
using framework::Vector3Ext::WithY;

namespace {

constexpr float kSurfaceRayLength = 2.0f;
constexpr float kLowestShadowCaster = 0.001f;

eBallHeightIndicator IndicatorOptionOf(const User* user) {
    return user ? user->Options()->BallHeightIndicator() : eBallHeightIndicator::Off;
}

// Ranked play gives both sides the same static marker. A friendly match follows the defending
// user's option and other modes the main user's, and without a user the marker is off.
eBallHeightIndicator IndicatorMode() {
    switch (GameSetup::Current().GameMode()) {
        case eGameMode::Ranked:
            return eBallHeightIndicator::Static;
        case eGameMode::Friendly:
            return IndicatorOptionOf(GameSetup::Current().GetUserDefense().get());
        default:
            return IndicatorOptionOf(Session::Current().MainUser());
    }
}

}  // namespace

// Must run before the scale and rotation updates. They multiply these recorded values and not the
// current ones, so repeated calls do not add up.
void Vozazezi::InitDisplay() {
    _initialIndicatorRotation = _indicator->Rotation();
    _initialShadowRotation = _shadow->Rotation();
    _initialScale = GetNode().LocalScale();
    if (GraphicsQuality::IsMobilePlatform()) {
        _initialScale *= _mobileInitialScale;
    }
    _initialMeshScale = _mesh->LocalScale();
    _shadowInitialScale = _shadow->LocalScale();
    _isIndicatorAvailable = _indicator->IsActive();
}

void Vozazezi::OnShotChanged(bool isCloseFieldingShot, bool isFieldingShot) {
    // The observer's ball takes its looks from the host.
    if (!_followsShots) {
        return;
    }
    // A throw changes the shot while the ball is in the air, where at its true size nobody would find it.
    const bool isLooseInWideShot = !Owner() && isFieldingShot;
    SetScale(isCloseFieldingShot || isLooseInWideShot);
}

void Vozazezi::SetScale(bool fielding) {
    // A fielder's hand may be scaled with his body.
    const float parentScale = GetNode().Parent() ? std::abs(GetNode().Parent()->WorldScale().y) : 1.0f;
    // Dividing by the parent's scale cancels it: a fielding scale of 2 under a parent scaled 1.25
    // gives a factor of 1.6, which the parent brings back to 2. The parent must therefore be final
    // before the call, which is why Throw detaches the node first.
    GetNode().SetLocalScale(_initialScale * (fielding ? _fieldingScale : 1.0f) / parentScale);
    // The ball's own enlargement is taken out of the shadow's factor: a shadow scale of 3 with a
    // fielding scale of 2 gives 1.5.
    float shadowScale = fielding ? _shadowFieldingScale / _fieldingScale : 1.0f;
    if (IsThrown()) {
        shadowScale /= _fieldingViewScale;
    }
    _shadow->SetLocalScale(_shadowInitialScale * shadowScale);
}

// Only the mesh grows, so the node's scale from SetScale stays untouched. With a start height of 2
// and 0.1 per metre, a ball at 7 is drawn 1.5 times as large unless the maximum is lower; below
// the start height it keeps its normal size.
void Vozazezi::UpdateHeightScale() {
    const float growth = std::max(0.0f, GetPosition().y - _constants->HeightStartScale()) * _constants->ScalePerMeter();
    _mesh->SetLocalScale(_initialMeshScale * std::min(_constants->MaxHeightScaleFactor(), 1.0f + growth));
}

void Vozazezi::ShadowSetActive(bool active) {
    // An unchanged state sends no message, and a shadow is not switched on for a ball practically
    // at ground level. An observer's shadow changes through the RPC alone.
    if (_shadow->IsActive() == active || IsNetworkObserver() || (active && GetPosition().y < kLowestShadowCaster)) {
        return;
    }
    SendServerToClientRPC("RPC_ShadowSetActive", active);
    _shadow->SetActive(active);
}

void Vozazezi::RPC_ShadowSetActive(bool active) {
    _shadow->SetActive(active);
}

void Vozazezi::UpdateShadow() {
    if (_shadow->IsActive()) {
        _shadow->SetPosition(GetGroundPosition());
        _shadow->SetRotation(_initialShadowRotation);
    }
}

void Vozazezi::UpdateTrail() {
    if (!_trail) {
        return;
    }
    // Only a ball on its own way leaves a streak; in a hand or a glove it would draw the fielder's arm.
    const bool isFree = !_owner && (IsPitched() || IsHit() || IsThrown());
    // The flag still holds the last update's value, so the streak is wiped once, at the moment the
    // ball stops being free.
    if (_trail->emitting && !isFree) {
        _trail->Clear();
    }
    _trail->emitting = isFree;
}

void Vozazezi::PlayBounceFX() {
    if (const auto surface = FieldSurface::Cast(GetGroundPosition(), kSurfaceRayLength)) {
        (surface == SurfaceType::Grass ? _bounceParticleGrass : _bounceParticle)->Play();
    }
}

void Vozazezi::UpdateIndicator() {
    // While the menus take the player back to the start screen the match may already be half gone.
    const bool decides = !IsNetworkObserver() && !Presentation::IsReturningToStart();
    const eBallHeightIndicator mode = decides ? IndicatorMode() : eBallHeightIndicator::Static;
    const bool isStatic = mode == eBallHeightIndicator::Static;
    if (decides) {
        // Retried on each update until a best catcher and a path exist, then left alone while the
        // flag stays set.
        if (isStatic && !_staticIndicatorSetForBestCatcher && IsHit()) {
            ComputeStaticIndicator();
        }
        const bool isReady = IsHit() && _catchCount == 0 && (!isStatic || _staticIndicatorSetForBestCatcher);
        SetIndicatorAvailable(isReady && !(Match().IsBallFoul() && Match().HasBallTouchedGround),
                              mode != eBallHeightIndicator::Off);
    }
    if (!_isIndicatorAvailable) {
        return;
    }
    // The static spot holds until the expected catch or landing time; after that the marker
    // follows the ball.
    _indicator->SetPosition(isStatic && SimulationManager::Instance()->CurrentPlayTime() <= _staticIndicatorTime
                                ? WithY(ToVector3XZ(_staticIndicatorPosition), kIndicatorHeight)
                                : GetGroundPosition());
    _indicator->SetRotation(_initialIndicatorRotation);
    const float size = std::max(_indicatorMinimalScale, (GetPosition().y - kIndicatorHeight) * _indicatorScaleByHeight);
    _indicator->SetLocalScale({size, size, 1.0f});
}

// Availability and visibility are kept apart: a change of availability is sent on even if the
// local option hides the marker, so that the receiver can apply its own option.
void Vozazezi::SetIndicatorAvailable(bool available, bool visible) {
    if (std::exchange(_isIndicatorAvailable, available) != available) {
        SendServerToClientRPC("RPC_SetIndicatorAvailability", available);
        _indicator->SetActive(available && visible);
    }
}

void Vozazezi::ComputeStaticIndicator() {
    if (!Match().BestCatcher() || !_trajectory) {
        return;
    }
    _staticIndicatorSetForBestCatcher = true;
    _staticIndicatorTime = _trajectory->FirstBounceTime();
    engine::Vec3 point = _trajectory->GetPosition(_staticIndicatorTime);
    if (const std::optional<PlannedCatch> planned = BestCatchBefore(_staticIndicatorTime)) {
        _staticIndicatorTime = planned->time;
        point = planned->ballPosition;
    }
    // A ball that meets the fence before it lands is marked at the fence, even over a planned
    // catch. Only the point changes; the time stays that of the catch or bounce.
    if (_trajectory->FirstFenceTime() < _trajectory->FirstBounceTime()) {
        point = _trajectory->GetPosition(_trajectory->FirstFenceTime());
    }
    _staticIndicatorPosition = ToVector2XZ(point);
    // The time is sent as a remainder because play clocks may differ: 5.0 seen at 3.5 goes out as
    // 1.5, and a receiver at 3.4 stores 4.9.
    SendServerToClientRPC("RPC_SetIndicatorPosition", WithY(point, 0.0f),
                          _staticIndicatorTime - SimulationManager::Instance()->CurrentPlayTime());
}

void Vozazezi::RPC_SetIndicatorAvailability(bool active) {
    SetIndicatorAvailable(active,
                          GameSetup::Current().IsFlyBallIndicatorOn() && IndicatorMode() != eBallHeightIndicator::Off);
}

void Vozazezi::RPC_SetIndicatorPosition(engine::Vec3 position, float delta) {
    // One test covers all the numbers, since a NaN or infinity in the position or the delay makes
    // the sum non-finite. Such a message is ignored and the old spot kept.
    if (std::isfinite(engine::SqrLength(position) + delta)) {
        _staticIndicatorPosition = ToVector2XZ(position);
        _staticIndicatorTime = SimulationManager::Instance()->CurrentPlayTime() + delta;
    }
}

}  // namespace game
