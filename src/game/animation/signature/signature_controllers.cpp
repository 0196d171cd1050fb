/*
 * Finds the animator graphs made for single players and maps controller names to clip tables.
 * Defence and offence each have a shelf in one global, which opens its bundle at the first request
 * and keeps the graphs it finds by player id. ClearCache empties both shelves, after which the
 * next request opens its bundle again.
 */
#include "game/animation/signature/signature_controllers.h"

#include <map>

#include "engine/animation/animator_graph.h"
#include "engine/assets/bundle.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/global.h"

namespace game {
namespace {

/// One bundle of signature controllers, and those that were loaded from it.
struct SignatureShelf {
    void Clear() {
        loaded.clear();
        if (bundle) {
            // The exchange nulls the member as it hands the bundle over for unloading, so HoldsAny
            // and the next request both see a closed shelf.
            std::exchange(bundle, nullptr)->Unload(false);
        }
    }

    std::map<int, std::shared_ptr<engine::AnimatorGraph>> loaded;
    std::shared_ptr<engine::Bundle> bundle;
};

struct SignatureShelves {
    SignatureShelf defense;
    SignatureShelf offense;
};

std::shared_ptr<engine::AnimatorGraph> GetSignatureControllerForPlayer(int playerID, SignatureShelf& shelf,
                                                                       std::string_view bundleName,
                                                                       std::string_view namePrefix) {
    if (const auto found = shelf.loaded.find(playerID); found != shelf.loaded.end()) {
        return found->second;
    }
    if (!shelf.bundle) {
        shelf.bundle = engine::Bundle::OpenFile(engine::Bundle::ShippedPath(bundleName));
    }
    // The asset's name is the prefix followed by the id: player 42 on defence gives
    // "DefenseSignatureController_42".
    auto controller = shelf.bundle->Load<engine::AnimatorGraph>(fmt::format("{}{}", namePrefix, playerID));
    // Only graphs that were found are kept, so the map holds no null. A player without one is
    // looked up in the bundle again at each request.
    if (controller) {
        shelf.loaded[playerID] = controller;
    }
    return controller;
}

bool NameHas(std::string_view name, std::string_view word) {
    return name.find(word) != std::string_view::npos;
}

}  // namespace

ENGINE_TYPE(SignatureAnimatorGenerator, engine::Component) {
    ENGINE_FIELD(signatureDBs);
}

std::shared_ptr<engine::AnimatorGraph> SignatureControllers::GetDefenseSignatureControllerForPlayer(int playerID) {
    return GetSignatureControllerForPlayer(playerID, engine::Global<SignatureShelves>().defense,
                                           defenseSignatureControllerBundleName, kDefenseSigControllerNamePrefix);
}

std::shared_ptr<engine::AnimatorGraph> SignatureControllers::GetOffenseSignatureControllerForPlayer(int playerID) {
    return GetSignatureControllerForPlayer(playerID, engine::Global<SignatureShelves>().offense,
                                           offenseSignatureControllerBundleName, kOffenseSigControllerNamePrefix);
}

// Goes by the bundles and not by the graphs, so it is true even when the one request made so far
// found no controller.
bool SignatureControllers::HoldsAny() {
    const SignatureShelves& shelves = engine::Global<SignatureShelves>();
    return shelves.defense.bundle || shelves.offense.bundle;
}

void SignatureControllers::ClearCache() {
    engine::Global<SignatureShelves>().defense.Clear();
    engine::Global<SignatureShelves>().offense.Clear();
}

// Both words must occur, in this exact case: "PlayerController_Defense_LH" gives the right-handed
// table, while "DefenseSignatureController_42" gives Unknown.
eDefensiveAnimationControllers ControllerConversionUtil::GetDefensiveMapping(std::string_view controllerName) {
    // Left-handers run the right-handed controller, mirrored.
    return NameHas(controllerName, "PlayerController") && NameHas(controllerName, "Defense")
               ? eDefensiveAnimationControllers::PlayerController_Defense_RH
               : eDefensiveAnimationControllers::Unknown;
}

// "Defense" is tested first, so a name that holds both words counts as pitching.
eSignatureAnimationControllers ControllerConversionUtil::GetSignatureMapping(std::string_view controllerName) {
    if (NameHas(controllerName, "Defense")) {
        return eSignatureAnimationControllers::PlayerController_Signature_Pitching;
    }
    return NameHas(controllerName, "Offense") ? eSignatureAnimationControllers::PlayerController_Signature_Batting
                                              : eSignatureAnimationControllers::Unknown;
}

}  // namespace game
