/*
 * Draws the franchise tile that pairs the user club's next game with its division table. SetState
 * stores the mode, state and flags, and Redraw has Fill check them against the main user's
 * franchise; a refusal hides the node. Otherwise ShowNextGame writes the game's widgets, and
 * ShowStandings builds the division's entries and passes them to Populate, which copies a template
 * row for them. A state may arrive before the component is created, so OnCreate and OnStart draw
 * again where needed, with Ready and Initialized keeping track.
 */
#include "game/ui/screens/season_hub/season_tile_standings.h"

#include <fmt/format.h>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/text/unicode.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_table.h"
#include "engine/ui/widgets/sprite.h"
#include "framework/core/log.h"
#include "game/data/teams/team_extension.h"
#include "game/localization/ui_localization.h"
#include "game/save/game_progress.h"
#include "game/save/user.h"
#include "game/season/franchise/franchise.h"
#include "game/season/postseason/postseason.h"
#include "game/season/records/schedule/game_schedule.h"
#include "game/season/season.h"
#include "game/ui/framework/controllers/ui_session.h"
#include "game/ui/screens/season_hub/league_standings_row_info.h"
#include "game/ui/screens/season_hub/season_tile_helpers.h"
#include "game/ui/screens/season_hub/season_tile_two_logo.h"

namespace game {

namespace {

// Hours are shown as remainders of this, so 19:05 reads 7:05.
constexpr int kHoursOnTheClock = 12;

}  // namespace

// Lists the widget references and the row distance by name. The mode, the state and the two flags
// are left out, because SetState supplies them.
ENGINE_TYPE(SeasonTile_Standings, engine::Component) {
    ENGINE_FIELD(TeamName);
    ENGINE_FIELD(NextGame);
    ENGINE_FIELD(NextTeamName);
    ENGINE_FIELD(MonthYearLabel);
    ENGINE_FIELD(DateLabel);
    ENGINE_FIELD(TimeLabel);
    ENGINE_FIELD(VsLabel);
    ENGINE_FIELD(NextTeamLogo);
    ENGINE_FIELD(StandingsTitle);
    ENGINE_FIELD(RowTemplate);
    ENGINE_FIELD(RowOffset);
}

void SeasonTile_Standings::OnCreate() {
    framework::Log::Info("SeasonTile_Standings Awake SeasonState: {0} Initialized: {1}", engine::EnumName(SeasonState),
                         TileFlag(Initialized));
    // Must come before Redraw, which copies Ready into Initialized. Set later, it would leave
    // Initialized false and OnStart would draw the tile a second time.
    Ready = true;
    if (SeasonStateExt::IsValid(SeasonState) && !Redraw()) {
        GetNode().SetActive(false);
    }
}

void SeasonTile_Standings::OnStart() {
    framework::Log::Info("SeasonTile_Standings Start SeasonState: {0} Ready: {1} Initialized: {2}",
                         engine::EnumName(SeasonState), TileFlag(Ready), TileFlag(Initialized));
    // Draws just when no draw has happened since OnCreate, which the copied flag tells.
    if (SeasonStateExt::IsValid(SeasonState) && !Initialized && !Redraw()) {
        GetNode().SetActive(false);
    }
}

// The members are stored first because Redraw takes no arguments and reads them. Called before
// OnCreate, this still draws, but Initialized stays false, and OnCreate repeats the draw for a
// valid state.
void SeasonTile_Standings::SetState(eGameMode gameMode, eSeasonState state, bool alwaysEnabled,
                                    bool prePlayoffsEnabled) {
    GameMode = gameMode;
    SeasonState = state;
    AlwaysEnabled = alwaysEnabled;
    PrePlayoffsEnabled = prePlayoffsEnabled;
    const bool enable = Redraw();
    framework::Log::Info(
        "SeasonTile_Standings SetState SeasonState: {0} Ready: {1} Initialized: {2} enable: {3} AlwaysEnabled: {4}",
        engine::EnumName(state), TileFlag(Ready), TileFlag(Initialized), TileFlag(enable), TileFlag(alwaysEnabled));
    GetNode().SetActive(enable);
}

// Initialized records that a draw ran after creation, not that it found content: a hidden tile
// counts as initialized too.
bool SeasonTile_Standings::Redraw() {
    const bool hasContent = Fill();
    Initialized = Ready;
    return hasContent;
}

// Runs its refusals before touching a widget, so a refused tile keeps its old texts while hidden.
// The user is tested for null before the franchise is read from it.
bool SeasonTile_Standings::Fill() {
    const bool anyFlag = AlwaysEnabled || PrePlayoffsEnabled;
    const User* user = UISession::MainUser();
    if (GameMode != eGameMode::Franchise || user == nullptr || (SeasonState != eSeasonState::InSeason && !anyFlag)) {
        return false;
    }
    const Franchise& franchise = *user->GameProgress()->Franchise();
    if (!franchise.Initialized()) {
        return false;
    }
    // Neither flag overrides this one: after the last season there is no further game or table to
    // lead up to.
    if (SeasonState == eSeasonState::PostSeasonFinished && franchise.SeasonsPlayed() >= Franchise::kMaxNumSeasons) {
        framework::Log::Info("SeasonTile_Standings UpdateFranchise SeasonState: {0} maxSeasonsReached!!",
                             engine::EnumName(SeasonState));
        return false;
    }
    const Season& season = *franchise.CurrentSeason();
    const bool postseasonReady = season.Postseason()->Initialized();
    if (season.AllGamesPlayed() && postseasonReady && season.Postseason()->EntireSeasonComplete() && !anyFlag) {
        return false;
    }
    // Either flag is enough between the last regular game and the setting up of the postseason,
    // while a completed season needs AlwaysEnabled. With PrePlayoffsEnabled alone, games all
    // played and no postseason yet, the inner test passes and the completed test is skipped, so
    // the tile shows.
    if (season.AllGamesPlayed() && !postseasonReady) {
        if (!anyFlag) {
            return false;
        }
    } else if (season.Completed() && !AlwaysEnabled) {
        return false;
    }

    const eTeam userTeam = season.ChosenUserTeam();
    ShowNextGame(season, userTeam);
    framework::Log::Info("SeasonTile_Standings UpdateFranchise SeasonState: {0} populate standings",
                         engine::EnumName(SeasonState));
    ShowStandings(season, userTeam, eTeamExtension::GetLeague(userTeam), eTeamExtension::GetDivision(userTeam));
    return true;
}

// Without a next game the labels are left alone, and Fill still goes on to the standings.
void SeasonTile_Standings::ShowNextGame(const Season& season, eTeam userTeam) {
    const std::shared_ptr<GameSchedule> next = season.NextGame();
    if (!next) {
        return;
    }
    const bool isHome = next->HomeTeam() == userTeam;
    const eTeam opponent = isHome ? next->AwayTeam() : next->HomeTeam();
    if (TeamName) {
        TeamName->SetText(engine::ToUpper(eTeamExtension::GetTeamName(userTeam)));
    }
    if (NextTeamName) {
        NextTeamName->SetText(engine::ToUpper(eTeamExtension::GetTeamName(opponent)));
        if (NextTeamLogo) {
            NextTeamLogo->SetTexture(SeasonTile_TwoLogo::GetTeamLogo(eTeamExtension::GetCodeName(opponent)));
        }
    }
    const engine::DateTime date = next->Date();
    if (MonthYearLabel) {
        // Months count from 1 and the list from 0, so April, month 4, reads element 3. The month's
        // text is itself a format pattern that takes the year, hence the runtime format.
        const std::string& month = UILocalization::kLocalizedMonths().at(date.Month() - 1);
        MonthYearLabel->SetText(fmt::format(fmt::runtime(month), date.Year()));
        if (DateLabel) {
            DateLabel->SetText(std::to_string(date.Day()));
        }
        if (TimeLabel) {
            // Noon gives remainder 0 and falls back to the hour itself, 12. Minutes are padded to
            // two digits.
            const int hour = date.Hour() % kHoursOnTheClock;
            TimeLabel->SetText(fmt::format("{}:{:02}", hour == 0 ? date.Hour() : hour, date.Minute()));
        }
    }
    if (VsLabel && !isHome) {
        VsLabel->SetText("@");
    }
}

// The division's numeric value is the index into the league's standings, so the enum and the order
// of GenerateStandings must agree. A value past the end leaves the rows as they are.
void SeasonTile_Standings::ShowStandings(const Season& season, eTeam, eLeague league, eDivision division) {
    const std::vector<std::vector<StandingsEntry>> standings = season.GenerateStandings(league);
    const auto index = static_cast<std::size_t>(division);
    if (index >= standings.size()) {
        return;
    }
    const std::vector<StandingsEntry>& entries = standings[index];
    // Clubs tied for first are all 0 games behind: gaps of 0, 0 and 2.5 give 2 leaders, a count
    // handed to each row's data.
    const int leaders = static_cast<int>(std::ranges::count_if(
        entries, [](const StandingsEntry& entry) { return entry.GamesBehindDivision() == 0.0f; }));
    std::vector<LeagueStandingData> teams;
    for (const StandingsEntry& entry : entries) {
        teams.emplace_back(entry, leaders);
    }
    Populate(league, division, teams);
}

void SeasonTile_Standings::Populate(eLeague league, eDivision division, const std::vector<LeagueStandingData>& teams) {
    if (StandingsTitle) {
        const std::string prefix =
            engine::Localize(league != eLeague::American ? "SeasonStandingNationalDivisionPrefix"
                                                         : "SeasonStandingAmericanDivisionPrefix");
        StandingsTitle->SetText(prefix + " " + DivisionName(division, {}));
    }
    // Starts at 1 because entry 0 is the template itself, which belongs to the tile and is copied
    // again below. Destroying it would leave nothing to copy.
    for (std::size_t row = 1; row < RowList.size(); ++row) {
        if (RowList[row]) {
            engine::Destroy(&RowList[row]->GetNode());
        }
    }
    RowList.clear();
    if (!RowTemplate || teams.empty()) {
        return;
    }
    RowList.emplace_back(RowTemplate.Get());
    RowTemplate->SetData(teams[0], true, true, true);
    const LeagueStandingsRowInfo& original = *RowTemplate;
    // Row 0 reuses the template in place, and the others are copies under the same parent. With a
    // RowOffset of 36, entry 2 lands 72 units below the template.
    for (std::size_t entry = 1; entry < teams.size(); ++entry) {
        LeagueStandingsRowInfo* row = engine::Instantiate(original, original.GetNode().Parent());
        row->GetNode().SetLocalPosition(original.GetNode().LocalPosition() -
                                        engine::kUp * (RowOffset * static_cast<float>(entry)));
        // The third argument alternates from row to row: true for the template, false for entry 1,
        // true for entry 2.
        row->SetData(teams[entry], true, entry % 2 == 0, true);
        RowList.emplace_back(row);
    }
}

}  // namespace game
