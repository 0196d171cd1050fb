#include "game/stadium/coaches/base_coaches.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/scene/node.h"
#include "game/match/ball_game_model.h"
#include "game/match/setup/game_setup.h"
#include "game/stadium/coaches/base_coach.h"

namespace game {

ENGINE_TYPE(BaseCoaches, engine::Component) {
    ENGINE_FIELD(homeCoaches);
    ENGINE_FIELD(awayCoaches);
}

namespace {

/// Where a coach keeps his eyes: on the batter.
constexpr engine::Vec3 kHomePlate{0.0f, 0.0f, 0.0f};

bool HasMatch() {
    return BallGameModel::IsValid() && GameSetup::Current().GameMode() != eGameMode::Derby;
}

}  // namespace

void BaseCoaches::OnStart() {
    for (const auto* coaches : {&homeCoaches, &awayCoaches}) {
        for (const engine::Ref<BaseCoach>& coach : *coaches) {
            if (coach) {
                engine::Node& figure = coach->GetNode();
                figure.LookAt(kHomePlate + engine::kUp * figure.Position().y);
                coach->TogglePlayerVisibility(false);
            }
        }
    }
}

void BaseCoaches::DressCoaches() {
    _isDressed = true;
    const GameSetup& setup = GameSetup::Current();
    for (const TeamSide side : {TeamSide::Home, TeamSide::Away}) {
        const std::vector<engine::Ref<BaseCoach>>& coaches = side == TeamSide::Home ? homeCoaches : awayCoaches;
        for (std::size_t box = 0; box < coaches.size(); ++box) {
            if (coaches[box]) {
                coaches[box]->Dress(setup.GetTeam(side), BallGameModel::Instance()->Uniform(side), side,
                                    static_cast<int>(box));
            }
        }
    }
}

void BaseCoaches::OnUpdate() {
    if (!_isDressed) {
        // Once play begins every player of the match has his looks, so the coaches load nothing that a player waits
        // for.
        if (HasMatch() && BallGameModel::Instance()->State() == eBallGameState::Play) {
            DressCoaches();
        }
        return;
    }
    const TeamSide atBat = GameSetup::Current().GetOffenseTeamSide();
    for (const TeamSide side : {TeamSide::Home, TeamSide::Away}) {
        for (const engine::Ref<BaseCoach>& coach : side == TeamSide::Home ? homeCoaches : awayCoaches) {
            // A coach shows once his looks are complete, and only while his side bats.
            const bool isShown = side == atBat;
            if (coach && coach->IsDressed() && coach->GetPlayerSetupState() == Player::ePlayerSetupState::Complete &&
                coach->GetPlayerVisibility() != isShown) {
                coach->TogglePlayerVisibility(isShown);
            }
        }
    }
}

}  // namespace game
