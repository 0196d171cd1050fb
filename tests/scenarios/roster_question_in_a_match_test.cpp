#include <optional>

#include "engine/scene/scene.h"
#include "game/boot/records/global_data.h"
#include "game/match/simulation/simulation_manager.h"
#include "game/ui/screens/downloads/roster_update_ui_controller.h"
#include "support/game/first_pitch_test.h"

namespace game {
namespace {

/// Hands the controller the answers that the screen listening for its questions would.
class AnsweringController : public RosterUpdateUIController {
public:
    static void Answer(RosterUpdateUIController& controller, ePopupTransition question, bool isYes) {
        const PopupButtonData button{.Type = isYes ? PopupButtonData::eButtonType::PositiveAnswer
                                                   : PopupButtonData::eButtonType::NegativeAnswer};
        (controller.*&AnsweringController::GenericPopupFeedback)(question, &button, Device::LocalPadDevice1);
    }
};

class RosterQuestionInAMatch : public support::FirstPitchTest {};

// A question about the rosters holds the match still: a no lets it go on at once, a yes keeps it held for the update,
// and the question of the online menu is not this controller's to answer.
TEST_F(RosterQuestionInAMatch, HoldsTheMatchUntilANoAndKeepsItHeldThroughAYes) {
    ASSERT_EQ(GlobalData::Instance()->GamePhase, eGamePhase::IN_GAME);
    // The bare match has no menus, so the controller sits on a node of its own.
    RosterUpdateUIController& prompts =
        *engine::CreateNode("Roster questions")->AddComponent<RosterUpdateUIController>();
    SimulationManager& simulation = *SimulationManager::Instance();
    ASSERT_FALSE(simulation.IsPausedFromNonMenu());

    std::optional<bool> answer;
    prompts.HandleAskPermission(eRosterUpdateReason::CorruptedLocalRoster, [&answer](bool isYes) { answer = isYes; });
    EXPECT_TRUE(simulation.IsPausedFromNonMenu());
    AnsweringController::Answer(prompts, ePopupTransition::AskRosterUpdateOnline, false);
    EXPECT_FALSE(answer.has_value());
    EXPECT_TRUE(simulation.IsPausedFromNonMenu());
    AnsweringController::Answer(prompts, ePopupTransition::AskRosterUpdateCorrupted, false);
    EXPECT_EQ(answer, false);
    EXPECT_FALSE(simulation.IsPausedFromNonMenu());

    answer.reset();
    prompts.HandleAskPermission(eRosterUpdateReason::CheckForNewRoster, [&answer](bool isYes) { answer = isYes; });
    AnsweringController::Answer(prompts, ePopupTransition::AskRosterUpdate, true);
    EXPECT_EQ(answer, true);
    EXPECT_TRUE(simulation.IsPausedFromNonMenu());
    simulation.SetPause(false);
}

}  // namespace
}  // namespace game
