/*
 * Holds the debug side of the injury tracker: the registration of its buttons and watched values,
 * the methods behind them, and a self-check that sets measured injury frequencies beside the
 * expected ones. The self-check drives the same GenerateInjury as the match does, steers it
 * through the members _unitTest and _draw, and puts both back afterwards. The cap readouts use the
 * same lists and caps as AllowNewInjuries.
 */
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/data/named_debug_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/log.h"
#include "framework/core/log.h"
#include "game/data/injuries/team_player_injuries.h"
#include "game/data/roster_type.h"
#include "game/match/roles/injury_tracker.h"
#include "game/match/setup/game_setup.h"

namespace game {

namespace {

constexpr int kUnitTestAttempts = 10000;
constexpr int kUnitTestNameWidth = 21;
constexpr int kUnitTestRateWidth = 11;
constexpr int kUnitTestTypeWidth = 24;
constexpr int kUnitTestAllowedWidth = 8;

using CountsByEvent = std::vector<int>;

// Each cell takes 22 characters, a space and 21 right-aligned. A longer text is not cut and pushes
// the rest of its line to the right.
std::string EventColumns(const std::vector<std::string>& cells) {
    std::string text;
    for (const std::string& cell : cells) {
        text += fmt::format(" {:>{}}", cell, kUnitTestNameWidth);
    }
    return text;
}

}  // namespace

// The buttons go through the Arm methods, while the flags are also registered as debug fields,
// where it can be seen that a roll has cleared one.
ENGINE_TYPE(InjuryTracker) {
    using Tracker = InjuryTracker;
    type.Method("_Cheat_InjurePitcher", &Tracker::ArmInjurePitcher).Invoke("Pitcher");
    type.Method("_Cheat_InjureCatcher", &Tracker::ArmInjureCatcher).Invoke("Catcher");
    type.Method("_Cheat_InjureFielder", &Tracker::ArmInjureFielder).Invoke("Fielder");
    type.Method("_Cheat_InjureBatter", &Tracker::ArmInjureBatter).Invoke("Batter");
    type.Method("_Cheat_InjureRunner", &Tracker::ArmInjureRunner).Invoke("Runner");
    type.Method("_Cheat_InjureSlidIntoBase", &Tracker::ArmInjureSlidIntoBase).Invoke("Runner slid");
    type.Method("_Cheat_InjureRanInfoBase", &Tracker::ArmInjureRanIntoBase).Invoke("Runner ran into base");
    type.Method("_Cheat_InjureRunnerTagged", &Tracker::ArmInjureRunnerTagged).Invoke("Runner tagged");
    type.Method("_Cheat_InjureStunned", &Tracker::ArmInjureStunned).Invoke("Stunned");
    type.Method("_Cheat_InjureCatchFailed", &Tracker::ArmInjureCatchFailed).Invoke("Catch Failed");
    type.Method("_Cheat_InjureFielderAlways", &Tracker::ArmInjureFielderAlways)
        .Invoke("Non-Pitcher, Non_Catcher always");
    type.Method("UnitTest", &Tracker::UnitTest).Invoke("UnitTest");
    type.DebugProperty("_noMoreInjuriesTotal", &Tracker::NoMoreInjuriesTotal)
        .Inspect("No More Injuries (due to total)");
    type.DebugProperty("_noMoreInjuriesTeam", &Tracker::NoMoreInjuriesTeam).Inspect("No More Injuries (due to team)");
    ENGINE_DEBUG_FIELD(Cheat_InjurePitcher).Inspect("Pitcher");
    ENGINE_DEBUG_FIELD(Cheat_InjureCatcher).Inspect("Catcher");
    ENGINE_DEBUG_FIELD(Cheat_InjureFielder).Inspect("Fielder");
    ENGINE_DEBUG_FIELD(Cheat_InjureBatter).Inspect("Batter");
    ENGINE_DEBUG_FIELD(Cheat_InjureRunner).Inspect("Runner");
    ENGINE_DEBUG_FIELD(Cheat_InjureSlidIntoBase).Inspect("Runner slid into base");
    ENGINE_DEBUG_FIELD(Cheat_InjureRanIntoBase).Inspect("Runner ran into base");
    ENGINE_DEBUG_FIELD(Cheat_InjureRunnerTagged).Inspect("Runner tagged");
    ENGINE_DEBUG_FIELD(Cheat_InjureStunned).Inspect("Stunned");
    ENGINE_DEBUG_FIELD(Cheat_InjureCatchFailed).Inspect("Catch Failed");
    ENGINE_DEBUG_FIELD(Cheat_InjureFielderAlways).Inspect("Fielder Always");
    ENGINE_DEBUG_FIELD(InjureFielderAlways_NextPos).Inspect("Fielder Always next pos");
}

// A second press disarms. The flag flips even when injuries are disabled, but the tracker then has
// no subscriptions, so no match event ever gets to read it.
void InjuryTracker::Arm(bool& flag) {
    flag = !flag;
    framework::Log::Warning(_draw.IsEnabled(), "Injuries are disabled; cheat will not work!");
}

// False when either list is missing, although AllowNewInjuries refuses injuries in that case too:
// this reports just the cap as the cause.
bool InjuryTracker::NoMoreInjuriesTotal() const {
    const auto& home = GameSetup::Current().GetTeamPlayerInjuries(TeamSide::Home);
    const auto& away = GameSetup::Current().GetTeamPlayerInjuries(TeamSide::Away);
    return home && away && home->Count() + away->Count() >= _draw.Settings().MaxAllowedPerGame;
}

bool InjuryTracker::NoMoreInjuriesTeam() const {
    const auto& home = GameSetup::Current().GetTeamPlayerInjuries(TeamSide::Home);
    const auto& away = GameSetup::Current().GetTeamPlayerInjuries(TeamSide::Away);
    return home && away && std::max(home->Count(), away->Count()) >= _draw.Settings().MaxAllowedPerGamePerTeam;
}

// Keeps _unitTest set across the four settings. DoUnitTest sets and restores it for itself as
// well, so it can also be called alone.
void InjuryTracker::UnitTest() {
    _unitTest = true;
    for (const eInjurySetting setting :
         {eInjurySetting::Off, eInjurySetting::Minor, eInjurySetting::Medium, eInjurySetting::Severe}) {
        engine::WriteLog(engine::LogLevel::Info, engine::kEngineChannel, DoUnitTest(setting), true);
    }
    _unitTest = false;
}

// Needs a second baseman who is not injured and a play without an injury so far; otherwise
// GenerateInjury returns null for every attempt and the totals are zero. The draw and the flag
// must be put back on every way out, since the rolls of the match use the same two members.
std::string InjuryTracker::DoUnitTest(eInjurySetting setting) {
    // The check is run under the setting itself, whatever the size of the rosters.
    const InjuryDraw kept = _draw;
    _draw = InjuryDraw(InjuryTunables::Current(), setting, kFullRosterSize);
    const bool wasUnitTest = std::exchange(_unitTest, true);

    const int eventCount = engine::ToInt(eInjurySimEvent::Count);
    const int kindCount = engine::ToInt(eInjury::Count);
    std::vector<CountsByEvent> counts(kindCount, CountsByEvent(eventCount, 0));
    for (int event = 0; event < eventCount; ++event) {
        for (int attempt = 0; attempt < kUnitTestAttempts; ++attempt) {
            // Declared anew for each attempt because GenerateInjury takes the flag by reference.
            // The armed cheats are not passed in and stay armed.
            bool notForced = false;
            if (const auto injury =
                    GenerateInjury(static_cast<eInjurySimEvent>(event), eDefensePosition::ke_SecondBase, notForced)) {
                ++counts[engine::ToInt(injury->InjuryType())][event];
            }
        }
    }

    const SimInjuryConstants& constants = _draw.Constants().SimConstants;
    const float modifier = _draw.Settings().SimEventOccuranceRateModifier;
    std::vector<std::string> lines;
    lines.push_back(fmt::format("Injury Unit Test - Attempts/event: {} Setting: {} Setting rate mod: {:.7g}",
                                kUnitTestAttempts, engine::EnumName(setting), modifier));
    lines.push_back(" " + std::string(kUnitTestNameWidth, ' ') + "      Base rate   After mod");
    std::vector<std::string> expected;
    std::vector<std::string> actual;
    std::vector<std::string> names;
    for (int event = 0; event < eventCount; ++event) {
        const auto kind = static_cast<eInjurySimEvent>(event);
        // With a rate of 0.5 and a modifier of 1.5 the expected cell is 0.75 times 10000, so 7500;
        // a rate of 0.75 with a modifier of 2 gives 1.5, is capped at 1 and shows 10000. The
        // actual total can fall below that, as a successful roll for which no injury can be drawn
        // is not counted.
        const float rate = constants.Rate(kind);
        lines.push_back(fmt::format(" {:>{}}{:>{}.1f} {:>{}.1f}", engine::EnumName(kind), kUnitTestNameWidth, rate,
                                    kUnitTestRateWidth, rate * modifier, kUnitTestRateWidth));
        // The check compares the rate with a number drawn between 0 and 1, so the rates are chances.
        expected.push_back(std::to_string(static_cast<int>(std::min(rate * modifier, 1.0f) * kUnitTestAttempts)));
        int total = 0;
        for (const CountsByEvent& byKind : counts) {
            total += byKind[event];
        }
        actual.push_back(std::to_string(total));
        names.emplace_back(engine::EnumName(kind));
    }
    const std::string indent(kUnitTestTypeWidth, ' ');
    // The label takes 8 characters after an indent of 24, matching the 24 and 8 of the first two
    // columns in the rows below. Change them together, or the event columns shift.
    lines.push_back(indent + fmt::format(" {:>7}", "S/b:") + EventColumns(expected));
    lines.push_back(indent + " Actual:" + EventColumns(actual));
    lines.push_back(indent + " Allowed" + EventColumns(names));
    for (int kind = 0; kind < kindCount; ++kind) {
        const auto injury = static_cast<eInjury>(kind);
        // Yes comes from the constants and the cells come from the draws, so a row lets the two be
        // checked against each other.
        const bool allowed = _draw.Constants().Allowed(injury).at(engine::ToInt(setting));
        std::vector<std::string> cells;
        for (const int count : counts[kind]) {
            cells.push_back(count >= 1 ? std::to_string(count) : std::string());
        }
        lines.push_back(fmt::format("{:<{}}{:<{}}", engine::EnumName(injury), kUnitTestTypeWidth, allowed ? " Yes" : "",
                                    kUnitTestAllowedWidth) +
                        EventColumns(cells));
    }
    lines.emplace_back();

    _unitTest = wasUnitTest;
    // The rows above still read the constants through the temporary draw, so the kept one returns
    // only after the last of them.
    _draw = kept;
    std::string report;
    for (const std::string& line : lines) {
        report += line + "\n";
    }
    return report;
}

}  // namespace game
