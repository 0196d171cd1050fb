/*
 * Carries a match's calls to the online layer and gives that layer two small views back into the
 * match. The functions of MatchLink keep no state here and pass on to the multiplayer manager, the
 * RPC manager and the stream views. The other way round, two constant objects, installed while the
 * program's statics are initialised, let the booking of ranked results and the session reach the
 * match and its configuration through interfaces. Some calls check that the manager or the match
 * exists, while others take it for granted.
 */
#include "game/match/match_link.h"

#include <string>
#include <utility>

#include "engine/core/lifetime/trackable.h"
#include "engine/core/time/clocks.h"
#include "game/boot/records/global_data.h"
#include "game/match/ball_game_model.h"
#include "game/match/lineup/lineup_card.h"
#include "game/match/scoring/records/team_side.h"
#include "game/match/setup/game_setup.h"
#include "game/online/multiplayer_manager.h"
#include "game/online/ranked_match.h"
#include "game/online/ranked_results.h"
#include "game/online/rpc_manager.h"
#include "game/online/session_match.h"
#include "game/online/state_sync_network_view.h"

namespace game {
namespace {

/// What the booking of a ranked result reads of the match: the configuration's opponent and each side's totals.
class MatchOfTheRankedResult final : public RankedMatch {
public:
    // The global data decides whether the configuration is touched: without it the rating reads as
    // 0, the tag as empty, and a new rating is dropped.
    int OpponentSkillRating() const override {
        return GlobalData::IsValid() ? GameSetup::Current().OpponentSkillRating() : 0;
    }

    void SetOpponentSkillRating(int rating) const override {
        if (GlobalData::IsValid()) {
            GameSetup::Current().SetOpponentSkillRating(rating);
        }
    }

    std::string OpponentGamerTag() const override {
        return GlobalData::IsValid() ? GameSetup::Current().OpponentGamerTag : std::string();
    }

    // Without a match object the result is left as it came in, so whatever the caller put there
    // stands.
    void AddLines(RankedResult& result, bool isLocalHome) const override {
        if (!BallGameModel::IsValid()) {
            return;
        }
        const BallGameModel& match = *BallGameModel::Instance();
        const auto lineOf = [&match](TeamSide side) {
            const BattingResults batting = match.GetLineup(side)->GetTotalBattingResults();
            // These are the side's own pitchers, so the strikeouts and outs are those they got and
            // the earned runs those they gave up, not figures of its batters.
            const PitchingResults pitching = match.GetLineup(side)->GetTotalPitchingResults();
            return RankedResult::Line{.atBats = batting.AtBats(),
                                      .hits = batting.Hits(),
                                      .doubles = batting.Doubles(),
                                      .triples = batting.Triples(),
                                      .homeRuns = batting.Homeruns(),
                                      .strikeouts = pitching.StrikeOuts(),
                                      .outs = pitching.Outs(),
                                      .earnedRuns = pitching.EarnedRuns()};
        };
        result.own = lineOf(isLocalHome ? TeamSide::Home : TeamSide::Away);
        result.theirs = lineOf(isLocalHome ? TeamSide::Away : TeamSide::Home);
    }
};

const MatchOfTheRankedResult g_matchOfTheRankedResult;
// The flag exists for its initialiser: Install runs as a side effect and the comma expression
// yields true. Statics of one source file are initialised in the order of their definitions, so
// the object has to stay above the flag.
[[maybe_unused]] const bool kMatchOfTheRankedResultInstalled = (RankedMatch::Install(&g_matchOfTheRankedResult), true);

/// What the session tells the configuration of the match to come as an invitation is taken up.
class ConfigurationOfTheSession final : public SessionMatch {
public:
    void SetIsFriendlyLobbyCreator(bool value) const override { GameSetup::Current().SetIsFriendlyLobbyCreator(value); }

    void SetRosterDownloadCompletePoupupString(std::string value) const override {
        GameSetup::Current().SetRosterDownloadCompletePoupupString(std::move(value));
    }
};

const ConfigurationOfTheSession g_configurationOfTheSession;
[[maybe_unused]] const bool kConfigurationOfTheSessionInstalled =
    (SessionMatch::Install(&g_configurationOfTheSession), true);

}  // namespace

bool MatchLink::IsConnected() {
    return MultiplayerManager::IsConnected();
}

bool MatchLink::IsOnlineGame() {
    return MultiplayerManager::IsOnlineGame();
}

bool MatchLink::SkipsBarriers() {
    return MultiplayerManager::Get().SkipBarrier();
}

void MatchLink::OpenBarrier(Barrier barrier, const engine::Trackable& owner, std::function<void()> onComplete) {
    MultiplayerManager::NewBarrier(barrier, engine::Bind(&owner, std::move(onComplete)));
}

void MatchLink::SendToMatch(std::string_view name, const engine::RemoteArguments& arguments) {
    // The call goes through the network view of the match object, so the match object must exist
    // by now.
    RPCManager::SendRPC(*BallGameModel::Instance()->GetComponent<engine::NetworkView>(), eRPCType::BallGameModel, name,
                        engine::RemoteCallMode::Others, arguments);
}

void MatchLink::SendToSession(std::string_view name, const engine::RemoteArguments& arguments) {
    MultiplayerManager::SendPackedRPC(name, engine::RemoteCallMode::Others, arguments);
}

void MatchLink::GenerateViewIds(bool isObserver) {
    engine::Network& network = engine::Network::Get();
    if (isObserver) {
        MultiplayerManager::SendRPCToAll("RPC_SetInputSyncViewID", network.AllocateViewId());
        return;
    }
    // The ids are drawn in separate statements because C++ leaves open the order in which
    // arguments are evaluated; inside the call the draws could come in any order. The observer
    // draws just one id, for its input.
    const engine::NetworkViewId match = network.AllocateViewId();
    const engine::NetworkViewId camera = network.AllocateViewId();
    const engine::NetworkViewId audio = network.AllocateViewId();
    const engine::NetworkViewId state = network.AllocateViewId();
    MultiplayerManager::SendRPCToAll("RPC_SetNetworkViewIDs", match, camera, audio, state);
}

void MatchLink::ClearStreamViews() {
    MultiplayerManager::Get().StateSyncNetworkView().ClearNetworkView();
    MultiplayerManager::Get().InputSyncNetworkView().ClearNetworkView();
}

void MatchLink::AddToStateStream(IStateSyncedObject& object) {
    MultiplayerManager::Get().StateSyncNetworkView().AddStateSyncedObject(object);
}

void MatchLink::RemoveFromStateStream(IStateSyncedObject& object) {
    // Does nothing once the manager is gone, so an object may leave late; adding has no such check
    // and needs the manager.
    if (MultiplayerManager::IsValid()) {
        MultiplayerManager::Get().StateSyncNetworkView().RemoveStateSyncedObject(object);
    }
}

float MatchLink::StreamInterval() {
    // Not shorter than one frame: an average latency of 0.01 s with frames of 0.02 s gives 0.02,
    // and one of 0.05 s gives 0.05.
    return std::max(StateSyncNetworkView::AverageLatency(), engine::Time::RealDelta());
}

// `homeRuns` is the home side's score, not a count of home runs. Without a manager nothing is
// booked.
void MatchLink::BookResult(bool isLocalHome, int homeRuns, int awayRuns) {
    if (MultiplayerManager::IsValid()) {
        MultiplayerManager::Instance()->BookRankedResult(isLocalHome, homeRuns, awayRuns);
    }
}

void MatchLink::CloseAfterGameOver() {
    // Offline there is no link to close, and the manager keeps what the menus left with it, such as an invitation.
    if (!MultiplayerManager::IsConnected()) {
        return;
    }
    // Said first, so that the link going down is not taken for a lost peer.
    GlobalData::Instance()->DisconnectionStatus = GlobalData::eDisconnectionStatus::NormalGameOver;
    MultiplayerManager::Get().StartDestroyConnection();
}

}  // namespace game
