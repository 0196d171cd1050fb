#pragma once

#include "engine/core/lifetime/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Label;
class Picture;
}  // namespace engine

namespace game {

class Franchise;

/// A franchise's small menu of the main menu's kind: the user's club, by logo and name, with the franchise's record
/// over all its seasons and the current season's. Nothing fills one yet; a template that carries it calls Setup.
class FranchiseSubMenuVariables : public engine::Component {
public:
    void Setup(const Franchise& franchise) const;

protected:
    ENGINE_DESCRIBED(FranchiseSubMenuVariables);

    engine::Ref<engine::Picture> teamLogo;
    engine::Ref<engine::Label> teamName;
    engine::Ref<engine::Label> franchiseRecord;
    engine::Ref<engine::Label> seasonRecord;
};

/// The sub-menu of a franchise that is under way.
class FranchiseContinueSubMenuVariables : public FranchiseSubMenuVariables {
    ENGINE_DESCRIBED(FranchiseContinueSubMenuVariables);
};

/// The sub-menu of a franchise about to begin.
class FranchiseNewSubMenuVariables : public FranchiseSubMenuVariables {
    ENGINE_DESCRIBED(FranchiseNewSubMenuVariables);
};

}  // namespace game
