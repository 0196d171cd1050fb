/*
 * Listens to the start, hit and end events of a derby and turns them into calls to the analytics
 * and the achievements. It keeps no state of the derby: the start and hit handlers look up the
 * settings of the current DerbyGame, while the end handler is given them with the event. A handler
 * that finds no settings reports nothing.
 */
#include "game/derby/derby_reports.h"

#include <vector>

#include "framework/core/game_hooks.h"
#include "game/data/players/player_data.h"
#include "game/derby/derby_constants.h"
#include "game/derby/derby_data.h"
#include "game/derby/derby_game.h"
#include "game/derby/derby_player_list.h"
#include "game/platform/achievements/gameplay_achievements.h"
#include "game/platform/analytics/analytics_events.h"

namespace game {

namespace {

bool IsHuman(const DerbyTeamData& contestant) {
    return contestant.playerType == eDerbyPlayerType::Player1 || contestant.playerType == eDerbyPlayerType::Player2;
}

int HumanContestants(const DerbyData& settings) {
    int humans = 0;
    for (const std::shared_ptr<DerbyTeamData>& contestant : settings.derbyTeamDatas) {
        humans += contestant && IsHuman(*contestant) ? 1 : 0;
    }
    return humans;
}

// An AI contestant maps to Device::Ai, so his hits are reported too, but under no player's device.
framework::Device DeviceOf(const DerbyTeamData& contestant) {
    switch (contestant.playerType) {
        case eDerbyPlayerType::Player1:
            return framework::GameHooks::Get().primaryDevice();
        case eDerbyPlayerType::Player2:
            return framework::GameHooks::Get().secondaryDevice();
        default:
            return framework::Device::Ai;
    }
}

}  // namespace

DerbyReports::DerbyReports() {
    // The events are reached through the class and not through an instance, so each handler that
    // needs the running derby looks for it itself.
    DerbyEvents& events = DerbyGame::Events();
    _subscriptions.Add(events.DerbyGameStart, this, &DerbyReports::OnGameStart);
    _subscriptions.Add(events.DerbyHitResult, this, &DerbyReports::OnHit);
    _subscriptions.Add(events.DerbyGameEnd, this, &DerbyReports::OnGameEnd);
}

void DerbyReports::OnGameStart() {
    const engine::Ref<DerbyGame> derby = DerbyGame::Instance();
    const DerbyData* settings = derby ? derby->settings().get() : nullptr;
    if (settings == nullptr) {
        return;
    }
    AnalyticsEvents::OnDerbyStart(HumanContestants(*settings), settings->startingTurnTime, settings->numRoundsTotal);
    DerbyAchievements::Instance().OnGameStart(settings->IsUsingDefaultSettings());
}

void DerbyReports::OnHit(const DerbyHitInfoData& hit) {
    const engine::Ref<DerbyGame> derby = DerbyGame::Instance();
    const DerbyData* settings = derby ? derby->settings().get() : nullptr;
    // Null when no contestant is at bat; such a hit is not reported.
    const std::shared_ptr<DerbyTeamData> batting =
        settings != nullptr ? settings->GetCurrentTurnParticipant() : nullptr;
    if (batting) {
        DerbyAchievements::Instance().OnDerbyHit(DeviceOf(*batting), hit.hitResult == HitResult::HomeRun);
    }
}

void DerbyReports::OnGameEnd(bool /*earlyExit*/, std::shared_ptr<DerbyData> settings) {
    if (!settings) {
        return;
    }
    const std::shared_ptr<DerbyTeamData>& champion = settings->winningDerbyTeam;
    std::vector<int> humanHomeRuns;
    for (const std::shared_ptr<DerbyTeamData>& contestant : settings->derbyTeamDatas) {
        if (contestant && IsHuman(*contestant)) {
            // There are no totals until a champion is set, so a derby that ends without one
            // records 0 for each human, whatever they hit. The list still has one entry per human,
            // in the order of the contestants.
            const std::optional<DerbyTurnResult> totals = settings->GetTeamResult(contestant);
            humanHomeRuns.push_back(totals ? totals->numberOfHRs.value_or(0) : 0);
        }
    }
    const std::optional<DerbyTurnResult> winner = settings->GetWinningTeamResult();
    AnalyticsEvents::OnDerbyEnd(winner ? winner->numberOfHRs : std::nullopt, champion && IsHuman(*champion),
                                humanHomeRuns);
    DerbyAchievements::DerbyOutcome outcome;
    outcome.rounds = settings->numRoundsTotal;
    outcome.humanContestants = HumanContestants(*settings);
    // Without a champion the outcome's winner keeps its default.
    if (winner && champion) {
        outcome.winner = DeviceOf(*champion);
    }
    // Starts true and turns false at the first finalist outside the pool. With a pool of 5 and 8
    // and finalists 5 and 9, the first keeps it true and the second makes it false. A finalist
    // without a player record counts as outside, and an empty list of participants leaves it true.
    outcome.isFinalFromPool = true;
    for (const std::shared_ptr<DerbyTeamData>& finalist : settings->GetCurrentMatchParticipants()) {
        bool inPool = false;
        // Compares with the list in force when the derby ends, which may differ from the one it
        // was drawn from if another was installed meanwhile.
        for (const auto& element : ZarvoHomeRunDerbyPlayerList::CurrentHRDPlayerList()) {
            inPool = inPool || (finalist && finalist->batterData && finalist->batterData->Id() == element.playerID);
        }
        outcome.isFinalFromPool = outcome.isFinalFromPool && inPool;
    }
    DerbyAchievements::Instance().DerbyEnd(outcome);
}

}  // namespace game
