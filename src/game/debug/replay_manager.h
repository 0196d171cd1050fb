#pragma once

#include <deque>
#include <memory>
#include <span>
#include <string>

#include "engine/core/data/described.h"
#include "engine/core/lifetime/subscriptions.h"
#include "framework/core/singleton.h"
#include "game/data/players/positions.h"
#include "game/match/play_recorder.h"
#include "game/match/play_replay.h"
#include "game/match/scoring/records/base_type.h"
#include "game/match/types/match_enums.h"

namespace game {

namespace debug {
class Label;
class Panel;
}  // namespace debug

class Fielder;
class PlayerData;
struct RunInfo;
class Runner;

/// The developers' text log of the two latest half innings, shown one play at a time. Without the debug flag it does
/// nothing, and in a multiplayer match it makes no records.
class ReplayManager : public framework::ManagerSingleton<ReplayManager>, public PlayRecorder {
    ENGINE_DESCRIBED(ReplayManager);

public:
    using PlayRecorder::AddFielderRecord;
    void AddBatterRecord(PlayerActionType actionType, int result) override;
    void AddFielderRecord(const Fielder& fielder, PlayerActionType actionType, int result,
                          PlayReplay::Extras extraInfo) override;
    void AddRunnerRecord(const Runner* runner, PlayerActionType actionType, int result) override;
    void AddScoringRecords(std::span<const RunInfo> runs) override;
    void AddScoringRecord(const RunInfo& run);
    void AddInjuryRecord(const PlayerData& player, PositionType position) override;
    void AddSubRecord(const PlayerData* player, const PlayerData& sub, PositionType position) override;
    void OnNewPlay() override;

    /// The match is paused while the window shows.
    void ShowHide();
    bool IsVisible() const { return _isVisible; }
    /// The play that is shown, which while the window is hidden is the one being played. Null before the first.
    PlayReplay* CurrentPlay();
    std::string CounterText() const;
    /// How far right of the times the records stand: a fixed column, pushed out past the widest time among these rows.
    static float RecordColumn(std::span<const PlayReplay::Row> rows);
    void NextPlay();
    void PreviousPlay();

    void Init() override;
    void DoDestroy() override;

private:
    void StartHalfInning();
    void OnSetupCompleted();
    void OnOut(Runner* runner, eOutType outType, int playOutCount);
    void OnOffenseEvent(eOffenseEvent offenseEvent, Runner* runner, int runnersOnBase);
    void OnStealAttempt(eBaseType stolenBase, Runner* runner);
    void OnFocusedFielderChanged(Fielder* fielder);
    void Add(const PlayerData* player, PositionType position, PlayerActionType actionType, int result,
             PlayReplay::Extras extraInfo = {});
    void Execute(float deltaTime);
    void OnGui();
    void BuildWindow();

    std::deque<HalfInningReplay> _records;
    int _currentHalfInningIndex = -1;
    float _scrollTimer = 0.0f;
    bool _isVisible = false;
    std::shared_ptr<debug::Panel> _background;
    std::shared_ptr<debug::Label> _gameInfo;
    float _recordsDisplayHeight = 0.0f;
    /// The debug pass, the match's events and the replay's step, from Init until it is destroyed.
    engine::Subscriptions _subscriptions;
};

}  // namespace game
