// The multiplayer manager's link: which end of it this device holds, whether the match is ranked, the game's version
// that it tells the peer, the booking of a ranked result and the ending of every connection. They read only the
// network, the connections and the records, so the match, the screens and the session may each call them; what a
// ranked result reads of the match comes through what the match installs (RankedMatch), and the views of the match,
// the camera and the sound, which the session gave their ids, are let go through the views that the show installs
// (SessionViews).

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/global.h"
#include "engine/core/lifetime/routine.h"
#include "engine/core/settings.h"
#include "engine/core/time/clocks.h"
#include "engine/net/network.h"
#include "engine/scene/scene.h"
#include "framework/core/log.h"
#include "game/boot/records/global_data.h"
#include "game/online/connection.h"
#include "game/online/multiplayer_manager.h"
#include "game/online/ranked_match.h"
#include "game/online/ranked_results.h"
#include "game/online/session_views.h"
#include "game/online/skill_rating.h"
#include "game/online/state_sync_network_view.h"
#include "game/save/session.h"
#include "game/save/user.h"

namespace game {
namespace {

// Installed from a static initialiser in another file, so it must be set before any of them runs.
constinit const SessionViews* g_sessionViews = nullptr;
constinit const RankedMatch* g_rankedMatch = nullptr;

}  // namespace

void SessionViews::Install(const SessionViews* views) {
    g_sessionViews = views;
}

const SessionViews* SessionViews::Installed() {
    return g_sessionViews;
}

void RankedMatch::Install(const RankedMatch* match) {
    g_rankedMatch = match;
}

const RankedMatch* RankedMatch::Installed() {
    return g_rankedMatch;
}

bool MultiplayerManager::IsHost() {
    return engine::Network::Get().IsServer();
}

bool MultiplayerManager::IsDeliveringToPeer() {
    return engine::Network::Get().IsDelivering();
}

bool MultiplayerManager::IsGuest() {
    return engine::Network::Get().IsClient();
}

bool MultiplayerManager::IsRankedGame() {
    if (IsHost() && Shared().HostConnection) {
        return Shared().HostConnection->Ranked;
    }
    return IsGuest() && Shared().GuestConnection && Shared().GuestConnection->Ranked;
}

int MultiplayerManager::GameVersion() {
    return GlobalData::IsValid() ? GlobalData::Instance()->GameVersion() : 0;
}

void MultiplayerManager::BookRankedResult(bool isLocalHome, int homeRuns, int awayRuns) {
    if (!IsRankedGame()) {
        return;
    }
    const RankedMatch* const match = RankedMatch::Installed();
    const int own = static_cast<int>(MainPlayerSR);
    const int told = match != nullptr ? match->OpponentSkillRating() : 0;
    const int opponent = told > 0 ? told : SkillRatingCalculator::kInitialSR;
    int home = isLocalHome ? own : opponent;
    int away = isLocalHome ? opponent : own;
    Ranking::UpdateSkillRatings(home, away, homeRuns, awayRuns, SkillRatingCalculator::K);
    home = std::max(home, SkillRatingCalculator::kMinSR);
    away = std::max(away, SkillRatingCalculator::kMinSR);
    MainPlayerSR = static_cast<unsigned>(isLocalHome ? home : away);
    const int opponentNow = isLocalHome ? away : home;
    if (match != nullptr) {
        match->SetOpponentSkillRating(opponentNow);
    }
    engine::Global<engine::Settings>().SetInt(kSkillRatingSetting, static_cast<int>(MainPlayerSR));
    // The leaderboards show the games kept here, as no service keeps them.
    const User* player = GlobalData::IsValid() ? Session::Current().MainUser() : nullptr;
    RankedResult result{.player = player != nullptr && player->Profile() ? player->Profile()->Name() : std::string(),
                        .opponent = match != nullptr ? match->OpponentGamerTag() : std::string(),
                        .runsFor = isLocalHome ? homeRuns : awayRuns,
                        .runsAgainst = isLocalHome ? awayRuns : homeRuns,
                        .rating = static_cast<int>(MainPlayerSR),
                        .opponentRating = opponentNow};
    if (match != nullptr) {
        match->AddLines(result, isLocalHome);
    }
    RankedResult::Keep(result);
    framework::Log::Network("Ranked result {0}-{1}: this player is rated {2}, the opponent {3}", homeRuns, awayRuns,
                            MainPlayerSR, opponentNow);
}

void MultiplayerManager::StartDestroyConnection() {
    StartRoutine(TerminateHostingProcess());
}

engine::Routine MultiplayerManager::DeliverLastWords() {
    constexpr float kMostDeliverySeconds = 3.0f;
    co_await engine::NextFrame();
    // The match's streams would keep the link busy for good.
    DisableSending();
    const float until = engine::Time::Real() + kMostDeliverySeconds;
    co_await engine::While([until] { return IsDeliveringToPeer() && engine::Time::Real() < until; });
}

engine::Routine MultiplayerManager::TerminateHostingProcess() {
    while (_processingStopRoutine) {
        co_await engine::NextFrame();
    }
    _processingStopRoutine = true;
    co_await engine::Until(&AreConnectionsIdle);
    EndingConnections();
    co_await engine::Until(&AreConnectionsIdle);
    DisposingConnections();
    _processingStopRoutine = false;
}

std::vector<std::shared_ptr<Networking::Connection>> MultiplayerManager::Connections() {
    std::vector<std::shared_ptr<Networking::Connection>> all{Shared().matching, Shared().HostConnection,
                                                             Shared().GuestConnection};
    std::erase(all, nullptr);
    return all;
}

bool MultiplayerManager::AreConnectionsIdle() {
    return std::ranges::all_of(Connections(), &Networking::Connection::IsIdle);
}

void MultiplayerManager::EndingConnections() {
    for (const auto& connection : Connections()) {
        connection->End();
    }
    Cleanup();
    engine::Network::Get().Disconnect();
}

void MultiplayerManager::DisposingConnections() {
    for (const auto& connection : Connections()) {
        connection->Dispose();
    }
    Shared().matching = nullptr;
    Shared().HostConnection = nullptr;
    Shared().GuestConnection = nullptr;
    DisableSending();
}

void MultiplayerManager::Cleanup() {
    DisableSending();
    if (GlobalData::IsValid()) {
        Session::Current().RemoveGuestUser(Device::NetworkDevice);
    }
    Shared().IsConnected = false;
    Shared().HasSentUnansweredInvite = false;
    _earlyNotices.clear();
    if (const SessionViews* views = SessionViews::Installed()) {
        views->Unset();
    }
    _stateSyncNetworkView->SetNetworkViewID({}, BarrierId::UnsetStateSyncID);
    _inputSyncNetworkView->SetNetworkViewID({}, BarrierId::UnsetInputSyncID);
    _view->SetViewId({});
    engine::Destroy(_multiplayerManagerNVInstance.Get());
}

}  // namespace game
