#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "game/animation/clips/animation_data.h"

namespace engine {
class AnimatorGraph;
}

namespace game {

/// Loads the animator controllers of players with a delivery or stance of their own, and keeps them for the match.
class SignatureControllers {
public:
    static constexpr std::string_view defenseSignatureControllerBundleName = "defensesignaturecontrollers";
    static constexpr std::string_view offenseSignatureControllerBundleName = "offensesignaturecontrollers";
    static constexpr std::string_view kDefenseSigControllerNamePrefix = "DefenseSignatureController_";
    static constexpr std::string_view kOffenseSigControllerNamePrefix = "OffenseSignatureController_";

    /// Null for a player who has none.
    static std::shared_ptr<engine::AnimatorGraph> GetDefenseSignatureControllerForPlayer(int playerID);
    static std::shared_ptr<engine::AnimatorGraph> GetOffenseSignatureControllerForPlayer(int playerID);
    /// Controllers already handed out stay valid.
    static void ClearCache();
    /// Whether either bundle is open, with the controllers loaded from it.
    static bool HoldsAny();
};

/// Tells from a controller's name which clip table describes it.
class ControllerConversionUtil {
public:
    static eDefensiveAnimationControllers GetDefensiveMapping(std::string_view controllerName);
    static eSignatureAnimationControllers GetSignatureMapping(std::string_view controllerName);
};

/// Holds the signature clip tables in an authoring scene.
class SignatureAnimatorGenerator : public engine::Component {
    ENGINE_DESCRIBED(SignatureAnimatorGenerator);

public:
    std::vector<std::shared_ptr<AnimationData>> signatureDBs;
};

}  // namespace game
