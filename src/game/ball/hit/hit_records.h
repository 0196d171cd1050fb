#pragma once

#include <array>
#include <memory>
#include <optional>

#include "engine/core/data/enum.h"
#include "engine/core/lifetime/ref.h"
#include "engine/core/math.h"
#include "game/ball/types/ball_enums.h"
#include "game/data/players/hit_type.h"
#include "game/match/records/game_mode.h"
#include "game/match/types/match_enums.h"

namespace engine {
class Node;
}  // namespace engine

namespace game {

class HitConstants;
class VozazeziTrajectory;

/// What a swing or a bunt came to, for the debug displays.
struct BatHitInfo {
    virtual ~BatHitInfo() = default;

    eHitType HitType = eHitType::SlowGroundBall;
    game::HitQuality HitQuality = game::HitQuality::Bad;
    float VerticalLaunchAngle = 0.0f;  // degrees
    float HorizontalLaunchAngle = 0.0f;
    float SpeedOffBat = 0.0f;
};

struct BuntHitInfo : BatHitInfo {
    HitDirection HorizontalAiming = HitDirection::Middle;
};

struct SwingHitInfo : BatHitInfo {
    float BaseSpeedOffBat = 0.0f;
    float VerticalLaunchAngleModifier = 0.0f;
};

/// How a swing has missed so far. At most one of the two has a value.
struct SwingErrorMarginInfo {
    std::optional<bool> swingWasEarly;
    std::optional<bool> swingWasInside;
};

/// Where bat and ball met, on the ground plane.
struct PossibleHitInfo {
    engine::Vec2 contactPoint{0.0f};
    engine::Vec2 batStartAtContact{0.0f};
    engine::Vec2 batEndAtContact{0.0f};
    engine::Vec2 vozazeziPositionOffset{0.0f};  // the same place on the bat as it stands now
    bool isHit = false;
};

struct MagnusEffectMultipliers {
    float horizontalMultiplier = 0.0f;
    float verticalMultiplier = 0.0f;
};

/// How strongly each kind of hit takes its spin.
struct MagnusEffectHitTypeMultipliers {
    explicit MagnusEffectHitTypeMultipliers(const HitConstants& hitConstants);

    /// Anything that is not a hit type leaves the spin as it is.
    MagnusEffectMultipliers Get(eHitType hitType) const;

    MagnusEffectMultipliers buntMultipliers;
    MagnusEffectMultipliers fastGroundBallMultipliers;
    MagnusEffectMultipliers flyBallMultipliers;
    MagnusEffectMultipliers lineDriveMultipliers;
    MagnusEffectMultipliers popUpMultipliers;
    MagnusEffectMultipliers slowGroundBallMultipliers;
};

/// The constants that shape the launch of a swing.
struct PerformHitConstants {
    explicit PerformHitConstants(const HitConstants& hitConstants);

    float hitReflectionVsPerpendicularSlider;
    std::array<float, 6> battingHitProbabilities;
    float okayHitBoostModifier;
    float maxHitSpeedMPH;
    float goodHitBoostModifier;
    MagnusEffectHitTypeMultipliers magnusEffectMultipliers;
    eAiDifficulty aiDifficulty;
};

ENGINE_ENUM(eDerbyPlayerType, Unknown = -1, Player1, Player2, AI);

/// The result of a swing that met the ball, in a match or in the derby.
class DerbyHitInfoData {
public:
    DerbyHitInfoData() = default;
    DerbyHitInfoData(HitResult result, std::shared_ptr<const game::VozazeziTrajectory> trajectory, float feet);

    const std::shared_ptr<const game::VozazeziTrajectory>& VozazeziTrajectory() const { return _vozazeziTrajectory; }
    /// Also measures `distance`.
    void SetVozazeziTrajectory(std::shared_ptr<const game::VozazeziTrajectory> trajectory);

    float contactPoint = 0.0f;
    eDerbyPlayerType playerType{};
    eHitType hitType = eHitType::SlowGroundBall;
    HitQuality hitQuality = HitQuality::Bad;
    HitResult hitResult = HitResult::None;
    float distance = 0.0f;  // feet to the first bounce
    bool RightHanded = false;
    eFoulTrigger FoulTrigger = eFoulTrigger::None;
    float horizontalLaunchAngle = 0.0f;  // positive towards third base
    float verticalLaunchAngle = 0.0f;
    engine::Vec3 hitDirection{0.0f};
    engine::Vec3 hitVelocity{0.0f};
    engine::Vec3 offsetVelocity{0.0f};
    bool backspin = false;
    engine::Ref<engine::Node> vozazeziObject;
    HitComponentQuality timingQuality = HitComponentQuality::Near;
    HitComponentQuality distanceQuality = HitComponentQuality::Near;
    float pitcherLowStaminaBonus = 0.0f;

private:
    std::shared_ptr<const game::VozazeziTrajectory> _vozazeziTrajectory;
};

}  // namespace game
