/*
 * Keeps a text log of match events and draws one play of it in a window on the right of the
 * screen. The model's events and the public recording calls all end in Add, which appends to the
 * last play of the last half inning, so StartHalfInning and then OnNewPlay must have run before
 * anything is stored. One index picks the half inning on show and another, kept in each half
 * inning, picks its play. OnGui draws that play, while Execute, run by the simulation's replay
 * step, reads the browsing input and moves the view.
 */
#include "game/debug/replay_manager.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/data/enum.h"
#include "engine/core/data/registry.h"
#include "engine/core/global.h"
#include "engine/scene/component.h"
#include "engine/ui/immediate/immediate_gui.h"
#include "framework/core/log.h"
#include "game/ball/vozazezi.h"
#include "game/boot/records/global_data.h"
#include "game/data/injuries/team_player_injuries.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/debug/menu/debug_menu.h"
#include "game/debug/menu/label.h"
#include "game/debug/menu/panel.h"
#include "game/fielding/base.h"
#include "game/fielding/fielder.h"
#include "game/input/input_manager_abstraction_layer.h"
#include "game/input/input_utils.h"
#include "game/match/ball_game_model.h"
#include "game/match/lineup/lineup_card.h"
#include "game/match/play_replay.h"
#include "game/match/scoring/records/base_type.h"
#include "game/match/scoring/run_info.h"
#include "game/match/setup/game_setup.h"
#include "game/match/simulation/simulation_manager.h"
#include "game/match/types/match_enums.h"
#include "game/running/runner.h"

namespace game {

namespace {

constexpr std::size_t kMaxHalfInningsRecorded = 2;
/// Between two scroll steps while the stick is held.
constexpr float kScrollSeconds = 0.3f;
/// The first local controller browses the log.
constexpr int kBrowsingDevice = 0;
/// Of the window's width and height, before the counter.
constexpr float kCounterMargin = 0.05f;
/// Below the records.
constexpr float kGameInfoHeight = 36.0f;
constexpr float kRecordOffset = 80.0f;
/// Between a time and its record when the time is wider than the column.
constexpr float kTimeGap = 8.0f;
// Only the height of this text is used, never its width.
constexpr std::string_view kMeasuredLine = "                  <<";
constexpr engine::Color kRecord{1.0f, 1.0f, 1.0f, 1.0f};
/// Errors and runs.
constexpr engine::Color kHighlightedRecord{0.0f, 0.0f, 1.0f, 1.0f};

bool IsPlayLogOn() {
    // IsValid comes first, so that Instance is not asked for while there is no global data.
    return GlobalData::IsValid() && GlobalData::Instance()->CheckConfigDebugFlag();
}

}  // namespace

ENGINE_TYPE(ReplayManager, engine::Component) {
    type.Method("ShowHide", &ReplayManager::ShowHide).Invoke("Show/Hide");
}

void ReplayManager::Init() {
    SetActive(this, this);
    // SetActive has already run by now, so it takes effect with the flag off too; DoDestroy
    // likewise undoes it ahead of its own flag check.
    if (!IsPlayLogOn()) {
        framework::Log::Warning("Replay Debug info will not work unless Debug Flag is set in config file");
        return;
    }
    BuildWindow();
    _subscriptions.Add(engine::Global<engine::ImmediateGui>().OnPass(), this, &ReplayManager::OnGui);
    BallGameModel& model = *BallGameModel::Instance();
    _subscriptions.Add(model.OnSetupCompleted, this, &ReplayManager::OnSetupCompleted);
    _subscriptions.Add(model.OnIntroStarted, this, &ReplayManager::StartHalfInning);
    _subscriptions.Add(model.OnHalfInningChanged, this, &ReplayManager::StartHalfInning);
    _subscriptions.Add(model.OnOut, this, &ReplayManager::OnOut);
    _subscriptions.Add(model.OnOffenseEvent, this, &ReplayManager::OnOffenseEvent);
    _subscriptions.Add(model.OnStealAttempt, this, &ReplayManager::OnStealAttempt);
    _subscriptions.Add(model.OnFocusedFielderChanged, this, &ReplayManager::OnFocusedFielderChanged);
}

void ReplayManager::OnSetupCompleted() {
    engine::Event<float>& replayStep = SimulationManager::Instance()->OnDebugReplay;
    // Ending the earlier subscription first keeps a repeated setup from running Execute twice in a
    // step.
    _subscriptions.End(replayStep);
    _subscriptions.Add(replayStep, this, &ReplayManager::Execute);
}

void ReplayManager::StartHalfInning() {
    // The oldest half inning is dropped before the new one goes in, so there are at most two and
    // the index below is 0 or 1.
    if (_records.size() == kMaxHalfInningsRecorded) {
        _records.pop_front();
    }
    _records.emplace_back();
    _currentHalfInningIndex = static_cast<int>(_records.size()) - 1;
}

void ReplayManager::OnNewPlay() {
    if (_records.empty()) {
        return;
    }
    // A new play brings the view back to the newest half inning, even if an older one was being
    // browsed.
    _currentHalfInningIndex = static_cast<int>(_records.size()) - 1;
    _records.back().plays.emplace_back();
    _records.back().currentPlayIndex = _records.back().LastPlayIndex();
}

void ReplayManager::Add(const PlayerData* player, PositionType position, PlayerActionType actionType, int result,
                        PlayReplay::Extras extraInfo) {
    // Both checks on _records guard the back() calls below; a record that comes too early is
    // dropped without a message.
    if (_records.empty() || _records.back().plays.empty() || GameSetup::Current().IsMultiplayer()) {
        return;
    }
    _records.back().plays.back().Add({SimulationManager::Instance()->CurrentPlayTime(), position, actionType, result,
                                      player ? player->FirstName() : "None", player ? player->LastName() : "None",
                                      std::move(extraInfo)});
}

void ReplayManager::AddBatterRecord(PlayerActionType actionType, int result) {
    PlayReplay::Extras extras;
    // Only a hit result carries extras. They are read at the moment of the call, so it must come
    // while the last bat velocity is still that of this hit.
    if (actionType == PlayerActionType::HitResult) {
        extras = {{PlayReplay::BallVelocityKey, BallGameModel::Instance()->Vozazezi()->LastBatVelocity()},
                  {PlayReplay::BallOffsetVelKey, GameSetup::Current().BattingPracticeOffsetVelocity()},
                  {PlayReplay::BallStartPosKey, GameSetup::Current().BattingPracticeHitStartPos()}};
    }
    Add(BallGameModel::Instance()->GetCurrentBatter().get(), PositionType::Batter, actionType, result,
        std::move(extras));
}

void ReplayManager::AddFielderRecord(const Fielder& fielder, PlayerActionType actionType, int result,
                                     PlayReplay::Extras extraInfo) {
    Add(fielder.PlayerData().get(), PositionOf(fielder.DefensivePosition()), actionType, result, std::move(extraInfo));
}

void ReplayManager::AddRunnerRecord(const Runner* runner, PlayerActionType actionType, int result) {
    // The current base gives the record its position, so a runner without one leaves no record.
    if (!runner || !runner->CurrentBase()) {
        return;
    }
    PlayReplay::Extras extras;
    if (actionType == PlayerActionType::Run) {
        // The record itself is filed under the base he is on: a run from first to second has first
        // as its position and second as its destination.
        extras[PlayReplay::RunDestinationKey] = runner->TargetBaseType();
    }
    Add(runner->PlayerData().get(), PositionOf(runner->CurrentBase()->BaseType()), actionType, result,
        std::move(extras));
}

void ReplayManager::AddScoringRecords(std::span<const RunInfo> runs) {
    for (const RunInfo& run : runs) {
        AddScoringRecord(run);
    }
}

// One run makes three records, for the scorer, the batter and the pitcher. Whoever is missing is
// passed on as null, and Add writes "None" for both of his names.
void ReplayManager::AddScoringRecord(const RunInfo& run) {
    Add(run.Runner ? run.Runner->PlayerData().get() : nullptr, PositionType::Batter, PlayerActionType::RunnerScores,
        -1);
    Add(run.ResponsibleBatter ? run.ResponsibleBatter->PlayerData().get() : nullptr, PositionType::Batter,
        PlayerActionType::RunBattedIn, -1);
    // This record is made for unearned runs too; its result tells them apart, 1 for earned and 0
    // for unearned.
    Add(run.ResponsiblePitcher ? run.ResponsiblePitcher->PlayerData().get() : nullptr, PositionType::Pitcher,
        PlayerActionType::EarnedRun, run.Earned ? 1 : 0);
}

void ReplayManager::AddInjuryRecord(const PlayerData& player, PositionType position) {
    const auto injury = PlayerDataManager::Instance()->GetPlayerInjury(player.Id());
    // A player without a stored injury still gets a record, with an empty text.
    Add(&player, position, PlayerActionType::Injury, 0, {{PlayReplay::InjuryKey, injury ? injury->ToString() : ""}});
}

void ReplayManager::AddSubRecord(const PlayerData* player, const PlayerData& sub, PositionType position) {
    Add(player, position, PlayerActionType::Sub, 0, {{PlayReplay::SubKey, sub.ToString()}});
}

void ReplayManager::OnOut(Runner* runner, eOutType outType, int /*playOutCount*/) {
    // AddRunnerRecord needs the runner's current base, so an out is logged only if the event
    // arrives while he still has one.
    AddRunnerRecord(runner, PlayerActionType::Out, engine::ToInt(outType));
}

void ReplayManager::OnOffenseEvent(eOffenseEvent offenseEvent, Runner* /*runner*/, int runnersOnBase) {
    if (offenseEvent == eOffenseEvent::None || offenseEvent == eOffenseEvent::HitByPitch) {
        return;
    }
    // Bases loaded means three runners, one fewer than the bases because home is not held. The
    // batter must therefore not be counted in runnersOnBase.
    const bool isGrandSlam = offenseEvent == eOffenseEvent::HomeRun && runnersOnBase == kBaseCount - 1;
    AddBatterRecord(PlayerActionType::OffensiveEvent,
                    engine::ToInt(isGrandSlam ? eOffenseEvent::GrandSlam : offenseEvent));
}

void ReplayManager::OnStealAttempt(eBaseType stolenBase, Runner* runner) {
    AddRunnerRecord(runner, PlayerActionType::Steal, engine::ToInt(stolenBase));
}

void ReplayManager::OnFocusedFielderChanged(Fielder* fielder) {
    if (fielder) {
        AddFielderRecord(*fielder, PlayerActionType::Selected, -1);
    }
}

void ReplayManager::ShowHide() {
    if (!IsPlayLogOn()) {
        return;
    }
    _isVisible = !_isVisible;
    // Once hidden, the window follows the newest play again.
    if (!_isVisible && !_records.empty()) {
        _currentHalfInningIndex = static_cast<int>(_records.size()) - 1;
        _records.back().currentPlayIndex = _records.back().LastPlayIndex();
    }
    // Browsing in Execute takes place during this pause, so OnDebugReplay has to keep firing while
    // the simulation is paused.
    SimulationManager::Instance()->SetPause(_isVisible);
}

// The result points into _records, so don't keep it: StartHalfInning may drop the half inning that
// holds it. A half inning without plays gives null, just as an empty log does.
PlayReplay* ReplayManager::CurrentPlay() {
    HalfInningReplay* half = _records.empty() ? nullptr : &_records[_currentHalfInningIndex];
    return half && !half->plays.empty() ? &half->plays[half->currentPlayIndex] : nullptr;
}

std::string ReplayManager::CounterText() const {
    // Used when nothing is recorded, since the half inning index may then be -1 and must not reach
    // the subscript.
    const HalfInningReplay none;
    const HalfInningReplay& half = _records.empty() ? none : _records[_currentHalfInningIndex];
    // Indices count from 0 and the text from 1: half inning index 1 of 2 with play index 4 of 7
    // reads "Half Inning 2/2 Play 5/7".
    return fmt::format("Half Inning {}/{} Play {}/{}\n", _currentHalfInningIndex + 1, _records.size(),
                       half.currentPlayIndex + 1, half.plays.size());
}

void ReplayManager::NextPlay() {
    if (_records.empty()) {
        return;
    }
    if (HalfInningReplay& half = _records[_currentHalfInningIndex]; half.currentPlayIndex < half.LastPlayIndex()) {
        ++half.currentPlayIndex;
    } else if (_currentHalfInningIndex + 1 < std::ssize(_records)) {
        // Past the last play the view moves on to the next half inning; at the very end of the log
        // nothing changes.
        HalfInningReplay& next = _records[++_currentHalfInningIndex];
        // Gives 0, the first play, unless LastPlayIndex is negative for want of plays; then that
        // value is kept, so the index never points at a play that isn't there.
        next.currentPlayIndex = std::min(0, next.LastPlayIndex());
    }
}

void ReplayManager::PreviousPlay() {
    if (_records.empty()) {
        return;
    }
    if (HalfInningReplay& half = _records[_currentHalfInningIndex]; half.currentPlayIndex > 0) {
        --half.currentPlayIndex;
    } else if (_currentHalfInningIndex > 0) {
        // From the first play the view steps back to the last play of the half inning before, so
        // browsing backwards mirrors NextPlay.
        HalfInningReplay& previous = _records[--_currentHalfInningIndex];
        previous.currentPlayIndex = previous.LastPlayIndex();
    }
}

void ReplayManager::DoDestroy() {
    SetActive(nullptr, nullptr);
    if (!IsPlayLogOn()) {
        return;
    }
    _subscriptions.Clear();
}

void ReplayManager::BuildWindow() {
    const engine::Vec2 screen = engine::Global<engine::ImmediateGui>().ScreenSize();
    // Rounding down keeps the panel on whole units: a width of 1000 gives a third of 333, so the
    // panel starts at 666 and ends at 999.
    const float third = std::floor(screen.x / 3.0f);
    _background = std::make_shared<debug::Panel>(2.0f * third, 0.0f, third, screen.y, "Replay Manager");
    _gameInfo = std::make_shared<debug::Label>(_background->X() + kCounterMargin * _background->Width(),
                                               kCounterMargin * _background->Height(), 0.0f, 0.0f);
    // With a screen and panel 1080 high the counter stands at 0.05 * 1080 = 54, which leaves 1080
    // - 54 - 36 = 990 for the records.
    _recordsDisplayHeight = screen.y - _gameInfo->Y() - kGameInfoHeight;
}

void ReplayManager::OnGui() {
    if (!_isVisible || !_background) {
        return;
    }
    engine::ImmediateGui& gui = engine::Global<engine::ImmediateGui>();
    _gameInfo->SetText(CounterText());
    _background->Render();
    // The layout must follow the new text and come before the rows, which start at this label's
    // lower edge.
    _gameInfo->Layout();
    _gameInfo->Render();
    PlayReplay* play = CurrentPlay();
    if (!play) {
        return;
    }
    // Every label of the window is one line of the same style, so one measure serves them all.
    const float lineHeight = gui.MeasureText(kMeasuredLine).y;
    const std::vector<PlayReplay::Row> rows =
        play->Render(_gameInfo->Y() + _gameInfo->Height(), _recordsDisplayHeight, lineHeight);
    // Worked out over all the rows before any is drawn, so that their texts line up.
    const float column = RecordColumn(rows);
    for (const PlayReplay::Row& row : rows) {
        const engine::GuiTextStyle style{.color = row.isHighlighted ? kHighlightedRecord : kRecord};
        // A row without a time leaves the column blank, and its text still starts at the column's
        // edge.
        if (!row.time.empty()) {
            gui.Label({_gameInfo->X(), row.y, column, lineHeight}, row.time, {.color = kRecord});
        }
        gui.Label({_gameInfo->X() + column, row.y, _background->Width() - column, lineHeight}, row.text, style);
    }
}

float ReplayManager::RecordColumn(std::span<const PlayReplay::Row> rows) {
    const engine::ImmediateGui& gui = engine::Global<engine::ImmediateGui>();
    float column = kRecordOffset;
    for (const PlayReplay::Row& row : rows) {
        if (!row.time.empty()) {
            // A time 60 wide needs 68 and leaves the column at 80; one 90 wide pushes it out to
            // 98.
            column = std::max(column, gui.MeasureText(row.time).x + kTimeGap);
        }
    }
    return column;
}

void ReplayManager::Execute(float deltaTime) {
    // Closing the debug menu closes the window, and the match goes on.
    if (_isVisible && !(debug::DebugMenu::IsValid() && debug::DebugMenu::Instance()->IsVisible())) {
        ShowHide();
    }
    if (!_isVisible) {
        return;
    }
    const InputManagerAbstractionLayer& input = *InputManagerAbstractionLayer::Instance();
    // If both bumpers go down in the same step, the right one wins.
    if (input.GetButtonDown(InputUtils::GetInputName(InputUtils::eInput::UI_RightBumper, kBrowsingDevice), true)) {
        NextPlay();
    } else if (input.GetButtonDown(InputUtils::GetInputName(InputUtils::eInput::UI_LeftBumper, kBrowsingDevice),
                                   true)) {
        PreviousPlay();
    }
    // Holds back only the scrolling, as the bumpers have been read by now. The step that uses up
    // the timer returns as well: with steps of 0.25, 0.3 falls to 0.05 and then to -0.2, and the
    // third step may scroll.
    if (_scrollTimer > 0.0f) {
        _scrollTimer -= deltaTime;
        return;
    }
    const float scroll = InputUtils::GetRightStickDirection(kBrowsingDevice, true).y;
    PlayReplay* play = CurrentPlay();
    if (scroll == 0.0f || !play) {
        return;
    }
    // Only the sign of the stick counts, so a slight push scrolls as far as a full one.
    if (scroll > 0.0f) {
        play->ScrollDown();
    } else {
        play->ScrollUp();
    }
    // Set only after a scroll, so the first push acts at once and the wait applies to repeats.
    _scrollTimer = kScrollSeconds;
}

}  // namespace game
