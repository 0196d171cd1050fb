/*
 * Tests a catch request against the conditions a clip carries, and lets the clip records be
 * described, compared and printed. A request is a list of named values; ValidateConditions hands
 * each of the clip's conditions to ConditionHolds, which looks the parameter up by hash.
 * ContainsCatchCondition instead asks whether the clip mentions a parameter at all, through a
 * table of names and hashes that is built once and shared by all clips. The remaining queries read
 * the same conditionsList, so a change to a clip's conditions shows in each of them at once.
 */
#include "game/animation/clips/throw_catch_tag_data.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/hash.h"
#include "engine/core/log.h"

namespace game {
namespace {

constexpr int kForceCatchHash = engine::NameHash("isForceCatch");
constexpr int kRandomHash = engine::NameHash("random");
constexpr int kComebackerHash = engine::NameHash("iComebacker");

// Judges one condition of a clip against the whole request. The order of the tests matters: exempt
// parameters first, then absence, then entries whose value is not looked at, and only then the
// numeric comparison.
bool ConditionHolds(const AnimationCondition& condition, const ConditionsList& values) {
    using Mode = AnimationCondition::eConditionMode;
    const int hash = condition.ParameterHash();
    // These two are set only once the clip has been chosen.
    if (hash == kRandomHash || hash == kComebackerHash) {
        return true;
    }
    // Matching is by hash alone, and the first entry with the hash decides; a later duplicate is
    // never read.
    const auto entry = std::ranges::find(values, hash, &ConditionsInfo::NameHashCode);
    // A comparison cannot hold for a parameter that the request leaves out. So a clip that
    // compares iWallHeight is turned down by a request made for the open field, which carries no
    // such entry.
    if (entry == values.end()) {
        return condition.Mode == Mode::IfNot && hash != kForceCatchHash;
    }
    // `If` asks only for presence, not for a value other than zero: isFlyballGlideCatch is sent
    // with 0 and still satisfies it.
    if (entry->Ignore || condition.Mode == Mode::If) {
        return true;
    }
    // The entry is known to be present and not ignored here, which is just what `IfNot` forbids.
    if (condition.Mode == Mode::IfNot) {
        return false;
    }
    if (entry->IsInt) {
        return condition.EvaluateInt(entry->IntValue);
    }
    // An entry with neither an int nor a float has nothing to compare, so it meets any threshold.
    return !entry->IsFloat || condition.EvaluateFloat(entry->FloatValue);
}

struct NamedCondition {
    std::string name;
    int hash = 0;
};

/// The name of each catch condition and its hash, by the condition's value: the solver asks each clip that it finds
/// for two of them.
const std::vector<NamedCondition>& CatchConditionNames() {
    // Built on the first call and kept for the life of the program, so the references handed out
    // stay valid.
    static const std::vector<NamedCondition> names = [] {
        // The size is the highest value plus one, not the number of enumerators, so that a
        // condition's value can index the table directly: a highest value of 14 gives 15 places.
        int count = 0;
        for (const eCatchCondition condition : engine::EnumValues<eCatchCondition>()) {
            count = std::max(count, engine::ToInt(condition) + 1);
        }
        std::vector<NamedCondition> all;
        for (int index = 0; index < count; ++index) {
            std::string name = engine::EnumName(static_cast<eCatchCondition>(index));
            // The hash must be taken before the name is moved from on the next line.
            const int hash = engine::NameHash(name);
            all.push_back({std::move(name), hash});
        }
        return all;
    }();
    return names;
}

}  // namespace

ENGINE_TYPE(AnimationStateData) {
    ENGINE_FIELD(StateName);
    ENGINE_FIELD(Speed);
    ENGINE_FIELD(Motion);
    ENGINE_FIELD(StateTag);
}

ENGINE_TYPE(AnimationTransition) {
    ENGINE_FIELD(DestStateName);
    ENGINE_FIELD(Duration);
    ENGINE_FIELD(ExitTime);
    ENGINE_FIELD(Offset);
}

ENGINE_TYPE(ThrowCatchTagData) {
    ENGINE_FIELD(Id);
    ENGINE_FIELD(PlayerId);
    ENGINE_FIELD(transitionList);
    ENGINE_FIELD(stateList);
    ENGINE_FIELD(pitchType);
    ENGINE_FIELD(Group);
    ENGINE_FIELD(StateSpeed);
    ENGINE_FIELD(OffsetDuration);
    ENGINE_FIELD(ExitTime);
    ENGINE_FIELD(EventTime);
    ENGINE_FIELD(ClipDuration);
    ENGINE_FIELD(Duration);
    ENGINE_FIELD(FielderToBallDirection);
    ENGINE_FIELD(AnimationRadiusXZ);
    ENGINE_FIELD(AnimationRadius3D);
    ENGINE_FIELD(JointHeight);
    ENGINE_FIELD(ForwardRotation);
    ENGINE_FIELD(RootMotionDisplacement);
    ENGINE_FIELD(AllowedTransitionTime);
    ENGINE_FIELD(FielderToJointTranslationAfterAnimation);
    ENGINE_FIELD(conditionsList);
}

std::string AnimationStateData::ToString() const {
    return fmt::format("State: {} {} {}", Speed, Motion, StateTag);
}

std::string AnimationTransition::ToString() const {
    return fmt::format("Transition: {} {} {}", Duration, ExitTime, Offset);
}

// The test runs from the clip to the request: entries that no condition mentions do not count
// against the clip, and a clip without conditions fits every request.
bool ThrowCatchTagData::ValidateConditions(const ConditionsList& values) const {
    return std::ranges::all_of(conditionsList,
                               [&](const AnimationCondition& condition) { return ConditionHolds(condition, values); });
}

// The pointer leads into conditionsList and is good only until that vector changes.
const AnimationCondition* ThrowCatchTagData::FindCondition(std::string_view parameter) const {
    const auto found = std::ranges::find(conditionsList, parameter, &AnimationCondition::Parameter);
    return found == conditionsList.end() ? nullptr : &*found;
}

bool ThrowCatchTagData::ContainsCatchCondition(eCatchCondition condition) const {
    const int index = engine::ToInt(condition);
    // A value outside the table cannot index it, so it takes the slower search by name.
    if (index < 0 || index >= std::ssize(CatchConditionNames())) {
        return FindCondition(engine::EnumName(condition)) != nullptr;
    }
    const NamedCondition& wanted = CatchConditionNames()[static_cast<std::size_t>(index)];
    return std::ranges::any_of(conditionsList, [&](const AnimationCondition& held) {
        // Comparing the ints first spares most string comparisons; the name then settles two names
        // that share a hash.
        return held.ParameterHash() == wanted.hash && held.Parameter() == wanted.name;
    });
}

// Both bounds are needed. Conditions of Greater -30 and Less 45 give {-30, 45}; with either one
// absent the result is empty and the absent side is logged. If a bound occurs twice, the later
// condition wins.
std::optional<FlyballCatchAngles> ThrowCatchTagData::GetTransitionFlyballCatchAngles() const {
    std::optional<float> min;
    std::optional<float> max;
    for (const AnimationCondition& condition : conditionsList) {
        if (condition.Parameter() != "flyballCatchAngle") {
            continue;
        }
        const float angle = condition.IsInt ? static_cast<float>(condition.IntThreshold()) : condition.FloatThreshold();
        if (condition.Mode == AnimationCondition::eConditionMode::Greater) {
            min = angle;
        } else if (condition.Mode == AnimationCondition::eConditionMode::Less) {
            max = angle;
        }
    }
    if (!min) {
        engine::LogError("Could not find the min flyball catch angle for {}", Id);
    }
    if (!max) {
        engine::LogError("Could not find the max flyball catch angle for {}", Id);
    }
    return min && max ? std::optional(FlyballCatchAngles{*min, *max}) : std::nullopt;
}

// The order of the conditions does not matter. Numbers are compared exactly, except the
// translation to the hand, which may differ slightly. PlayerId, the states and the transitions
// take no part.
bool ThrowCatchTagData::operator==(const ThrowCatchTagData& other) const {
    const auto isInOther = [&](const AnimationCondition& condition) {
        return std::ranges::find(other.conditionsList, condition) != other.conditionsList.end();
    };
    return conditionsList.size() == other.conditionsList.size() && std::ranges::all_of(conditionsList, isInOther) &&
           Id == other.Id && Group == other.Group && StateSpeed == other.StateSpeed &&
           OffsetDuration == other.OffsetDuration && ExitTime == other.ExitTime && EventTime == other.EventTime &&
           ClipDuration == other.ClipDuration && AnimationRadiusXZ == other.AnimationRadiusXZ &&
           JointHeight == other.JointHeight &&
           engine::Approximately(FielderToJointTranslationAfterAnimation,
                                 other.FielderToJointTranslationAfterAnimation);
}

// Uses only the id and the number of conditions, both of which equality also compares, so equal
// clips get equal hashes. A field that equality leaves out must not be added here.
int ThrowCatchTagData::GetHashCode() const {
    return engine::NameHash(Id) ^ static_cast<int>(conditionsList.size());
}

std::string ThrowCatchTagData::ToString() const {
    return fmt::format(
        "AnimationData: Id: {},  Group: {}, Event Time: {}, Offset Duration: {} ExitTime: {} "
        "AllowedTransitionTime: {} AnimationRadiusXZ: {} RootMotionDisplacement: {}",
        Id, Group, EventTime, OffsetDuration, ExitTime, AllowedTransitionTime, AnimationRadiusXZ,
        RootMotionDisplacement);
}

std::string ThrowCatchTagData::CompleteToString() const {
    std::string conditions = "\n";
    for (const AnimationCondition& condition : conditionsList) {
        conditions += fmt::format("    + {}, \n", condition.ToString());
    }
    return fmt::format("{} {} ", ToString(), conditions);
}

}  // namespace game
