#pragma once

#include <optional>
#include <string>

#include "engine/core/lifetime/ref.h"
#include "engine/core/math.h"
#include "game/fielding/types/catch_enums.h"

namespace game {

class Baserunner;
class Fielder;

/// When and where a fielder could tag a runner.
struct TagInfo {
    TagInfo() = default;
    TagInfo(float time, eTagType type, Baserunner& target, engine::Vec2 tagPosition, engine::Vec2 fielderPosition);

    /// When the clip must start.
    float StartTime() const;
    void ForceFullAnimation(float startTime);
    void Reset() { *this = {}; }

    /// On the play clock.
    float Time = engine::kInfinity;
    eTagHeight Height = eTagHeight::None;
    eTagType Type = eTagType::None;
    engine::Ref<Baserunner> Target;
    engine::Vec2 TagPosition{0.0f};
    engine::Vec2 FielderPosition{0.0f};
};

/// The tag that a fielder has decided to make.
struct TagData {
    bool IsSlidingTag = false;
    bool IsAbsorbTag = false;
    bool IsBaseTag = false;
    engine::Ref<game::Baserunner> Runner;
    /// A direction.
    engine::Vec2 FaceTarget{0.0f};
    eCatchRunSpeed MoveSpeed = eCatchRunSpeed::Stand;
    std::string Id;
    float EventTime = 0.0f;
};

/// Plans tags.
struct TagCalculator {
    /// None for a runner who cannot be tagged.
    static std::optional<TagInfo> ComputeTag(const Fielder& fielder, Baserunner& runner, bool fielderMoving);
    static bool IsRunnerInTagRadius(const Fielder& fielder, const Baserunner& runner);
    static TagInfo ComputeTagWithFielderAndRunnerIdle(const Fielder& fielder, Baserunner& runner);
    static TagInfo ComputeTagWithRunnerIdle(const Fielder& fielder, Baserunner& runner);
    static TagInfo ComputeTagWithFielderIdle(const Fielder& fielder, Baserunner& runner);
    static TagInfo ComputeTagWithFielderAndRunnerMoving(const Fielder& fielder, Baserunner& runner);
    static float GetTagRadius(const Fielder& fielder, const Baserunner& runner, eTagType tagType);
    static bool CanTagRunnerByNotThrowingToBaseInRundown(const Fielder& fielder, const Baserunner& runner);
};

}  // namespace game
