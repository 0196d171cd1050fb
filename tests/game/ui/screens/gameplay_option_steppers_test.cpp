/*
 * Drives the gameplay option rows without a settings screen: each row is a stepper made from a kit
 * template, with a controller bound to it. A test writes the main user's options, makes a row and
 * compares what it shows; to check storing, it steps the row, saves it and reads the options back.
 * A row takes its value when it is made, so the options and the game mode have to be set first.
 */
#include <functional>
#include <optional>

#include "engine/assets/template.h"
#include "engine/core/data/enum.h"
#include "game/data/teams/team_extension.h"
#include "game/match/setup/game_setup.h"
#include "game/save/options.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/ui/framework/elements/ui_element.h"
#include "game/ui/screens/options/gameplay_option_controllers.h"
#include "game/ui/steppers/ui_button_stepper.h"
#include "game/ui/steppers/ui_stepper.h"
#include "probe/harness/menu_walk.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

// The template has to suit the controller given to Row, as StepOn picks its call by the kind of
// stepper it finds.
constexpr const char* kButtonStepper = "UI/kit/stepper.json";
constexpr const char* kTextStepper = "UI/kit/text_stepper.json";

// The option rows on the kit's steppers, as a settings screen or a popup would hold them, but set up without a screen.
class GameplayOptionSteppers : public ScenarioTest {
protected:
    static Options& MainOptions() { return *Session::Current().MainUser()->Options(); }

    template <class Controller>
    OptionUIController& Row(const char* kit) {
        engine::Node& row = *engine::InstantiateTemplate(kit);
        auto& controller = *row.AddComponent<Controller>();
        // A frame passes before Init, so whatever the new components put off to their first frame
        // is done by then.
        RunFrames(1);
        controller.Init(row.GetComponent<UIElement>(), nullptr, nullptr);
        return controller;
    }

    static void StepOn(OptionUIController& row, int steps = 1) {
        for (int step = 0; step < steps; ++step) {
            // The pointer cast gives null for a button stepper, which leads to the other branch.
            // The reference cast there throws if the element is neither kind, so a wrong template
            // fails the test instead of leaving the row unstepped.
            if (auto* text = dynamic_cast<UITextStepper*>(row.Element())) {
                text->OnNextTap();
            } else {
                dynamic_cast<UIButtonStepper&>(*row.Element()).ChangeValue(StepperEvent::NEXT);
            }
        }
    }
};

// In a ranked match the computer's skill, the fielding help and the fly-ball marker are the match's, whatever the
// player keeps for himself, and leaving the row stores none of them; the controls scheme is his in every match.
TEST_F(GameplayOptionSteppers, ShowTheStoredChoiceAndStoreTheNextOneButARankedMatchFixesThree) {
    struct Case {
        const char* what;
        // A function, since the row must not be made until the mode and the stored value are set.
        // The lambdas in the table spell out their reference return because a lambda otherwise
        // returns by value, which would mean copying the controller.
        std::function<OptionUIController&()> make;
        std::function<int()> stored;
        std::function<void(int)> store;
        int choices;
        // Differs from the ranked value where there is one, so a row that shows the player's own
        // choice in a ranked match cannot pass.
        int storedFirst;
        // Empty where a ranked match leaves the choice to the player.
        std::optional<int> fixedInRanked;
    };
    // These helpers look the options up on every call and hold no reference, so the table can be
    // built before the boot below.
    const auto difficulty = [] { return engine::ToInt(MainOptions().CpuDifficulty()); };
    const auto setDifficulty = [](int value) { MainOptions().SetCpuDifficulty(static_cast<eAiDifficulty>(value)); };
    const auto fielding = [] { return engine::ToInt(MainOptions().FieldingControlType()); };
    const auto setFielding = [](int value) {
        MainOptions().SetFieldingControlType(static_cast<eFielderControlType>(value));
    };
    const auto indicator = [] { return engine::ToInt(MainOptions().BallHeightIndicator()); };
    const auto setIndicator = [](int value) {
        MainOptions().SetBallHeightIndicator(static_cast<eBallHeightIndicator>(value));
    };
    const auto scheme = [] { return engine::ToInt(MainOptions().FieldingControlScheme()); };
    const auto setScheme = [](int value) {
        MainOptions().SetFieldingControlScheme(static_cast<eFielderControlScheme>(value));
    };
    const Case kCases[] = {
        {"difficulty, button stepper",
         [this]() -> auto& { return Row<CpuDifficultyUIButtonStepperController>(kButtonStepper); }, difficulty,
         setDifficulty, 3, 0, 1},
        {"difficulty, text stepper",
         [this]() -> auto& { return Row<CpuDifficultyUITextStepperController>(kTextStepper); }, difficulty,
         setDifficulty, 3, 0, 1},
        {"fielding help, button stepper",
         [this]() -> auto& { return Row<FielderControlTypeUIButtonStepperController>(kButtonStepper); }, fielding,
         setFielding, 3, 2, 0},
        {"fielding help, text stepper",
         [this]() -> auto& { return Row<FielderControlTypeUITextStepperController>(kTextStepper); }, fielding,
         setFielding, 3, 2, 0},
        {"fly-ball marker, button stepper",
         [this]() -> auto& { return Row<BallHeightIndicatorUIButtonStepperController>(kButtonStepper); }, indicator,
         setIndicator, 3, 0, 2},
        {"fly-ball marker, text stepper",
         [this]() -> auto& { return Row<BallHeightIndicatorUITextStepperController>(kTextStepper); }, indicator,
         setIndicator, 3, 0, 2},
        {"controls scheme, button stepper",
         [this]() -> auto& { return Row<FielderControlSchemeUIButtonStepperController>(kButtonStepper); }, scheme,
         setScheme, 2, 0, std::nullopt},
        {"controls scheme, text stepper",
         [this]() -> auto& { return Row<FielderControlSchemeUITextStepperController>(kTextStepper); }, scheme,
         setScheme, 2, 1, std::nullopt},
    };
    probe::BootToMainMenu(*this);
    for (const eGameMode mode : {eGameMode::None, eGameMode::Ranked}) {
        GameSetup::Current().SetGameMode(mode);
        for (const Case& one : kCases) {
            SCOPED_TRACE(std::string(one.what) + " in " + std::string(engine::EnumName(mode)));
            one.store(one.storedFirst);
            OptionUIController& row = one.make();
            const bool isFixed = mode == eGameMode::Ranked && one.fixedInRanked.has_value();
            EXPECT_EQ(row.ShownValue(), isFixed ? *one.fixedInRanked : one.storedFirst);

            StepOn(row);
            row.Save();
            // Stepping past the last choice comes round to the first: fielding help stored as 2 of
            // 3 goes to (2 + 1) % 3 = 0. In a ranked match that row shows 0 from the start, and 2
            // must still be stored after Save.
            const int next = ((isFixed ? *one.fixedInRanked : one.storedFirst) + 1) % one.choices;
            EXPECT_EQ(one.stored(), isFixed ? one.storedFirst : next);
        }
    }
    // The setup is reached through a shared Current(), so the mode is put back. The checks in the
    // loop are EXPECTs, which do not leave the test, so a mismatch there does not skip this.
    GameSetup::Current().SetGameMode(eGameMode::None);
}

// Only the button steppers of the skill, the fielding help and the marker follow the options when a session becomes
// ready, and a screen that refreshes its rows itself turns that off.
TEST_F(GameplayOptionSteppers, TheButtonSteppersShowTheOptionsAgainWhenTheSessionIsReadyUnlessToldNotTo) {
    probe::BootToMainMenu(*this);
    MainOptions().SetCpuDifficulty(eAiDifficulty::Easy);
    MainOptions().SetFieldingControlScheme(eFielderControlScheme::Classic);
    OptionUIController& follows = Row<CpuDifficultyUIButtonStepperController>(kButtonStepper);
    OptionUIController& toldNot = Row<CpuDifficultyUIButtonStepperController>(kButtonStepper);
    // Same controller and template as the row above, so this call is all that sets the two apart.
    toldNot.IgnoreOnReady();
    OptionUIController& text = Row<CpuDifficultyUITextStepperController>(kTextStepper);
    OptionUIController& scheme = Row<FielderControlSchemeUIButtonStepperController>(kButtonStepper);

    // No row is told of these changes; a row can pick them up only from the event raised next.
    MainOptions().SetCpuDifficulty(eAiDifficulty::Hard);
    MainOptions().SetFieldingControlScheme(eFielderControlScheme::Modern);
    Session::Current().OnReady.Raise();
    EXPECT_EQ(follows.ShownValue(), engine::ToInt(eAiDifficulty::Hard));
    EXPECT_EQ(toldNot.ShownValue(), engine::ToInt(eAiDifficulty::Easy));
    EXPECT_EQ(text.ShownValue(), engine::ToInt(eAiDifficulty::Easy));
    EXPECT_EQ(scheme.ShownValue(), engine::ToInt(eFielderControlScheme::Classic));
}

// The row's value is a place in the ordered list of clubs, not the club's enum value, so the
// labels, the shown value and the saved club are all checked against that list.
TEST_F(GameplayOptionSteppers, TheFavouriteClubStepsThroughTheClubsInDisplayOrder) {
    probe::BootToMainMenu(*this);
    const auto& clubs = eTeamExtension::GetAllNormalTeamsOrdered();
    MainOptions().SetFavoriteTeam(clubs.front());
    OptionUIController& row = Row<FavoriteTeamUITextStepperController>(kTextStepper);
    const auto& stepper = dynamic_cast<const UITextStepper&>(*row.Element());
    // Has to stop the test on a mismatch, because the loop uses the clubs' indices on the
    // stepper's data.
    ASSERT_EQ(stepper.Data().size(), clubs.size());
    for (std::size_t index = 0; index < clubs.size(); ++index) {
        EXPECT_EQ(stepper.Data()[index].Label, eTeamExtension::GetTeamName(clubs[index])) << index;
    }
    EXPECT_EQ(row.ShownValue(), 0);

    StepOn(row, 4);
    row.Save();
    EXPECT_EQ(MainOptions().FavoriteTeam(), eTeamExtension::GetTeamFromSortIndex(4)) << "the fifth club of the list";
    EXPECT_EQ(MainOptions().FavoriteTeam(), clubs[4]);
}

}  // namespace
}  // namespace game
