/*
 * Fills a stadium scoreboard from the running match and keeps it current through events. OnStart
 * puts the panels on their locators and waits for the match's setup; after that FillWhenReady
 * polls on logic frames until the match has a state, then subscribes, fills the panels and shows
 * them. From there the match's and its score's events drive small Update methods, which read the
 * match afresh instead of keeping figures of their own. Player figures go through BoardStats,
 * which picks the source by game mode and may return null, shown as zeros. The Update methods need
 * a live match, because they dereference its instance unchecked.
 */
#include "game/stadium/stadium_scoreboard.h"

#include "engine/assets/assets.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/text/unicode.h"
#include "engine/render/materials/texture.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "engine/ui/widgets/sprite.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/stats/player_stats.h"
#include "game/data/teams/team_assets.h"
#include "game/data/teams/team_colors.h"
#include "game/data/teams/team_extension.h"
#include "game/data/teams/vexa_team_info.h"
#include "game/match/ball_game_model.h"
#include "game/match/lineup/lineup_card.h"
#include "game/match/scoring/at_bat.h"
#include "game/match/scoring/game_score.h"
#include "game/match/setup/game_setup.h"
#include "game/match/simulation/simulation_manager.h"
#include "game/save/game_progress.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/season/franchise/franchise.h"
#include "game/season/postseason/postseason.h"
#include "game/season/postseason/postseason_series.h"
#include "game/season/season.h"

namespace game {
namespace {

// Both folders end in a slash because ShowTeamPicture appends the team's abbreviation directly.
constexpr const char* kTeamTexturePath = "TeamSpecific/HighResTeamIcons/";
constexpr const char* kNameLogoPath = "TeamNameLogos/";

// Precondition: a match instance exists. OnStart, which can run without one, tests the instance
// itself instead of calling this.
BallGameModel& ShownMatch() {
    return *BallGameModel::Instance();
}

// Goes from side to team through the current game setup, so the same side yields another club once
// the setup changes.
const VexaTeamInfo& TeamInfoOn(TeamSide side) {
    return *SimulationDataManager::Instance()->GetVexaTeamInfo(GameSetup::Current().GetTeam(side));
}

engine::Color BoardColor(TeamSide side) {
    return SimulationDataManager::Instance()->TeamColors()->Of(TeamInfoOn(side).Id()).Tint3Color();
}

void Tint(const std::vector<engine::Ref<engine::Sprite>>& sprites, TeamSide side) {
    for (engine::Sprite* sprite : sprites) {
        sprite->SetRgb(BoardColor(side));
    }
}

// The resource name is the folder plus the abbreviation in capitals: "TeamNameLogos/" and "Abc"
// give "TeamNameLogos/ABC". Texture files have to be named to match.
void ShowTeamPicture(engine::Picture& picture, const char* folder, TeamSide side) {
    picture.SetTexture(
        engine::FindResource<engine::Texture>(folder + engine::ToUpper(TeamInfoOn(side).Abbreviation())));
}

// The picture is looked up by player and by the team of the side he plays for in this game, which
// in an all-star game is not his own club.
void ShowPortrait(engine::Picture& picture, const PlayerData& player, TeamSide side) {
    picture.SetTexture(TeamAssets::GetPlayerPictureFor(player.Id(), GameSetup::Current().GetTeam(side)));
}

void ShowNumber(engine::Label& label, int number) {
    label.SetText(std::to_string(number));
}

// "Sam" and "Reed" become "S. Reed". The initial is cut by the text helper, not by indexing bytes,
// so that an accented first letter stays whole.
std::string InitialAndLastName(const PlayerData& player) {
    return engine::Characters(player.FirstName(), 0, 1) + ". " + player.LastName();
}

// Adds today's record to a new object, so the stored base is left untouched and repeated calls do
// not count the match twice. A null base starts from an empty record with a stamina of 0; a player
// with no record today gets just the base figures.
std::shared_ptr<PlayerStats> WithThisMatch(const std::shared_ptr<PlayerStats>& base, int playerId, TeamSide side) {
    auto sum = std::make_shared<PlayerStats>();
    sum->InitRecord(playerId, base ? base->MaxStamina() : 0.0f);
    if (base) {
        sum->SetPlayerStats(*base);
    }
    if (const auto today = GameSetup::Current().GetPlayerStatRecord(side, playerId)) {
        sum->UpdatePlayerStats(*today, eStatUpdateMode::eBoth);
    }
    return sum;
}

/// The user's postseason series, or none: that of the stand-alone postseason, or of the franchise's once its regular
/// season is over.
ePostseasonLevel UserPostseasonLevel() {
    // Either link may be missing: no active postseason, or one in which the user has no series.
    // Both give None.
    const auto postseason = Session::Current().MainUser()->GameProgress()->ActivePostseason();
    const auto series = postseason ? postseason->GetUserSeries() : nullptr;
    return series ? series->Level() : ePostseasonLevel::None;
}

/// Until the championship series the postseason's figures are too few to show, so the regular season's stand.
bool IsEarlyInPostseason() {
    // Depends on the order of the enumerators in ePostseasonLevel, since the levels are compared
    // by value. Moving one changes which figures the board shows.
    return UserPostseasonLevel() < ePostseasonLevel::ChampionshipSeries;
}

// Picks a player's figures in franchise mode by how far the season has come: the running figures
// until it is completed, the regular season's in the early rounds, then the later postseason's. An
// all-star game is left out of the sums through withThisMatch.
std::shared_ptr<PlayerStats> FranchiseStats(const PlayerData& player, TeamSide side, bool isBatter) {
    const PlayerDataManager& players = *PlayerDataManager::Instance();
    const int id = player.Id();
    // An all-star game never counts, and its players are judged by their own clubs.
    const eTeam sideTeam = GameSetup::Current().GetTeam(side);
    // For an all-star side the player's own club takes the place of the side's team, so the None
    // test below asks whether he belongs to a club at all.
    const bool isAllStar = eTeamExtension::IsAllStar(sideTeam);
    const eTeam team = isAllStar ? player.Team() : sideTeam;
    const auto withThisMatch = [&](const std::shared_ptr<PlayerStats>& base) {
        return isAllStar ? base : WithThisMatch(base, id, side);
    };
    const auto franchise = Session::Current().MainUser()->GameProgress()->Franchise();
    const auto season = franchise ? franchise->CurrentSeason() : nullptr;
    // Short-circuiting matters here: the season may be null, so it has to be tested before
    // Completed is called. Past this point the season exists and is over.
    if (team == eTeam::None || !season || !season->Completed()) {
        return withThisMatch(players.GetPlayerStats(id));
    }
    // Returned without today's match, since a postseason game must not alter regular-season
    // figures.
    if (IsEarlyInPostseason()) {
        return players.GetPlayerStatsRegularSeason(id);
    }
    // Batters read the postseason's own record here, while pitchers stay with the player manager's
    // figures; this is the one place where isBatter matters.
    return withThisMatch(isBatter ? season->Postseason()->GetPlayerStatsByPlayerId(id) : players.GetPlayerStats(id));
}

/// Null in a mode without statistics.
std::shared_ptr<PlayerStats> BoardStats(const PlayerData& player, TeamSide side, bool isBatter) {
    const PlayerDataManager& players = *PlayerDataManager::Instance();
    const int id = player.Id();
    switch (GameSetup::Current().GameMode()) {
        // Exhibition figures are shown as stored, without adding the match in progress.
        case eGameMode::Exhibition:
            return players.GetPlayerStats(id);
        case eGameMode::Postseason:
            return IsEarlyInPostseason() ? players.GetPlayerStatsRegularSeason(id)
                                         : WithThisMatch(players.GetPlayerStats(id), id, side);
        case eGameMode::Franchise:
            return FranchiseStats(player, side, isBatter);
        // Callers have to cope with null: TotalOf turns it into 0, AverageOf into ".000", and
        // UpdatePitcher into "0.00".
        default:
            return nullptr;
    }
}

int TotalOf(const std::shared_ptr<PlayerStats>& stats, eStats stat) {
    return stats ? stats->GetTotalStat(stat) : 0;
}

std::string AverageOf(const std::shared_ptr<PlayerStats>& stats) {
    return stats ? stats->GetAVGasString() : ".000";
}

}  // namespace

// Registers the fields, and the method under the string "ShowHRVideo"; whatever refers to it by
// that name depends on the string staying the same.
ENGINE_TYPE(StadiumScoreboard, framework::Kelm_GameObject) {
    ENGINE_FIELD(_countPanel);
    ENGINE_FIELD(_inningScorePanel);
    ENGINE_FIELD(_battingOrderPanel);
    ENGINE_FIELD(_currentBatterPanel);
    ENGINE_FIELD(_fieldingPanel);
    ENGINE_FIELD(_pitcherPanel);
    ENGINE_FIELD(_homerunMoviePanel);
    ENGINE_FIELD(_outCount);
    ENGINE_FIELD(_strikeCount);
    ENGINE_FIELD(_ballCount);
    ENGINE_FIELD(_homeNameInningBoardLabel);
    ENGINE_FIELD(_awayNameInningBoardLabel);
    ENGINE_FIELD(_homeScoreLabels);
    ENGINE_FIELD(_awayScoreLabels);
    ENGINE_FIELD(_homeRuns);
    ENGINE_FIELD(_homeHits);
    ENGINE_FIELD(_homeErrors);
    ENGINE_FIELD(_awayRuns);
    ENGINE_FIELD(_awayHits);
    ENGINE_FIELD(_awayErrors);
    ENGINE_FIELD(_homeTeamTint);
    ENGINE_FIELD(_awayTeamTint);
    ENGINE_FIELD(_fielderLabels);
    ENGINE_FIELD(_battingLabels);
    ENGINE_FIELD(_avgLabels);
    ENGINE_FIELD(_labelLocations);
    ENGINE_FIELD(_battingPanelTint);
    ENGINE_FIELD(_battingTeamTints);
    ENGINE_FIELD(_fieldingTeamTints);
    ENGINE_FIELD(_curBatterFirstName);
    ENGINE_FIELD(_curBatterLastName);
    ENGINE_FIELD(_curBatterNumber);
    ENGINE_FIELD(_avgStat);
    ENGINE_FIELD(_hrStat);
    ENGINE_FIELD(_sbStat);
    ENGINE_FIELD(_rbiStat);
    ENGINE_FIELD(_playerPicture);
    ENGINE_FIELD(_teamLogo);
    ENGINE_FIELD(_battingNameLogo);
    ENGINE_FIELD(_pitcherName);
    ENGINE_FIELD(_eraStat);
    ENGINE_FIELD(_soStat);
    ENGINE_FIELD(_whipStat);
    ENGINE_FIELD(_pitcherPicture);
    ENGINE_FIELD(_pitchingNameLogo);
    ENGINE_FIELD(_hrMovie);
    type.Method("ShowHRVideo", &StadiumScoreboard::ShowHRVideo);
}

// The one table that pairs panels with the scene nodes marking their places. PlacePanels and
// FillWhenReady both walk it, so a panel added here is placed, hidden and shown with the others;
// the array's size has to grow with it.
std::array<std::pair<engine::Node*, const char*>, 7> StadiumScoreboard::PanelsAndLocators() const {
    return {{{_countPanel, "CountPanelLocator"},
             {_inningScorePanel, "InningScoreLocator"},
             {_battingOrderPanel, "BattingOrderLocator"},
             {_currentBatterPanel, "CurrentBatterLocator"},
             {_fieldingPanel, "FieldingPanelLocator"},
             {_pitcherPanel, "PitcherPanelLocator"},
             {_homerunMoviePanel, "HomeRunMovieLocator"}}};
}

void StadiumScoreboard::OnStart() {
    // Without a match nothing is subscribed, and the panels are merely placed.
    if (BallGameModel* match = BallGameModel::Instance()) {
        _matchEvents.Add(match->OnSetupCompleted, this, &StadiumScoreboard::OnSetupCompleted);
    }
    PlacePanels();
}

// Copies position, rotation and scale from each locator, then switches off both locator and panel.
// A panel whose locator is not found keeps its transform and its visibility.
void StadiumScoreboard::PlacePanels() {
    for (const auto& [panel, locatorName] : PanelsAndLocators()) {
        if (engine::Node* locator = engine::FindNode(locatorName)) {
            panel->SetPosition(locator->Position());
            panel->SetRotation(locator->Rotation());
            panel->SetLocalScale(locator->LocalScale());
            locator->SetActive(false);
            panel->SetActive(false);
        }
    }
}

// Setup being completed does not yet mean the match has a state, so the filling is put off to the
// logic frames.
void StadiumScoreboard::OnSetupCompleted() {
    _fillWhenReady.Add(SimulationManager::Instance()->OnLogic, this, &StadiumScoreboard::FillWhenReady);
}

void StadiumScoreboard::FillWhenReady(float) {
    if (ShownMatch().State() == eBallGameState::Uninitialized) {
        return;
    }
    // Ends the polling before anything else. Were it left in place, each later logic frame would
    // subscribe the handlers again and refill the whole board.
    _fillWhenReady.Clear();
    Subscribe();
    // Has to come before the loop that activates the panels, because placing them hides them.
    PlacePanels();
    UpdateLineScore();
    UpdateCount();
    UpdatePanels();
    _homeTeamTint->SetRgb(BoardColor(TeamSide::Home));
    _awayTeamTint->SetRgb(BoardColor(TeamSide::Away));
    // Shown last, so that the panels appear with their figures already filled in.
    for (const auto& [panel, locatorName] : PanelsAndLocators()) {
        panel->SetActive(true);
    }
}

void StadiumScoreboard::Subscribe() {
    BallGameModel& match = ShownMatch();
    // The generic lambda accepts whatever arguments the event carries and drops them, since
    // UpdateCount reads the match itself.
    _matchEvents.Add(match.OnStrikeCountChanged, this, [this](auto...) { UpdateCount(); });
    // An out also refreshes the batting order, whose averages may include the match in progress.
    _matchEvents.Add(match.OnOut, this, [this](auto...) {
        UpdateCount();
        UpdateBattingOrder();
    });
    _matchEvents.Add(match.OnGameOver, this, [this](auto...) { UpdateLineScore(); });
    _matchEvents.Add(match.OnPlayReset, this, &StadiumScoreboard::OnPlayReset);
    _matchEvents.Add(match.OnPitcherSubstitution, this, [this](auto...) { UpdatePitcher(); });
    // A substitute can change the batter, the order and the fielders at once, so all four player
    // panels are rebuilt.
    _matchEvents.Add(match.OnBatterSubstitution, this, [this](bool) { UpdatePanels(); });
    _matchEvents.Add(match.Score()->OnUpdatedInningRuns, this, &StadiumScoreboard::UpdateInning);
    _matchEvents.Add(match.Score()->OnUpdatedHits, this, &StadiumScoreboard::UpdateTotals);
    _matchEvents.Add(match.Score()->OnUpdatedErrors, this, &StadiumScoreboard::UpdateTotals);
}

// A new half-inning swaps offence and defence, so whatever is tied to a side is redrawn, tints and
// logos included. The batter's panel depends on newBatter alone.
void StadiumScoreboard::OnPlayReset(bool newHalfInning, bool newBatter) {
    if (newHalfInning) {
        UpdateFielders();
        UpdatePitcher();
        UpdateBattingOrder();
        UpdateLineScore();
    }
    if (newBatter) {
        UpdateCurrentBatter();
    }
    // A new batter would otherwise stand in with the last one's count.
    UpdateCount();
}

void StadiumScoreboard::UpdatePanels() {
    UpdateCurrentBatter();
    UpdateFielders();
    UpdatePitcher();
    UpdateBattingOrder();
}

void StadiumScoreboard::ShowHRVideo(bool on) {
    _hrMovie->GetNode().SetActive(on);
}

void StadiumScoreboard::UpdateCount() {
    // Between at-bats there may be none, and the board then shows no balls and no strikes. Outs
    // belong to the match and are shown regardless.
    const std::shared_ptr<AtBat>& atBat = ShownMatch().CurrentAtBat();
    ShowNumber(*_ballCount, atBat ? atBat->Balls() : 0);
    ShowNumber(*_strikeCount, atBat ? atBat->Strikes() : 0);
    ShowNumber(*_outCount, ShownMatch().Outs());
}

void StadiumScoreboard::UpdateLineScore() {
    _homeNameInningBoardLabel->SetText(TeamInfoOn(TeamSide::Home).Name());
    _awayNameInningBoardLabel->SetText(TeamInfoOn(TeamSide::Away).Name());
    for (const TeamSide side : {TeamSide::Home, TeamSide::Away}) {
        // Called before the loop so that the totals are written even when the side has no innings
        // recorded yet, in which case the loop does nothing.
        UpdateTotals(side);
        for (int inning = 0; inning < std::ssize(ShownMatch().Score()->GetDetailedTeamRuns(side)); ++inning) {
            UpdateInning(inning, side);
        }
    }
}

void StadiumScoreboard::UpdateInning(int inning, TeamSide side) {
    const Labels& cells = side == TeamSide::Home ? _homeScoreLabels : _awayScoreLabels;
    // Clamps to the last cell: with 10 cells, index 9 and index 11 both land in cell 9. As
    // UpdateLineScore goes through the innings in ascending order, the latest one is what remains
    // there.
    engine::Label& cell = *cells.at(std::min(static_cast<size_t>(inning), cells.size() - 1));
    cell.GetNode().SetActive(true);
    // Reads with the unclamped inning, so the shared last cell shows that inning's own runs, not a
    // sum.
    ShowNumber(cell, ShownMatch().Score()->GetDetailedTeamRuns(side).at(inning));
    UpdateTotals(side);
}

void StadiumScoreboard::UpdateTotals(TeamSide side) {
    const GameScore& score = *ShownMatch().Score();
    const bool isHome = side == TeamSide::Home;
    ShowNumber(*(isHome ? _homeRuns : _awayRuns), score.GetTotalTeamRuns(side));
    ShowNumber(*(isHome ? _homeHits : _awayHits), score.GetTotalHits(side));
    ShowNumber(*(isHome ? _homeErrors : _awayErrors), score.GetTotalErrors(side));
}

void StadiumScoreboard::UpdateFielders() {
    for (size_t i = 0; i < _fielderLabels.size(); ++i) {
        // Label 0 asks for the position with value 1, so value 0 is never requested. A position
        // without an entry keeps its former text.
        if (const auto entry = ShownMatch().GetCurrentFielderEntry(static_cast<eDefensePosition>(i + 1))) {
            _fielderLabels[i]->SetText(InitialAndLastName(*entry->PlayerData()));
        }
    }
    Tint(_fieldingTeamTints, ShownMatch().GetDefenseSide());
    ShowTeamPicture(*_pitchingNameLogo, kNameLogoPath, ShownMatch().GetDefenseSide());
}

void StadiumScoreboard::UpdateCurrentBatter() {
    const std::shared_ptr<PlayerData> batter = ShownMatch().GetCurrentBatter();
    // With no batter the panel keeps showing the previous one.
    if (!batter) {
        return;
    }
    const TeamSide side = ShownMatch().GetOffenseSide();
    // The batter's index in his team's order selects the widget whose position the highlight
    // takes. An index beyond the list throws through at().
    const engine::Node& slot = _labelLocations.at(ShownMatch().GetTeamBatterIndex(side))->GetNode();
    _battingPanelTint->GetNode().SetPosition(slot.Position());
    const std::shared_ptr<PlayerStats> stats = BoardStats(*batter, side, true);
    _curBatterFirstName->SetText(batter->FirstName());
    _curBatterLastName->SetText(batter->LastName());
    ShowNumber(*_curBatterNumber, batter->Number());
    _avgStat->SetText(AverageOf(stats));
    ShowNumber(*_hrStat, TotalOf(stats, eStats::HomeRuns));
    ShowNumber(*_sbStat, TotalOf(stats, eStats::StolenBases));
    ShowNumber(*_rbiStat, TotalOf(stats, eStats::RunsBattedIn));
    ShowPortrait(*_playerPicture, *batter, side);
}

void StadiumScoreboard::UpdatePitcher() {
    const std::shared_ptr<PlayerData> pitcher = ShownMatch().GetCurrentPitcher();
    if (!pitcher) {
        return;
    }
    // Passing false marks him as a pitcher, which steers the choice of source late in a franchise
    // postseason.
    const std::shared_ptr<PlayerStats> stats = BoardStats(*pitcher, ShownMatch().GetDefenseSide(), false);
    _pitcherName->SetText(InitialAndLastName(*pitcher));
    _eraStat->SetText(stats ? stats->GetERAasString() : "0.00");
    _whipStat->SetText(stats ? stats->GetWHIPasString() : "0.00");
    ShowNumber(*_soStat, TotalOf(stats, eStats::StrikeOutsThrown));
    ShowPortrait(*_pitcherPicture, *pitcher, ShownMatch().GetDefenseSide());
}

void StadiumScoreboard::UpdateBattingOrder() {
    const TeamSide side = ShownMatch().GetOffenseSide();
    const std::shared_ptr<LineupCard> card = ShownMatch().GetLineup(side);
    _battingPanelTint->SetRgb(BoardColor(side));
    for (int slot = 0; slot < std::ssize(_battingLabels); ++slot) {
        if (const auto entry = card->GetCurrentBatterEntry(slot)) {
            // Slots count from 0 but are shown from 1: slot 0 with Sam Reed reads "1.   S. Reed".
            _battingLabels[slot]->SetText(fmt::format("{}.   {}", slot + 1, InitialAndLastName(*entry->PlayerData())));
            // The average labels run parallel to the batting labels, and a shorter list throws
            // here.
            _avgLabels.at(slot)->SetText(AverageOf(BoardStats(*entry->PlayerData(), side, true)));
        }
    }
    Tint(_battingTeamTints, side);
    ShowTeamPicture(*_teamLogo, kTeamTexturePath, side);
    ShowTeamPicture(*_battingNameLogo, kNameLogoPath, side);
}

}  // namespace game
