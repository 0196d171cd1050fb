#include "game/match/match_link.h"

#include <functional>
#include <string_view>
#include <utility>

#include "engine/core/clocks.h"
#include "engine/core/routine.h"
#include "engine/core/trackable.h"
#include "engine/net/remote_argument.h"
#include "game/online/i_state_synced_object.h"

namespace game {

namespace {

engine::Routine CompleteNextFrame(std::function<void()> onComplete) {
    co_await engine::NextFrame();
    onComplete();
}

}  // namespace

// TODO(online): pass all of these on to the multiplayer manager, when there is one.

bool MatchLink::IsConnected() {
    return false;
}

bool MatchLink::IsOnlineGame() {
    return false;
}

bool MatchLink::SkipsBarriers() {
    return false;
}

void MatchLink::OpenBarrier(Barrier barrier, const engine::Trackable& owner, std::function<void()> onComplete) {
    engine::StartRoutine(owner, CompleteNextFrame(std::move(onComplete)));
}

void MatchLink::SendToMatch(std::string_view name, const engine::RemoteArguments& arguments) {}

void MatchLink::SendToSession(std::string_view name, const engine::RemoteArguments& arguments) {}

void MatchLink::GenerateViewIds(bool isObserver) {}

void MatchLink::ClearStreamViews() {}

void MatchLink::AddToStateStream(IStateSyncedObject& object) {}

void MatchLink::RemoveFromStateStream(IStateSyncedObject& object) {}

float MatchLink::StreamInterval() {
    return engine::Time::RealDelta();
}

void MatchLink::CloseAfterGameOver() {}

}  // namespace game
