#include <fmt/format.h>

#include "game/derby/derby_batter.h"
#include "game/derby/derby_data.h"
#include "game/derby/derby_game.h"
#include "probe/harness/observation.h"

namespace probe {
namespace {

/// How far a derby has gone: whether it has begun, its round, match and turn, the pitches of the turn and the turn's
/// clock to the second. Empty outside a derby.
const Observation kDerby("derby", []() -> std::string {
    const engine::Ref<game::DerbyGame> derby = game::DerbyGame::Instance();
    if (!derby || derby->settings() == nullptr) {
        return {};
    }
    const game::DerbyData& data = *derby->settings();
    const game::DerbyData::DerbyTurnData* turn =
        data.GetCurrentMatch() != nullptr ? data.GetCurrentMatch()->GetCurrentTurn() : nullptr;
    return fmt::format("{} round {} match {} turn {} pitches {} clock {}{}", data.derbyStarted ? "begun" : "waiting",
                       data.currentRoundNum + 1, data.currentMatchNum() + 1, data.currentTurnNum() + 1,
                       turn != nullptr ? turn->hits.size() : 0, static_cast<int>(derby->DerbyGameTimeRemaining()),
                       data.winningDerbyTeam != nullptr ? " won" : "");
});

/// "on its way" from the pitcher's release until the pitch has its result, else "none": a script swings after it.
const Observation kDerbyPitch("derby-pitch", []() -> std::string {
    const engine::Ref<game::DerbyGame> derby = game::DerbyGame::Instance();
    const game::DerbyBatter* batter =
        derby && derby->currentTeam[0] ? derby->currentTeam[0]->GetComponent<game::DerbyBatter>() : nullptr;
    return batter != nullptr && batter->onHitAttempt ? "on its way" : "none";
});

}  // namespace
}  // namespace probe
