#include <fmt/format.h>

#include <string>

#include "engine/core/data/enum.h"
#include "game/match/ball_game_model.h"
#include "game/running/runner_collection.h"
#include "probe/harness/observation.h"

namespace probe {
namespace {

/// The half inning being played, counted from 1, as "2 Top" or "2 Bottom"; empty outside a match. A script plays on
/// until an inning comes, and then does what it would do there, such as pausing the match to save it.
const Observation kInning("inning", []() -> std::string {
    const engine::Ref<game::BallGameModel> match = game::BallGameModel::Instance();
    if (!match) {
        return {};
    }
    return fmt::format("{} {}", match->Inning() + 1, engine::EnumName(match->InningSide()));
});

/// The bases on which a runner stands, as "1 3", or "none"; empty outside a match.
const Observation kRunners("runners", []() -> std::string {
    const engine::Ref<game::BallGameModel> match = game::BallGameModel::Instance();
    if (!match || !match->RunnerCollection()) {
        return {};
    }
    std::string bases;
    for (const auto [base, number] :
         {std::pair(game::eBaseType::ke_FirstBase, "1"), std::pair(game::eBaseType::ke_SecondBase, "2"),
          std::pair(game::eBaseType::ke_ThirdBase, "3")}) {
        if (match->RunnerCollection()->GetRunnerAtBase(base) != nullptr) {
            bases += (bases.empty() ? "" : " ") + std::string(number);
        }
    }
    return bases.empty() ? "none" : bases;
});

}  // namespace
}  // namespace probe
