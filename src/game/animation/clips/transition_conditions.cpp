/*
 * Turns the facts of a planned catch into the list of named values that clips are tested against.
 * Both constructors of TransitionConditionsData put in the standard entries first and then add
 * either those of an open catch or those of the wall. What does not apply is mostly left out
 * rather than sent as zero, because ConditionHolds treats a present entry as set.
 */
#include "game/animation/clips/transition_conditions.h"

#include "engine/core/hash.h"

namespace game {

// The other two constructors delegate here, so every entry has its hash, by which ConditionHolds
// finds it.
ConditionsInfo::ConditionsInfo(std::string_view name) : Name(name), NameHashCode(engine::NameHash(name)) {}

ConditionsInfo::ConditionsInfo(std::string_view name, int value) : ConditionsInfo(name) {
    IsInt = true;
    IntValue = value;
}

ConditionsInfo::ConditionsInfo(std::string_view name, float value) : ConditionsInfo(name) {
    IsFloat = true;
    FloatValue = value;
}

// A bare entry prints its name alone, even when it is ignored; one with a value prints like
// `catchType : 2, IGNORED`.
std::string ConditionsInfo::ToString() const {
    if (!IsInt && !IsFloat) {
        return std::string(Name);
    }
    const std::string value = IsInt ? fmt::format("{}", IntValue) : fmt::format("{}", FloatValue);
    return fmt::format("{} : {}{}", Name, value, Ignore ? ", IGNORED" : "");
}

namespace {

/// As many parameters as the longest request has.
constexpr std::size_t kMostConditions = 9;

void AddStandardConditions(ConditionsList& list, std::optional<eCatchRunSpeed> speed, eCatchHeight height,
                           eCatchSide side, eCatchType catchType, bool isBarehanded) {
    // One replaces the other: a barehanded request has no isCatch entry, so a clip that requires
    // isCatch does not fit it.
    list.emplace_back(isBarehanded ? "isBarehand" : "isCatch");
    list.emplace_back("catchType", engine::ToInt(catchType));
    list.emplace_back("catchHeight", engine::ToInt(height));
    list.emplace_back("catchSide", AnimValue(side));
    // Without a speed, clips that compare iRunningSpeed fail, since a comparison needs an entry.
    if (speed) {
        list.emplace_back("iRunningSpeed", AnimValue(*speed));
    }
}

void AddNormalCatchConditions(ConditionsList& list, bool isForceCatching, bool isComebacker, bool isFlyballGlideCatch,
                              float flyballGlideCatchAngle) {
    if (isForceCatching) {
        list.emplace_back("isForceCatch", 1);
    }
    // The 0 is not a "no"; the entry's presence carries the flag.
    if (isComebacker) {
        list.emplace_back("iComebacker", 0);
    }
    if (isFlyballGlideCatch) {
        list.emplace_back("isFlyballGlideCatch", 0);
        list.emplace_back("flyBall");
        // Sent as a float, to be compared with the clip's lower and upper angles.
        list.emplace_back("flyballCatchAngle", flyballGlideCatchAngle);
    }
}

void AddWallCatchConditions(ConditionsList& list, int wallHeight, int wallDistance, int wallCatchSide) {
    list.emplace_back("isWallCatch");
    list.emplace_back("iWallHeight", wallHeight);
    list.emplace_back("iWallDistance", wallDistance);
    list.emplace_back("iWallCatchSide", wallCatchSide);
}

}  // namespace

TransitionConditionsData::TransitionConditionsData(std::optional<eCatchRunSpeed> speed, eCatchHeight height,
                                                   eCatchSide side, eCatchType catchType, bool isBarehanded,
                                                   bool isForceCatching, bool isComebacker, bool isFlyballGlideCatch,
                                                   float flyballGlideCatchAngle) {
    _conditions.reserve(kMostConditions);
    AddStandardConditions(_conditions, speed, height, side, catchType, isBarehanded);
    AddNormalCatchConditions(_conditions, isForceCatching, isComebacker, isFlyballGlideCatch, flyballGlideCatchAngle);
}

TransitionConditionsData::TransitionConditionsData(std::optional<eCatchRunSpeed> speed, eCatchHeight height,
                                                   eCatchSide side, eCatchType catchType, int wallHeight,
                                                   int wallDistance, int wallCatchSide) {
    _conditions.reserve(kMostConditions);
    // A wall request is never barehanded. With a speed it has five standard entries and four for
    // the wall, which fill the nine reserved places.
    AddStandardConditions(_conditions, speed, height, side, catchType, false);
    AddWallCatchConditions(_conditions, wallHeight, wallDistance, wallCatchSide);
}

}  // namespace game
