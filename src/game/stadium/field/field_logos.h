#pragma once

#include <optional>
#include <vector>

#include "engine/core/data/enum.h"
#include "engine/core/lifetime/subscriptions.h"
#include "engine/scene/component.h"
#include "game/data/teams/team.h"

namespace game {

/// The logos that are painted on the grass for special games. Once a match of the user's season is set up, the one
/// that its game calls for is shown.
class FieldLogos : public engine::Component {
public:
    ENGINE_NESTED_ENUM(LogoType, OPENING_DAY, ALL_STAR_GAME, POST_SEASON, VEXA_SERIES);

    void ActivateLogo(LogoType eType) { Show(eType, true); }
    void DeActivateLogo(LogoType eType) { Show(eType, false); }
    void ToggleActive(LogoType eType);

    void OnStart() override;

private:
    ENGINE_DESCRIBED(FieldLogos);

    /// The opening day, the all-star game or a game of the postseason; none for any other game.
    static std::optional<LogoType> LogoFor(eTeam homeTeam);
    void OnMatchSetupCompleted();

    engine::Node* Logo(LogoType eType) const;
    void Show(LogoType eType, bool shown);

    std::vector<engine::Ref<engine::Node>> _logoList;
    /// For as long as it lives.
    engine::Subscriptions _matchEvents;
};

}  // namespace game
