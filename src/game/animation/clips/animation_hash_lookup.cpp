/*
 * Files catch clips in a table under an integer key packed from their conditions, so that a
 * request finds its clips by one lookup instead of a walk. Clips and requests must be packed by
 * the same rules, or they would miss each other. OnCreate publishes the component and OnStart
 * builds the table, so lookups belong after both. The table holds pointers into the clip list of
 * its data set and is valid only while that list stays unchanged.
 */
#include "game/animation/clips/animation_hash_lookup.h"

#include <algorithm>
#include <array>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/global.h"
#include "engine/core/log.h"

namespace game {
namespace {

using ConditionMode = AnimationCondition::eConditionMode;
using CatchParameter = AnimationHashLookup::eCatchAnimParameters;

constexpr std::size_t kFieldCount = AnimationHashLookup::animParameterNames.size();
constexpr auto kTypeField = static_cast<std::size_t>(CatchParameter::catchType);
constexpr auto kHeightField = static_cast<std::size_t>(CatchParameter::catchHeight);
constexpr auto kSpeedField = static_cast<std::size_t>(CatchParameter::iRunningSpeed);
constexpr int kTypeMask = 7;
constexpr int kHighestHeight = AnimationHashLookup::animParameterMaxValues[kHeightField];
constexpr int kHighestSpeed = AnimationHashLookup::animParameterMaxValues[kSpeedField];

std::string_view ParameterOf(std::size_t field) {
    return AnimationHashLookup::animParameterNames[field];
}

int ShiftOf(std::size_t field) {
    return AnimationHashLookup::animBitShiftValues[field];
}

/// A flag counts 1 when its parameter is named at all, whatever value it is given.
bool IsFlag(std::size_t field) {
    const auto parameter = static_cast<CatchParameter>(field);
    return parameter == CatchParameter::isWallCatch || parameter == CatchParameter::isBarehand ||
           parameter == CatchParameter::iComebacker;
}

using KeyValues = std::array<int, kFieldCount>;

// Each value is shifted to its field's place and added. A value too wide for its field would carry
// into the next one, so callers must stay within the field's range. The sum is unsigned, which
// keeps the shift of a negative value well defined.
int PackKey(const KeyValues& values) {
    unsigned key = 0;
    for (std::size_t field = 0; field < values.size(); ++field) {
        key += static_cast<unsigned>(values[field]) << ShiftOf(field);
    }
    return static_cast<int>(key);
}

// A field that the clip does not name stays 0, so it shares its key with a clip that asks for 0.
// For a range clip, FileClip replaces the height and speed found here.
KeyValues KeyValuesOf(const ThrowCatchTagData& clip) {
    KeyValues values{};
    for (std::size_t field = 0; field < values.size(); ++field) {
        if (const AnimationCondition* condition = clip.FindCondition(ParameterOf(field))) {
            values[field] = IsFlag(field) ? 1 : condition->IntThreshold();
        }
    }
    return values;
}

bool IsRangeClip(const ThrowCatchTagData& clip) {
    return std::ranges::any_of(clip.conditionsList, [](const AnimationCondition& condition) {
        return condition.Mode == ConditionMode::Greater || condition.Mode == ConditionMode::Less;
    });
}

/// The lowest and highest value that a clip accepts for a field; both are `exact` without a bound.
std::pair<int, int> AcceptedRange(const ThrowCatchTagData& clip, std::size_t field, int exact, int highest) {
    const auto bound = [&](ConditionMode mode) -> std::optional<int> {
        for (const AnimationCondition& condition : clip.conditionsList) {
            if (condition.Mode == mode && condition.Parameter() == ParameterOf(field)) {
                return condition.IntThreshold();
            }
        }
        return std::nullopt;
    };
    const std::optional<int> above = bound(ConditionMode::Greater);
    const std::optional<int> below = bound(ConditionMode::Less);
    if (!above && !below) {
        return {exact, exact};
    }
    // Bounds are exclusive: greater than 0 and less than 3 gives 1 to 2. With one bound missing,
    // the range runs from 0 or up to the field's highest value. Bounds with nothing between them
    // give an empty range, and the clip is then filed nowhere.
    return {above ? *above + 1 : 0, below ? *below - 1 : highest};
}

// Files the clip under every pair of height and speed that it accepts, as a lookup matches exact
// keys only. Heights 1 to 2 and speeds 0 to 2 make six entries; without bounds there is one.
void FileClip(AnimationHashLookup::HashTable& table, const ThrowCatchTagData& clip) {
    KeyValues values = KeyValuesOf(clip);
    const auto [lowest, highest] = AcceptedRange(clip, kHeightField, values[kHeightField], kHighestHeight);
    const auto [slowest, fastest] = AcceptedRange(clip, kSpeedField, values[kSpeedField], kHighestSpeed);
    for (values[kHeightField] = lowest; values[kHeightField] <= highest; ++values[kHeightField]) {
        for (values[kSpeedField] = slowest; values[kSpeedField] <= fastest; ++values[kSpeedField]) {
            table[PackKey(values)].push_back(&clip);
        }
    }
}

}  // namespace

ENGINE_TYPE(AnimationHashLookup, engine::Component) {
    ENGINE_FIELD(handednessData);
}

AnimationHashLookup* AnimationHashLookup::Instance() {
    return engine::Global<engine::Ref<AnimationHashLookup>>().Get();
}

void AnimationHashLookup::OnCreate() {
    // A component created later takes the place of an earlier one.
    engine::Global<engine::Ref<AnimationHashLookup>>() = this;
}

void AnimationHashLookup::OnStart() {
    // Only the first data set is used. Without one, GenerateHash logs an error and gives an empty
    // table, in which lookups find nothing.
    animationHashTables = {GenerateHash(handednessData.empty() ? nullptr : handednessData.front().get())};
}

AnimationHashLookup::HashTable AnimationHashLookup::GenerateHash(const AnimationData* data) {
    HashTable table;
    if (data == nullptr) {
        engine::LogError("AnimationHashLookup: Null data set, cannot generate hash map.");
        return table;
    }
    // Two passes put exact clips ahead of range clips under every key, whatever their order in the
    // data. GetAnimationFromHashCode takes the first of a list, so an exact match wins; within a
    // pass the data's order decides.
    for (const bool ranges : {false, true}) {
        for (const ThrowCatchTagData& clip : data->DataList()) {
            if (clip.Group == eAnimationGroups::Catch && IsRangeClip(clip) == ranges) {
                FileClip(table, clip);
            }
        }
    }
    return table;
}

// The values fill the key by position, so their order must follow animParameterNames. Flags are
// packed as given here, so they must be 0 or 1 to match the filed keys.
int AnimationHashLookup::GetCatchKeyCode(int isWallCatch, int isBarehand, int iWallCatchSide, int catchSide,
                                         int catchType, int catchHeight, int iRunningSpeed, int iWallDistance,
                                         int isForceCatch, int iComebacker) {
    return PackKey({isWallCatch, isBarehand, iWallCatchSide, catchSide, catchType, catchHeight, iRunningSpeed,
                    iWallDistance, isForceCatch, iComebacker});
}

// Mirrors KeyValuesOf: a parameter missing from the request counts 0, and a flag counts 1 once it
// is named, even with the value 0.
int AnimationHashLookup::GenerateCatchHashCode(const ConditionsList& request) {
    KeyValues values{};
    for (std::size_t field = 0; field < values.size(); ++field) {
        const auto entry = std::ranges::find(request, ParameterOf(field), &ConditionsInfo::Name);
        if (entry != request.end()) {
            values[field] = IsFlag(field) ? 1 : entry->IntValue;
        }
    }
    return PackKey(values);
}

const AnimationHashLookup::HashTable* AnimationHashLookup::FindTable(eHashTables table) const {
    const auto index = static_cast<std::size_t>(table);
    // A negative table number becomes a huge index through the cast, so this one comparison
    // rejects it as well.
    return index < animationHashTables.size() ? &animationHashTables[index] : nullptr;
}

// Walks the whole table, as the type is just one part of the key. A range clip comes back once for
// each key that it is filed under, so the result can hold the same clip several times.
AnimationHashLookup::ClipList AnimationHashLookup::GetCatchTypeDataList(eCatchType type, eHashTables table) const {
    ClipList result;
    if (const HashTable* keys = FindTable(table)) {
        for (const auto& [key, clips] : *keys) {
            // The mask keeps three bits, so a type outside 0 to 7 matches nothing.
            if (((key >> ShiftOf(kTypeField)) & kTypeMask) == engine::ToInt(type)) {
                result.insert(result.end(), clips.begin(), clips.end());
            }
        }
    }
    return result;
}

const AnimationHashLookup::ClipList* AnimationHashLookup::GetAllAnimationsFromHashCode(int key,
                                                                                       eHashTables table) const {
    const HashTable* keys = FindTable(table);
    return keys == nullptr ? nullptr : keys->Find(key);
}

const ThrowCatchTagData* AnimationHashLookup::GetAnimationFromHashCode(int key, eHashTables table) const {
    const ClipList* clips = GetAllAnimationsFromHashCode(key, table);
    // A key enters the table only together with a clip, so a list that is found has a first
    // element.
    return clips == nullptr ? nullptr : clips->front();
}

}  // namespace game
