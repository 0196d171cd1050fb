#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"
#include "game/animation/clips/animation_data.h"

namespace game {

/// Files the catch clips under a number packed from their conditions. The fields of a key overlap, so different
/// conditions may share one.
class AnimationHashLookup : public engine::Component {
    ENGINE_DESCRIBED(AnimationHashLookup);

public:
    ENGINE_NESTED_ENUM(eCatchAnimParameters, isWallCatch, isBarehand, iWallCatchSide, catchSide, catchType, catchHeight,
                       iRunningSpeed, iWallDistance, isForceCatch, iComebacker);
    ENGINE_NESTED_ENUM(eHashTables, RightHanded, Count);

    /// The parameter of each term of a key, by `eCatchAnimParameters`.
    static constexpr std::array<std::string_view, 10> animParameterNames = {
        "isWallCatch", "isBarehand",    "iWallCatchSide", "catchSide",    "catchType",
        "catchHeight", "iRunningSpeed", "iWallDistance",  "isForceCatch", "iComebacker"};
    /// How far each term is shifted before it is added.
    static constexpr std::array<int, 10> animBitShiftValues = {17, 16, 15, 14, 12, 10, 7, 4, 2, 0};
    /// The highest value of each of the first nine; a clip's range of heights or speeds ends here when it has no
    /// upper bound.
    static constexpr std::array<int, 9> animParameterMaxValues = {1, 1, 2, 2, 5, 5, 3, 4, 1};

    using ClipList = std::vector<const ThrowCatchTagData*>;
    using HashTable = engine::OrderedMap<int, ClipList>;

    /// Its table must be built before the AI manager starts.
    static constexpr int kDefaultOrder = -100;

    /// Null while the scene has none.
    static AnimationHashLookup* Instance();

    static HashTable GenerateHash(const AnimationData* data);
    static int GetCatchKeyCode(int isWallCatch, int isBarehand, int iWallCatchSide, int catchSide, int catchType,
                               int catchHeight, int iRunningSpeed, int iWallDistance, int isForceCatch,
                               int iComebacker);
    static int GenerateCatchHashCode(const ConditionsList& request);

    /// A clip appears once for each of its keys that carries the type.
    ClipList GetCatchTypeDataList(eCatchType type, eHashTables table) const;
    const ClipList* GetAllAnimationsFromHashCode(int key, eHashTables table) const;
    const ThrowCatchTagData* GetAnimationFromHashCode(int key, eHashTables table) const;

    void OnCreate() override;
    void OnStart() override;

    std::vector<std::shared_ptr<AnimationData>> handednessData;

private:
    const HashTable* FindTable(eHashTables table) const;

    std::vector<HashTable> animationHashTables;
};

}  // namespace game
