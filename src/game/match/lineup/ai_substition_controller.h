#pragma once

#include <memory>
#include <string>

#include "engine/core/lifetime/ref.h"
#include "engine/core/lifetime/subscriptions.h"
#include "game/data/players/positions.h"
#include "game/match/scoring/records/base_type.h"

namespace game {

class BallGameModel;
class Fielder;
class LineupCard;
class PlayerData;
class Runner;

/// The one injured player who waits for the manager's attention. His own controller puts him here before a pitch.
struct PendingInjury {
    /// How long a controller waits before it calls the manager.
    static constexpr float kTotalDecisionTimeToSubstitute = 0.2f;

    /// Whether it is a franchise game in which this player has an injury.
    static bool IsInjuredInFranchise(const PlayerData& player);
    /// Whether he is, a pitch of the match is awaited, the slot is free, and he was not the last one in it.
    bool Accepts(const BallGameModel& match, const PlayerData& player) const;
    /// Whether he would be accepted but for having been the last one in it.
    bool IsOnlyRepeating(const BallGameModel& match, const PlayerData& player) const;
    /// Whether he is, a pitch of the match is awaited and the slot is free.
    bool IsWaitingFor(const BallGameModel& match, const PlayerData& player) const;
    void QueueRunner(Runner& runner, eBaseType base);
    void QueueFielder(Fielder& fielder, int battingPosition, eDefensePosition position);
    bool HoldsRunner(const Runner& runner) const;
    bool HoldsFielder(const Fielder& fielder) const;
    /// Still remembers who was last.
    void Clear();

    std::shared_ptr<PlayerData> CurrentInjury;
    engine::Ref<Runner> CurrentRunner;
    engine::Ref<Fielder> CurrentFielder;
    int BattingPosition = -1;
    eDefensePosition DefensivePosition = eDefensePosition::ke_None;
    eBaseType RunnerBase = eBaseType::ke_None;
    int LastInjuredPlayerQueued = -1;
};

/// The computer manager's choice of a substitute for an injured player. Declared with the match, which owns it and
/// whose fielders and runners fill its slot, and defined with the manager's other controllers, which stand above the
/// roles (batting/substitutions/ai_substition_controller.cpp).
class AISubstitionController : public engine::Trackable {
public:
    /// Empties the slot.
    explicit AISubstitionController(BallGameModel& match);

    static PendingInjury& Slot();
    void Dispose();
    void OnAiSubReadyToListen();

    // Each gives null when it finds nobody.
    static std::shared_ptr<PlayerData> SelectBullpenSub(const LineupCard& lineupCard);
    static std::shared_ptr<PlayerData> SelectCatcherSub(const LineupCard& lineupCard, const std::string& injured);
    static std::shared_ptr<PlayerData> SelectBenchSub(const LineupCard& lineupCard, eDefensePosition position,
                                                      bool excludeCatchers);
    static std::shared_ptr<PlayerData> FindSub(const LineupCard& lineupCard);

private:
    /// The handlers that Dispose ends.
    engine::Subscriptions _subscriptions;
    static std::shared_ptr<PlayerData> ChooseSubstitute(const LineupCard& lineupCard, const PlayerData& injured,
                                                        eDefensePosition position);
    BallGameModel& Match() const { return *_match; }
    void Notify(const PendingInjury& injury, const std::shared_ptr<PlayerData>& substitute) const;
    void Replace(const PendingInjury& injury, const std::shared_ptr<PlayerData>& substitute) const;

    engine::Ref<BallGameModel> _match;
};

}  // namespace game
