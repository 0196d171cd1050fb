#include "game/stadium/field/field_logos.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "game/data/teams/team_extension.h"
#include "game/match/ball_game_model.h"
#include "game/match/scoring/records/team_side.h"
#include "game/match/setup/game_setup.h"
#include "game/save/game_progress.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/season/franchise/franchise.h"

namespace game {

ENGINE_TYPE(FieldLogos, engine::Component) {
    ENGINE_FIELD(_logoList);
}

engine::Node* FieldLogos::Logo(LogoType eType) const {
    const auto index = static_cast<size_t>(eType);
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
    if (!GameSetup::Current().IsSeasonMode()) {
        return;
    }
    if (const auto logo = LogoFor(GameSetup::Current().GetTeam(TeamSide::Home))) {
        ActivateLogo(*logo);
    }
}

std::optional<FieldLogos::LogoType> FieldLogos::LogoFor(eTeam homeTeam) {
    using enum LogoType;
    const User* user = Session::Current().MainUser();
    if (user == nullptr) {
        return std::nullopt;
    }
    if (const auto postseason = user->GameProgress()->ActivePostseason()) {
        return postseason->GetUserSeries() == postseason->GetVexaSeries() ? VEXA_SERIES : POST_SEASON;
    }
    if (eTeamExtension::IsAllStar(homeTeam)) {
        return ALL_STAR_GAME;
    }
    const WinLossRecord& record = user->FranchiseCoreData()->CurrentSeason()->GetWinLossRecord(homeTeam);
    return record.HomeWins() + record.HomeLosses() == 0 ? std::optional(OPENING_DAY) : std::nullopt;
}

}  // namespace game
