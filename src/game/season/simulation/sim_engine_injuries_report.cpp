/*
 * Counts injuries by severity, position, kind and team, and turns the tallies into a text for the
 * log. OnInjury feeds the tables over many games, Report fetches the one shared instance, and Text
 * lays it out with the help of the two line builders.
 */
#include "game/season/simulation/sim_engine_injuries_report.h"

#include <numeric>

#include "engine/core/global.h"
#include "game/boot/records/global_data.h"
#include "game/data/injuries/player_injury.h"
#include "game/data/teams/team_extension.h"
#include "game/season/simulation/sim_engine.h"

namespace game {
namespace {

// Writes one line for each member of the enum and then the sum of the whole list.
template <class Member>
std::string CountLines(const utils::EnumIntList<Member>& counts) {
    std::string text;
    for (const Member member : utils::EnumTools::Values<Member>()) {
        text += fmt::format(" {:>30}: {:4}\n", engine::EnumName(member), counts[member]);
    }
    return text + fmt::format(" Total:{}\n", std::reduce(counts.Data.begin(), counts.Data.end()));
}

// Each row shows its sum and then the split: counts of 4, 2 and 1 print as 7 and [4 2 1]. Rows
// need at least three entries, and the total covers only the members below the limit.
template <class Member>
std::string SeverityLines(const utils::EnumList<IntListByInjurySeverity, Member>& counts, Member limit) {
    std::string text;
    int total = 0;
    for (const Member member : utils::EnumTools::Values(limit)) {
        const std::vector<int>& row = counts[member].Data;
        const int sum = std::reduce(row.begin(), row.end());
        text += fmt::format(" {:>30}: {:4}  [{:3} {:3} {:3}]\n", engine::EnumName(member), sum, row[0], row[1], row[2]);
        total += sum;
    }
    return text + fmt::format(" Total:{}\n", total);
}

}  // namespace

SimEngineInjuriesReport& SimEngineInjuriesReport::Current() {
    return engine::Global<SimEngineInjuriesReport>();
}

void SimEngineInjuriesReport::OnInjury(const PlayerInjury& injury, eInjuryPosition position, eTeam team) {
    ++_countsBySeverity[injury.Severity()];
    ++_countsByPosition[position];
    ++_countsOfSeverityByType[injury.InjuryType()][injury.Severity()];
    // Teams that are not regular have no row in the team table. Their injuries still count in the
    // other tables, so the team total can be lower than the total by severity.
    if (eTeamExtension::IsRegular(team)) {
        ++_countsOfSeverityByTeam[team][injury.Severity()];
    }
}

void SimEngineInjuriesReport::Report(std::string_view title) {
    framework::Log::Info("{0}{1}", title,
                         Current().Text(SimEngine::CompetitionUserTeam(), GlobalData::Instance()->InjurySetting()));
}

std::string SimEngineInjuriesReport::Text(eTeam userTeam, eInjurySetting setting) const {
    return fmt::format("\nUser Team: {}\nInjury Setting: {}\nGames played: {}\n", userTeam, setting, _gamesPlayed) +
           fmt::format("Suppressions, max per team per game/per game: {}/{}\n", _suppressedDueToMaxPerTeamPerGame,
                       _suppressedDueToMaxPerGame) +
           "Per Injury Type with breakout by severity [minor, moderate, severe]:\n" +
           SeverityLines(_countsOfSeverityByType, eInjury::Count) + "\nPer Severity:\n" +
           CountLines(_countsBySeverity) + "\nPer Position:\n" + CountLines(_countsByPosition) +
           "\nPer Team with breakout by severity [minor, moderate, severe]:\n" +
           SeverityLines(_countsOfSeverityByTeam, eTeam::NormalTeamCount) + "\n";
}

}  // namespace game
