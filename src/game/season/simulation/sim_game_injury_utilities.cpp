/*
 * Backs a debug page that forces injuries on the user's club, hurts or heals players at once, and
 * prints the injury report. The count of forced injuries is kept in SimCheats and the page holds
 * only a copy to show, so changes should go through SetCount, which writes both. The buttons that
 * hurt and heal work on the current franchise season instead, and do nothing when there is none in
 * play.
 */
#include "game/season/simulation/sim_game_injury_utilities.h"

#include <memory>
#include <utility>

#include "engine/core/data/named_debug_field.h"
#include "engine/core/data/registry.h"
#include "game/data/injuries/player_injury.h"
#include "game/data/injuries/zarvo_player_injury_list.h"
#include "game/data/roster/roster_lookup.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/zarvo_team.h"
#include "game/match/records/game_mode.h"
#include "game/match/setup/game_setup.h"
#include "game/save/game_progress.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/season/franchise/franchise.h"
#include "game/season/records/schedule/game_schedule.h"
#include "game/season/season.h"
#include "game/season/simulation/sim_engine.h"
#include "game/season/simulation/sim_engine_injuries_report.h"

namespace game {

namespace {

constexpr float kRotationInjuryDays = 14.0f;

/// The main user's franchise season, only in franchise mode and once the franchise is set up.
std::shared_ptr<Season> FranchiseSeasonInPlay() {
    if (GameSetup::Current().GameMode() != eGameMode::Franchise) {
        return nullptr;
    }
    const auto user = Session::Current().MainUser();
    const auto franchise = user && user->GameProgress() ? user->GameProgress()->Franchise() : nullptr;
    return franchise && franchise->Initialized() ? franchise->CurrentSeason() : nullptr;
}

}  // namespace

ENGINE_TYPE(SimGameInjuryUtilities) {
    using Page = SimGameInjuryUtilities;
    type.Method("ForceInjury", &Page::ForceInjury).Invoke("Force Injury");
    type.Method("ClearForceInjury", &Page::ClearForceInjury).Invoke("Clear Force Injury");
    type.Method("InjureStartingRotation", &Page::InjureStartingRotation).Invoke("Injure Users Starting Rotation");
    type.Method("HealAllUserPlayers", &Page::HealAllUserPlayers).Invoke("Heal All User Players");
    type.Method("ClearReportStats", &Page::ClearReportStats).Invoke("Reset Report Stats");
    type.Method("DoStatsReport", &Page::DoStatsReport).Invoke("Do Stats Report");
    ENGINE_DEBUG_FIELD(ForceUserTeamInjuryCountDisplay).Inspect("Force User Team Injury Count");
}

// The newest page takes over as the instance and starts by showing the count already held in
// SimCheats.
SimGameInjuryUtilities::SimGameInjuryUtilities() : ForceUserTeamInjuryCountDisplay(ForceUserTeamInjuryCount()) {
    _instance = this;
}

SimGameInjuryUtilities::~SimGameInjuryUtilities() {
    // An older page may be destroyed after a newer one was built, and must not clear the pointer
    // to it.
    if (_instance == this) {
        _instance = nullptr;
    }
}

int SimGameInjuryUtilities::ForceUserTeamInjuryCount() {
    return SimCheats::Current().forceUserTeamInjuryCount;
}

void SimGameInjuryUtilities::SetCount(int newCount) {
    SimCheats::Current().forceUserTeamInjuryCount = newCount;
    // The count can be changed while no page exists; only the copy on show is skipped then.
    if (_instance) {
        _instance->ForceUserTeamInjuryCountDisplay = newCount;
    }
}

void SimGameInjuryUtilities::ForceInjury() {
    SetCount(ForceUserTeamInjuryCount() + 1);
}

void SimGameInjuryUtilities::ClearForceInjury() {
    SetCount(0);
}

// Gives up without a change if there is no season, no game to take a date from, or no club data.
void SimGameInjuryUtilities::InjureStartingRotation() {
    const std::shared_ptr<Season> season = FranchiseSeasonInPlay();
    if (!season) {
        return;
    }
    const auto next = season->NextGame();
    const auto last = season->UserSchedule().empty() ? nullptr : season->UserSchedule().back();
    if (!next && !last) {
        return;
    }
    // The injury is dated the day before the next game, so it is already in force when that game
    // is played: for a game on the 10th, the 9th. With no game left, the day of the last one is
    // used.
    const engine::DateTime date = next ? next->Date().Date().AddDays(-1) : last->Date().Date();
    // Any roster type other than Current is looked up as Original.
    const eRosterType rosterType =
        season->RosterType() == eRosterType::Current ? eRosterType::Current : eRosterType::Original;
    const auto club = SimulationDataManager::Instance()->GetZarvoTeam(season->ChosenUserTeam(), rosterType);
    if (!club) {
        return;
    }
    for (const ZarvoTeam::PitcherInfo& pitcher : std::as_const(*club).FullPitcherList()) {
        // Both records are asked, because a pitcher may be hurt in the roster data or in the
        // season's own list. Skipping him keeps a longer injury from being replaced by this minor
        // one.
        const bool isHurt =
            roster::IsInjured(pitcher.PlayerId) || season->PlayerInjuries()->GetInjury(pitcher.PlayerId);
        if (pitcher.RotationPosition == ZarvoTeam::kReliefPitcherRotationPosition || isHurt) {
            continue;
        }
        season->PlayerInjuries()->SetInjury(std::make_shared<PlayerInjury>(pitcher.PlayerId, eInjury::AnkleSprain,
                                                                           eBodySide::Left, eInjurySeverity::Minor,
                                                                           kRotationInjuryDays, date));
    }
}

void SimGameInjuryUtilities::HealAllUserPlayers() {
    if (const std::shared_ptr<Season> season = FranchiseSeasonInPlay()) {
        // Empties the season's injury list as a whole, without looking at which club a player is
        // on.
        season->PlayerInjuries()->Clear();
    }
}

void SimGameInjuryUtilities::ClearReportStats() {
    SimEngineInjuriesReport::Clear();
}

void SimGameInjuryUtilities::DoStatsReport() {
    SimEngineInjuriesReport::Report("SimGameUtils");
}

}  // namespace game
