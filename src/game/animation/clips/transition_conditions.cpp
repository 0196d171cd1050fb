#include "game/animation/clips/transition_conditions.h"

#include "engine/core/hash.h"

namespace game {

ConditionsInfo::ConditionsInfo(std::string_view name) : Name(name), NameHashCode(engine::NameHash(name)) {}

ConditionsInfo::ConditionsInfo(std::string_view name, int value) : ConditionsInfo(name) {
    IsInt = true;
    IntValue = value;
}

ConditionsInfo::ConditionsInfo(std::string_view name, float value) : ConditionsInfo(name) {
    IsFloat = true;
    FloatValue = value;
}

std::string ConditionsInfo::ToString() const {
    if (!IsInt && !IsFloat) {
        return std::string(Name);
    }
    const std::string value = IsInt ? fmt::format("{}", IntValue) : fmt::format("{}", FloatValue);
    return fmt::format("{} : {}{}", Name, value, Ignore ? ", IGNORED" : "");
}

TransitionConditionsStandardData::TransitionConditionsStandardData(std::optional<eCatchRunSpeed> speed,
                                                                   eCatchHeight height, eCatchSide side,
                                                                   eCatchType catchType, bool isBarehanded) {
    checkList = {
        ConditionsInfo(isBarehanded ? "isBarehand" : "isCatch"),
        {"catchType", engine::ToInt(catchType)},
        {"catchHeight", engine::ToInt(height)},
        {"catchSide", AnimValue(side)},
    };
    if (speed) {
        checkList.emplace_back("iRunningSpeed", AnimValue(*speed));
    }
}

TransitionConditionsNormalCatchData::TransitionConditionsNormalCatchData(bool isForceCatching, bool isComebacker,
                                                                         bool isFlyballGlideCatch,
                                                                         float flyballGlideCatchAngle) {
    if (isForceCatching) {
        checkList.emplace_back("isForceCatch", 1);
    }
    if (isComebacker) {
        checkList.emplace_back("iComebacker", 0);
    }
    if (isFlyballGlideCatch) {
        checkList.emplace_back("isFlyballGlideCatch", 0);
        checkList.emplace_back("flyBall");
        checkList.emplace_back("flyballCatchAngle", flyballGlideCatchAngle);
    }
}

TransitionConditionsWallCatchData::TransitionConditionsWallCatchData(int wallHeight, int wallDistance,
                                                                     int wallCatchSide) {
    checkList = {
        ConditionsInfo("isWallCatch"),
        {"iWallHeight", wallHeight},
        {"iWallDistance", wallDistance},
        {"iWallCatchSide", wallCatchSide},
    };
}

TransitionConditionsData::TransitionConditionsData(std::optional<eCatchRunSpeed> speed, eCatchHeight height,
                                                   eCatchSide side, eCatchType catchType, bool isBarehanded,
                                                   bool isForceCatching, bool isComebacker, bool isFlyballGlideCatch,
                                                   float flyballGlideCatchAngle)
    : conditionsDatas{TransitionConditionsStandardData(speed, height, side, catchType, isBarehanded),
                      TransitionConditionsNormalCatchData(isForceCatching, isComebacker, isFlyballGlideCatch,
                                                          flyballGlideCatchAngle)} {}

TransitionConditionsData::TransitionConditionsData(std::optional<eCatchRunSpeed> speed, eCatchHeight height,
                                                   eCatchSide side, eCatchType catchType, int wallHeight,
                                                   int wallDistance, int wallCatchSide)
    : conditionsDatas{TransitionConditionsStandardData(speed, height, side, catchType, false),
                      TransitionConditionsWallCatchData(wallHeight, wallDistance, wallCatchSide)} {}

ConditionsList TransitionConditionsData::GetConditionsList() const {
    ConditionsList list;
    for (const TransitionConditionsBase& part : conditionsDatas) {
        list.insert(list.end(), part.GetList().begin(), part.GetList().end());
    }
    return list;
}

}  // namespace game
