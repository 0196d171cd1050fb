/*
 * Writes the box score's batting and pitching tables, the line score with its pitchers of record,
 * the club logo panels and the lines about venue, duration and date. BoxScoreSheet::Fill drives
 * the tables: each Init runs the derived Fill once, which writes a header, adds a row for each man
 * and ends with totals, and the batting tables are then padded to equal length. The game status
 * decides whether the lineup comes from the running match or from the last game's statistics.
 * Cells meet labels purely by order, so titles, column lists and cell builders must stay in step.
 */
#include "game/ui/screens/post_game/box_score.h"

#include <fmt/core.h>
#include <algorithm>
#include <utility>

#include "engine/core/data/enum.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/lifetime/ref.h"
#include "engine/core/math.h"
#include "engine/core/text/unicode.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "engine/ui/widget.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/sprite.h"
#include "game/boot/records/global_data.h"
#include "game/data/i_season.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/data/players/positions.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/stats/player_stats.h"
#include "game/data/stats/team_player_stats.h"
#include "game/data/teams/team.h"
#include "game/data/teams/team_extension.h"
#include "game/data/teams/vexa_team_info.h"
#include "game/localization/ui_localization.h"
#include "game/match/ball_game_model.h"
#include "game/match/lineup/lineup_card.h"
#include "game/match/lineup/lineup_entries.h"
#include "game/match/scoring/game_score.h"
#include "game/match/scoring/game_statistic.h"
#include "game/match/scoring/records/team_side.h"
#include "game/match/setup/game_setup.h"
#include "game/save/game_progress.h"
#include "game/save/user.h"
#include "game/ui/framework/controllers/ui_session.h"
#include "game/ui/screens/screen_helpers.h"
#include "game/ui/theming/match_team_color.h"

namespace game {

namespace {

// Also the index of the first total: in a row of values 0 to 8 are innings, 9 is runs, 10 hits and
// 11 errors, so each row needs at least twelve labels or at() throws.
constexpr int kLineScoreInnings = 9;
// Ten counters, which BattingCells puts between the name and the average, making twelve cells. The
// header matches with the city and the eleven titles below, so a stat added, removed or moved here
// needs the same change there.
constexpr eStats kBattingColumns[] = {eStats::AtBats,     eStats::Runs,       eStats::Hits,         eStats::Doubles,
                                      eStats::Triples,    eStats::HomeRuns,   eStats::RunsBattedIn, eStats::Walks,
                                      eStats::StrikeOuts, eStats::StolenBases};
constexpr UILocalization::Text kBattingTitles[] = {
    UILocalization::kPlayerStatsAtBats,       UILocalization::kPlayerStatsRuns,
    UILocalization::kPlayerStatsHits,         UILocalization::kPlayerStatsDoubles,
    UILocalization::kPlayerStatsTriples,      UILocalization::kPlayerStatsHomeRuns,
    UILocalization::kPlayerStatsRunsBattedIn, UILocalization::kPlayerStatsBaseOnBalls,
    UILocalization::kPlayerStatsStrikeOut,    UILocalization::kPlayerStatsStolenBases,
    UILocalization::kPlayerStatsBattingAvg};
// Six counters, shown after the name and the innings pitched and before the earned run average:
// nine cells, against the city and eight titles. The order must match the titles from the second
// one on.
constexpr eStats kPitchingColumns[] = {eStats::HitsAgainst,  eStats::RunsAgainst,      eStats::EarnedRuns,
                                       eStats::WalksAgainst, eStats::StrikeOutsThrown, eStats::HomeRunsAgainst};
constexpr UILocalization::Text kPitchingTitles[] = {
    UILocalization::kPlayerStatsInningPitched, UILocalization::kPlayerStatsHits,
    UILocalization::kPlayerStatsRuns,          UILocalization::kPlayerStatsEarnedRuns,
    UILocalization::kPlayerStatsBaseOnBalls,   UILocalization::kPlayerStatsStrikeOut,
    UILocalization::kPlayerStatsHomeRuns,      UILocalization::kPlayerStatsEarnedRunAvg};

// Labels beyond the last cell are emptied, so no text of the template is left in them; cells
// beyond the last label are dropped without notice.
void WriteCells(const engine::Node& row, const BoxScoreTable::Cells& cells) {
    const std::vector<engine::Label*> labels = row.GetComponentsInChildren<engine::Label>(true);
    for (std::size_t column = 0; column < labels.size(); ++column) {
        SetLabel(labels[column], column < cells.size() ? cells[column] : std::string());
    }
}

// Sums raw counters so that a total's average is worked out from the sums. Men who went 1 for 4
// and 2 for 2 make 3 for 6, or .500, where the mean of their own averages would be .625.
void AddCounters(PlayerStats& sum, const PlayerStats& stats) {
    for (int stat = 0; stat < engine::ToInt(eStats::ArrayStatCount); ++stat) {
        sum.UpdatePlayerStat(static_cast<eStats>(stat), eStatUpdateMode::eNormal,
                             stats.GetTotalStat(static_cast<eStats>(stat)));
    }
}

// Counters come from the match but the last cell from the second set of stats, so in a season a
// man can show 0 hits today beside a healthy average.
BoxScoreTable::Cells BattingCells(std::string name, const PlayerStats& match, const PlayerStats& average) {
    BoxScoreTable::Cells cells{std::move(name)};
    for (const eStats stat : kBattingColumns) {
        cells.push_back(std::to_string(match.GetTotalStat(stat)));
    }
    // The test looks at the at-bats behind the average, not at today's: a man who didn't bat today
    // still shows his season average, and .000 appears when there are no at-bats to divide by.
    cells.push_back(average.GetTotalStat(eStats::AtBats) > 0 ? average.GetAVGasString() : ".000");
    return cells;
}

BoxScoreTable::Cells PitchingCells(std::string name, const PlayerStats& match, const PlayerStats& average) {
    BoxScoreTable::Cells cells{std::move(name), match.GetInningsPitchedAsString()};
    for (const eStats stat : kPitchingColumns) {
        cells.push_back(std::to_string(match.GetTotalStat(stat)));
    }
    cells.push_back(average.GetERAasString());
    return cells;
}

// Gives, after the title, a name in capitals and the record in brackets, such as FIRST LAST (5-2);
// an empty record drops the brackets too.
std::string PitcherOfRecordLine(const UILocalization::Text& title, int playerId, const std::string& record) {
    const std::shared_ptr<PlayerData> player =
        playerId >= 0 ? PlayerDataManager::Instance()->GetPlayerData(playerId) : nullptr;
    // Reached with a negative id, which is not looked up, or with an id that finds no player. The
    // empty text then clears the label, as when a match has no save.
    if (!player) {
        return {};
    }
    return fmt::format("[b]{}:[/b] {}{}", title(), engine::ToUpper(player->FirstName() + " " + player->LastName()),
                       record.empty() ? "" : " (" + record + ")");
}

}  // namespace

// The list of rows is not among these fields: it starts empty and grows only through AddRow.
ENGINE_TYPE(BoxScoreTable, engine::Component) {
    ENGINE_FIELD(gameStatus);
    ENGINE_FIELD(_teamSide);
    ENGINE_FIELD(_titleRow);
    ENGINE_FIELD(_rowTemplate);
    ENGINE_FIELD(_totalsRow);
}

ENGINE_TYPE(PostGameBattingStatsList, BoxScoreTable) {}

ENGINE_TYPE(PostGamePitchingStatsList, BoxScoreTable) {}

ENGINE_TYPE(PostGameScoreboardPanel, engine::Component) {
    ENGINE_FIELD(_headers);
    ENGINE_FIELD(_homeValues);
    ENGINE_FIELD(_awayValues);
    ENGINE_FIELD(_teamNames);
    ENGINE_FIELD(_scoreHomeLabel);
    ENGINE_FIELD(_scoreAwayLabel);
    ENGINE_FIELD(_winPitcherData);
    ENGINE_FIELD(_losePitcherData);
    ENGINE_FIELD(_savePitcherData);
}

ENGINE_TYPE(PostGameTeamLogoPanel, engine::Component) {
    ENGINE_FIELD(_teamSide);
    ENGINE_FIELD(gameStatus);
    ENGINE_FIELD(_teamColourBacking);
    ENGINE_FIELD(_teamLogo);
    ENGINE_FIELD(_teamRecordLabel);
}

ENGINE_TYPE(BoxScoreSheet, engine::Component) {
    ENGINE_FIELD(_battingStatsLists);
    ENGINE_FIELD(_pitchingStatsLists);
    ENGINE_FIELD(_venueData);
    ENGINE_FIELD(_durationData);
    ENGINE_FIELD(_dateData);
    ENGINE_FIELD(_footerLabel);
    ENGINE_FIELD(_scrollView);
}

// Having rows is what marks a table as filled, so a later call doesn't refresh the figures. It
// must also come before FillInWithBlankRows, since blank rows count and would keep the real ones
// from being written.
void BoxScoreTable::Init() {
    if (_rows.empty()) {
        Fill();
    }
}

// After the game this needs the last game's statistics to be present, with a card for each side at
// the index of its enum value. The caller gets a reference and doesn't own the card.
const LineupCard& BoxScoreTable::Card() const {
    return gameStatus == GameStatus::PostGame
               ? *GlobalData::Instance()->LastGameStatistics()->LineupCards.at(engine::ToInt(_teamSide))
               : *Setup().GetLineupCard(_teamSide);
}

// An all-star club is left out even in season mode, so its averages cover this match alone.
bool BoxScoreTable::UsesSeasonFigures() const {
    return Setup().IsSeasonMode() && !eTeamExtension::IsAllStar(Card().Team());
}

// Reads from the match setup whatever the game status is, so the setup must still hold the
// finished match's stats when a table is shown after the game. Both Fill methods dereference the
// result unchecked, so each man on the card needs a record.
std::shared_ptr<PlayerStats> BoxScoreTable::MatchStats(int playerId) const {
    return Setup().GetTeamPlayerStats(_teamSide)->GetPlayerStatsRecord(playerId);
}

// Falls back to the match's own stats when the season's don't apply or the player has none stored.
std::shared_ptr<PlayerStats> BoxScoreTable::StatsForAverage(int playerId) const {
    const std::shared_ptr<PlayerStats> stored =
        UsesSeasonFigures() ? PlayerDataManager::Instance()->GetPlayerStats(playerId) : nullptr;
    return stored ? stored : MatchStats(playerId);
}

// The club's city takes the first cell, above the names, which is why the title lists start with
// the second column.
void BoxScoreTable::ShowHeader(std::span<const UILocalization::Text> titles) const {
    Cells cells{engine::ToUpper(SimulationDataManager::Instance()->GetVexaTeamInfo(Card().Team())->City())};
    for (const UILocalization::Text& title : titles) {
        cells.push_back(title());
    }
    WriteCells(*_titleRow, cells);
}

// Copies the template under the template's own parent, and writes the cells before activating the
// copy.
void BoxScoreTable::AddRow(const Cells& cells) {
    engine::Node* row = engine::Instantiate(*_rowTemplate, _rowTemplate->Parent());
    // The count is read before the new row joins the list: the first row (0) keeps the template's
    // colour, the second (1) turns clear, the third (2) keeps it, which makes the stripes.
    if (_rows.size() % 2 == 1) {
        row->GetComponent<engine::Widget>()->SetColor(engine::kClear);
    }
    WriteCells(*row, cells);
    row->SetActive(true);
    _rows.emplace_back(row);
}

// A count of zero or less adds nothing.
void BoxScoreTable::FillInWithBlankRows(int count) {
    for (int i = 0; i < count; ++i) {
        // No cells means every label is emptied. The row still counts in NumDataRows(), so once
        // two tables are level, filling the sheet again pads them by zero.
        AddRow({});
        // During the match the shorter table only leaves room, so that the pitchers of both clubs start at the same
        // height: a striped line would read as a man without a name.
        if (gameStatus == GameStatus::CurrentGame) {
            _rows.back()->GetComponent<engine::Widget>()->SetColor(engine::kClear);
        }
    }
}

void BoxScoreTable::ShowTotals(const Cells& cells) const {
    WriteCells(*_totalsRow, cells);
}

// Goes through the fielding positions in the card's order, and within each through all the men
// used in that batting slot, so a substitute is listed right below the man he followed.
void PostGameBattingStatsList::Fill() {
    const LineupCard& card = Card();
    PlayerStats total;
    PlayerStats averageTotal;
    ShowHeader(kBattingTitles);
    for (const eZarvoTeamPosition position : card.FieldPositions()) {
        const eOffensePosition slot =
            ZarvoTeamPositionExt::GetStartingOffensivePosition(position, card.UseDesignatedHitter());
        // Set afresh for each slot, outside the inner loop, because the first man consumes it.
        std::string role = eOffensePositionExt::GetPositionShortName(slot, card.UseDesignatedHitter());
        for (const std::shared_ptr<BatterEntry>& entry : card.UsedBatters().at(engine::ToInt(slot))) {
            const std::shared_ptr<PlayerStats> match = MatchStats(entry->PlayerId());
            const std::shared_ptr<PlayerStats> average = StatsForAverage(entry->PlayerId());
            // The exchange hands out the current role and leaves the indented PH behind: three men
            // in a shortstop's slot are labelled with the position's short name, then PH, then PH.
            AddRow(BattingCells(fmt::format("[9FB0C8]{}[-]  {}", std::exchange(role, "    PH"),
                                            InitialAndLastName(*entry->PlayerData())),
                                *match, *average));
            // Two separate sums are kept, since in a season the total row shows the match's
            // counters beside an average drawn from the season stats of the men listed.
            AddCounters(total, *match);
            AddCounters(averageTotal, *average);
        }
    }
    ShowTotals(BattingCells(UILocalization::kStatsTotal(), total, averageTotal));
}

void PostGamePitchingStatsList::Fill() {
    PlayerStats total;
    PlayerStats averageTotal;
    ShowHeader(kPitchingTitles);
    // Pitchers are taken straight from the card's list in its order, with no slot or role before
    // the name.
    for (const std::shared_ptr<PitcherEntry>& entry : Card().UsedPitchers()) {
        const std::shared_ptr<PlayerStats> match = MatchStats(entry->PlayerId());
        const std::shared_ptr<PlayerStats> average = StatsForAverage(entry->PlayerId());
        AddRow(PitchingCells(InitialAndLastName(*entry->PlayerData()), *match, *average));
        AddCounters(total, *match);
        AddCounters(averageTotal, *average);
    }
    ShowTotals(PitchingCells(UILocalization::kStatsTotal(), total, averageTotal));
}

void PostGameScoreboardPanel::OnStart() {
    const GameStatistic& game = *GlobalData::Instance()->LastGameStatistics();
    const GameScore& score = *game.Score;
    // The line score shows the last nine innings. Eleven innings give 11 - 9 = 2, so the columns
    // run from the 3rd to the 11th; seven give -2, raised to 0. The cast to int comes before the
    // subtraction because an unsigned size would wrap round instead of going negative. The away
    // side is measured because it bats first, so its list is not the shorter one.
    const int first =
        std::max(0, static_cast<int>(score.GetDetailedTeamRuns(TeamSide::Away).size()) - kLineScoreInnings);
    // Every inning a side did not bat shows a dash: the home ninth of a match already won, and the innings a short
    // match never reached.
    for (const TeamSide side : kBothSides) {
        const std::vector<engine::Ref<engine::Label>>& values = side == TeamSide::Home ? _homeValues : _awayValues;
        const std::vector<int>& runs = score.GetDetailedTeamRuns(side);
        SetLabel(_teamNames.at(engine::ToInt(side)),
                 engine::ToUpper(SimulationDataManager::Instance()->GetVexaTeamInfo(game.GetTeam(side))->Name()));
        SetLabel(side == TeamSide::Home ? _scoreHomeLabel : _scoreAwayLabel, score.GetTotalTeamRuns(side));
        for (int column = 0; column < kLineScoreInnings; ++column) {
            // Innings are counted from 0 in the runs and from 1 in the header: with first at 2,
            // column 0 is headed 3 and reads runs[2]. Both passes of the outer loop write the same
            // headers.
            SetLabel(_headers.at(column), first + column + 1);
            const int inning = first + column;
            SetLabel(values.at(column), inning < std::ssize(runs) ? std::to_string(runs[inning]) : "-");
        }
        // Taken from the whole match, so in extra innings the total can exceed the sum of the nine
        // columns shown, as runs from the innings left out still count.
        SetLabel(values.at(kLineScoreInnings), score.GetTotalTeamRuns(side));
        SetLabel(values.at(kLineScoreInnings + 1), score.GetTotalHits(side));
        SetLabel(values.at(kLineScoreInnings + 2), score.GetTotalErrors(side));
    }
    ShowPitchers(game);
}

void PostGameScoreboardPanel::ShowPitchers(const GameStatistic& game) const {
    std::string win;
    std::string loss;
    std::string saves;
    // Fills all three strings by reference, so it has to run before the lines below are built.
    game.GetPitcherRecords(win, loss, saves);
    SetLabel(_winPitcherData, PitcherOfRecordLine(UILocalization::kPlayerStatsWins, game.WinPitcherId, win));
    SetLabel(_losePitcherData, PitcherOfRecordLine(UILocalization::kPlayerStatsLosses, game.LosePitcherId, loss));
    SetLabel(_savePitcherData, PitcherOfRecordLine(UILocalization::kPitcherSave, game.SavePitcherId, saves));
}

void PostGameTeamLogoPanel::OnStart() {
    // Null stands for a match still being played, and the rest of the method chooses by it. The
    // pointer doesn't own the statistics and is used only within this call.
    const GameStatistic* game =
        gameStatus == GameStatus::PostGame ? GlobalData::Instance()->LastGameStatistics().get() : nullptr;
    const eTeam team = game != nullptr ? game->GetTeam(_teamSide) : Setup().GetTeam(_teamSide);
    const bool showsRecord = game != nullptr && game->ShowWinLossRecords();
    SetPicture(_teamLogo, ClubLogo(team));
    // Set during the match as well as after it; only the record depends on the game being over.
    _teamColourBacking->SetToTeam(team);
    SetShown(_teamRecordLabel, showsRecord);
    // Both clubs' records are fetched together, and the panel keeps the one for its own side. This
    // is reached only with statistics present, as showsRecord requires them.
    if (showsRecord) {
        std::string home;
        std::string away;
        game->GetTeamRecords(home, away);
        SetLabel(_teamRecordLabel, _teamSide == TeamSide::Home ? home : away);
    }
}

void BoxScoreSheet::Fill() const {
    int longest = 0;
    // A first pass over all batting tables finds the longest before any is padded. With 12 and 10
    // rows, the next loop adds 0 and 2.
    for (BoxScoreTable* table : _battingStatsLists) {
        table->Init();
        longest = std::max(longest, table->NumDataRows());
    }
    // The pitchers of both clubs start at the same height.
    for (BoxScoreTable* table : _battingStatsLists) {
        table->FillInWithBlankRows(longest - table->NumDataRows());
    }
    // Pitching tables are filled but not padded, so they may end at different heights.
    for (BoxScoreTable* table : _pitchingStatsLists) {
        table->Init();
    }

    // After the game the park's name is written in capitals, like the clubs' names of the line score.
    const bool isAfterTheGame =
        !_battingStatsLists.empty() && _battingStatsLists.front()->gameStatus == GameStatus::PostGame;
    const std::string stadium =
        SimulationDataManager::Instance()->GetVexaTeamInfo(Setup().CurrentStadiumTeam())->StadiumName();
    const std::string venue = isAfterTheGame ? engine::ToUpper(stadium) : stadium;
    // Stays null outside season mode, and the lookup may also find no active season; the date line
    // below allows for both.
    const std::shared_ptr<ISeason> season =
        Setup().IsSeasonMode() ? UISession::MainUser()->GameProgress()->GetActiveSeason(true) : nullptr;
    SetLabel(_venueData, fmt::format("[b]{}:[/b] {}", UILocalization::kVenue(), venue));
    SetLabel(_durationData, fmt::format("[b]{}:[/b] {}:{}", UILocalization::kDuration(), Match().GetElapsedHour(),
                                        Match().GetElapsedMinutes()));
    const std::string game = season ? season->GetGamePrefixString(false) : "";
    // Covers both a missing season and a season that gives no text, and clears the label so that
    // no title stands without a value.
    if (game.empty()) {
        SetLabel(_dateData, "");
    } else if (isAfterTheGame) {
        SetLabel(_dateData, fmt::format("[b]{}:[/b] {}", UILocalization::kDate(), game));
    } else {
        // During the match the text stands alone in bold, without the date title.
        SetLabel(_dateData, fmt::format("[b]{}[/b]", game));
    }
    SetLabel(_footerLabel, UILocalization::kStatsFooter());
}

// The distance is relative to the present position: at 100, a distance of 30 asks for 130 and -30
// for 70. No limit is applied here.
void BoxScoreSheet::Scroll(float distance) const {
    _scrollView->ScrollTo(_scrollView->Position() + distance);
}

}  // namespace game
