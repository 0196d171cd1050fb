/*
 * Runs the shared routines of the automation scripts one at a time and checks their result, their
 * timing and the buttons they press. Start puts a OneRoutineScript on the driver's node and
 * subscribes to its report; RunSeconds then steps the game until that report arrives or the time
 * is up, counting frames and presses on the way. Tests that need a screen build one from an empty
 * template first, and the others run with none, so that the routines meet their time limits.
 */
#include <optional>

#include "engine/core/data/registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "game/debug/automation/base_automation_script.h"
#include "game/input/input_manager_abstraction_layer.h"
#include "game/ui/framework/views/prefab_collection.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/framework/views/ui_screen_view_mgr.h"
#include "game/ui/popups/generic_popup_view.h"
#include "game/ui/records/ui_config.h"
#include "game/ui/screens/preparation/teams/team_selection_prefab_variables.h"
#include "game/ui/screens/preparation/teams/team_selection_view.h"
#include "support/engine_test.h"

namespace game {

/// Runs one of the shared routines of the scripts by itself, in a game that shows no screen and plays no match.
class OneRoutineScript : public BaseAutomationScript {
    ENGINE_DESCRIBED(OneRoutineScript);

public:
    enum class Walk { MainMenu, TeamSelection, MatchSetup, CloseDebugMenu, TeamStrings };

    // Read when Run starts, so Start sets it right after adding the component, before any further
    // frame runs.
    Walk walk = Walk::MainMenu;

protected:
    engine::Routine Run() override {
        InitControls();
        switch (walk) {
            case Walk::MainMenu:
                co_await GoToMainMenu();
                break;
            case Walk::TeamSelection:
                co_await EnterTeamSelectScreen();
                break;
            case Walk::MatchSetup:
                // A plain call without co_await, made before the wait; the waiting itself is done
                // by WaitForBackEndToLoad.
                AwaitMatchSetup();
                co_await WaitForBackEndToLoad();
                break;
            case Walk::CloseDebugMenu:
                co_await CloseDebugMenu();
                break;
            case Walk::TeamStrings:
                SetTeamStrings();
                break;
        }
        // Reports success for whichever routine came back. A routine that fails must not get here:
        // the later report would overwrite the false in _result with true.
        ScriptCompleted(true);
    }
};

ENGINE_TYPE(OneRoutineScript, BaseAutomationScript) {}

namespace {

class AutomationScripts : public EngineTest, public engine::Trackable {
protected:
    void Start(OneRoutineScript::Walk walk) {
        AutomationManager& driver = AutomationManager::Get();
        _script = driver.GetNode().AddComponent<OneRoutineScript>();
        _script->walk = walk;
        // The script is added straight to the driver's node, so the driver's handler is connected
        // by hand; the removal of a failed script is checked later on.
        _script->ScriptComplete.Add(&driver, &AutomationManager::OnScriptComplete);
        _script->ScriptComplete.Add(this, [this](IAutomationScript*, bool isSuccess) {
            _result = isSuccess;
            // Copied during the report, because the script may be gone by the time a test compares
            // the names.
            _clubs = {_script->TeamLeft, _script->TeamRight};
        });
    }

    /// Game seconds until the script reported, with its result.
    std::optional<bool> RunSeconds(float seconds) {
        // Once _result is set no further frame runs, not even in a later call, so a test that
        // starts a second script has to reset it first. An empty return value means that the time
        // ran out without a report.
        for (int frame = 0; frame < static_cast<int>(seconds * probe::kFramesPerSecond) && !_result; ++frame) {
            RunFrame();
            ++_frames;
            const InputManagerAbstractionLayer& inputs = *InputManagerAbstractionLayer::Instance();
            // Read after the frame, so a press made during it counts. The bool adds 0 or 1, and
            // the totals run on over several calls.
            _backPresses += inputs.GetButtonDown(InputUtils::GetInputName(InputUtils::eInput::UI_Back, 0));
            _selectPresses += inputs.GetButtonDown(InputUtils::GetInputName(InputUtils::eInput::UI_Select, 0));
        }
        return _result;
    }

    /// Makes a team selection from an empty template, whose club names are these labels.
    void MakeTeamSelection(std::string_view left, std::string_view right) {
        engine::CreateNode("Managers")->AddComponent<PrefabCollection>();
        engine::CreateNode("Layer")->SetTag(std::string(UITags::kMenuLayer));
        engine::Node& bare = *engine::CreateNode("TeamSelection");
        bare.SetActive(false);
        bare.AddComponent<TeamSelectionPrefabVariables>();
        _templates.MobilePrefabs.push_back({UIScreenID::eTeamSelection, &bare});
        PrefabCollection::Instance()->InitLookup(&_templates);
        // The screen is created but not entered, which is enough for the factory to hand out its
        // view.
        UIScreenViewMgr::Instance().CreateScreen(UIScreenID::eTeamSelection, UITags::kMenuLayer);
        const TeamSelectionView* view = UIScreenFactory::TeamSelectionViewInstance();
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_NE(view, nullptr);
        ASSERT_NE(view->PrefabVariables(), nullptr);
        // The labels go to the variables of the created view, since the template was made without
        // any.
        for (auto [side, text] : {std::pair{&view->PrefabVariables()->player1, left},
                                  std::pair{&view->PrefabVariables()->player2, right}}) {
            side->teamName = engine::CreateNode("Name")->AddComponent<engine::Label>();
            side->teamName->SetText(std::string(text));
        }
    }

    /// Puts up a generic popup made from an empty template, which names no popup.
    void ShowBarePopup() {
        engine::CreateNode("Managers")->AddComponent<PrefabCollection>();
        engine::CreateNode("Layer")->SetTag(std::string(UITags::kMenuLayer));
        engine::Node& bare = *engine::CreateNode("Popup");
        bare.SetActive(false);
        bare.AddComponent<GenericPopupVariables>();
        _templates.MobilePrefabs.push_back({UIScreenID::eGenericPopup, &bare});
        PrefabCollection::Instance()->InitLookup(&_templates);
        UIScreenViewMgr& manager = UIScreenViewMgr::Instance();
        manager.CreateScreen(UIScreenID::eGenericPopup, UITags::kMenuLayer);
        manager.EnterScreen(UIScreenID::eGenericPopup, Device::LocalPadDevice1);
        // The popup has to be the only visible screen, or the routine under test might react to
        // something else.
        ASSERT_EQ(manager.VisibleScreens(), std::vector{UIScreenID::eGenericPopup});
    }

    // A member and not a local of the helpers, so the address given to InitLookup stays valid
    // after they return.
    UIScreenViewPrefabData _templates;
    engine::Ref<OneRoutineScript> _script;
    std::optional<bool> _result;
    using Clubs = std::pair<std::string, std::string>;
    /// The clubs that the script held when it reported.
    Clubs _clubs;
    int _frames = 0;
    int _backPresses = 0;
    int _selectPresses = 0;
};

TEST_F(AutomationScripts, WithTheDebugMenuClosedItsCloserEndsAtOnceWithoutAPress) {
    Start(OneRoutineScript::Walk::CloseDebugMenu);
    EXPECT_EQ(RunSeconds(1), true);
    EXPECT_LE(_frames, 2);
    EXPECT_EQ(_backPresses, 0);
}

TEST_F(AutomationScripts, TheClubsOfTheTeamSelectionAreReadWithoutTheirBoldMarkup) {
    Start(OneRoutineScript::Walk::TeamStrings);
    EXPECT_EQ(RunSeconds(1), true);
    EXPECT_EQ(_clubs, Clubs()) << "without a team selection nothing is read";
    MakeTeamSelection("[B]Harbor[/B] [B]Gulls[/B]", "Pine Hill");
    // Without this the true of the first script would still stand, and RunSeconds would return it
    // without running a frame.
    _result.reset();
    Start(OneRoutineScript::Walk::TeamStrings);
    EXPECT_EQ(RunSeconds(1), true);
    // Both bold pairs are stripped from the left name while the space between them stays; the
    // right name has no markup and comes through unchanged.
    EXPECT_EQ(_clubs, Clubs("Harbor Gulls", "Pine Hill"));
}

TEST_F(AutomationScripts, APopupOtherThanTheQuitQuestionIsLookedAtEachFrameAndFailsTheScriptAfterTwentyLooks) {
    ShowBarePopup();
    Start(OneRoutineScript::Walk::MainMenu);
    EXPECT_EQ(RunSeconds(2), false);
    // Twenty looks at one per frame end well within 25 frames; a look every few frames would
    // overrun this.
    EXPECT_LE(_frames, 25);
    EXPECT_EQ(_backPresses + _selectPresses, 0) << "such a popup is only read";
}

TEST_F(AutomationScripts, WithNoScreenUpTheWayToTheMainMenuPressesBackEveryThreeSecondsAndGivesUpAtTheTwentieth) {
    Start(OneRoutineScript::Walk::MainMenu);
    // Presses at 0, 3, 6 and so on up to 57 seconds make twenty, so after 58 seconds all are made
    // but the last wait is still running.
    EXPECT_EQ(RunSeconds(3 * 19 + 1), std::nullopt);
    EXPECT_EQ(_backPresses, 20);
    EXPECT_EQ(RunSeconds(3), false);
    // The total is unchanged, so the final wait ends in failure without another press.
    EXPECT_EQ(_backPresses, 20);
    RunFrame();
    EXPECT_FALSE(_script) << "the driver removes a script that has failed";
}

TEST_F(AutomationScripts, ATeamSelectionThatNeverOpensFailsTheScriptAfterAMinute) {
    ExpectError("the team selection did not open within 60 seconds");
    Start(OneRoutineScript::Walk::TeamSelection);
    // The two calls bracket the limit: nothing is reported in the first 60 seconds, and the
    // failure comes within the next 2.
    EXPECT_EQ(RunSeconds(60), std::nullopt);
    EXPECT_EQ(RunSeconds(2), false);
    EXPECT_FALSE(_script) << "it stopped where it failed";
}

TEST_F(AutomationScripts, AMatchThatIsNeverSetUpFailsTheScriptAfterFiftySecondsInsteadOfGoingOn) {
    ExpectError("the match was not set up within 50 seconds");
    Start(OneRoutineScript::Walk::MatchSetup);
    // The first look comes one second before the limit of 50 and the second ends one second after
    // it, at 51.
    EXPECT_EQ(RunSeconds(49), std::nullopt);
    EXPECT_EQ(RunSeconds(2), false);
    EXPECT_FALSE(_script) << "it stopped where it failed";
}

}  // namespace
}  // namespace game
