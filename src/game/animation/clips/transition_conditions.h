#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/fielding/types/catch_enums.h"

/// Requests for a clip: the values that the animator's parameters will have when it is asked to play one.
namespace game {

/// One parameter of a request. With neither an int nor a float it says that the parameter is set.
struct ConditionsInfo {
    /// The name must outlive the request; all are literals.
    explicit ConditionsInfo(std::string_view name);
    ConditionsInfo(std::string_view name, int value);
    ConditionsInfo(std::string_view name, float value);

    std::string ToString() const;

    bool IsInt = false;
    bool IsFloat = false;
    std::string_view Name;
    int IntValue = 0;
    float FloatValue = 0.0f;
    /// A clip's condition on this name passes unexamined.
    bool Ignore = false;
    int NameHashCode = 0;
};

using ConditionsList = std::vector<ConditionsInfo>;

/// A whole catch request, in the open or at the wall.
class TransitionConditionsData {
public:
    TransitionConditionsData(std::optional<eCatchRunSpeed> speed, eCatchHeight height, eCatchSide side,
                             eCatchType catchType, bool isBarehanded, bool isForceCatching, bool isComebacker,
                             bool isFlyballGlideCatch, float flyballGlideCatchAngle);
    TransitionConditionsData(std::optional<eCatchRunSpeed> speed, eCatchHeight height, eCatchSide side,
                             eCatchType catchType, int wallHeight, int wallDistance, int wallCatchSide);

    /// The parameters of the catch itself first, then those of a catch in the open or at the wall.
    const ConditionsList& GetConditionsList() const { return _conditions; }

private:
    ConditionsList _conditions;
};

}  // namespace game
