/*
 * Draws a matchup tile: two club logos with either the coming game's pitchers or the status of a
 * game in progress. SetState stores its inputs, then Redraw picks the data by mode and state: the
 * franchise's season, that season's postseason, or the stand-alone postseason. Fill works out the
 * two clubs from the user's series or the schedule, writes the widgets and reports whether there
 * was a matchup, which decides if the node is shown. OnCreate and OnStart repeat the drawing for a
 * state that was set before the component was ready. The series names and logos also serve the
 * other season tiles.
 */
#include "game/ui/screens/season_hub/season_tile_two_logo.h"

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/text/unicode.h"
#include "engine/render/materials/texture.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_table.h"
#include "engine/ui/widgets/sprite.h"
#include "framework/core/log.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/team_extension.h"
#include "game/data/teams/vexa_team_info.h"
#include "game/data/teams/zarvo_team.h"
#include "game/match/scoring/records/game_in_progress.h"
#include "game/match/setup/game_setup.h"
#include "game/save/game_progress.h"
#include "game/save/user.h"
#include "game/season/franchise/franchise.h"
#include "game/season/postseason/postseason.h"
#include "game/season/postseason/postseason_series.h"
#include "game/season/records/schedule/game_schedule.h"
#include "game/season/season.h"
#include "game/ui/framework/controllers/ui_session.h"
#include "game/ui/screens/screen_helpers.h"
#include "game/ui/screens/season_hub/inprogress_game_status_variables.h"
#include "game/ui/screens/season_hub/season_tile_helpers.h"

namespace game {

namespace {

// A roster of this size plays from the short list of pitchers.
constexpr int kTwoLogoClassicRosterSize = 16;

std::string TileUpperName(eTeam team) {
    return engine::ToUpper(eTeamExtension::GetTeamName(team));
}

// A club without team info gets an empty abbreviation, so the texts built from it lose the short
// name but keep their numbers.
std::string TileAbbreviation(eTeam team) {
    const std::shared_ptr<VexaTeamInfo> info = SimulationDataManager::Instance()->GetVexaTeamInfo(team);
    return info ? info->Abbreviation() : std::string();
}

// Pads to two digits, so 7 wins and 12 losses read 07 - 12. Larger numbers keep their full width.
std::string TileRecord(const Season& season, eTeam team) {
    const WinLossRecord& record = season.GetWinLossRecord(team);
    return fmt::format("{:02} - {:02}", record.Wins(), record.Losses());
}

}  // namespace

// Covers the widgets and the in-progress display. Mode, state and AlwaysTwoLogo are not listed,
// since SetState provides them.
ENGINE_TYPE(SeasonTile_TwoLogo, engine::Component) {
    ENGINE_FIELD(TeamName);
    ENGINE_FIELD(DetailsTop);
    ENGINE_FIELD(DetailsBottom);
    ENGINE_FIELD(AwayTeamLogo);
    ENGINE_FIELD(NextGameVsLabel);
    ENGINE_FIELD(HomeTeamLogo);
    ENGINE_FIELD(AwayTeamRecord);
    ENGINE_FIELD(HomeTeamRecord);
    ENGINE_FIELD(MatchupPitcherAway);
    ENGINE_FIELD(MatchupPitcherHome);
    ENGINE_FIELD(InprogressVars);
}

// A league other than American takes the National texts. The final has one name for both leagues,
// and an unlisted level gives an empty string, which Fill tests for before it adds a separator.
std::string SeasonTile_TwoLogo::GetSeriesString(eLeague league, ePostseasonLevel level) {
    const bool isAmerican = league == eLeague::American;
    switch (level) {
        case ePostseasonLevel::WildCardSeries:
            return engine::Localize(isAmerican ? "NewsPaperALWC" : "NewsPaperNLWC");
        case ePostseasonLevel::DivisionSeries:
            return engine::Localize(isAmerican ? "NewsPaperALDS" : "NewsPaperNLDS");
        case ePostseasonLevel::ChampionshipSeries:
            return engine::Localize(isAmerican ? "NewsPaperALCS" : "NewsPaperNLCS");
        case ePostseasonLevel::VexaSeries:
            return engine::Localize("NewsPaperVexaSeries");
        default:
            return {};
    }
}

// Icons are found by the club's code name, not by its localized name, so the lookup does not
// depend on the loaded language.
std::shared_ptr<engine::Texture> SeasonTile_TwoLogo::GetTeamLogo(const std::string& codeName) {
    return engine::FindResource<engine::Texture>(kIconLocation + codeName);
}

void SeasonTile_TwoLogo::OnCreate() {
    Log("Awake");
    // Goes before Redraw, which copies it into Initialized; OnStart relies on that copy to avoid a
    // second draw.
    Ready = true;
    if (SeasonStateExt::IsValid(SeasonState) && !Redraw()) {
        GetNode().SetActive(false);
    }
}

void SeasonTile_TwoLogo::OnStart() {
    framework::Log::Info("SeasonTile_TwoLogo Start SeasonState: {0} Ready: {1} Initialized: {2}",
                         engine::EnumName(SeasonState), TileFlag(Ready), TileFlag(Initialized));
    // Catches a valid state that is still undrawn since creation, and hides the node if there is
    // nothing to show.
    if (SeasonStateExt::IsValid(SeasonState) && !Initialized && !Redraw()) {
        GetNode().SetActive(false);
    }
}

// Leaves Ready out of the line; OnStart and SetState report it and so write their own lines.
void SeasonTile_TwoLogo::Log(std::string_view step) const {
    framework::Log::Info("SeasonTile_TwoLogo {0} SeasonState: {1} Initialized: {2}", step,
                         engine::EnumName(SeasonState), TileFlag(Initialized));
}

// Redraw reads the three members, so they are stored before it runs. An early call, before
// OnCreate, leaves Initialized false and the drawing is repeated there.
void SeasonTile_TwoLogo::SetState(eGameMode gameMode, eSeasonState state, bool alwaysTwoLogo) {
    GameMode = gameMode;
    SeasonState = state;
    AlwaysTwoLogo = alwaysTwoLogo;
    const bool enable = Redraw();
    framework::Log::Info("SeasonTile_TwoLogo SetState SeasonState: {0} Ready: {1} Initialized: {2} enable: {3}",
                         engine::EnumName(state), TileFlag(Ready), TileFlag(Initialized), TileFlag(enable));
    GetNode().SetActive(enable);
}

// The state decides which game in progress is used: the postseason's own in the two postseason
// states, the franchise's otherwise. A mode other than franchise is served from the stand-alone
// postseason, if that has been initialized.
bool SeasonTile_TwoLogo::Redraw() {
    bool hasContent = false;
    const User* user = UISession::MainUser();
    if (user != nullptr && GameMode == eGameMode::Franchise) {
        const std::shared_ptr<Franchise> franchise = user->GameProgress()->Franchise();
        const std::shared_ptr<Season>& season = franchise->CurrentSeason();
        if (SeasonState == eSeasonState::InPostSeason || SeasonState == eSeasonState::InPostSeasonMidGame) {
            const std::shared_ptr<Postseason>& postseason = season->Postseason();
            hasContent = Fill(season.get(), postseason.get(), postseason->GameInProgress().get());
        } else if (SeasonStateExt::IsMidGame(SeasonState) || AlwaysTwoLogo) {
            // The null postseason makes Fill take its clubs from the season's schedule. Between
            // two regular games this branch needs AlwaysTwoLogo; without it the tile is hidden.
            hasContent = Fill(season.get(), nullptr, franchise->GameInProgress().get());
        }
    } else if (user != nullptr) {
        const std::shared_ptr<Postseason> postseason = user->GameProgress()->StandalonePostseason();
        if (postseason->Initialized()) {
            hasContent = Fill(nullptr, postseason.get(), postseason->GameInProgress().get());
        }
    }
    Initialized = Ready;
    return hasContent;
}

// Needs a season or an initialized postseason, and the postseason wins if both are there. An early
// return may leave some labels already written, which does not show because the callers hide the
// node on false.
bool SeasonTile_TwoLogo::Fill(const Season* season, const Postseason* postseason, const GameInProgress* inProgress) {
    using enum eSeasonState;
    // These states have no coming matchup, and AlwaysTwoLogo does not override them.
    if (SeasonState == SeasonFinished || SeasonState == PostSeasonEliminated || SeasonState == PostSeasonFinished ||
        SeasonState == AllSeasonsCompleted) {
        return false;
    }
    const bool isMidGame = SeasonStateExt::IsMidGame(SeasonState);
    const bool hasPostseason = postseason != nullptr && postseason->Initialized();
    if (!hasPostseason && season == nullptr) {
        return false;
    }
    const eTeam userTeam = hasPostseason ? postseason->ChosenUserTeam() : season->ChosenUserTeam();
    WriteLabel(TeamName.Get(), TileUpperName(userTeam));

    eTeam away = eTeam::None;
    eTeam home = eTeam::None;
    std::shared_ptr<PostseasonSeries> series;
    if (hasPostseason) {
        series = postseason->GetUserSeries();
        // Nothing to show for a club that is out of the postseason.
        if (!series) {
            return false;
        }
        // The number of games played doubles as the index of the current or next game. The sides
        // are asked for by that index because the home club can change within a series.
        const int gamesPlayed = series->GamesPlayed();
        away = series->GetTeam(TeamSide::Away, gamesPlayed);
        home = series->GetTeam(TeamSide::Home, gamesPlayed);
        std::string details = GetSeriesString(series->League(), series->Level());
        if (isMidGame) {
            if (!details.empty()) {
                details += " ";
            }
            // The shown number counts from 1: after 2 games of a series with 7 game times, the
            // pattern receives 3 and 7.
            details += " " + fmt::format(fmt::runtime(engine::Localize("PostSeasonGameNumberFormatOf")),
                                         gamesPlayed + 1, series->GameTimes().size());
        }
        WriteLabel(DetailsTop.Get(), details);
        // Win and loss records belong to the regular season; here the series score in
        // DetailsBottom takes their place.
        SetShown(AwayTeamRecord.Get(), false);
        SetShown(HomeTeamRecord.Get(), false);
    } else {
        const std::shared_ptr<GameSchedule> next = season->NextGame();
        if (!next) {
            return false;
        }
        away = next->AwayTeam();
        home = next->HomeTeam();
        // Both lines may still hold a series name and score from an earlier drawing.
        WriteLabel(DetailsTop.Get(), {});
        WriteLabel(DetailsBottom.Get(), {});
    }
    if (AwayTeamLogo) {
        AwayTeamLogo->SetTexture(GetTeamLogo(eTeamExtension::GetCodeName(away)));
    }
    if (HomeTeamLogo) {
        HomeTeamLogo->SetTexture(GetTeamLogo(eTeamExtension::GetCodeName(home)));
    }
    // The wins follow the order of the logos, away club first: 2 away wins and 1 home win read 2 -
    // 1 between the two abbreviations.
    if (series) {
        WriteLabel(DetailsBottom.Get(), fmt::format("{} {} - {} {}", TileAbbreviation(away), series->GetWins(away),
                                                    series->GetWins(home), TileAbbreviation(home)));
    }
    // During a franchise's postseason both pointers are set, so the second test keeps the records
    // hidden. An All-Star game hides them too, as its sides have no season record to show.
    if (season != nullptr && !hasPostseason) {
        const bool isAllStar = season->NextIsAllStarGame();
        SetShown(AwayTeamRecord.Get(), !isAllStar);
        SetShown(HomeTeamRecord.Get(), !isAllStar);
        if (!isAllStar) {
            WriteLabel(AwayTeamRecord.Get(), TileRecord(*season, away));
            WriteLabel(HomeTeamRecord.Get(), TileRecord(*season, home));
        }
    }

    // The pitchers' panel is reached as the parent of the away label. It is hidden first and shown
    // again just for a coming game, so names from an earlier drawing do not stay beside a game in
    // progress.
    engine::Node* matchup = MatchupPitcherAway ? MatchupPitcherAway->GetNode().Parent() : nullptr;
    if (matchup != nullptr) {
        matchup->SetActive(false);
    }
    SetShown(NextGameVsLabel.Get(), !isMidGame);
    if (!isMidGame) {
        if (InprogressVars) {
            InprogressVars->GetNode().SetActive(false);
        }
        // A series has another game while fewer games are played than it has result entries: 3 of
        // 5 passes, 5 of 5 does not. For the regular season a missing next game has already ended
        // the method above.
        const bool hasNextGame = hasPostseason ? series->GamesPlayed() < static_cast<int>(series->GameResults().size())
                                               : season->NextGame() != nullptr;
        if (hasNextGame && matchup != nullptr) {
            // Season and postseason share the base SeasonBase, so roster type and size are read
            // the same way from whichever supplies the matchup.
            const auto& source = hasPostseason ? static_cast<const SeasonBase&>(*postseason) : *season;
            matchup->SetActive(true);
            SetUpcomingPitcher(MatchupPitcherAway.Get(), away, source.RosterType(), source.RosterSize());
            SetUpcomingPitcher(MatchupPitcherHome.Get(), home, source.RosterType(), source.RosterSize());
        }
    } else if (InprogressVars) {
        // The status display is switched on even without a game record; it is then not initialized
        // by this call and keeps what it held.
        InprogressVars->GetNode().SetActive(true);
        if (inProgress != nullptr) {
            InprogressVars->Init(*inProgress);
        }
    }
    return true;
}

// Writes the club's abbreviation, the first character of the pitcher's first name and the last
// name. If the club, the list position or the player cannot be found, the label keeps its earlier
// text.
void SeasonTile_TwoLogo::SetUpcomingPitcher(engine::Label* label, eTeam team, eRosterType rosterType,
                                            int rosterSize) const {
    const int index = GameSetup::Current().GetSeasonStartingPitcherIndex(GameMode, team, rosterSize);
    const std::shared_ptr<ZarvoTeam> club = SimulationDataManager::Instance()->GetZarvoTeam(team, rosterType);
    if (!club) {
        return;
    }
    // The index was worked out for this roster size, so it must be applied to the list of the same
    // size; in the other list it could name a different pitcher.
    const auto& pitchers =
        rosterSize == kTwoLogoClassicRosterSize ? club->ClassicPitcherList() : club->FullPitcherList();
    // Guards both ends: in a list of 5 pitchers, indices 0 to 4 pass, while -1 and 5 return.
    if (index < 0 || index >= static_cast<int>(pitchers.size())) {
        return;
    }
    const std::shared_ptr<PlayerData> player = PlayerDataManager::Instance()->GetPlayerData(pitchers[index].PlayerId);
    if (label != nullptr && player) {
        label->SetText(fmt::format("{} {} {}", TileAbbreviation(team), engine::Characters(player->FirstName(), 0, 1),
                                   player->LastName()));
    }
}

}  // namespace game
