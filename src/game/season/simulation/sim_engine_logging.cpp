/*
 * Builds the text log of one simulated game: a header, the lineups and staffs before play, and a
 * summary with each player's line at the end. InitLogging must come first, because the other
 * methods read the scoreboard and the data context through the pointers it stores. The summary
 * closes the log and writes out the text held in _simLog. Two-sided tables are collected as cells
 * in one column for each side, then printed row by row.
 */
#include "game/season/simulation/sim_engine_logging.h"

#include "game/data/roster/roster_lookup.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/vexa_team_info.h"
#include "game/season/simulation/sim_engine_injuries.h"
#include "game/season/simulation/sim_scoreboard.h"

namespace game {
namespace {

// PrintColumns passes five values: the row number, then detail and player for each side. A format
// given to it has to use the same numbering.
constexpr std::string_view kPairedRow = " [{0}] {1,-12} {2,-50}   {3,-12} {4}";
// Printed directly by LogStaffs without a row number, so the numbering starts at the first side's
// detail and differs from the format above.
constexpr std::string_view kPitcherPairRow = "     {0,12} {1,-50}   {2,12} {3}";

/// One side's half of a row: a position or a stamina, and the player.
struct LogCell {
    std::string detail;
    std::string player;
};

using LogColumns = std::array<std::vector<LogCell>, std::size(kBothSides)>;

// Takes the columns by value because it pads the shorter one with blank cells. Benches of 5 and 7
// men give seven rows, the last two empty on the first side, and no index runs past the end.
void PrintColumns(SimEngineLogging& log, std::string_view row, LogColumns columns) {
    const std::size_t count = std::max(columns[0].size(), columns[1].size());
    columns[0].resize(count);
    columns[1].resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        log.Print(row, static_cast<int>(i), columns[0][i].detail, columns[0][i].player, columns[1][i].detail,
                  columns[1][i].player);
    }
}

/// The club's short code from its identity record, or its name where the league has none.
std::string Abbreviation(eTeam team) {
    // The manager is asked whether it is valid before its instance is used. Without a manager or
    // without a record for the team, the enum's name is the answer.
    if (SimulationDataManager::IsValid()) {
        if (const auto info = SimulationDataManager::Instance()->GetVexaTeamInfo(team)) {
            return info->Abbreviation();
        }
    }
    return std::string(engine::EnumName(team));
}

// Cuts the text to five characters and pads it to five, so columns line up. The cut does not
// round: 0.2857143 becomes 0.285, and 0.3 gets two blanks after it.
std::string FiveFigures(float value) {
    return fmt::format("{:<5.5}", fmt::format("{:.7g}", value));
}

// Each pair becomes a tab, the label and the player's total, padded to three characters. The order
// of the list is the order on the line.
std::string StatColumns(const PlayerStats& stats, std::initializer_list<std::pair<std::string_view, eStats>> columns) {
    std::string text;
    for (const auto& [label, stat] : columns) {
        text += fmt::format("\t{}:{:<3}", label, stats.GetTotalStat(stat));
    }
    return text;
}

std::string StatLineHead(const PlayerData& player) {
    return fmt::format("{} {:<18}:", player.Id(), FullName{player}.ToString());
}

// Reads the injury from the roster's records and not from the list of this game's injuries, which
// LogGameSummary prints separately. A player without one adds nothing to his line.
std::string StatLineInjury(const PlayerData& player, engine::DateTime gameTime) {
    const auto injury = roster::Injury(player.Id());
    if (!injury) {
        return {};
    }
    return fmt::format("\tInjury: {} {} days: {}", injury->InjuryType(), injury->DateOfReturn().ToString(),
                       injury->DaysUntilReturn(gameTime));
}

}  // namespace

std::string FullName::ToString() const {
    return player.FirstName() + " " + player.LastName();
}

// Keeps the addresses of both objects, so they must live as long as this log is used. The old text
// is cleared even when logging is off, while the header and the start time are set only when it is
// on.
void SimEngineLogging::InitLogging(const SimDataContext& simData, const SimScoreboard& scoreboard, eTeam homeTeam,
                                   eTeam awayTeam, bool useDH) {
    _simData = &simData;
    _scoreboard = &scoreboard;
    _simLog.clear();
    if (IsOn()) {
        Print("========================== START OF SIMULATION ==========================");
        Print("Home: {0} Away: {1}{2}", Abbreviation(homeTeam), Abbreviation(awayTeam), useDH ? " DH! " : " No DH!");
        _startedAt = std::chrono::steady_clock::now();
    }
}

// Needs finished lineup cards with a starting pitcher on both sides, because LogStaffs uses the
// starter without a null check.
void SimEngineLogging::LogPostLineupSetup() {
    if (IsOn()) {
        LogBattingOrders();
        LogStaffs();
    }
}

// Gathers both sides before printing anything, since a row shows the two teams next to each other.
// Batters are listed with the position they hold in this game, bench players with their natural
// one.
void SimEngineLogging::LogBattingOrders() {
    LogColumns order;
    LogColumns bench;
    for (const TeamSide side : kBothSides) {
        const LineupCard& card = (*_scoreboard)[side];
        for (const PlayerPtr& batter : card.GetCurrentBattersInBattingOrder()) {
            eOffensePosition position = eOffensePosition::None;
            int battingPosition = 0;
            card.GetPlayerPositions(batter->Id(), position, battingPosition);
            order[engine::ToInt(side)].push_back({engine::EnumName(position), batter->ToString()});
        }
        for (const PlayerPtr& player : card.GetAvailableBatters()) {
            bench[engine::ToInt(side)].push_back({engine::EnumName(player->NaturalPosition()), player->ToString()});
        }
    }
    Print("Lineups:       Home {0}                                                 Away {1}", _scoreboard->HomeTeam(),
          _scoreboard->AwayTeam());
    PrintColumns(*this, kPairedRow, order);
    Print("Bench:");
    PrintColumns(*this, kPairedRow, bench);
}

// Sorts each side's pitchers into starter, closer, relief and day off by their rotation position.
// Every pitcher listed needs a stats record on his side, as his stamina is read from it.
void SimEngineLogging::LogStaffs() {
    std::array<LogCell, std::size(kBothSides)> starters;
    // These stay as they are for a side on which no pitcher holds the closer's slot.
    std::array closers = {LogCell{"", "-NA-"}, LogCell{"", "-NA-"}};
    LogColumns relief;
    LogColumns resting;
    for (const TeamSide side : kBothSides) {
        const int column = engine::ToInt(side);
        const LineupCard& card = (*_scoreboard)[side];
        const auto staminaOf = [&](int playerId) {
            return _scoreboard->Stats(side).GetPlayerStatsRecord(playerId)->SavedStamina();
        };
        const PlayerPtr starter = card.GetCurrentPitcherData();
        starters[column] = {fmt::format("{:.7g}", staminaOf(starter->Id())), starter->ToString()};
        bool hasCloser = false;
        for (const auto& pitcher : card.GetAvailablePitchers()) {
            // The starter has his own row, so he is left out here in case he is also among the
            // available pitchers.
            if (pitcher.PlayerId == starter->Id()) {
                continue;
            }
            // Stamina is cut to a whole number for these men, so 87.9 shows as 87, while the
            // starter's is printed with its decimals.
            const LogCell cell{std::to_string(static_cast<int>(staminaOf(pitcher.PlayerId))),
                               roster::Text(roster::Player(pitcher.PlayerId))};
            // The first pitcher in the closer's slot closes; any other is counted with those on a day off.
            if (pitcher.RotationPosition == ZarvoTeam::kCloserPitcherRotationPosition && !hasCloser) {
                closers[column] = cell;
                hasCloser = true;
            } else {
                (pitcher.RotationPosition == ZarvoTeam::kReliefPitcherRotationPosition ? relief : resting)[column]
                    .push_back(cell);
            }
        }
    }
    Print("Starter/Closer: (with stamina)");
    // The first pass prints the two starters side by side, the second the two closers.
    for (const auto& pair : {starters, closers}) {
        Print(kPitcherPairRow, pair[0].detail, pair[0].player, pair[1].detail, pair[1].player);
    }
    Print("Relief:");
    PrintColumns(*this, " [{0}] {1,12} {2,-50}   {3,12} {4}", relief);
    Print("Day off:");
    PrintColumns(*this, " [{0}] {1,-12} {2,-50}   {3,12} {4}", resting);
}

void SimEngineLogging::LogBatters(TeamSide side, engine::DateTime gameTime) {
    const LineupCard& card = (*_scoreboard)[side];
    Print("{0} Batters:", side);
    for (const PlayerPtr& batter : card.GetCurrentBattersInBattingOrder()) {
        Print("{0}", GetBatterStatsString(*batter, side, gameTime));
    }
    Print("{0} Batters subbed:", side);
    // The outer index is the offensive position, which is why the slot number can be turned
    // straight into its name. The name is printed only for places where somebody was replaced.
    const auto subbed = card.GetSubbedBattersByPosition();
    for (std::size_t slot = 0; slot < subbed.size(); ++slot) {
        PrintIf(!subbed[slot].empty(), "{0}", static_cast<eOffensePosition>(slot));
        for (const PlayerPtr& batter : subbed[slot]) {
            Print(" {0}", GetBatterStatsString(*batter, side, gameTime));
        }
    }
}

// Has to come after the game is over, when scores, stats and the injury lists are complete. With
// logging off it returns at once and writes nothing.
void SimEngineLogging::LogGameSummary(const SimEngineInjuries& injuries, engine::DateTime gameTime) {
    if (!IsOn()) {
        return;
    }
    // This setting governs only the detailed results. The closing line and the writing of the log
    // below happen without it too.
    if (_simData->DisplaySimGameResults) {
        const SimScoreboard& board = *_scoreboard;
        const auto elapsed = std::chrono::steady_clock::now() - _startedAt;
        // The second figure is the same time span in the steady clock's own unit, which depends on
        // the platform's library.
        Print("Game took: {0}ms / {1} ticks", std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count(),
              elapsed.count());
        Print("Game Over: {0} {1} (E: {2}) (Away) - {3} {4} (E: {5}) (Home) (Inning: {6})", board.AwayTeam(),
              board.AwayScore(), board.AwayErrors(), board.HomeTeam(), board.HomeScore(), board.HomeErrors(),
              board.Inning());
        for (const TeamSide side : kBothSides) {
            LogBatters(side, gameTime);
        }
        for (const TeamSide side : kBothSides) {
            Print("{0} Pitchers:", side);
            for (const auto& entry : board[side].UsedPitchers()) {
                Print("{0}", GetPitcherStatsString(*entry->PlayerData(), side, gameTime));
            }
        }
        for (const TeamSide side : kBothSides) {
            Print("{0} Injuries:", side);
            // These are the injuries stored during this game, so the summary must run before
            // SimEngineInjuries::GameCompleted empties the lists.
            for (const auto& injury : injuries[side]) {
                Print(" {0}", *injury);
            }
        }
    }
    Print("========================== END OF SIMULATION =================================");
    // Goes last so that the text includes the closing line. The text stays in _simLog until the
    // next InitLogging clears it.
    engine::WriteLog(engine::LogLevel::Info, engine::kEngineChannel, _simLog, true);
}

// The side must be the one the batter plays for, because his record is looked up in that side's
// stats and used without a null check.
std::string SimEngineLogging::GetBatterStatsString(const PlayerData& batter, TeamSide side,
                                                   engine::DateTime gameTime) const {
    using enum eStats;
    const auto stats = _scoreboard->Stats(side).GetPlayerStatsRecord(batter.Id());
    return StatLineHead(batter) +
           StatColumns(*stats, {{"G", BatterGames}, {"AB", AtBats}, {"H", Hits}, {"R", Runs}, {"RBI", RunsBattedIn}}) +
           "\tAVG:" + FiveFigures(stats->GetAVG()) +
           StatColumns(*stats, {{"SO", StrikeOuts},
                                {"BB", Walks},
                                {"D", Doubles},
                                {"T", Triples},
                                {"HR", HomeRuns},
                                {"SB", StolenBases},
                                {"CS", CaughtStealing}}) +
           StatLineInjury(batter, gameTime);
}

// Built like the batter's line, but from the stats counted against the pitcher. Innings come from
// the outs recorded: 18 outs at three to a half-inning make 6. Stamina is shown as what is left
// over the maximum.
std::string SimEngineLogging::GetPitcherStatsString(const PlayerData& pitcher, TeamSide side,
                                                    engine::DateTime gameTime) const {
    using enum eStats;
    const auto stats = _scoreboard->Stats(side).GetPlayerStatsRecord(pitcher.Id());
    return StatLineHead(pitcher) +
           StatColumns(*stats, {{"G", PitcherGames}, {"GS", GamesStarted}, {"W", Wins}, {"L", Losses}, {"SV", Saves}}) +
           "\tAVG:" + FiveFigures(stats->GetAVG()) +
           StatColumns(*stats, {{"AB", AtBatsAgainst},
                                {"R", RunsAgainst},
                                {"K", StrikeOutsThrown},
                                {"BB", WalksAgainst},
                                {"HR", HomeRunsAgainst}}) +
           fmt::format("\tIP:{}\tStam: {}/{:<2.7g}", stats->GetTotalStat(OutsRecorded) / SimScoreboard::kOutsPerHalf,
                       FiveFigures(stats->SavedStamina()), stats->MaxStamina()) +
           StatLineInjury(pitcher, gameTime);
}

}  // namespace game
