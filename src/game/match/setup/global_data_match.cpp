// What the match does for the global data beneath it: it makes the configuration that the global data holds from one
// screen to the next and the empty statistics of a last game, and sets its own switch of the fielders' animation
// states as the global data reads it from the configuration file.

#include "game/boot/records/global_data_match.h"

#include "game/match/ball_game_model.h"
#include "game/match/scoring/game_statistic.h"
#include "game/match/setup/game_setup.h"

namespace game {
namespace {

class MatchOfTheGlobalData final : public GlobalDataMatch {
public:
    std::shared_ptr<GameSetup> MakeGameSetup() const override { return std::make_shared<GameSetup>(); }
    std::shared_ptr<GameStatistic> MakeGameStatistic() const override { return std::make_shared<GameStatistic>(); }

    void ShowFielderAnimationStates(bool on) const override {
        if (BallGameModel::IsValid()) {
            BallGameModel::Instance()->SetShowFielderAnimationStates(on);
        }
    }
};

constinit const MatchOfTheGlobalData g_matchOfTheGlobalData;
[[maybe_unused]] const bool kMatchOfTheGlobalDataInstalled = (GlobalDataMatch::Install(&g_matchOfTheGlobalData), true);

}  // namespace
}  // namespace game
