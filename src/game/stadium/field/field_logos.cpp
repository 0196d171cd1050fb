/*
 * Picks at most one grass logo for a match and shows it. OnStart subscribes to the end of match
 * setup; the handler then drops the modes that never carry a logo, and LogoFor weighs the main
 * user's active season against the home team. The answer is an index into _logoList, through which
 * showing, hiding and toggling all go.
 */
#include "game/stadium/field/field_logos.h"

#include <memory>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "game/data/i_season.h"
#include "game/data/season_enums.h"
#include "game/data/teams/team_extension.h"
#include "game/match/ball_game_model.h"
#include "game/match/records/game_mode.h"
#include "game/match/scoring/records/team_side.h"
#include "game/match/setup/game_setup.h"
#include "game/save/game_progress.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/season/postseason/postseason.h"
#include "game/season/postseason/postseason_series.h"
#include "game/season/records/postseason_levels.h"
#include "game/season/season.h"

namespace game {

ENGINE_TYPE(FieldLogos, engine::Component) {
    ENGINE_FIELD(_logoList);
}

engine::Node* FieldLogos::Logo(LogoType eType) const {
    const auto index = static_cast<size_t>(eType);
    // The list has to follow the order of LogoType, as the enum value is the index. A list that is
    // too short gives null, which Show skips.
    return index < _logoList.size() ? _logoList[index].Get() : nullptr;
}

void FieldLogos::Show(LogoType eType, bool shown) {
    if (engine::Node* logo = Logo(eType)) {
        logo->SetActive(shown);
    }
}

void FieldLogos::ToggleActive(LogoType eType) {
    Show(eType, Logo(eType) != nullptr && !Logo(eType)->IsActive());
}

void FieldLogos::OnStart() {
    if (BallGameModel* match = BallGameModel::Instance()) {
        _matchEvents.Add(match->OnSetupCompleted, this, &FieldLogos::OnMatchSetupCompleted);
    }
}

void FieldLogos::OnMatchSetupCompleted() {
    const eGameMode mode = GameSetup::Current().GameMode();
    if (mode == eGameMode::Exhibition || mode == eGameMode::Friendly || mode == eGameMode::Ranked) {
        return;
    }
    // This only switches a logo on; one that is already active stays so.
    if (const auto logo = LogoFor(GameSetup::Current().GetTeam(TeamSide::Home))) {
        ActivateLogo(*logo);
    }
}

// Any other match is read against the main user's season, the one that his next game belongs to.
std::optional<FieldLogos::LogoType> FieldLogos::LogoFor(eTeam homeTeam) {
    using enum LogoType;
    const User* user = Session::Current().MainUser();
    const std::shared_ptr<ISeason> season = user ? user->GameProgress()->ActiveSeason() : nullptr;
    if (!season) {
        return std::nullopt;
    }
    // The postseason is tested before the all-star team, so it wins if both apply.
    if (SeasonKindExt::IsEitherPostSeason(season->SeasonKind())) {
        const GameProgress& progress = *user->GameProgress();
        const std::shared_ptr<Postseason> postseason = season->SeasonKind() == eSeasonKind::RegularPostSeason
                                                           ? progress.ActivePostseason()
                                                           : progress.StandalonePostseason();
        const auto series = postseason ? postseason->GetUserSeries() : nullptr;
        // Without a postseason or a series of the user's, the general postseason logo is still the
        // answer.
        return series && series->Level() == ePostseasonLevel::VexaSeries ? VEXA_SERIES : POST_SEASON;
    }
    if (eTeamExtension::IsAllStar(homeTeam)) {
        return ALL_STAR_GAME;
    }
    const auto regular = std::dynamic_pointer_cast<const Season>(season);
    if (!regular) {
        return std::nullopt;
    }
    const WinLossRecord& record = regular->GetWinLossRecord(homeTeam);
    // Only home games count: a team that opens with three away games is still 0-0 at home, so its
    // first home game gets OPENING_DAY.
    return record.HomeWins() + record.HomeLosses() == 0 ? std::optional(OPENING_DAY) : std::nullopt;
}

}  // namespace game
