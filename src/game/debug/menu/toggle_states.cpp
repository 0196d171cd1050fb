/*
 * Answers whether the debug toggle with a given label is on by reading the live state of the
 * system behind it. A table built once maps labels to small reader functions, and Find looks up
 * the label and runs its reader. Only the readers are kept, not their results, so a change in a
 * system shows at the next call. A reader whose system has no instance yields no value instead of
 * false, which lets a caller tell "off" from "unknown".
 */
#include "game/debug/menu/toggle_states.h"

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "framework/core/log.h"
#include "game/ball/vozazezi.h"
#include "game/debug/batting_practice_debug.h"
#include "game/debug/pages/metrics_manager.h"
#include "game/match/ball_game_model.h"
#include "game/online/rpc_manager.h"
#include "game/season/simulation/simulation_utilities.h"
#include "game/ui/screens/tutorials/onboarding_manager.h"

namespace game::debug {
namespace {

using Reader = std::function<std::optional<bool>()>;
using Table = std::map<std::string, Reader, std::less<>>;
using Channel = framework::Log::Channel;

/// A switch of the match; none while no match runs.
Reader MatchSwitch(bool (BallGameModel::*read)() const) {
    // Only the member pointer is captured. The instance is fetched on each call, so the same
    // reader goes on working when one match ends and another begins.
    return [read]() -> std::optional<bool> {
        if (!BallGameModel::IsValid()) {
            return std::nullopt;
        }
        // Unary `*` binds tighter than `.*`, so the instance is dereferenced first and the getter
        // picked on the result. The outer parentheses are needed because a call would otherwise
        // bind to `read` itself.
        return (*BallGameModel::Instance().*read)();
    };
}

/// A switch of the match's ball; the toggle keeps its last state while the match has none.
Reader BallSwitch(bool (Vozazezi::*read)() const) {
    return [read]() -> std::optional<bool> {
        // The order matters: the right side asks the match for its ball and may run only once the
        // match is known to exist.
        if (!BallGameModel::IsValid() || !BallGameModel::Instance()->Vozazezi()) {
            return std::nullopt;
        }
        return (*BallGameModel::Instance()->Vozazezi().*read)();
    };
}

// Channel state is read through a static call, so this reader needs no instance and always yields
// a value.
Reader ChannelSwitch(Channel channel) {
    return [channel]() -> std::optional<bool> { return framework::Log::IsChannelActive(channel); };
}

// Takes a pointer to a data member, not to a getter, so the reader copies the flag's current value
// and calls nothing on the manager.
Reader OnboardingSwitch(bool OnboardingManager::* flag) {
    return [flag]() -> std::optional<bool> {
        if (!OnboardingManager::IsValid()) {
            return std::nullopt;
        }
        return *OnboardingManager::Instance().*flag;
    };
}

// The keys are the model's own label constants, so a label changed there changes here too. The
// three hit rows read the ball and have no value while the match lacks one; the others need only
// the match. Swapping the two helpers does not compile, as each takes getters of its own class.
void AddMatchRows(Table& rows) {
    rows.emplace(BallGameModel::kAlwaysThrowStrikes, MatchSwitch(&BallGameModel::AlwaysThrowStrikes));
    rows.emplace(BallGameModel::kAlwaysThrowBalls, MatchSwitch(&BallGameModel::AlwaysThrowBalls));
    rows.emplace(BallGameModel::kAlwaysHitHomeRun, BallSwitch(&Vozazezi::AlwaysHitHomeRun));
    rows.emplace(BallGameModel::kAlwaysHit, BallSwitch(&Vozazezi::AlwaysHit));
    rows.emplace(BallGameModel::kAlwaysHitPitcherLineDrive, BallSwitch(&Vozazezi::AlwaysHitPitcherLineDrive));
    rows.emplace(BallGameModel::kInfiniteFielding, MatchSwitch(&BallGameModel::InfiniteFieldingCheat));
    rows.emplace(BallGameModel::kNoEndHalfInning, MatchSwitch(&BallGameModel::NoEndHalfInning));
    rows.emplace(BallGameModel::kFielderInfoTips, MatchSwitch(&BallGameModel::ShowInfoTip));
    rows.emplace(BallGameModel::kFielderAnimationStates, MatchSwitch(&BallGameModel::ShowFielderAnimationStates));
    rows.emplace(BallGameModel::kAlwaysSteal, MatchSwitch(&BallGameModel::AlwaysStealCheat));
    rows.emplace(BallGameModel::kAlwaysError, MatchSwitch(&BallGameModel::AlwaysErrorCheat));
    rows.emplace(BallGameModel::kPitcherSubInfo, MatchSwitch(&BallGameModel::ShowPitcherSubDebugInfo));
    rows.emplace(BallGameModel::kPlayerStatChanges, MatchSwitch(&BallGameModel::ShowHRStatChangesDebug));
    rows.emplace(BallGameModel::kBatterNoSwing, MatchSwitch(&BallGameModel::BatterNoSwing));
    rows.emplace(BallGameModel::kBatterDontMove, MatchSwitch(&BallGameModel::BatterDontMove));
    rows.emplace(BallGameModel::kAlwaysPitchStraight, MatchSwitch(&BallGameModel::AlwaysPitchStraight));
    rows.emplace(BallGameModel::kAlwaysFielderDiveCatch, MatchSwitch(&BallGameModel::AlwaysFielderDiveCatch));
    rows.emplace(BallGameModel::kNoAIFielderReaction, MatchSwitch(&BallGameModel::NoAIFielderReactionCheat));
}

void AddChannelRows(Table& rows) {
    // The array lives only during this call. That is enough, since the map copies each label into
    // a std::string and each reader captures its channel by value. A label need not follow the
    // enumerator's name: "Replay Manager Channel" reads Channel::Replay.
    const std::pair<const char*, Channel> channels[] = {
        {"Warning Channel", Channel::Warning},
        {"Error Channel", Channel::Error},
        {"Info Channel", Channel::Info},
        {"Network Channel", Channel::Network},
        {"AI Channel", Channel::AI},
        {"Animation Channel", Channel::Animation},
        {"Bundles Channel", Channel::Bundles},
        {"Gameplay Channel", Channel::Gameplay},
        {"Fielding Camera Channel", Channel::FieldingCamera},
        {"IO Channel", Channel::IO},
        {"Leaderboards Channel", Channel::Leaderboards},
        {"Achievements Channel", Channel::Achievements},
        {"Mobile Channel", Channel::Mobile},
        {"Console System 1 Channel", Channel::ConsoleSystem1},
        {"QOS Channel", Channel::QOS},
        {"Rendering Channel", Channel::Rendering},
        {"Replay Manager Channel", Channel::Replay},
        {"Console System 2 Channel", Channel::ConsoleSystem2},
        {"Trace Channel", Channel::Trace},
        {"UI Channel", Channel::UI},
        {"UnitTest Channel", Channel::UnitTest},
        {"Voice Chat Channel", Channel::VoiceChat},
        {"Console System 3 Channel", Channel::ConsoleSystem3},
        {"Smoke Test Channel", Channel::SmokeTest},
        {"Release Log Channel", Channel::ReleaseLog},
        // The developers' own channels.
        {"Personal 1 Channel", Channel::Personal1},
        {"Personal 2 Channel", Channel::Personal2},
        {"Personal 3 Channel", Channel::Personal3},
        {"Personal 5 Channel", Channel::Personal5},
        {"Personal 7 Channel", Channel::Personal7},
        {"Personal 8 Channel", Channel::Personal8},
        {"Personal 9 Channel", Channel::Personal9},
    };
    for (const auto& [label, channel] : channels) {
        // emplace leaves an existing row alone, so if a label were listed twice, the first reader
        // would stay and the second would be dropped without notice.
        rows.emplace(label, ChannelSwitch(channel));
    }
}

void AddOtherRows(Table& rows) {
    // The switch is a plain member of the manager and not a getter, so the row has its own lambda
    // with the same validity test as the helpers.
    rows.emplace("Toggle enable RPCs", []() -> std::optional<bool> {
        if (!RPCManager::IsValid()) {
            return std::nullopt;
        }
        return RPCManager::Instance()->Enabled;
    });
    // These rows report the manager's flags and start nothing: looking up a "Trigger" label has no
    // effect on the tutorial.
    rows.emplace("Trigger Batting Tutorial", OnboardingSwitch(&OnboardingManager::DebugIntoBattingTutorial));
    rows.emplace("Trigger Baserunning Tutorial", OnboardingSwitch(&OnboardingManager::DebugIntoBaserunningTutorial));
    rows.emplace("Trigger Pitching Tutorial", OnboardingSwitch(&OnboardingManager::DebugIntoPitchingTutorial));
}

// Works as MatchSwitch does, but depends on the batting practice instance, so these rows have no
// value outside its lifetime even while a match runs.
Reader PracticeSwitch(bool (BattingPracticeDebug::*read)() const) {
    return [read]() -> std::optional<bool> {
        if (!BattingPracticeDebug::IsValid()) {
            return std::nullopt;
        }
        return (*BattingPracticeDebug::Instance().*read)();
    };
}

void AddPracticeAndSimulationRows(Table& rows) {
    rows.emplace("Force Pitch Type", PracticeSwitch(&BattingPracticeDebug::ForcePitchType));
    rows.emplace("Force Pitch Lateral Speed", PracticeSwitch(&BattingPracticeDebug::ForcePitchLateralSpeed));
    rows.emplace("Ignore Pitcher Stamina Cost", PracticeSwitch(&BattingPracticeDebug::IgnorePitcherStaminaCost));
    rows.emplace("Force Hit Quality", PracticeSwitch(&BattingPracticeDebug::ForceHitQuality));
    rows.emplace("Force Hit Type", PracticeSwitch(&BattingPracticeDebug::ForceHitType));
    rows.emplace("Force Hit Velocity", PracticeSwitch(&BattingPracticeDebug::ForceHitVelocity));
    rows.emplace("Force Offset Velocity", PracticeSwitch(&BattingPracticeDebug::ForceOffsetVelocity));
    // The two simulation rows use static getters and so yield a value at any time, unlike the
    // practice rows above.
    rows.emplace(std::string(SimulationUtilities::kToggleNextSimWillLose),
                 []() -> std::optional<bool> { return SimulationUtilities::ForceSimLoss(); });
    rows.emplace(std::string(SimulationUtilities::kToggleNextSimWillWin),
                 []() -> std::optional<bool> { return SimulationUtilities::ForceSimWin(); });
    // This channel is added apart from the list in AddChannelRows; a search for all channel labels
    // has to cover both places.
    rows.emplace("Franchise Channel", ChannelSwitch(Channel::Franchise));
}

/// A switch of the match's rendering metrics; none while no match runs.
Reader MetricsSwitch(bool (MetricsManager::*read)() const) {
    // The test is on the metrics manager's own instance and not on the match, so these rows follow
    // that object's lifetime.
    return [read]() -> std::optional<bool> {
        if (!MetricsManager::IsValid()) {
            return std::nullopt;
        }
        return (*MetricsManager::Instance().*read)();
    };
}

void AddMetricsRows(Table& rows) {
    rows.emplace(MetricsManager::kToggleVSync, MetricsSwitch(&MetricsManager::vsync));
    // The resolution row reports halfRes, so true means that half resolution is on.
    rows.emplace(MetricsManager::kToggleResolution, MetricsSwitch(&MetricsManager::halfRes));
    rows.emplace(MetricsManager::kToggleCrowd, MetricsSwitch(&MetricsManager::crowdShown));
    rows.emplace(MetricsManager::kTogglePlayerLayer, MetricsSwitch(&MetricsManager::playerShown));
    rows.emplace(MetricsManager::kToggleShadows, MetricsSwitch(&MetricsManager::shadows));
}

/// Label to switch; built on first use.
const Table& Rows() {
    // The language runs this initializer once, even if several threads arrive together. The table
    // is const from then on, so the returned reference stays good and lookups change nothing.
    static const Table table = [] {
        Table rows;
        AddMatchRows(rows);
        AddChannelRows(rows);
        AddOtherRows(rows);
        AddPracticeAndSimulationRows(rows);
        AddMetricsRows(rows);
        return rows;
    }();
    return table;
}

}  // namespace

// For "Error Channel" the lookup finds a reader that asks the log about Channel::Error and returns
// true or false. An unknown label and a known one whose system is absent both give an empty
// result. Callers must test for a value before they use it, because an optional that holds false
// still counts as set.
std::optional<bool> ToggleStates::Find(std::string_view label) {
    const Table& table = Rows();
    // The table's std::less<> comparator lets the string_view be compared with the keys directly,
    // without a temporary std::string. The match is exact, including case and spaces.
    const auto row = table.find(label);
    // The reader runs here, on the caller's thread, and only when a row was found.
    return row == table.end() ? std::nullopt : row->second();
}

}  // namespace game::debug
