#include "game/match/ball_game_model.h"

#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/data/enum.h"
#include "engine/net/network_view.h"
#include "engine/net/remote_argument.h"
#include "framework/core/device.h"
#include "game/match/lineup/lineup_card.h"
#include "game/match/match_link.h"
#include "game/match/setup/game_setup.h"
#include "game/match/team_side.h"
#include "game/match/types/match_enums.h"
#include "game/online/binary_stream.h"
#include "game/online/multiplayer_manager.h"

namespace game {

namespace {

// The state word, from the lowest bit: the two batter indices, the dead-ball type, the state, the wait for a reply.
constexpr int kHomeIndexShift = 5;
constexpr int kDeadBallShift = 10;
constexpr int kStateShift = 13;
constexpr int kWaitShift = 18;
constexpr int kMatchViewGroup = 1;

/// The field's value, less `offset`; throws, naming the field, when that is above `highest`.
int WordField(int word, int from, int to, int offset, int highest, std::string_view name) {
    const int value = ((word >> from) & ((1 << (to - from)) - 1)) - offset;
    if (value > highest) {
        throw std::out_of_range(
            fmt::format("BallGameModel.DeserializeNetworkView: Current Data Value: {} {} cannot be "
                        "greater than {} or less than 0",
                        value, name, highest));
    }
    return value;
}

}  // namespace

bool BallGameModel::IsMultiplayer() const {
    return GameSetup::Current().IsMultiplayer();
}

bool BallGameModel::IsDummy() const {
    return _isNetworkObserver && _forfeitType != eForfeitType::Disconnected && MatchLink::IsOnlineGame() &&
           MatchLink::IsConnected();
}

bool BallGameModel::HasLostConnection() const {
    return IsMultiplayer() && !MatchLink::IsConnected();
}

void BallGameModel::UpdateNetworkRole() {
    _isNetworkObserver = GameSetup::Current().GetOffenseDevice() == framework::Device::NetworkDevice;
}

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
    writer.Write(AwayTeamCurrentBatterIndex() | HomeTeamCurrentBatterIndex() << kHomeIndexShift |
                 (engine::ToInt(_play.deadBallType) + 1) << kDeadBallShift | engine::ToInt(_state) << kStateShift |
                 (_waitForClientSync ? 1 : 0) << kWaitShift);
}

void BallGameModel::DeserializeNetworkView(BinaryReader& reader, int /*number*/) {
    const int word = reader.ReadInt32();
    if (word == 0) {
        return;
    }
    constexpr int kLastBatter = LineupCard::kBatterCount - 1;
    SetTeamBatterIndex(TeamSide::Away,
                       WordField(word, 0, kHomeIndexShift, 0, kLastBatter, "AwayTeamCurrentBatterIndex"));
    SetTeamBatterIndex(TeamSide::Home,
                       WordField(word, kHomeIndexShift, kDeadBallShift, 0, kLastBatter, "HomeTeamCurrentBatterIndex"));
    _play.deadBallType = static_cast<eDeadBallType>(
        WordField(word, kDeadBallShift, kStateShift, 1, engine::ToInt(eDeadBallType::HitByPitch), "DeadBallType"));
    const auto state = static_cast<eBallGameState>(
        WordField(word, kStateShift, kWaitShift, 0, engine::ToInt(eBallGameState::Over), "eBallGameState"));
    // Each side makes and lets go of its own figures. One still making them, or already letting them go, keeps its own
    // state, whatever the other has reached; the word after it brings it up to date. A side that has begun its match
    // is never sent back to before it.
    const auto isOwnAlone = [](eBallGameState each) {
        return each == eBallGameState::Instantiation || each == eBallGameState::Destruction;
    };
    const bool isBackToTheStart = state == eBallGameState::Uninitialized && _state != eBallGameState::Uninitialized;
    if (!isOwnAlone(_state) && !isOwnAlone(state) && !isBackToTheStart) {
        _state = state;
    }
    _syncPacketRPCSent = (word >> kWaitShift & 1) != 0 && !_syncPacketRPCSent;
    if (_syncPacketRPCSent) {
        SendRPC("RPC_ClientReceivedSyncPacket");
    }
}

}  // namespace game
