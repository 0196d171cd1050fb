/*
 * Keeps the two sides of an online match in step. One side writes the batter indexes, dead ball
 * type, match state and a request for a reply into a record; the other reads it, takes over what
 * it may and answers the request with a named call. Around that, the code works out which side
 * observes, whether the link is up, and when sending may start for the match's network view.
 */
#include "game/match/ball_game_model.h"

#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

#include "engine/net/network_view.h"
#include "engine/net/remote_argument.h"
#include "framework/core/device.h"
#include "game/match/match_link.h"
#include "game/match/match_stream_record.h"
#include "game/match/scoring/records/team_side.h"
#include "game/match/setup/game_setup.h"
#include "game/match/types/match_enums.h"
#include "game/online/binary_stream.h"
#include "game/online/multiplayer_manager.h"
#include "game/online/stream_fields.h"

namespace game {

namespace {

constexpr int kMatchViewGroup = 1;

}  // namespace

bool BallGameModel::IsMultiplayer() const {
    return GameSetup::Current().IsMultiplayer();
}

// Turns false once the forfeit type is Disconnected, even while the link still reports a
// connection.
bool BallGameModel::IsDummy() const {
    return _isNetworkObserver && _forfeitType != eForfeitType::Disconnected && MatchLink::IsOnlineGame() &&
           MatchLink::IsConnected();
}

bool BallGameModel::HasLostConnection() const {
    return IsMultiplayer() && !MatchLink::IsConnected();
}

// The role is stored, so it goes stale if the offense device changes without another call here.
// IsDummy and GenerateNetworkViewIDs read the stored value.
void BallGameModel::UpdateNetworkRole() {
    _isNetworkObserver = GameSetup::Current().GetOffenseDevice() == framework::Device::NetworkDevice;
}

// Without a connection the call is dropped, not queued.
void BallGameModel::SendPackedRPC(std::string_view name, const engine::RemoteArguments& arguments) {
    if (MatchLink::IsConnected()) {
        MatchLink::SendToMatch(name, arguments);
    }
}

void BallGameModel::GenerateNetworkViewIDs() {
    if (IsMultiplayer() && MatchLink::IsConnected()) {
        MatchLink::GenerateViewIds(_isNetworkObserver);
    }
}

void BallGameModel::SetNetworkViewID(engine::NetworkViewId viewId) {
    engine::NetworkView& view = *GetNode().GetOrAddComponent<engine::NetworkView>();
    view.SetGroup(kMatchViewGroup);
    view.SetViewId(viewId);
    // With a link, this is handed to the barrier as its callback; without one there is no other
    // side to wait for, so it runs at once.
    const auto startSending = [] { MultiplayerManager::EnableSending(MultiplayerManager::Group::Game); };
    if (MatchLink::IsConnected()) {
        MatchLink::OpenBarrier(viewId.IsAssigned() ? BarrierId::SetGameViewID : BarrierId::UnsetGameViewID, *this,
                               startSending);
    } else {
        startSending();
    }
}

void BallGameModel::UnsetNetworkViewID() {
    SetNetworkViewID({});
}

void BallGameModel::SerializeNetworkView(BinaryWriter& writer) {
    WriteStreamRecord(writer, MatchStreamRecord{.awayBatter = AwayTeamCurrentBatterIndex(),
                                                .homeBatter = HomeTeamCurrentBatterIndex(),
                                                .deadBall = _play.deadBallType,
                                                .state = _state,
                                                .waitsForReply = _waitForClientSync});
}

void BallGameModel::DeserializeNetworkView(BinaryReader& reader, int /*number*/) {
    // The word is taken field by field: those before one that cannot be right are kept.
    const auto keepPlay = [this](const MatchStreamRecord& read) {
        SetTeamBatterIndex(TeamSide::Away, read.awayBatter);
        SetTeamBatterIndex(TeamSide::Home, read.homeBatter);
        _play.deadBallType = read.deadBall;
    };
    // Starts from this side's own values, so a field the read never reaches is written back
    // unchanged by keepPlay.
    MatchStreamRecord record{.awayBatter = AwayTeamCurrentBatterIndex(),
                             .homeBatter = HomeTeamCurrentBatterIndex(),
                             .deadBall = _play.deadBallType};
    try {
        ReadStreamRecordInto(reader, record);
    } catch (const StreamFieldRefused& refused) {
        keepPlay(record);
        // The throw leaves before the state and the reply request are looked at, so both stay as
        // they were.
        throw std::out_of_range(fmt::format(
            "BallGameModel.DeserializeNetworkView: Current Data Value: {} {} cannot be greater than {} or less than 0",
            refused.value, refused.field, refused.last));
    }
    if (record.IsBlank()) {
        return;
    }
    keepPlay(record);
    const eBallGameState state = record.state;
    // Each side makes and lets go of its own figures. One still making them, or already letting them go, keeps its own
    // state, whatever the other has reached; the word after it brings it up to date. A side that has begun its match
    // is never sent back to before it.
    const auto isOwnAlone = [](eBallGameState each) {
        return each == eBallGameState::Instantiation || each == eBallGameState::Destruction;
    };
    const bool isBackToTheStart = state == eBallGameState::Uninitialized && _state != eBallGameState::Uninitialized;
    // With Instantiation here and Reset in the record, _state stays Instantiation, although the
    // batters and dead ball type have already been taken over.
    if (!isOwnAlone(_state) && !isOwnAlone(state) && !isBackToTheStart) {
        _state = state;
    }
    // While records keep asking, the flag flips: starting from false, three in a row give true,
    // false, true, so the first and third are answered. A record that does not ask clears it.
    _syncPacketRPCSent = record.waitsForReply && !_syncPacketRPCSent;
    if (_syncPacketRPCSent) {
        SendRPC("RPC_ClientReceivedSyncPacket");
    }
}

}  // namespace game
