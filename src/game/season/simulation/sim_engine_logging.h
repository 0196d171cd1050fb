#pragma once

#include <chrono>
#include <string>

#include "engine/core/time/date_time.h"
#include "framework/core/log.h"
#include "game/boot/records/sim_data_context.h"
#include "game/data/teams/team.h"
#include "game/match/scoring/records/team_side.h"

namespace game {

class PlayerData;
class SimEngineInjuries;
class SimScoreboard;

/// A player who is to be logged by his first and last name.
struct FullName {
    std::string ToString() const;

    const PlayerData& player;
};

/// The text log of one simulated game, written out at its end. While the log is off, no text is built: arguments
/// with a `ToString` are asked for it only when their line is kept.
class SimEngineLogging {
public:
    void InitLogging(const SimDataContext& simData, const SimScoreboard& scoreboard, eTeam homeTeam, eTeam awayTeam,
                     bool useDH);
    void LogPostLineupSetup();
    void LogGameSummary(const SimEngineInjuries& injuries, engine::DateTime gameTime);
    std::string GetBatterStatsString(const PlayerData& batter, TeamSide side, engine::DateTime gameTime) const;
    std::string GetPitcherStatsString(const PlayerData& pitcher, TeamSide side, engine::DateTime gameTime) const;

    bool IsOn() const { return _simData && _simData->ShowDebugSimInfo; }
    const std::string& SimLog() const { return _simLog; }

    template <class... Args>
    void Print(std::string_view message, const Args&... args) {
        if (IsOn()) {
            _simLog += engine::FormatText(message, Text(args)...) + "\n";
        }
    }

    /// Prints when what is expected does not hold.
    template <std::same_as<bool> Condition, class... Args>
    void Print(Condition expected, std::string_view message, const Args&... args) {
        PrintIf(!expected, message, args...);
    }

    template <class... Args>
    void PrintIf(bool displayed, std::string_view message, const Args&... args) {
        if (displayed) {
            Print(message, args...);
        }
    }

private:
    template <class T>
    static auto Text(const T& value) {
        if constexpr (requires { value.ToString(); }) {
            return value.ToString();
        } else {
            return framework::Log::detail::Loggable(value);
        }
    }

    void LogBattingOrders();
    void LogStaffs();
    void LogBatters(TeamSide side, engine::DateTime gameTime);

    const SimDataContext* _simData = nullptr;
    const SimScoreboard* _scoreboard = nullptr;
    std::string _simLog;
    std::chrono::steady_clock::time_point _startedAt;
};

}  // namespace game
