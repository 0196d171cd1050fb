/*
 * Drives the menus on a bare interface: fixture tests build a template, popup or widget, press
 * keys, tilt sticks or call a view, run frames, and read the selection, the models or a list of
 * recorded events. Much work ends some frames later, so a check before any frame shows what must
 * happen inside the call, and one after RunSeconds shows the settled state. Popups come in two
 * forms: views instantiated directly, and contexts of a flow system that the UI update event
 * drives. Clock scale, game mode and devices are shared state, which tests put back after changing
 * them.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <any>
#include <functional>
#include <optional>
#include <thread>

#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/core/data/registry.h"
#include "engine/core/global.h"
#include "engine/core/lifetime/trackable.h"
#include "engine/core/text/unicode.h"
#include "engine/core/time/clocks.h"
#include "engine/input/devices.h"
#include "engine/render/materials/material.h"
#include "engine/render/materials/texture.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/input/hit_area.h"
#include "engine/ui/input/key_navigation.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_table.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/panel.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/sprite.h"
#include "framework/context/gf_context_system.h"
#include "framework/core/game_hooks.h"
#include "game/audio/ui_sound.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/team_colors.h"
#include "game/data/teams/team_extension.h"
#include "game/localization/ui_localization.h"
#include "game/match/setup/game_setup.h"
#include "game/match/simulation/simulation_manager.h"
#include "game/online/multiplayer_manager.h"
#include "game/save/options.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/ui/framework/assets/ui_texture_manager.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/controllers/menu_ui_controller.h"
#include "game/ui/framework/controllers/ui_manager.h"
#include "game/ui/framework/elements/ui_input_listener.h"
#include "game/ui/framework/views/menu_base_view.h"
#include "game/ui/framework/views/menu_ui_view.h"
#include "game/ui/framework/views/prefab_collection.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/framework/views/ui_screen_view_mgr.h"
#include "game/ui/framework/views/ui_view_mgr.h"
#include "game/ui/helpers/menu_manager.h"
#include "game/ui/lists/ui_scroll_list.h"
#include "game/ui/models/device_model.h"
#include "game/ui/models/loading_icon_model.h"
#include "game/ui/models/menu_model.h"
#include "game/ui/models/model_mgr.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/models/stepper_model.h"
#include "game/ui/models/title_bar_model.h"
#include "game/ui/overlay/blade_screen_wipe.h"
#include "game/ui/overlay/independant_menu_view.h"
#include "game/ui/popups/generic_popup.h"
#include "game/ui/popups/generic_popup_ui_view.h"
#include "game/ui/popups/generic_popup_view.h"
#include "game/ui/popups/popup_catalogue.h"
#include "game/ui/popups/popup_feedback_component.h"
#include "game/ui/popups/popup_flow_context_mgr.h"
#include "game/ui/popups/popup_transition_map.h"
#include "game/ui/popups/popup_ui_view_factory.h"
#include "game/ui/records/element_id.h"
#include "game/ui/records/ui_config.h"
#include "game/ui/screens/credits/credits_view.h"
#include "game/ui/screens/options/team_selection_manager.h"
#include "game/ui/screens/options/template_steppers.h"
#include "game/ui/selection/focus_activation.h"
#include "game/ui/selection/ui_focus_controller.h"
#include "game/ui/selection/ui_kit_extensions.h"
#include "game/ui/steppers/button_stepper.h"
#include "game/ui/steppers/ui_button_stepper.h"
#include "game/ui/steppers/ui_setting_slider.h"
#include "game/ui/theming/match_team_background.h"
#include "game/ui/theming/match_team_color.h"
#include "game/ui/theming/match_team_logo.h"
#include "game/ui/widgets/segment_ui_view.h"
#include "probe/harness/bare_interface.h"
#include "probe/harness/harness.h"
#include "support/engine_test.h"

namespace game {

/// Keeps what the focus controller tells its node.
class FocusProbe : public engine::Component {
    ENGINE_DESCRIBED(FocusProbe);

public:
    // Repeats are kept, not folded: a second true without a false between them means that another
    // pad came to the same node, and the focus tests tell the two cases apart by it.
    void OnHover(bool isOver) { hovers.push_back(isOver); }
    void OnDirectionalInput(InputUtils::eInputQuadrant direction) { directions.push_back(direction); }

    std::vector<bool> hovers;
    std::vector<InputUtils::eInputQuadrant> directions;
};

// Nothing in the tests calls these two handlers directly; they are registered under their names so
// that they can be found by name on the node. Renaming a method without its string would leave the
// lists empty.
ENGINE_TYPE(FocusProbe, engine::Component) {
    type.Method("OnHover", &FocusProbe::OnHover);
    type.Method("OnDirectionalInput", &FocusProbe::OnDirectionalInput);
}

namespace {

using engine::Key;
using engine::Node;

class MenuFramework : public testing::Test, public probe::Harness {
protected:
    // The interface is started anew for each test, because the test framework makes a new fixture
    // object each time; nodes a test creates therefore need no removal unless it counts objects or
    // the order matters.
    MenuFramework() { probe::StartBareInterface(*this); }
    ~MenuFramework() override { support::StopAndReport(*this); }

    Node& ShowSheet() { return probe::ShowTemplate(*this, "UI/kit/sheet.json"); }

    // The selection is kept per pad. This reads that of index 0, the first pad, which is also the
    // one that the tests' key presses move.
    static Node* Selected() { return UIKitExtensions::GetSelectedObject(0); }

    // Turns a node's place into a screen share. Its position relative to the root's middle,
    // divided by the root's size, runs from -0.5 to 0.5; the click wants 0 to 1 with y downwards.
    // On a root of 1920 by 1080, a node at (480, 270) gives (0.25, 0.25) and so a click at (0.75,
    // 0.25).
    void ClickOn(const Node& node) {
        const engine::UiRoot& root = *engine::UiRoot::Main();
        const engine::Vec2 share = engine::Vec2(root.GetNode().InverseTransformPoint(node.Position())) / root.Size();
        Click({0.5f + share.x, 0.5f - share.y});
    }
};

/// A flow with one empty context, for popups to open over.
class EmptyFlow : public framework::GFContextMgr {
public:
    // The uid registered here is the one that the tests hand to SetEntryPoint. Both must agree for
    // the flow to have a context to start with.
    explicit EmptyFlow(framework::GFAsyncTaskMgr& tasks) : GFContextMgr(tasks) { RegisterContextUid(1); }

protected:
    std::unique_ptr<framework::GFContext> CreateContext(framework::GFId) override {
        return std::make_unique<framework::GFContext>(AsyncTaskMgr());
    }
};

TEST_F(MenuFramework, EveryPopupOfTheCatalogueHasTextsThatFitAndLeavesNothingBehind) {
    // One whole round over the catalogue, returning the object counts at its end. The caller runs
    // it twice and compares, so anything that a single popup leaves behind makes the second count
    // larger.
    const auto showEveryPopup = [this] {
        for (const PopupCatalogueEntry& entry : PopupCatalogue()) {
            SCOPED_TRACE(engine::EnumName(entry.id));
            std::vector keys{entry.titleKey, entry.descriptionKey};
            // The title, the description and the button texts go into one list, so one check
            // covers every key that an entry holds.
            std::ranges::transform(entry.buttons, std::back_inserter(keys), &PopupCatalogueEntry::Button::key);
            for (const std::string_view key : keys) {
                // An empty key asks for no text, and the BelowSpecs entry holds its wording itself
                // instead of a key, so neither is looked up in the table.
                const bool isPlainText = key.empty() || entry.id == ePopupTransition::BelowSpecs;
                EXPECT_TRUE(isPlainText || engine::TextTable::Get().Exists(key)) << key;
            }
            Node& popup = App::V().Popup().Instantiate(entry.id, {})->GetNode();
            popup.SetActive(true);
            RunFrames(3);
            for (const engine::Label* label : popup.GetComponentsInChildren<engine::Label>()) {
                EXPECT_FALSE(label->Overflows()) << label->Text();
                // A brace left in a shown text means a placeholder that nobody filled in. The
                // popups are opened here without any values, so each text has to read well without
                // them.
                EXPECT_THAT(label->Text(), testing::Not(testing::HasSubstr("{")));
            }
            // A popup with answers has the focus on one of them.
            if (!entry.buttons.empty()) {
                EXPECT_TRUE(Selected() != nullptr && Selected()->IsInside(popup));
            }
            App::C().ClosePopup();
            // The next popup is opened only when the model says that this one has gone; otherwise
            // the focus check could find the selection inside the popup that is still closing.
            RunUntil([] { return !App::M().Popup().open(); }, "the popup to close");
        }
        // Gives the last popup's destroyed nodes time to leave the scene before they are counted.
        RunSeconds(1.0f);
        return engine::CountObjects();
    };

    // The first round also starts the services that popups report to, which stay for the run.
    const engine::ObjectCounts afterOneRound = showEveryPopup();
    EXPECT_EQ(showEveryPopup(), afterOneRound);
}

TEST_F(MenuFramework, AMenuStaysDeafThroughAChainOfPopupsAndThenHasItsSelectionBack) {
    Node& sheet = ShowSheet();
    Press(Key::Down);
    Node* const chosen = Selected();
    // The selection must have moved to a known button before the popups open. Otherwise getting it
    // back at the end would prove no more than that the first button is selected by default.
    ASSERT_EQ(chosen, sheet.FindDescendant("Derby"));

    int answers = 0;
    const auto count = [&answers] { ++answers; };
    // Both answers of the first popup open the second one, so it does not matter which of them has
    // the focus when Enter comes. Only the second popup counts, which is why a chain of two ends
    // with one answer.
    const auto openSecond = [&] {
        App::V().Popup().Instantiate(ePopupTransition::ResetSeason, count, count)->GetNode().SetActive(true);
    };
    App::V().Popup().Instantiate(ePopupTransition::QuitGame, openSecond, openSecond)->GetNode().SetActive(true);
    for (int popup = 0; popup < 2; ++popup) {
        RunSeconds(1.0f);
        ASSERT_TRUE(App::M().Popup().open());
        // The click aims at a button under the popup, and the key would move the menu's selection
        // if the menu still listened. Enter then answers the popup on top: in round one it opens
        // the second popup, in round two it ends the chain.
        ClickOn(*sheet.FindDescendant("Play"));
        Press(Key::Down);
        ASSERT_NE(Selected(), nullptr);
        EXPECT_FALSE(Selected()->IsInside(sheet));
        Press(Key::Enter);
    }
    RunSeconds(1.0f);
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(App::M().Popup().open());
    // The selection comes back to the button chosen before the first popup, not to one that was
    // selected while the chain was open.
    EXPECT_EQ(Selected(), chosen);
}

// A widget popup answers through the action of the button that was chosen, once its close has begun; its back
// closes it without an answer.
TEST_F(MenuFramework, AWidgetPopupCallsTheChosenButtonsActionAsItClosesAndBackAnswersNothing) {
    std::vector<int> answers;
    bool closingWhenAnswered = false;
    GenericPopupUIView* popup = nullptr;
    const auto answer = [&](int number) {
        // The number is copied because the parameter ends with the call of answer. The popup
        // pointer is captured by reference, as the actions are made before Instantiate has
        // returned the popup that they later ask.
        return [&, number] {
            answers.push_back(number);
            closingWhenAnswered = popup->PopupController()->IsClosing();
        };
    };
    // A failed ASSERT leaves only this lambda, not the test, so the pointer it assigns is what
    // later lines work with.
    const auto open = [&] {
        popup = App::V().Popup().Instantiate(ePopupTransition::QuitGame, answer(1), answer(2), answer(3));
        popup->GetNode().SetActive(true);
        RunSeconds(1.0f);
        ASSERT_EQ(App::M().Popup().View(), popup);
    };
    // The model and the scene are asked separately: the model can say that nothing is open while
    // the view's node is still there.
    const auto closes = [this] {
        RunSeconds(1.0f);
        return !App::M().Popup().open() && engine::FindComponent<GenericPopupUIView>() == nullptr;
    };

    open();
    // A question with two answers has no third.
    popup->ExecuteButton3Pressed(Device::LocalPadDevice1);
    EXPECT_TRUE(answers.empty());
    // The answer is checked with no frame between press and check, so the action must run inside
    // the press. At that moment the controller already counts as closing, and an action that opens
    // another popup finds this one on its way out.
    popup->OnButtonPressed(eElementID::GenericPopup_Layout2_Button2);
    EXPECT_EQ(answers, std::vector{2});
    EXPECT_TRUE(closingWhenAnswered);
    EXPECT_TRUE(closes());

    // A select press from no device in particular is the default device's, and answers what it has selected.
    open();
    // The button is selected for the default device and the press comes with no device at all.
    // Only if the controller maps the one to the other does it find a selection to answer with,
    // here the first button, which adds a 1.
    UIKitExtensions::SetSelectedObject(popup->GetButton(eElementID::GenericPopup_Layout2_Button1),
                                       App::M().Device().Default());
    RunFrames(1);
    EXPECT_TRUE(
        popup->PopupController()->HandleSelectInput(popup, Device::Invalid, UIInputType::SELECT, UIInputState::DOWN));
    EXPECT_EQ(answers, (std::vector{2, 1}));
    EXPECT_TRUE(closes());

    open();
    // Back is handled and closes the popup, yet the list stays at the two earlier answers,
    // although a third action was given too.
    EXPECT_TRUE(popup->PopupController()->HandleBackInput(popup, Device::LocalPadDevice1, UIInputType::BACK,
                                                          UIInputState::DOWN));
    EXPECT_TRUE(closes());
    EXPECT_EQ(answers, (std::vector{2, 1}));
}

// Going back to the start menu takes every widget popup away unanswered, and lets a paused game run again.
TEST_F(MenuFramework, GoingBackToTheStartMenuClosesEveryWidgetPopupUnansweredAndLiftsThePause) {
    Node& loop = *engine::CreateNode("Loop");
    SimulationManager& simulation = *loop.AddComponent<SimulationManager>();
    // The pause is set directly on the simulation, so that lifting it must come from the return to
    // the start and not from closing a pause menu.
    simulation.SetPause(true);
    int answers = 0;
    const auto count = [&answers] { ++answers; };
    // Two popups are open at the same time, which shows that the return clears them all and not
    // just the one that the model names as its view.
    for (const ePopupTransition id : {ePopupTransition::QuitGame, ePopupTransition::ResetSeason}) {
        App::V().Popup().Instantiate(id, count, count)->GetNode().SetActive(true);
    }
    RunSeconds(1.0f);
    ASSERT_EQ(engine::FindComponents<GenericPopupUIView>().size(), 2u);

    // Setting the flag is the only step the test takes; closing the popups and lifting the pause
    // must follow from it within the next second.
    App::M().Menu().SetReturningToStart(true);
    RunSeconds(1.0f);
    EXPECT_TRUE(engine::FindComponents<GenericPopupUIView>().empty());
    EXPECT_FALSE(App::M().Popup().open());
    EXPECT_EQ(answers, 0);
    EXPECT_FALSE(simulation.IsPausedFromNonMenu());
    App::M().Menu().SetReturningToStart(false);
    engine::Destroy(&loop);
}

// The lost controller's alert lies over a widget popup: the popup answers no select while the alert is up, a select
// from any device takes the alert away, and the popup is on top again and answers as before.
TEST_F(MenuFramework, TheLostControllersAlertHoldsBackThePopupUnderItUntilAnySelectClosesIt) {
    std::vector<int> answers;
    GenericPopupUIView* question = App::V().Popup().Instantiate(
        ePopupTransition::QuitGame, [&answers] { answers.push_back(1); }, [&answers] { answers.push_back(2); });
    question->GetNode().SetActive(true);
    RunSeconds(1.0f);
    const Device device = App::M().Device().Default();
    // Hands the press to the popup's own controller and so passes by the input dispatch. A refusal
    // therefore comes from that controller, not from the press having gone elsewhere.
    const auto selectOn = [device](PopupUIView& popup) {
        return popup.PopupController()->HandleSelectInput(&popup, device, UIInputType::SELECT, UIInputState::DOWN);
    };

    PopupUIView* alert = AlertUIController().RequestDisconnectionPopup(device);
    ASSERT_NE(alert, nullptr);
    RunSeconds(1.0f);
    ASSERT_TRUE(App::M().Popup().IsControllerDisconnectPopupOpen());
    EXPECT_EQ(App::M().Popup().View(), alert);
    // While the alert is up the model holds both: the alert as the view and the question as the
    // stashed one. Closing the alert relies on the stash to know what to show again.
    EXPECT_EQ(App::M().Popup().StashView(), question);
    // Selects an answer of the covered popup first, so that the refused press is not refused for
    // want of a selection. It is the second button here and the first one later, so an answer that
    // leaked through would be a 2 and could be told from the real one.
    UIKitExtensions::SetSelectedObject(question->GetButton(eElementID::GenericPopup_Layout2_Button2), device);
    RunFrames(1);
    EXPECT_FALSE(selectOn(*question));
    EXPECT_TRUE(answers.empty());

    EXPECT_TRUE(alert->PopupController()->HandleSelectInput(alert, Device::LocalPadDevice2, UIInputType::SELECT,
                                                            UIInputState::DOWN));
    EXPECT_EQ(alert->ControllingDevice().Value(), Device::LocalPadDevice2) << "the alert keeps who answered it";
    RunSeconds(1.0f);
    // One view is left, the question; the alert's node has gone as well as its place in the model.
    EXPECT_EQ(engine::FindComponents<GenericPopupUIView>().size(), 1u);
    EXPECT_FALSE(App::M().Popup().IsAlert());
    ASSERT_EQ(App::M().Popup().View(), question);
    EXPECT_TRUE(answers.empty()) << "the alert's press answers nothing beneath it";

    UIKitExtensions::SetSelectedObject(question->GetButton(eElementID::GenericPopup_Layout2_Button1), device);
    RunFrames(1);
    EXPECT_TRUE(selectOn(*question));
    EXPECT_EQ(answers, std::vector{1});
    RunSeconds(1.0f);
    EXPECT_FALSE(App::M().Popup().open());
}

// A generic popup template without its view gives a screen no popup to fill, and the lost controller's alert says
// what it lacks, rather than either of them reaching through nothing.
TEST_F(MenuFramework, WithoutAGenericPopupTemplateNoPopupIsMadeAndTheAlertSaysWhatIsMissing) {
    // Points the generic popup's screen id at the given template. The table is a local that ends
    // with the lambda, so the collection has to take what it needs during InitLookup.
    const auto useTemplate = [](Node* prefab) {
        UIScreenViewPrefabData::UIScreenViewPrefab entry;
        entry.screen = UIScreenID::eGenericPopupUIView;
        entry.prefab = prefab;
        UIScreenViewPrefabData lookup;
        lookup.MobilePrefabs.push_back(entry);
        PrefabCollection::Instance()->InitLookup(&lookup);
    };
    // The shipped template is fetched before the lookup is replaced, as it could not be found
    // through the id afterwards.
    Node* const shipped = UIView::RetrievePrefab(UIScreenID::eGenericPopupUIView);
    ASSERT_NE(shipped, nullptr);
    Node& bare = *engine::CreateNode("NotAPopup");
    bare.SetActive(false);

    // The bare node is a valid template with no popup view on it. The two callers answer that
    // differently: the popup factory returns null, the alert throws a logic error.
    useTemplate(&bare);
    EXPECT_EQ(App::V().Popup().Instantiate(ePopupTransition::QuitGame, [] {}), nullptr);
    EXPECT_THROW(AlertUIController().RequestDisconnectionPopup(App::M().Device().Default()), std::logic_error);

    // With the shipped template back the same call succeeds, so the null above came from the
    // template and not from the state of the test.
    useTemplate(shipped);
    EXPECT_NE(App::V().Popup().Instantiate(ePopupTransition::QuitGame, [] {}), nullptr);
}

TEST_F(MenuFramework, APopupOpenedInPlaceAnswersAtOnceAndAgainOnceItHasGone) {
    using Type = PopupButtonData::eButtonType;
    std::vector<std::optional<Type>> heard;
    std::vector<std::optional<Type>> left;
    // Turns the button into a value at once, so the lists hold no pointers into a popup that is
    // about to go. No button becomes an empty optional, which stays distinct from each of the real
    // types.
    const auto typeOf = [](const PopupButtonData* button) {
        return button != nullptr ? std::optional(button->Type) : std::nullopt;
    };
    const auto onLeft = [&](GenericPopup&, ePopupTransition, const PopupButtonData* button) {
        left.push_back(typeOf(button));
    };
    const auto onFeedback = [&](ePopupTransition, const PopupButtonData* button) { heard.push_back(typeOf(button)); };
    // Asks the model for the popup each time, since every showing makes a new view. The cast gives
    // null when nothing, or another kind of popup, is open.
    const auto shown = [] { return dynamic_cast<GenericPopupUIView*>(App::M().Popup().View()); };

    ASSERT_NE(GenericPopup::Instanciate(ePopupTransition::QuitGame, Device::LocalPadDevice1, onLeft, onFeedback),
              nullptr);
    RunSeconds(1.0f);
    ASSERT_NE(shown(), nullptr);
    shown()->OnButtonPressed(eElementID::GenericPopup_Layout2_Button2);
    // The two listeners differ in time: feedback is called inside the press, while the other waits
    // until the popup has gone. For one answer each is called once, with the same button type.
    EXPECT_EQ(heard, (std::vector<std::optional<Type>>{Type::NegativeAnswer}));
    EXPECT_TRUE(left.empty()) << "the popup is still closing";
    RunSeconds(1.0f);
    EXPECT_EQ(left, (std::vector<std::optional<Type>>{Type::NegativeAnswer}));

    // Without a feedback listener the answer comes only as the popup goes.
    GenericPopup::Instanciate(ePopupTransition::QuitGame, Device::LocalPadDevice1, onLeft);
    RunSeconds(1.0f);
    shown()->OnButtonPressed(eElementID::GenericPopup_Layout2_Button1);
    RunSeconds(1.0f);
    // The feedback list still has its single entry from the first popup, while the other list has
    // grown by the second answer.
    EXPECT_EQ(heard.size(), 1U);
    EXPECT_EQ(left, (std::vector<std::optional<Type>>{Type::NegativeAnswer, Type::PositiveAnswer}));

    // A caller's text is the description; a device given in its place is not.
    for (const auto& [userData, text] :
         {std::pair(std::any(std::string("Sim to May 4?")), std::string("Sim to May 4?")),
          std::pair(std::any(Device::LocalPadDevice1), std::string())}) {
        // The last argument may hold different things. A string becomes the description shown, but
        // a device is no text, so the description stays empty in that case.
        GenericPopup::Instanciate(ePopupTransition::CalendarSim, Device::LocalPadDevice1, onLeft, onFeedback, userData);
        RunSeconds(1.0f);
        EXPECT_EQ(shown()->PopupDescription().Text(), text);
        // Answers the popup so that it is gone before the next round opens its own.
        shown()->OnButtonPressed(eElementID::GenericPopup_Layout2_Button2);
        RunSeconds(1.0f);
    }
}

// The controller's disconnect alert sets the open popup aside without the screens hearing of it, and gives it back the
// same way; the screens hear only that the last popup has gone.
TEST_F(MenuFramework, TheDisconnectAlertSetsThePopupUnderItAsideUnheardAndOnlyTheLastEndIsHeard) {
    PopupModel& popups = App::M().Popup();
    Node& listener = *engine::CreateNode("Listener");
    std::vector<const PopupUIView*> heard;
    // The listener records each change of the model's view that is announced. The list is the
    // proof of the whole test: silent changes must leave no entry in it.
    popups.Data().View().OnValueChanged.Add(
        &listener, [&heard](const engine::Ref<PopupUIView>& view) { heard.push_back(view.Get()); });
    PopupUIView& question = *engine::CreateNode("Question")->AddComponent<PopupUIView>();
    popups.SetView(&question);

    // The order in which a popup controller opens the alert over another popup.
    popups.SetIsTrc(true);
    EXPECT_TRUE(popups.IsAlert());
    ASSERT_TRUE(popups.IsControllerDisconnectPopupOpen());
    PopupUIView& alert = *engine::CreateNode("Alert")->AddComponent<PopupUIView>();
    // The open popup is stashed before the alert takes its place. In the other order View would
    // already return the alert, and the question would be lost.
    popups.SetStashView(popups.View());
    popups.SetViewSilent(&alert);
    RunFrames(2);
    // The alert's node is destroyed and the model cleared in the same frame. Clear takes effect
    // late, so the alert flag is still set directly afterwards, and only the following frames
    // bring the question back from the stash.
    engine::Destroy(&alert.GetNode());
    popups.Clear();
    EXPECT_TRUE(popups.IsAlert()) << "cleared only at the end of the frame";
    RunFrames(2);
    EXPECT_FALSE(popups.IsAlert());
    EXPECT_EQ(popups.View(), &question);
    EXPECT_EQ(heard, std::vector<const PopupUIView*>{&question}) << "the question never stopped being open";

    // This time nothing is stashed. The model's reference notices the destroyed node by itself, so
    // open is false one frame later, before Clear has been called; the clear is what announces the
    // end, as the null entry.
    engine::Destroy(&question.GetNode());
    RunFrames(1);
    EXPECT_FALSE(popups.open()) << "a destroyed popup is not open, even before the model is cleared";
    popups.Clear();
    RunFrames(2);
    EXPECT_EQ(popups.View(), nullptr);
    EXPECT_EQ(heard, (std::vector<const PopupUIView*>{&question, nullptr}));
    engine::Destroy(&listener);
}

/// A flow whose one context asks its popups as a screen does, through its feedback component.
class AskingFlow : public framework::GFContextMgr {
public:
    explicit AskingFlow(framework::GFAsyncTaskMgr& tasks) : GFContextMgr(tasks) { RegisterContextUid(1); }

    // Owned by the context and null until the flow has made it, so a test must run frames after
    // starting the session before it uses the pointer.
    PopupFeedbackComponent* feedback = nullptr;

protected:
    std::unique_ptr<framework::GFContext> CreateContext(framework::GFId) override {
        auto context = std::make_unique<framework::GFContext>(AsyncTaskMgr());
        // The address of the component is kept before the context is handed over to the flow,
        // which from then on decides how long both live.
        feedback = &context->AddContextComponent<PopupFeedbackComponent>();
        return context;
    }
};

// The screen that asked hears the answer once, after the popup has gone, and hears nothing of a popup that was ended
// without an answer or that it stopped waiting for.
TEST_F(MenuFramework, TheScreenThatAskedHearsTheAnswerOnceAfterThePopupHasGoneAndNothingOfAPopupLeftUnanswered) {
    framework::GFContextSystem flows;
    AskingFlow& main = flows.AddContextMgr<AskingFlow>();
    PopupFlowContextMgr& popups = flows.AddContextMgr<PopupFlowContextMgr>();
    // Registers the flow underneath with the popup flow. The popup flow is added as a second
    // manager and has no entry point of its own; it gets a context when a popup is requested.
    popups.AddFocusPriority(main);
    flows.SetEntryPoint<AskingFlow>(1);
    flows.StartSession();
    // The session does not run by itself: this connection advances it once for each UI update.
    // Without it the frames below would pass and no context would ever be made.
    UIManager::Instance()->OnUIUpdateEvent.Add(&flows, &framework::GFContextSystem::UpdateSession);
    RunFrames(5);
    ASSERT_NE(main.feedback, nullptr);
    PopupFeedbackComponent& feedback = *main.feedback;

    // Copies the id and the type out of the event, because the button need not outlive it. A
    // missing button is written down as Cancel, so it cannot be mistaken for the positive answer
    // expected below.
    struct Heard {
        ePopupTransition id;
        PopupButtonData::eButtonType button;
    };
    std::vector<Heard> heard;
    Node& screen = *engine::CreateNode("Screen");
    feedback.onTransitionCompleted.Add(&screen, [&heard](ePopupTransition id, const PopupButtonData* button, Device) {
        heard.push_back({id, button != nullptr ? button->Type : PopupButtonData::eButtonType::Cancel});
    });

    feedback.RunGenericTransition(ePopupTransition::QuitGame, Device::LocalPadDevice1);
    RunSeconds(1.0f);
    ASSERT_NE(Selected(), nullptr);
    ClickOn(*Selected());
    // Right after the click the popup has its answer but is still closing, and the asking screen
    // must not yet have been told.
    EXPECT_TRUE(heard.empty()) << "never inside the press";
    RunSeconds(1.0f);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].id, ePopupTransition::QuitGame);
    EXPECT_EQ(heard[0].button, PopupButtonData::eButtonType::PositiveAnswer);
    // Answers are stored by popup id until somebody takes them. This one must be gone, or the next
    // showing of the same popup would find it; the component also stops waiting, which its id of
    // None shows.
    EXPECT_FALSE(PopupTransitionMap::GetPopupFeedback(ePopupTransition::QuitGame)) << "the answer was taken";
    EXPECT_EQ(feedback.TransitionId(), ePopupTransition::None);

    // Ended from outside, as on a lost connection.
    feedback.RunGenericTransition(ePopupTransition::QuitGame, Device::LocalPadDevice1);
    RunSeconds(1.0f);
    // Ending the context closes the popup without any button. Nothing is stored and nothing is
    // told, so the list stays at one entry.
    popups.RequestContextEnd();
    RunSeconds(1.0f);
    EXPECT_EQ(popups.CurrentContext(), nullptr);
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_FALSE(PopupTransitionMap::GetPopupFeedback(ePopupTransition::QuitGame));

    // An answer that an earlier showing left behind, its screen gone before it took it, is not this showing's.
    PopupTransitionMap::SetPopupFeedback(ePopupTransition::QuitGame, EventData::ItemSelectionData{});
    feedback.RunGenericTransition(ePopupTransition::QuitGame, Device::LocalPadDevice1);
    RunSeconds(1.0f);
    popups.RequestContextEnd();
    RunSeconds(1.0f);
    EXPECT_EQ(heard.size(), 1u) << "the popup was ended unanswered";

    // Waiting for a second popup drops what the first one answered.
    feedback.RunGenericTransition(ePopupTransition::QuitGame, Device::LocalPadDevice1);
    // The answer to the first popup is planted while the component still waits for it. The request
    // for the second popup must discard it and change the id waited for, both before any frame
    // runs.
    PopupTransitionMap::SetPopupFeedback(ePopupTransition::QuitGame, EventData::ItemSelectionData{});
    feedback.RunGenericTransition(ePopupTransition::ResetSeason, Device::LocalPadDevice1);
    EXPECT_FALSE(PopupTransitionMap::GetPopupFeedback(ePopupTransition::QuitGame));
    EXPECT_EQ(feedback.TransitionId(), ePopupTransition::ResetSeason);
    RunSeconds(1.0f);
    ASSERT_NE(Selected(), nullptr);
    ClickOn(*Selected());
    RunSeconds(1.0f);
    // Two entries in all: the first popup's positive answer from the start of the test and the one
    // for ResetSeason. The QuitGame request that was replaced adds none.
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1].id, ePopupTransition::ResetSeason);
    engine::Destroy(&screen);
}

// The popup keeps only the layout with as many buttons as it has answers, labels them in order and selects the first;
// a popup without answers shows neither a layout nor its prompts.
TEST_F(MenuFramework, AContextPopupShowsOnlyTheLayoutForItsAnswersInOrderAndNoneWithoutAnswers) {
    framework::GFContextSystem flows;
    EmptyFlow& main = flows.AddContextMgr<EmptyFlow>();
    PopupFlowContextMgr& popups = flows.AddContextMgr<PopupFlowContextMgr>();
    popups.AddFocusPriority(main);
    flows.SetEntryPoint<EmptyFlow>(1);
    flows.StartSession();
    UIManager::Instance()->OnUIUpdateEvent.Add(&flows, &framework::GFContextSystem::UpdateSession);
    RunFrames(5);

    // The expected labels come from the same data that the popup is built from. The size is
    // checked first, since the loop below reads two entries and the test expects the layout for
    // two.
    const std::optional<PopupData> question = PopupTransitionMap::CreatePopupData(ePopupTransition::QuitGame);
    ASSERT_TRUE(question && question->Data.size() == 2);
    popups.RequestGenericPopupTransition(ePopupTransition::QuitGame);
    RunSeconds(1.0f);
    const GenericPopupView* view = UIScreenFactory::GenericPopupViewInstance();
    ASSERT_NE(view, nullptr);
    const PopupManager& layouts = view->MenuVariables()->PopupManager();
    EXPECT_FALSE(layouts.Layout1->IsActive());
    EXPECT_TRUE(layouts.Layout2->IsActive());
    EXPECT_FALSE(layouts.Layout3->IsActive());
    for (std::size_t i = 0; i < 2; ++i) {
        // Children are compared by position, so labels that are right but swapped would fail. That
        // matters because the press is resolved by the button's place in the layout.
        EXPECT_EQ(layouts.Layout2->Child(i).GetComponentInChildren<engine::Label>()->Text(), question->Data[i].Label);
    }
    // The first child has the selection as soon as the popup is up, so a select press right away
    // gives the first answer.
    EXPECT_EQ(Selected(), &layouts.Layout2->Child(0));
    EXPECT_EQ(view->MenuVariables()->PopupId, ePopupTransition::QuitGame);
    popups.RequestContextEnd();
    RunSeconds(1.0f);
    ASSERT_EQ(popups.CurrentContext(), nullptr);

    popups.RequestGenericPopupTransition(ePopupTransition::RosterDownloading);
    RunSeconds(1.0f);
    // The view is fetched again because the first popup's context has ended, and its view with it.
    view = UIScreenFactory::GenericPopupViewInstance();
    ASSERT_NE(view, nullptr);
    const PopupManager& none = view->MenuVariables()->PopupManager();
    EXPECT_FALSE(none.Layout1->IsActive());
    EXPECT_FALSE(none.Layout2->IsActive());
    EXPECT_FALSE(none.Layout3->IsActive());
    // With no answers there is nothing to press, so the button prompts are hidden together with
    // all three layouts.
    EXPECT_FALSE(view->MenuVariables()->_prompts->IsActive());
    popups.RequestContextEnd();
    RunSeconds(1.0f);
    EXPECT_EQ(popups.CurrentContext(), nullptr);
}

// The asking screen's device answers its popup; a text given with the device is the popup's own description, and
// the popup is then answered by the primary device.
TEST_F(MenuFramework, AContextPopupIsAnsweredByTheAskersDeviceAndShowsTheTextGivenWithIt) {
    framework::GFContextSystem flows;
    EmptyFlow& main = flows.AddContextMgr<EmptyFlow>();
    PopupFlowContextMgr& popups = flows.AddContextMgr<PopupFlowContextMgr>();
    popups.AddFocusPriority(main);
    flows.SetEntryPoint<EmptyFlow>(1);
    flows.StartSession();
    UIManager::Instance()->OnUIUpdateEvent.Add(&flows, &framework::GFContextSystem::UpdateSession);
    RunFrames(5);
    const Device primary = ModelMgr::Instance().Device().Primary();
    // Picks a device that differs from the primary whatever the primary happens to be. Were they
    // the same, the second case could not tell the asker's device from the default.
    const Device other = primary == Device::LocalPadDevice2 ? Device::LocalPadDevice3 : Device::LocalPadDevice2;
    const std::string prompt = "Release Kip Morrow to the free agents?";

    struct Case {
        const char* what;
        std::any userData;
        Device answering;
        std::string description;
    };
    // The user data decides who answers. Nothing leaves it to the primary device, and a lone
    // device becomes the one that answers. A list of a device and a text gives the text to the
    // description, and the primary answers even though another device was in the list.
    const Case cases[] = {
        {"nothing", std::any(), primary, ""},
        {"a device", other, other, ""},
        {"a device and a text", std::vector<std::any>{other, prompt}, primary, prompt},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.what);
        popups.RequestGenericPopupTransition(ePopupTransition::ConfirmReleasePlayer, one.userData);
        RunSeconds(1.0f);
        GenericPopupView* view = UIScreenFactory::GenericPopupViewInstance();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->MenuVariables()->ControllingDevice().Value(), one.answering);
        EXPECT_EQ(view->MenuVariables()->PopupManager().text->Text(), one.description);
        // The context is ended after each case, so the next request builds its view from its own
        // data and not on top of the last one.
        popups.RequestContextEnd();
        RunSeconds(1.0f);
        ASSERT_EQ(popups.CurrentContext(), nullptr);
    }
}

TEST_F(MenuFramework, AContextPopupTakesOnlyAClickOnAnAnswerAndEndsAfterItsOutro) {
    framework::GFContextSystem flows;
    EmptyFlow& main = flows.AddContextMgr<EmptyFlow>();
    PopupFlowContextMgr& popups = flows.AddContextMgr<PopupFlowContextMgr>();
    popups.AddFocusPriority(main);
    flows.SetEntryPoint<EmptyFlow>(1);
    flows.StartSession();
    UIManager::Instance()->OnUIUpdateEvent.Add(&flows, &framework::GFContextSystem::UpdateSession);
    RunFrames(5);
    // Counted once the flow has settled and before the popup, so that the equal count at the end
    // covers the popup alone.
    const engine::ObjectCounts before = engine::CountObjects();

    popups.RequestGenericPopupTransition(ePopupTransition::QuitGame);
    RunSeconds(1.0f);
    // A click near the left edge, away from the answers. It must neither end the context nor store
    // an answer, in contrast to a popup that closes when one clicks beside it.
    Click({0.05f, 0.5f});
    RunSeconds(1.0f);
    ASSERT_NE(popups.CurrentContext(), nullptr);
    EXPECT_FALSE(PopupTransitionMap::GetPopupFeedback(ePopupTransition::QuitGame));

    ASSERT_NE(Selected(), nullptr);
    ClickOn(*Selected());
    // The context survives the click itself and is gone a second later; in between the outro
    // plays. The answer is stored under the popup's id, and here no component is waiting to take
    // it.
    EXPECT_NE(popups.CurrentContext(), nullptr);
    RunSeconds(1.0f);
    EXPECT_EQ(popups.CurrentContext(), nullptr);
    const auto answer = PopupTransitionMap::GetPopupFeedback(ePopupTransition::QuitGame);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->ObjectAs<PopupButtonData>()->Type, PopupButtonData::eButtonType::PositiveAnswer);
    EXPECT_FALSE(App::M().Popup().open());
    // The count is taken while the stored answer still exists, so view, context and nodes must all
    // have gone.
    EXPECT_EQ(engine::CountObjects(), before);

    // The next request is for a popup that has nothing to show. The error is announced beforehand,
    // and the request must still leave no context behind to block later ones.
    ExpectError("cannot be shown");
    popups.RequestGenericPopupTransition(ePopupTransition::Unused001);
    RunSeconds(2.0f);
    EXPECT_EQ(popups.CurrentContext(), nullptr);
}

TEST_F(MenuFramework, DirectionsReachEverySelectableOfAScreen) {
    const Node& sheet = ShowSheet();
    std::vector<Node*> reached{Selected()};
    // A search that grows its own list: every newly selected node is added at the end and tried in
    // its turn, and the loop ends when no key leads anywhere new. It goes by index because
    // push_back may move the elements, which would break an iterator.
    for (std::size_t i = 0; i < reached.size(); ++i) {
        for (const Key key : {Key::Up, Key::Down, Key::Left, Key::Right}) {
            // Selects the starting node again before each key, as the previous key may have moved
            // the selection away from it. The wait lets the new selection settle before the press.
            UIKitExtensions::SetSelectedObject(reached[i], 0);
            RunSeconds(0.3f);
            Press(key);
            if (std::ranges::find(reached, Selected()) == reached.end()) {
                reached.push_back(Selected());
            }
        }
    }
    // Checks the other way round: each node of the sheet with key navigation must be among those
    // reached, so a button that no direction leads to is reported with its path.
    for (const engine::KeyNavigation* navigation : sheet.GetComponentsInChildren<engine::KeyNavigation>()) {
        EXPECT_THAT(reached, testing::Contains(&navigation->GetNode())) << navigation->GetNode().Path();
    }
}

TEST_F(MenuFramework, TabWalksTheButtonsOfTheScreenInOrderAndShiftTabWalksThemBack) {
    const MenuUIView& view = *ShowSheet().GetComponent<MenuUIView>();
    std::vector<Node*> buttons = view.Buttons();
    // The view lists hidden buttons too, but Tab passes over them, so they are taken out before
    // the order is compared.
    std::erase_if(buttons, [](const Node* button) { return !button->IsActiveInHierarchy(); });
    ASSERT_GE(buttons.size(), 3u);

    // Starts at the last button so that the first Tab has to wrap. The second goes on to index 1,
    // and two steps back with Shift go through index 0 and wrap to the last again.
    UIKitExtensions::SetSelectedObject(buttons.back(), 0);
    RunFrames(2);
    Press(Key::Tab);
    EXPECT_EQ(Selected(), buttons.front());
    Press(Key::Tab);
    EXPECT_EQ(Selected(), buttons[1]);

    // Shift is held across both presses and let go before the check, so the two count as separate
    // steps with the modifier down.
    Hold(Key::LeftShift);
    Press(Key::Tab);
    Press(Key::Tab);
    Hold(Key::LeftShift, false);
    EXPECT_EQ(Selected(), buttons.back());
}

TEST_F(MenuFramework, ThePointerHidesWhileKeysMoveTheSelectionAndComesBackWithTheMouse) {
    const engine::Devices& devices = engine::Global<engine::Devices>();
    ShowSheet();
    // The pointer is made visible by a mouse move first, so that the key press has something to
    // hide.
    MoveMouse({0.3f, 0.3f});
    RunFrames(2);
    EXPECT_TRUE(devices.IsCursorVisible());
    Press(Key::Down);
    EXPECT_FALSE(devices.IsCursorVisible());
    MoveMouse({0.6f, 0.4f});
    RunFrames(2);
    EXPECT_TRUE(devices.IsCursorVisible());
}

TEST_F(MenuFramework, ASliderRepeatsWhileADirectionIsHeldAndNoLonger) {
    UISettingSlider& slider = *ShowSheet().GetComponentInChildren<UISettingSlider>();
    UIKitExtensions::SetSelectedObject(&slider.GetNode(), 0);
    RunFrames(2);
    Hold(Key::Right);
    RunSeconds(1.0f);
    // Right is let go and left pressed with no frame between, and left is held for only two
    // frames. The repeat must turn round with the direction and then end, which the unchanged
    // value a second later shows.
    Hold(Key::Right, false);
    Hold(Key::Left);
    RunFrames(2);
    Hold(Key::Left, false);
    RunFrames(3);
    const float value = slider.Value();
    // More than 0.1 after a second of holding means that the hold repeated; a single step followed
    // by the step back would leave nearly nothing.
    EXPECT_GT(value, 0.1f);
    RunSeconds(1.0f);
    EXPECT_EQ(slider.Value(), value);
}

TEST_F(MenuFramework, ASliderKeepsItsValueInBoundsAndShowsItRoundedHalfToEven) {
    UISettingSlider& slider = *ShowSheet().GetComponentInChildren<UISettingSlider>();
    const engine::Label& shown = *slider.GetNode().FindDescendant("Value")->GetComponent<engine::Label>();
    struct Case {
        float value;
        float stored;
        std::string_view text;
    };
    // The first two values are exact in binary, so 12.5 and 37.5 percent are true ties: the even
    // neighbour is 12 in the one case and 38 in the other. Rounding half up would show 13. The
    // last two lie outside the range and are stored as 1 and 0.
    for (const Case& one : {Case{0.125f, 0.125f, "12%"}, Case{0.375f, 0.375f, "38%"}, Case{0.5f, 0.5f, "50%"},
                            Case{1.5f, 1.0f, "100%"}, Case{-0.25f, 0.0f, "0%"}}) {
        slider.SetValue(one.value);
        EXPECT_EQ(slider.Value(), one.stored) << one.value;
        // The setting and the slider widget under it each hold a value, and both must have the
        // bounded one.
        EXPECT_EQ(slider.Slider()->Value(), one.stored) << one.value;
        EXPECT_EQ(shown.Text(), one.text) << one.value;
    }
}

// The steps up sound; held against its end, the slider stays there and goes on reporting its value at every step.
TEST_F(MenuFramework, ASliderHeldAgainstItsEndStaysThereAndKeepsReportingEveryStep) {
    engine::InstantiateTemplate("audio/audio_scripts.json");
    UISettingSlider& slider = *ShowSheet().GetComponentInChildren<UISettingSlider>();
    UIKitExtensions::SetSelectedObject(&slider.GetNode(), 0);
    // Begins near the end but some steps away from it, so that the hold passes through both parts:
    // steps that change the value, then steps that do not.
    slider.SetValue(0.8f);
    RunFrames(2);
    std::vector<float> reported;
    slider.OnValueChanged.Add(&slider, [&reported](const UIElementValue* value) {
        reported.push_back(dynamic_cast<const UIElement::FloatValue&>(*value).Value);
    });
    const auto isSounding = [] {
        return UISound::IsPlaying(UISound::SoundType::eSelect, UISound::SoundEvent::eVolume);
    };
    bool wasSounding = false;
    Hold(Key::Right);
    // Runs frame by frame and stops at the first report of the full value. The sound is sampled in
    // each frame since it may have ended by the time the loop is done.
    while (reported.empty() || reported.back() < 1.0f) {
        RunFrame();
        wasSounding = wasSounding || isSounding();
    }
    const std::size_t toTheEnd = reported.size();
    EXPECT_TRUE(wasSounding) << "the steps up start the volume sound";
    // Waits until five more reports have come while the value can no longer rise, which proves
    // that the held end goes on reporting.
    RunUntil([&reported, toTheEnd] { return reported.size() >= toTheEnd + 5; }, "steps past the end");
    Hold(Key::Right, false);
    EXPECT_GE(toTheEnd, 4u) << testing::PrintToString(reported);
    EXPECT_TRUE(std::ranges::is_sorted(reported)) << testing::PrintToString(reported);
    // Full values are the report that ended the loop and all those after it. With 4 reports up to
    // the end and 5 more there are 9 in the list, and 9 - 4 + 1 = 6 of them are 1.
    EXPECT_EQ(std::ranges::count(reported, 1.0f), static_cast<long>(reported.size() - toTheEnd) + 1);
    EXPECT_EQ(slider.Value(), 1.0f);
}

// The volumes of the pause menu's settings are set while the game's clock stands still.
TEST_F(MenuFramework, ASliderRepeatsAHeldDirectionWhileTheGameIsStopped) {
    UISettingSlider& slider = *ShowSheet().GetComponentInChildren<UISettingSlider>();
    UIKitExtensions::SetSelectedObject(&slider.GetNode(), 0);
    slider.SetValue(0.0f);
    // A scale of zero stops game time, while RunSeconds still passes real time. A repeat timed by
    // the game's clock would make its first step and then never another.
    engine::Time::SetScale(0.0f);
    RunFrames(2);
    Hold(Key::Right);
    RunSeconds(1.0f);
    Hold(Key::Right, false);
    RunFrames(3);
    engine::Time::SetScale(1.0f);
    EXPECT_GT(slider.Value(), 0.05f) << "one step at once, then one every tenth of a second";
}

TEST_F(MenuFramework, AStepperLoopsOrStopsAtItsEndsAndReportsEveryStepEvenWhenTheValueStays) {
    UIButtonStepper& stepper = *ShowSheet().GetComponentInChildren<UIButtonStepper>();
    std::vector<CommonButtonData> choices(3);
    for (int i = 0; i < 3; ++i) {
        // The uids are 0, 10 and 20 while the positions are 0, 1 and 2, so a stepper that reported
        // uids in place of positions would be caught.
        choices[i].Uid = 10 * i;
        choices[i].Label = fmt::format("Choice {}", i);
    }
    stepper.SetData(choices);
    stepper.Init(nullptr);
    std::vector<int> reported;
    stepper.OnValueChanged.Add(&stepper, [&reported](const UIElementValue* value) {
        reported.push_back(dynamic_cast<const UIElement::IntValue&>(*value).Value);
    });

    using Step = StepperUIView::StepperEvent;
    // Traced through: from 2, next wraps to 0; from 0, previous wraps to 2. With looping off,
    // three nexts from 0 give 1, 2 and 2 again, and previous at 0 gives 0. The last step at each
    // end changes nothing and is still reported, whereas the SetValue calls with false leave no
    // entry.
    stepper.SetValue(2, false);
    stepper.ChangeValue(Step::NEXT);
    stepper.SetValue(0, false);
    stepper.ChangeValue(Step::PREV);
    stepper.SetIsLooping(false);
    stepper.SetValue(0, false);
    stepper.ChangeValue(Step::NEXT);
    stepper.ChangeValue(Step::NEXT);
    stepper.ChangeValue(Step::NEXT);
    stepper.SetValue(0, false);
    stepper.ChangeValue(Step::PREV);
    EXPECT_EQ(reported, (std::vector<int>{0, 2, 1, 2, 2, 0}));
    EXPECT_EQ(stepper.GetValue(false), 0);
}

TEST_F(MenuFramework, AStepperThatIsNotSelectedIgnoresDirectionsAndDoesNotStayLit) {
    Node& sheet = ShowSheet();
    UIButtonStepper& stepper = *sheet.GetComponentInChildren<UIButtonStepper>();
    stepper.SetData(std::vector<CommonButtonData>(3));
    stepper.Init(nullptr);
    UIKitExtensions::SetSelectedObject(sheet.FindDescendant("Play"), 0);
    RunFrames(2);
    engine::Button& look = *stepper.GetComponent<engine::Button>();
    // Forces the highlighted look although another button has the selection. The direction that
    // follows must be ignored as a step and must also take this look away.
    look.SetState(engine::ButtonLook::Hover, true);

    UIInputListener::Instance().DispatchInputEvent(UIInputType::ANALOG_HORIZONTAL, Device::LocalPadDevice1,
                                                   UIInputState::RIGHT);
    EXPECT_EQ(stepper.GetValue(true), 0);
    EXPECT_EQ(look.State(), engine::ButtonLook::Normal);

    // The same event now takes effect, so the earlier one was ignored because of the selection and
    // not because the stepper lacked data.
    UIKitExtensions::SetSelectedObject(&stepper.GetNode(), 0);
    RunFrames(2);
    UIInputListener::Instance().DispatchInputEvent(UIInputType::ANALOG_HORIZONTAL, Device::LocalPadDevice1,
                                                   UIInputState::RIGHT);
    EXPECT_EQ(stepper.GetValue(true), 1);
}

TEST_F(MenuFramework, AStepperThatReadsTheStickItselfStepsOncePerPushAndOnlyWhileHighlighted) {
    Node& row = *engine::CreateNode("Row", engine::FindWithTag(UITags::kMenuLayer));
    row.AddComponent<engine::Sprite>();
    row.AddComponent<engine::HitArea>();
    row.AddComponent<engine::Button>();
    row.AddComponent<engine::KeyNavigation>();
    ButtonStepper& stepper = *row.AddComponent<ButtonStepper>();
    for (const char* name : {"Slow", "Medium", "Fast"}) {
        Node& step = *engine::CreateNode(name, &row);
        step.AddComponent<engine::Label>();
        // A step pairs the node to show with the name of its setting, and the name is what
        // currentButtonSetting holds when that step is current.
        stepper.steps.push_back({&step, name});
    }
    // Holds the stick for thirty frames, far longer than one step needs, so a stepper that moved
    // on every frame would run past the expected one.
    const auto tilt = [this](float value) {
        Tilt(engine::PadAxis::RightX, value);
        RunFrames(30);
    };
    // Pushed while nothing on the row is highlighted, and then centred, so that the next push
    // counts as a new one.
    tilt(1.0f);
    EXPECT_EQ(stepper.CurrentStep(), 0);
    tilt(0.0f);

    UIKitExtensions::SetSelectedObject(&row, 0);
    RunFrames(2);
    tilt(1.0f);
    EXPECT_EQ(stepper.CurrentStep(), 1);
    EXPECT_EQ(stepper.currentButtonSetting, "Medium");
    // Back inside the dead zone, but not to the centre, is enough for the next push.
    tilt(0.5f);
    tilt(1.0f);
    EXPECT_EQ(stepper.CurrentStep(), 2);
    tilt(0.0f);
    // From the last step a push to the right wraps to the first, and from there a push to the left
    // wraps back to the last.
    tilt(1.0f);
    EXPECT_EQ(stepper.CurrentStep(), 0);
    tilt(0.0f);
    tilt(-1.0f);
    EXPECT_EQ(stepper.CurrentStep(), 2);
    // The nodes of the steps take turns: only the current step's node is active, which is how the
    // row shows its choice.
    EXPECT_FALSE(row.Find("Slow")->IsActive());
    EXPECT_TRUE(row.Find("Fast")->IsActive());
}

// The stepper that a template carries on its own, without a controller behind it.
TEST_F(MenuFramework, AStepperWithoutAControllerWrapsOncePerPushAndNamesItsStepsFromTheTexts) {
    Node& row = *engine::CreateNode("Row", engine::FindWithTag(UITags::kMenuLayer));
    // The row sleeps while its fields are filled in, because the stepper reads them when it wakes.
    // Added to an active row, it would start with no label and no steps.
    row.SetActive(false);
    row.AddComponent<engine::Sprite>();
    row.AddComponent<engine::HitArea>();
    row.AddComponent<engine::Button>();
    row.AddComponent<engine::KeyNavigation>();
    engine::Label& shown = *engine::CreateNode("Shown", &row)->AddComponent<engine::Label>();
    SettingsStepper& stepper = *row.AddComponent<SettingsStepper>();
    // The fields are set by name, in the way a template fills them, so the strings must match the
    // described names.
    const engine::Reflected fields = engine::Reflected::Of(stepper);
    fields.FindField("stepper").Set(engine::Ref<engine::Label>(&shown));
    fields.FindField("steps").Set(std::vector<SettingsStepper::Steps>{
        {.stepLabel = "HomeRunDerbyOptionsTimeCustom", .data = "3", .stringModifier = "3"},
        {.stepLabel = "Five minutes", .data = "5"},
        {.stepLabel = "HomeRunDerbyOptionsTimeRegulation", .data = "7", .stringModifier = "7"},
    });
    // Steps are counted from zero, so 2 is the third: its text key is filled with the modifier and
    // shows 7 minutes. A label that is no text key, such as that of the second step, is shown as
    // it is written.
    fields.FindField("defaultStep").Set(2);
    row.SetActive(true);
    EXPECT_EQ(shown.Text(), "7 min (Regulation)");
    EXPECT_EQ(stepper.currentButtonSetting, "7");

    // Out of range with three steps, so the call is ignored and the current one stays.
    stepper.SetDefaultStep(3);
    EXPECT_EQ(stepper.currentButtonSetting, "7") << "no fourth step";

    const auto tilt = [this](float value) {
        Tilt(engine::PadAxis::LeftX, value);
        RunFrames(30);
    };
    tilt(1.0f);
    EXPECT_EQ(stepper.currentButtonSetting, "7") << "not highlighted";
    tilt(0.0f);

    UIKitExtensions::SetSelectedObject(&row, 0);
    RunFrames(2);
    // From the third step right wraps to the first, left from there wraps back to the third, and
    // left once more reaches the second. Each push lasts thirty frames and moves one step.
    tilt(1.0f);
    EXPECT_EQ(stepper.currentButtonSetting, "3") << "right from the last step: the first, once for a long hold";
    EXPECT_EQ(shown.Text(), "3 min");
    tilt(0.0f);
    tilt(-1.0f);
    EXPECT_EQ(stepper.currentButtonSetting, "7") << "left from the first step: the last";
    tilt(0.0f);
    tilt(-1.0f);
    EXPECT_EQ(shown.Text(), "Five minutes");
}

TEST_F(MenuFramework, AnOptionsStepperWritesTheHighlightedChoiceIntoTheTeamSelection) {
    Node& choices = *engine::CreateNode("Choices", engine::FindWithTag(UITags::kMenuLayer));
    // Kept asleep: only the stepper writes into it here.
    Node& managerNode = *engine::CreateNode("Manager");
    managerNode.SetActive(false);
    TeamSelectionManager& manager = *managerNode.AddComponent<TeamSelectionManager>();
    engine::ProgressBar& bar = *engine::CreateNode("Bar", &choices)->AddComponent<engine::ProgressBar>();
    std::vector<StepperOption> options;
    // The values differ from the positions on purpose: the first and the last option both stand
    // for 1 and the middle one for 0, so writing the position instead of the value would show.
    for (const int value : {1, 0, 1}) {
        Node& option = *engine::CreateNode("Option", &choices);
        option.AddComponent<engine::Sprite>();
        option.AddComponent<engine::HitArea>();
        option.AddComponent<engine::KeyNavigation>();
        options.push_back({option.AddComponent<engine::Button>(), value});
    }
    OptionsStepper& stepper = *choices.AddComponent<OptionsStepper>();
    const engine::Reflected fields = engine::Reflected::Of(stepper);
    fields.FindField("TeamSelectionManager").Set(engine::Ref<Node>(&managerNode));
    fields.FindField("scrollBar").Set(engine::Ref<engine::ProgressBar>(&bar));
    fields.FindField("options").Set(options);
    fields.FindField("AvailableOptions").Set(OptionsStepper::GameMenuOptions::UseMercyRule);
    // Set to true so that the write of the middle option's 0 can be seen.
    manager.useMercyRule = true;

    UIKitExtensions::SetSelectedObject(&options[1].option->GetNode(), 0);
    RunFrames(2);
    EXPECT_FALSE(manager.useMercyRule);
    // The bar shows the place among the options, not the value: the second of three is at 1 / 2,
    // the third at 2 / 2.
    EXPECT_FLOAT_EQ(bar.Value(), 0.5f);

    // The same stepper now points to another setting. The third option's 1 would turn the mercy
    // rule back on if the stepper still wrote there, so the last check catches a write to both.
    fields.FindField("AvailableOptions").Set(OptionsStepper::GameMenuOptions::NumInningsSelected);
    UIKitExtensions::SetSelectedObject(&options[2].option->GetNode(), 0);
    RunFrames(2);
    EXPECT_EQ(manager.numInningsSelected, 1);
    EXPECT_FLOAT_EQ(bar.Value(), 1.0f);
    EXPECT_FALSE(manager.useMercyRule) << "only the setting of the stepper";
}

TEST_F(MenuFramework, APressOfAButtonAPadDirectionOrBothTriggersReachesTheMenusOnceEach) {
    using Heard = std::pair<UIInputType, UIInputState>;
    std::vector<Heard> heard;
    const engine::Trackable ear;
    UIInputListener::Instance().OnInputEvent.Add(&ear, [&heard](UIInputType input, Device device, UIInputState state) {
        // Keeps the first pad's events only. The same press may be dispatched for other devices
        // too, and the expected lists are for one of them.
        if (device == Device::LocalPadDevice1) {
            heard.emplace_back(input, state);
        }
    });
    // Returns what has been heard and empties the list in one step, so each check starts from
    // nothing.
    const auto take = [&heard] { return std::exchange(heard, {}); };
    using enum UIInputType;
    using enum UIInputState;

    Press(Key::Enter);
    RunFrames(3);
    EXPECT_EQ(take(), (std::vector<Heard>{{SELECT, DOWN}, {SELECT, UP}}));

    // The pad's direction comes as the stick's, and its release as both axes centring.
    Press(engine::PadButton::Right);
    RunFrames(3);
    EXPECT_EQ(take(),
              (std::vector<Heard>{{ANALOG_HORIZONTAL, RIGHT}, {ANALOG_HORIZONTAL, NONE}, {ANALOG_VERTICAL, NONE}}));

    // Both triggers go down before any frame runs and come out as one event for the pair. Neither
    // is reported by itself, and letting go reports nothing.
    Hold(engine::PadButton::LeftTrigger);
    Hold(engine::PadButton::RightTrigger);
    RunSeconds(0.5f);
    Hold(engine::PadButton::LeftTrigger, false);
    Hold(engine::PadButton::RightTrigger, false);
    RunFrames(3);
    EXPECT_EQ(take(), (std::vector<Heard>{{TRIGGER_BOTH, DOWN}}));

    // Held for half a second as well: a lone trigger needs time to be told from the beginning of a
    // pull on both.
    Hold(engine::PadButton::RightTrigger);
    RunSeconds(0.5f);
    Hold(engine::PadButton::RightTrigger, false);
    RunFrames(3);
    EXPECT_EQ(take(), (std::vector<Heard>{{TRIGGER_RIGHT, DOWN}}));
}

// A direction that turns reports only along the axis it now runs on, and the stick centres both axes when let go. The
// pad waits a moment before a new sideways direction. A trigger pulled after the other one was heard is heard alone.
TEST_F(MenuFramework, ATurningStickOrPadReportsTheAxisItNowRunsAlongAndATriggerPulledLaterIsHeardAlone) {
    using Heard = std::pair<UIInputType, UIInputState>;
    std::vector<Heard> heard;
    const engine::Trackable ear;
    UIInputListener::Instance().OnInputEvent.Add(&ear, [&heard](UIInputType input, Device device, UIInputState state) {
        if (device == Device::LocalPadDevice1) {
            heard.emplace_back(input, state);
        }
    });
    const auto take = [&heard] { return std::exchange(heard, {}); };
    using enum UIInputType;
    using enum UIInputState;
    using engine::PadAxis;
    using engine::PadButton;

    Tilt(PadAxis::LeftY, 1.0f);
    RunFrames(2);
    EXPECT_EQ(take(), (std::vector<Heard>{{ANALOG_VERTICAL, UP}}));
    // The stick goes from up to left with no frame at the centre. Only the new direction is
    // reported; no event says that the vertical axis has ended, so a listener must not wait for
    // one.
    Tilt(PadAxis::LeftY, 0.0f);
    Tilt(PadAxis::LeftX, -1.0f);
    RunFrames(2);
    EXPECT_EQ(take(), (std::vector<Heard>{{ANALOG_HORIZONTAL, LEFT}})) << "up to left";
    // Centring reports both axes, although only the horizontal one was in use last.
    Tilt(PadAxis::LeftX, 0.0f);
    RunFrames(2);
    EXPECT_EQ(take(), (std::vector<Heard>{{ANALOG_HORIZONTAL, NONE}, {ANALOG_VERTICAL, NONE}})) << "centred";

    Hold(PadButton::Up);
    RunFrames(3);
    EXPECT_EQ(take(), (std::vector<Heard>{{ANALOG_VERTICAL, UP}}));
    // For the pad the same turn sounds different: the horizontal axis is first reported as empty
    // and then as left, where the stick gave left alone.
    Hold(PadButton::Up, false);
    Hold(PadButton::Left);
    RunFrames(3);
    EXPECT_EQ(take(), (std::vector<Heard>{{ANALOG_HORIZONTAL, NONE}, {ANALOG_HORIZONTAL, LEFT}}))
        << "a turn to the side waits for the pad to settle";
    Hold(PadButton::Left, false);
    Hold(PadButton::Up);
    RunFrames(3);
    EXPECT_EQ(take(), (std::vector<Heard>{{ANALOG_VERTICAL, NONE}, {ANALOG_VERTICAL, UP}})) << "a turn up does not";
    Hold(PadButton::Up, false);
    RunFrames(3);
    EXPECT_EQ(take(), (std::vector<Heard>{{ANALOG_HORIZONTAL, NONE}, {ANALOG_VERTICAL, NONE}}));

    Hold(PadButton::LeftTrigger);
    RunSeconds(0.5f);
    // The second trigger comes half a second after the first has been reported, too late to make a
    // pair, so the list has one event for each and none for both.
    Hold(PadButton::RightTrigger);
    RunSeconds(0.5f);
    Hold(PadButton::LeftTrigger, false);
    Hold(PadButton::RightTrigger, false);
    RunFrames(3);
    EXPECT_EQ(take(), (std::vector<Heard>{{TRIGGER_LEFT, DOWN}, {TRIGGER_RIGHT, DOWN}}));
}

TEST_F(MenuFramework, WhileTheGameIsStoppedThePadAndTheTriggersStillReachTheMenus) {
    using Heard = std::pair<UIInputType, UIInputState>;
    std::vector<Heard> heard;
    // The listener's lifetime is that of this object. Declared after the list, it is destroyed
    // first, so the connection ends before the vector it writes to.
    const engine::Trackable ear;
    UIInputListener::Instance().OnInputEvent.Add(&ear, [&heard](UIInputType input, Device device, UIInputState state) {
        if (device == Device::LocalPadDevice1) {
            heard.emplace_back(input, state);
        }
    });
    using enum UIInputType;
    using enum UIInputState;

    // The menus of a paused match, such as its substitutions, page with the triggers.
    engine::Time::SetScale(0.0f);
    RunFrames(2);
    Press(engine::PadButton::Left);
    RunFrames(3);
    Hold(engine::PadButton::LeftTrigger);
    RunSeconds(0.5f);
    Hold(engine::PadButton::LeftTrigger, false);
    RunFrames(3);
    Hold(engine::PadButton::LeftTrigger);
    Hold(engine::PadButton::RightTrigger);
    RunSeconds(0.5f);
    Hold(engine::PadButton::LeftTrigger, false);
    Hold(engine::PadButton::RightTrigger, false);
    RunFrames(3);
    // The clock is started again before the check, since the scale is shared by whatever runs
    // next.
    engine::Time::SetScale(1.0f);
    EXPECT_EQ(heard, (std::vector<Heard>{{ANALOG_HORIZONTAL, LEFT},
                                         {ANALOG_HORIZONTAL, NONE},
                                         {ANALOG_VERTICAL, NONE},
                                         {TRIGGER_LEFT, DOWN},
                                         {TRIGGER_BOTH, DOWN}}));
}

TEST_F(MenuFramework, ATouchControlFindsTheFingerOnItOrElseTheNearestAndItsEdgeIsOutside) {
    const UIManager& ui = *UIManager::Instance();
    for (const engine::Vec2& pixel :
         {engine::Vec2(0.0f), engine::Vec2(1919.0f, 1079.0f), engine::Vec2(123.5f, 987.25f)}) {
        // Converting there and back must return the same pixel, at a corner, near the opposite one
        // and at a fraction. This holds whatever size the interface's own units have.
        const engine::Vec2 back = ui.UIKitToEnginePoint(ui.EngineToUIKitPoint(pixel));
        EXPECT_NEAR(back.x, pixel.x, 1e-3f);
        EXPECT_NEAR(back.y, pixel.y, 1e-3f);
    }
    EXPECT_FLOAT_EQ(ui.UIKitScreenWidth() / ui.UIKitScreenHeight(),
                    engine::Global<engine::Screen>().Size().x / engine::Global<engine::Screen>().Size().y);

    Node& control = *engine::CreateNode("Control", &ui.UIRoot()->GetNode());
    control.SetLocalPosition({200.0f, 100.0f, 0.0f});
    engine::HitArea& area = *control.AddComponent<engine::HitArea>();
    area.SetSize({100.0f, 50.0f});
    struct Case {
        engine::Vec2 point;
        bool isOn;
    };
    // The control is centred on (200, 100) and is 100 by 50, so it spans 150 to 250 and 75 to 125.
    // A point a tenth inside the edge is on it, while 250 and 75, exactly on an edge, are not.
    for (const Case& check : {Case{{249.9f, 100.0f}, true}, Case{{250.0f, 100.0f}, false}, Case{{200.0f, 124.9f}, true},
                              Case{{200.0f, 75.0f}, false}}) {
        EXPECT_EQ(ui.IsSpecificInputOnButton(&area, control, check.point), check.isOn)
            << check.point.x << ", " << check.point.y;
    }

    engine::Devices& devices = engine::Global<engine::Devices>();
    // Takes points in the interface's units, as the checks use them, and converts them to the
    // pixels that the devices expect.
    const auto finger = [&](int contact, engine::Vec2 point, bool down) {
        devices.ReportFinger(contact, ui.UIKitToEnginePoint(point), down);
    };
    const auto near = [](engine::Vec2 got, engine::Vec2 expected) { return engine::Distance(got, expected) < 0.01f; };
    // With no finger down the position falls back to the mouse.
    EXPECT_TRUE(near(ui.GetUIKitCoordinateFromInput(&control), ui.EngineToUIKitPoint(devices.MousePosition())));
    finger(1, {600.0f, 300.0f}, true);
    // The second finger is 30 above the middle and so 5 beyond the edge. It is not on the control,
    // but as the nearer of the two it gives the position; without a control to measure from, the
    // first finger does.
    finger(2, {200.0f, 130.0f}, true);
    RunFrame();
    EXPECT_FALSE(ui.IsInputOnButton(control));
    EXPECT_TRUE(near(ui.GetUIKitCoordinateFromInput(&control), {200.0f, 130.0f}));
    EXPECT_TRUE(near(ui.GetUIKitCoordinateFromInput(nullptr), {600.0f, 300.0f}));
    // On it, though farther from its middle than the other.
    finger(3, {245.0f, 120.0f}, true);
    RunFrame();
    EXPECT_TRUE(ui.IsInputOnButton(control));
    EXPECT_TRUE(near(ui.GetUIKitCoordinateFromInput(&control), {245.0f, 120.0f}));
    control.SetActive(false);
    EXPECT_FALSE(ui.IsInputOnButton(control));

    // Lifts all three contacts, as the devices would otherwise go on reporting them as down.
    for (const int contact : {1, 2, 3}) {
        finger(contact, {0.0f, 0.0f}, false);
    }
    RunFrames(2);
    engine::Destroy(&control);
}

TEST_F(MenuFramework, OnceThereIsAMainUserOnlyHisPadAndTheSecondPlayersDriveTheMenus) {
    std::vector<Device> heard;
    const engine::Trackable ear;
    UIInputListener::Instance().OnInputEvent.Add(&ear, [&heard](UIInputType input, Device device, UIInputState state) {
        if (input == UIInputType::SELECT && state == UIInputState::DOWN) {
            heard.push_back(device);
        }
    });
    // Presses the same button on each of the four pads in turn and returns the devices whose press
    // came through as a select, in the order of the pads.
    const auto pressOnEveryPad = [this, &heard] {
        heard.clear();
        for (int pad = 0; pad < 4; ++pad) {
            Press(engine::PadButton::South, pad);
        }
        return heard;
    };
    DeviceModel& devices = App::M().Device();
    devices.SetSecondary(Device::LocalPadDevice3);
    // With a primary and a secondary device only those two get through; pads 2 and 4 are dropped.
    EXPECT_EQ(pressOnEveryPad(), (std::vector{Device::LocalPadDevice1, Device::LocalPadDevice3}));
    // Without a primary the filter is off altogether. The secondary is still set at this point and
    // does not restrict anything by itself.
    devices.SetPrimary(Device::Invalid);
    EXPECT_EQ(pressOnEveryPad(), (std::vector{Device::LocalPadDevice1, Device::LocalPadDevice2, Device::LocalPadDevice3,
                                              Device::LocalPadDevice4}));
    devices.SetPrimary(Device::LocalPadDevice1);
    devices.SetSecondary(Device::Invalid);
}

TEST_F(MenuFramework, TwoUsersOfAScreenShareOneViewThatGoesWithTheLastOfThem) {
    constexpr UIScreenID kScreen = UIScreenID::eCredits;
    UIScreenViewMgr& screens = UIScreenViewMgr::Instance();
    EXPECT_TRUE(screens.VisibleScreens().empty());
    screens.CreateScreen(kScreen, UITags::kMenuLayer);
    UIScreenView* const view = screens.GetScreen(kScreen);
    ASSERT_NE(view, nullptr);
    // A second create for the same id makes no new view but raises the count, and every create
    // needs its own destroy. The first destroy below leaves the view in place with a count of 1,
    // the second removes it.
    screens.CreateScreen(kScreen, UITags::kMenuLayer);
    EXPECT_EQ(screens.GetScreen(kScreen), view);
    EXPECT_EQ(view->ScreenCount, 2);

    // Entering is counted apart from creating: the id is listed once for each enter, and each
    // leave takes one entry away.
    screens.EnterScreen(kScreen, Device::LocalPadDevice1);
    screens.EnterScreen(kScreen, Device::LocalPadDevice1);
    EXPECT_EQ(screens.VisibleScreens(), (std::vector{kScreen, kScreen}));
    screens.LeaveScreen(kScreen);
    EXPECT_EQ(screens.VisibleScreens(), (std::vector{kScreen}));
    // The device is dropped at the first leave, even though the screen is still listed once as
    // visible.
    EXPECT_EQ(view->PrimaryDevice(), Device::Invalid);
    screens.LeaveScreen(kScreen);
    RunFrames(2);

    screens.DestroyScreen(kScreen);
    EXPECT_EQ(screens.GetScreen(kScreen), view);
    EXPECT_EQ(view->ScreenCount, 1);
    screens.DestroyScreen(kScreen);
    EXPECT_EQ(screens.GetScreen(kScreen), nullptr);
    // The factory keeps its own pointer to the view, and it must be cleared along with the
    // manager's.
    EXPECT_EQ(UIScreenFactory::CreditsViewInstance(), nullptr);
    EXPECT_TRUE(screens.VisibleScreens().empty());
}

// Slowed so far that the pool of lines runs out, the roll waits for a line to come free instead of losing an entry:
// every entry rises once and in order, and the end is told once, when the last line has left, before it starts again.
TEST_F(MenuFramework, TheCreditsRollWaitsForAFreeLineAndTellsItsEndOnceTheLastHasLeft) {
    using enum CreditsLabel::LabelType;
    UIScreenViewMgr& screens = UIScreenViewMgr::Instance();
    screens.CreateScreen(UIScreenID::eCredits, UITags::kMenuLayer);
    CreditsView& view = *UIScreenFactory::CreditsViewInstance();
    CreditsVariables& roll = *view.Menu();
    const int pool = static_cast<int>(roll._labelArray.size());
    ASSERT_GT(pool, 2);
    std::vector<CreditsLabel> entries{{eTitle, "Makers"}};
    // Ten names more than there are lines, plus the title, so some entries have to wait for a line
    // that is used a second time.
    for (int name = 0; name < pool + 10; ++name) {
        entries.push_back({eName, "Name " + std::to_string(name)});
    }
    view.SetData(entries);
    view.Reset();
    roll._scrollSpeed = 0.25f;
    int ends = 0;
    const engine::Trackable ear;
    view.OnUIScreenViewEvent.Add(&ear,
                                 [&ends](UIEventID id, const std::any&) { ends += id == UIEventID::eNavContinue; });

    std::vector<std::string> risen;
    std::vector<bool> wasRolling(pool, false);
    int mostAtOnce = 0;
    // The view is updated by hand, with no frames of the harness between, so each pass is one step
    // of the roll. The bound only keeps a roll that never ends from hanging the test.
    for (int frame = 0; frame < 200000 && ends == 0; ++frame) {
        view.Update();
        int rolling = 0;
        for (int line = 0; line < pool; ++line) {
            const bool isRolling = roll._labelArray[line]->GetNode().IsActive();
            // A line that was idle in the last pass and is active now has just been given an
            // entry, so its text is taken at that moment. Looking only at active lines would note
            // each entry many times.
            if (isRolling && !wasRolling[line]) {
                risen.push_back(roll._labelArray[line]->Text());
            }
            wasRolling[line] = isRolling;
            rolling += isRolling;
        }
        mostAtOnce = std::max(mostAtOnce, rolling);
        // When the end is told, no line may be active in the same pass.
        ASSERT_TRUE(ends == 0 || rolling == 0) << "the end told while a line still rose";
    }
    EXPECT_EQ(ends, 1);
    // Guards the test itself: if the lines were never all in use, the roll never had to wait, and
    // the order of the entries would prove nothing.
    EXPECT_EQ(mostAtOnce, pool) << "the pool never ran out; the case shows nothing";
    ASSERT_EQ(risen.size(), entries.size());
    for (std::size_t entry = 0; entry < entries.size(); ++entry) {
        EXPECT_EQ(risen[entry], entries[entry].text) << entry;
    }

    // Reset, the roll begins again with the first entry.
    view.Update();
    EXPECT_EQ(std::ranges::count_if(roll._labelArray, [](const auto& line) { return line->GetNode().IsActive(); }), 1);
    screens.DestroyScreen(UIScreenID::eCredits);
    RunFrames(1);
}

// A context whose screen ends inside its own hide, as when its leave was already waiting, destroys the view there.
TEST_F(MenuFramework, AScreenDestroyedInsideItsOwnHideIsStillLeftCleanly) {
    constexpr UIScreenID kScreen = UIScreenID::eCredits;
    UIScreenViewMgr& screens = UIScreenViewMgr::Instance();
    screens.CreateScreen(kScreen, UITags::kMenuLayer);
    UIScreenView* const view = screens.GetScreen(kScreen);
    ASSERT_NE(view, nullptr);
    const engine::Trackable ear;
    // The handler destroys the screen from inside the event that LeaveScreen sends, so the manager
    // must not count on the view still being listed once the event returns.
    view->OnUIScreenViewEvent.Add(&ear, [&screens](UIEventID eventId, const std::any&) {
        if (eventId == UIEventID::eScreenLeft) {
            screens.DestroyScreen(kScreen);
        }
    });
    screens.EnterScreen(kScreen, Device::LocalPadDevice2);
    EXPECT_EQ(view->PrimaryDevice(), Device::LocalPadDevice2);
    screens.LeaveScreen(kScreen);
    // Checked with no frame between, so the destruction takes effect within the leave, in the
    // manager as well as in the factory.
    EXPECT_EQ(screens.GetScreen(kScreen), nullptr);
    EXPECT_EQ(UIScreenFactory::CreditsViewInstance(), nullptr);
    EXPECT_EQ(view->PrimaryDevice(), Device::Invalid);
    EXPECT_TRUE(screens.VisibleScreens().empty());
    RunFrames(2);
}

// What a screen tells its context when an item, back or continue is chosen, and which of the interface's sounds it
// plays: a locked item only sounds the error.
TEST_F(MenuFramework, AScreenTellsOfChoicesAndSoundsThemByKindAndALockedItemOnlySoundsTheError) {
    using enum UISound::SoundType;
    engine::InstantiateTemplate("audio/audio_scripts.json");
    UIScreenViewMgr& screens = UIScreenViewMgr::Instance();
    screens.CreateScreen(UIScreenID::eCredits, UITags::kMenuLayer);
    UIScreenView* const view = screens.GetScreen(UIScreenID::eCredits);
    ASSERT_NE(view, nullptr);
    struct Heard {
        UIEventID id;
        std::any payload;
    };
    std::vector<Heard> heard;
    const engine::Trackable ear;
    view->OnUIScreenViewEvent.Add(&ear,
                                  [&heard](UIEventID id, const std::any& payload) { heard.push_back({id, payload}); });
    // Lists which of the four generic sounds are playing and stops each of them as it goes, so
    // that the next case starts in silence.
    const auto soundsHeard = [] {
        std::vector<UISound::SoundType> playing;
        for (const UISound::SoundType type : {eSelect, eBack, eHighlight, eError}) {
            if (UISound::IsPlaying(type, UISound::SoundEvent::eGeneric)) {
                playing.push_back(type);
            }
            UISound::Stop(type, UISound::SoundEvent::eGeneric);
        }
        return playing;
    };

    // An empty told means that the choice must send no event at all, which is different from
    // sending one with an empty payload.
    struct Case {
        const char* name;
        std::function<void()> choose;
        std::optional<UIEventID> told;
        std::vector<UISound::SoundType> sounds;
    };
    // The quiet cases pass false as the last argument: the event is still sent, or for a locked
    // item still withheld, and only the sound is left out. Continue has no sound of its own. The
    // last case plays a kind beyond the known ones, which must do nothing.
    const std::vector<Case> cases = {
        {"an item", [&] { view->OnItemSelected(7, Device::LocalPadDevice2); }, UIEventID::eItemSelection, {eSelect}},
        {"an item chosen quietly",
         [&] { view->OnItemSelected(7, Device::LocalPadDevice2, false, true, false); },
         UIEventID::eItemSelection,
         {}},
        {"a locked item", [&] { view->OnItemSelected(7, Device::LocalPadDevice2, true); }, std::nullopt, {eError}},
        {"a locked item chosen quietly",
         [&] { view->OnItemSelected(7, Device::LocalPadDevice2, true, true, false); },
         std::nullopt,
         {}},
        {"back", [&] { view->OnBackSelected({}, false); }, UIEventID::eNavBack, {eBack}},
        {"back with a payload", [&] { view->OnBackSelected(7); }, UIEventID::eNavBack, {eBack}},
        {"continue", [&] { view->OnContinueSelected(); }, UIEventID::eNavContinue, {}},
        {"a sound of no kind", [] { UISound::Play(static_cast<UISound::SoundType>(4)); }, std::nullopt, {}},
    };
    for (const Case& one : cases) {
        heard.clear();
        one.choose();
        EXPECT_EQ(soundsHeard(), one.sounds) << one.name;
        // Asserts the number of events, since the lines below read the first one.
        ASSERT_EQ(heard.size(), one.told ? 1u : 0u) << one.name;
        if (!one.told) {
            continue;
        }
        EXPECT_EQ(heard[0].id, *one.told) << one.name;
        // The payload comes in three shapes: an item with its device and object, the plain number
        // given to back, or the screen. Each is recognised by its type, so the cases need not say
        // which they expect.
        if (const auto* item = EventData::ItemSelectionData::From(heard[0].payload)) {
            EXPECT_EQ(item->Device, Device::LocalPadDevice2) << one.name;
            // A payload without an int counts as 0, so it fails the comparison instead of reading
            // through null.
            EXPECT_EQ(item->ObjectAs<int>() != nullptr ? *item->ObjectAs<int>() : 0, 7) << one.name;
        } else if (const auto* number = std::any_cast<int>(&heard[0].payload)) {
            EXPECT_EQ(*number, 7) << one.name;
        } else {
            // Without a payload of its own, the event carries the screen.
            EXPECT_EQ(std::any_cast<UIScreenView*>(heard[0].payload), view) << one.name;
        }
    }
    EXPECT_FALSE(UISound::IsPlaying(static_cast<UISound::SoundType>(4), UISound::SoundEvent::eGeneric));
    screens.DestroyScreen(UIScreenID::eCredits);
    RunFrames(1);
}

// A template saved off its origin, turned or scaled still gives a screen that fills its layer.
TEST_F(MenuFramework, AScreenStandsAtItsLayersOriginUprightAndAtItsOwnSizeHoweverItsTemplateWasPosed) {
    Node* const shipped = UIScreenFactory::RetrievePrefab(UIScreenID::eCredits);
    ASSERT_NE(shipped, nullptr);
    // Works on a copy of the shipped template, so the odd pose stays out of the asset that others
    // load.
    Node& posed = *engine::InstantiateInactive(*shipped);
    posed.SetLocalPose({40.0f, -25.0f, 3.0f}, engine::FromEuler({0.0f, 0.0f, 30.0f}), {2.0f, 2.0f, 1.0f});
    UIScreenViewPrefabData lookup;
    lookup.MobilePrefabs = {{UIScreenID::eCredits, &posed}};
    PrefabCollection::Instance()->InitLookup(&lookup);

    UIScreenViewMgr& screens = UIScreenViewMgr::Instance();
    screens.CreateScreen(UIScreenID::eCredits, UITags::kMenuLayer);
    const UIScreenView* const view = screens.GetScreen(UIScreenID::eCredits);
    ASSERT_NE(view, nullptr);
    const Node& copy = *view->UIObject();
    EXPECT_EQ(copy.Parent(), engine::FindWithTag(UITags::kMenuLayer));
    // The screen is placed where its layer is, with unit scale and no turn, so nothing of the
    // template's offset, its 30 degrees or its doubled size may be left. It is also created
    // inactive and waits to be entered.
    EXPECT_EQ(copy.Position(), copy.Parent()->Position());
    EXPECT_EQ(copy.LocalScale(), engine::Vec3(1.0f));
    EXPECT_EQ(copy.Rotation(), engine::kNoRotation);
    EXPECT_FALSE(copy.IsActive());
    screens.DestroyScreen(UIScreenID::eCredits);
    RunFrames(1);
}

// A menu's screen is left at the end of the frame in which it is hidden, never inside the hide itself.
TEST_F(MenuFramework, AMenuScreenHiddenIsLeftAtTheEndOfTheFrameAndNotBefore) {
    Node& prototype = *engine::CreateNode("Menu template");
    prototype.AddComponent<engine::Panel>();
    const auto view = std::make_shared<MenuBaseView>();
    view->Create(UIScreenID::eCredits, prototype, engine::FindWithTag(UITags::kMenuLayer));
    std::vector<UIEventID> events;
    view->OnUIScreenViewEvent.Add(view.get(), [&events](UIEventID id, const std::any&) { events.push_back(id); });
    view->Show();
    // Drops what Show has sent, so the list holds only the events that follow the hide.
    events.clear();

    view->Hide();
    // Straight after Hide nothing has been sent and the object is still active. One frame later
    // the event has come and the object is off, so code that follows the hide in the same frame
    // still finds the screen.
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(view->UIObject()->IsActive());
    RunFrames(1);
    EXPECT_EQ(events, std::vector{UIEventID::eScreenLeft});
    EXPECT_FALSE(view->UIObject()->IsActive());
    view->Destroy();
}

TEST_F(MenuFramework, ScreensThatShareAViewClassOrATemplateEachGetTheirOwnViewAndIdsWithoutOneGetNone) {
    Node& layer = *engine::FindWithTag(UITags::kPopupLayer);
    // Two ids that would find the same view if the factory told them apart by class or template.
    // The checks below ask for two objects, each under its own id and its own instance accessor.
    const std::shared_ptr<UIScreenView> loading = UIScreenFactory::CreateScreenFromID(UIScreenID::eLoading, &layer);
    const std::shared_ptr<UIScreenView> menus = UIScreenFactory::CreateScreenFromID(UIScreenID::eLoadingMenus, &layer);
    ASSERT_NE(loading, nullptr);
    ASSERT_NE(menus, nullptr);
    EXPECT_NE(loading, menus);
    EXPECT_EQ(UIScreenFactory::LoadingViewInstance<UIScreenView>(), loading.get());
    EXPECT_EQ(UIScreenFactory::LoadingMenusViewInstance<UIScreenView>(), menus.get());
    EXPECT_EQ(loading->ScreenId(), UIScreenID::eLoading);
    EXPECT_EQ(menus->ScreenId(), UIScreenID::eLoadingMenus);
    EXPECT_EQ(loading->ScreenCount, 1);
    EXPECT_FALSE(loading->UIObject()->IsActive()) << "a new screen waits to be entered";

    for (const UIScreenID none : {UIScreenID::eDefaultMenu, UIScreenID::eMainMenu, UIScreenID::eOptions,
                                  UIScreenID::eMobileControlsChoice, UIScreenID::eOnlinePopup}) {
        // These ids are valid values with no view behind them. The factory answers null and must
        // not register an empty entry under the id either.
        EXPECT_EQ(UIScreenFactory::CreateScreenFromID(none, &layer), nullptr) << engine::EnumName(none);
        EXPECT_EQ(UIScreenFactory::Get(none), nullptr) << engine::EnumName(none);
    }

    for (const auto& view : {loading, menus}) {
        view->Destroy();
        // Destroying the view does not clear the factory's pointer to it; that takes this second
        // call with the view's id.
        UIScreenFactory::DestroyScreenFromID(view->ScreenId());
    }
    EXPECT_EQ(UIScreenFactory::LoadingViewInstance<UIScreenView>(), nullptr);
    EXPECT_EQ(UIScreenFactory::LoadingMenusViewInstance<UIScreenView>(), nullptr);
}

TEST_F(MenuFramework, AMenuManagerOpensItsNextMenusBesideItselfAndSelectsItsDefaultButtonOnlyWithoutAView) {
    Node& menus = *engine::CreateNode("Menus", engine::FindWithTag(UITags::kMenuLayer));
    Node& menu = *engine::CreateNode("Menu", &menus);
    MenuManager& manager = *menu.AddComponent<MenuManager>();
    manager.defaultSelection = engine::CreateNode("Default", &menu);
    // The entries are numbered from zero, so GoToMenu1 opens the second one. The templates stand
    // outside the menu layer, and the opened menu must end up next to this one, under the same
    // parent.
    manager.nextMenu = {engine::CreateNode("First"), engine::CreateNode("Second")};
    manager.ResetSelection();
    RunFrames(2);
    EXPECT_EQ(Selected(), manager.defaultSelection.Get());

    const Node* opened = manager.GoToMenu1();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->Name(), "Second");
    EXPECT_EQ(opened->Parent(), &menus);
    // Taken off its parent, the menu still opens the next one where it stood.
    menu.SetParent(nullptr);
    // Gives the manager its default selection again before it is sent to another menu, while its
    // node has no parent. The parent it had before must be remembered for the new menu to find its
    // place.
    manager.ResetSelection();
    const Node* reopened = manager.GoToMenu0();
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->Parent(), &menus);
    menu.SetParent(&menus);

    // A menu with a view of its own leaves the selection to the view.
    Node& viewed = *engine::CreateNode("Viewed", &menus);
    // The view is told not to select anything by itself. If the selection moved to the other
    // default button, it could only be the manager's doing, so the unchanged selection shows that
    // the manager stood back.
    viewed.AddComponent<MenuUIView>()->selectsFirstButton = false;
    MenuManager& other = *viewed.AddComponent<MenuManager>();
    other.defaultSelection = engine::CreateNode("Other", &viewed);
    other.ResetSelection();
    RunFrames(2);
    EXPECT_EQ(Selected(), manager.defaultSelection.Get());
}

// Back from a menu of a franchise goes to the season hub, and from a menu elsewhere to the main menu, which is missing.
TEST_F(MenuFramework, BackFromAMenuWithoutAPreviousOneClosesItAndReopensTheHomeOfTheModeIfThereIsOne) {
    GameSetup& setup = GameSetup::Current();
    const eGameMode before = setup.GameMode();
    // The return type is spelled out because a plain auto would try to return a copy of the
    // component.
    const auto makeMenu = [](const char* name) -> MenuManager& {
        Node& node = *engine::CreateNode(name, engine::FindWithTag(UITags::kMenuLayer));
        node.AddComponent<engine::Panel>();
        node.AddComponent<engine::Animator>()->SetGraph(
            engine::LoadAsset<engine::AnimatorGraph>("UI/menu/close_graph.json"));
        return *node.AddComponent<MenuManager>();
    };
    MenuManager& hub = makeMenu("Hub");
    // The tag is how the hub is found when a menu goes back without a previous one; the main menu
    // has no such node in this scene.
    hub.GetNode().SetTag(std::string(UITags::kSeasonHub));
    hub.defaultSelection = engine::CreateNode("HubDefault", &hub.GetNode());
    hub.defaultSelection->AddComponent<engine::KeyNavigation>();
    const auto state = [](const MenuManager& menu, const char* name) {
        return menu.GetComponent<engine::Animator>()->CurrentState().IsName(name);
    };
    for (const eGameMode mode : {eGameMode::Exhibition, eGameMode::Franchise}) {
        SCOPED_TRACE(engine::EnumName(mode));
        setup.SetGameMode(mode);
        // Closes the hub at the start of each round, so that an open hub afterwards must have been
        // opened by this round's back.
        hub.GetComponent<engine::Animator>()->Play("close");
        MenuManager& menu = makeMenu("Menu");
        UIKitExtensions::SetSelectedObject(nullptr, 0);
        RunFrames(2);

        menu.DoBack();
        RunFrames(2);
        EXPECT_TRUE(state(menu, "close"));
        // The same line serves both modes: in a franchise the hub opens and has the selection on
        // its default button, in the other mode it stays closed and the selection does not go
        // there.
        EXPECT_EQ(state(hub, "open"), mode == eGameMode::Franchise);
        EXPECT_EQ(Selected() == hub.defaultSelection.Get(), mode == eGameMode::Franchise);
        engine::DestroyNow(&menu.GetNode());
    }
    setup.SetGameMode(before);
}

TEST_F(MenuFramework, ClosingTheTopOfAStackOfMenusRebuildsTheOneBelowFromItsTemplateOnTheSameController) {
    // Templates are inactive nodes that carry their id and a view. First-button selection is
    // turned off, as these menus have no buttons.
    const auto menuTemplate = [](const char* name, eElementID id) {
        Node& node = *engine::CreateNode(name);
        node.SetActive(false);
        node.AddComponent<UIElementID>()->id = id;
        node.AddComponent<MenuUIView>()->selectsFirstButton = false;
        return UIScreenViewPrefabData::UIElementViewPrefab{id, &node};
    };
    UIScreenViewPrefabData known;
    known.MobileUIElementPrefabs = {menuTemplate("Controls", eElementID::ControlsMenu),
                                    menuTemplate("Credits", eElementID::Credits)};
    PrefabCollection::Instance()->InitLookup(&known);
    MenuModel& menus = App::M().Menu();
    std::vector<eElementID> opened;
    std::vector<eElementID> closed;
    menus.OnMenuOpen.Add(&menus, [&opened](eElementID id) { opened.push_back(id); });
    menus.OnMenuClose.Add(&menus, [&closed](eElementID id) { closed.push_back(id); });

    MenuUIController& controller = *engine::CreateNode("Controller")->AddComponent<MenuUIController>();
    MenuUIView* first = App::V().MenuView().Instantiate(eElementID::ControlsMenu, true);
    MenuUIView* second = App::V().MenuView().Instantiate(eElementID::Credits, true);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Both menus are opened on one controller, which puts the second on top of the first in the
    // model's stack.
    controller.Open(first, true);
    controller.Open(second, true);
    // Destroying the lower menu leaves only its id in the stack, so closing the top must build it
    // again from the template and not look for the old node.
    engine::DestroyNow(&first->GetNode());
    RunFrames(1);

    controller.Close(true);
    EXPECT_EQ(menus.GetTopMenu(), eElementID::ControlsMenu);
    MenuUIView* rebuilt = controller.MenuView();
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_NE(rebuilt, second);
    EXPECT_EQ(rebuilt->id(), eElementID::ControlsMenu);
    EXPECT_EQ(rebuilt->GetNode().Parent(), engine::FindWithTag(UITags::kMenuLayer));
    EXPECT_TRUE(rebuilt->GetNode().IsActive());
    // The rebuilt menu is announced as opened once more, which makes three openings against one
    // close.
    EXPECT_EQ(opened,
              (std::vector<eElementID>{eElementID::ControlsMenu, eElementID::Credits, eElementID::ControlsMenu}));
    EXPECT_EQ(closed, (std::vector<eElementID>{eElementID::Credits}));

    // The last menu of the stack leaves nothing to rebuild.
    controller.Close(true);
    // With the stack empty the top is Unknown. The controller goes on naming the view it had last
    // and does not reset it to null.
    EXPECT_EQ(menus.GetTopMenu(), eElementID::Unknown);
    EXPECT_EQ(controller.MenuView(), rebuilt);
}

TEST_F(MenuFramework, AMenuMadeFromItsTemplateStandsOnTheMenuLayerAtItsOwnSizeAsAskedAndOnlyWithAView) {
    const auto menuTemplate = [](const char* name, eElementID id, bool withView) {
        Node& node = *engine::CreateNode(name);
        node.SetActive(false);
        // The doubled scale is there to be undone: a menu is placed at its own size whatever scale
        // its template had.
        node.SetLocalScale(engine::Vec3(2.0f, 2.0f, 2.0f));
        node.AddComponent<UIElementID>()->id = id;
        if (withView) {
            node.AddComponent<MenuUIView>()->selectsFirstButton = false;
        }
        return UIScreenViewPrefabData::UIElementViewPrefab{id, &node};
    };
    UIScreenViewPrefabData known;
    known.MobileUIElementPrefabs = {menuTemplate("Controls", eElementID::ControlsMenu, true),
                                    menuTemplate("Credits", eElementID::Credits, false)};
    PrefabCollection::Instance()->InitLookup(&known);

    for (const bool active : {false, true}) {
        // The template itself is inactive, so the second round shows that the flag is applied to
        // the copy and not merely inherited.
        MenuUIView* made = App::V().MenuView().Instantiate(eElementID::ControlsMenu, active);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->GetNode().Parent(), engine::FindWithTag(UITags::kMenuLayer));
        EXPECT_EQ(made->GetNode().LocalScale(), engine::Vec3(1.0f, 1.0f, 1.0f));
        EXPECT_EQ(made->GetNode().IsActive(), active);
    }
    // The second template is found by its id but has no menu view, and the result is null and not
    // a menu without behaviour.
    EXPECT_EQ(App::V().MenuView().Instantiate(eElementID::Credits, true), nullptr);
}

TEST_F(MenuFramework, AMenuSelectsTheButtonLastHitInItElseItsFirstShownOne) {
    Node& node = *engine::CreateNode("Menu", engine::FindWithTag(UITags::kMenuLayer));
    node.AddComponent<engine::Panel>();
    node.AddComponent<UIElementID>()->id = eElementID::PauseMenu;
    std::vector<Node*> buttons;
    for (const eElementID id : {eElementID::PauseMenuButtonResume, eElementID::PauseMenuButtonSubstitution,
                                eElementID::PauseMenuButtonSaveAndQuit, eElementID::PauseMenuButtonSettings}) {
        Node& button = *engine::CreateNode(std::string(engine::EnumName(id)), &node);
        button.AddComponent<UIElementID>()->id = id;
        button.AddComponent<engine::KeyNavigation>();
        buttons.push_back(&button);
    }
    // Both are hidden before the view is added, because the view picks its button when it starts.
    buttons[0]->SetActive(false);
    buttons[1]->SetActive(false);
    MenuUIView& view = *node.AddComponent<MenuUIView>();
    RunFrames(2);
    EXPECT_EQ(Selected(), buttons[2]) << "the first two are hidden";

    // Records Settings as the button last hit in this menu. It is the last of the four, so
    // choosing it cannot be confused with taking the first one shown, which is index 2.
    App::M().Menu().SetButtonHit(eElementID::PauseMenu, eElementID::PauseMenuButtonSettings);
    // As when the selection was on another screen's button a moment ago.
    Node& elsewhere = *engine::CreateNode("Elsewhere", engine::FindWithTag(UITags::kMenuLayer));
    elsewhere.AddComponent<engine::KeyNavigation>();
    UIKitExtensions::SetSelectedObject(&elsewhere, 0);
    RunFrames(1);
    ASSERT_EQ(Selected(), &elsewhere);
    view.ResetButtonSelection(Device::LocalPadDevice1);
    RunFrames(1);
    EXPECT_EQ(Selected(), buttons[3]);
    // Clears the record, which is kept in the model by menu id and not in the view.
    App::M().Menu().SetButtonHit(eElementID::PauseMenu, eElementID::Unknown);
}

// Each pad's select clicks its own selection, and only while that selection is its to drive.
TEST_F(MenuFramework, ASelectPressClicksOnlyTheSelectionThatThePressingPadDrives) {
    Node& node = *engine::CreateNode("Menu", engine::FindWithTag(UITags::kMenuLayer));
    node.AddComponent<engine::Panel>();
    node.AddComponent<UIElementID>()->id = eElementID::Credits;
    MenuUIView& view = *node.AddComponent<MenuUIView>();
    view.selectsFirstButton = false;
    MenuUIController& controller = *node.AddComponent<MenuUIController>();
    int clicks = 0;
    // The driver is optional: without one the button gets no key navigation at all, and so belongs
    // to no pad.
    const auto button = [&](const char* name, std::optional<Device> driver) -> Node& {
        Node& made = *engine::CreateNode(name, &node);
        made.AddComponent<engine::Button>()->OnClicked.Add(&made, [&clicks] { ++clicks; });
        if (driver) {
            made.AddComponent<engine::KeyNavigation>()->SetController(engine::ToInt(*driver));
        }
        return made;
    };
    Node& seconds = button("Second's", Device::LocalPadDevice2);
    Node& loose = button("Loose", std::nullopt);
    RunFrames(2);

    struct Case {
        Node* selection;
        Device selector;
        Device presser;
        UIInputState state;
        bool clicks;
    };
    // Only the first case clicks: pad 2 presses on its own selection. The others fail one
    // condition each: a release instead of a press, a button selected by a pad that does not drive
    // it, a press from a pad that has nothing selected, and a button without key navigation.
    for (const Case one : {Case{&seconds, Device::LocalPadDevice2, Device::LocalPadDevice2, UIInputState::DOWN, true},
                           Case{&seconds, Device::LocalPadDevice2, Device::LocalPadDevice2, UIInputState::UP, false},
                           Case{&seconds, Device::LocalPadDevice1, Device::LocalPadDevice1, UIInputState::DOWN, false},
                           Case{&seconds, Device::LocalPadDevice2, Device::LocalPadDevice1, UIInputState::DOWN, false},
                           Case{&loose, Device::LocalPadDevice1, Device::LocalPadDevice1, UIInputState::DOWN, false}}) {
        SCOPED_TRACE(one.selection->Name() + " selected by pad " + std::to_string(engine::ToInt(one.selector)) +
                     ", pressed by pad " + std::to_string(engine::ToInt(one.presser)));
        // Clears the selections of both pads used here, as the one from the previous case would
        // otherwise still count for its pad.
        UIKitExtensions::SetSelectedObject(nullptr, 0);
        UIKitExtensions::SetSelectedObject(nullptr, 1);
        RunFrames(1);
        UIKitExtensions::SetSelectedObject(one.selection, engine::ToInt(one.selector));
        RunFrames(1);
        // Reset after the selection was made, so that only the press can raise it.
        clicks = 0;
        const bool handled = controller.HandleSelectInput(&view, one.presser, UIInputType::SELECT, one.state);
        EXPECT_EQ(clicks, one.clicks ? 1 : 0);
        EXPECT_EQ(handled, one.clicks);
    }
}

TEST_F(MenuFramework, BackOnATemporaryMenuPlaysItsCloseOnceClosesItsControllerAndLeavesTheBackToOthers) {
    // As the game's boot makes it known, the main pad is the primary device.
    framework::GameHooks::Get().primaryDevice = [] { return Device::LocalPadDevice1; };
    Node& node = *engine::CreateNode("Temporary", engine::FindWithTag(UITags::kMenuLayer));
    node.AddComponent<engine::Panel>();
    engine::Animator& animator = *node.AddComponent<engine::Animator>();
    animator.SetGraph(engine::LoadAsset<engine::AnimatorGraph>("UI/menu/close_graph.json"));
    node.AddComponent<UIElementID>()->id = eElementID::Credits;
    auto& view = *node.AddComponent<TemporaryMenuUIView>();
    view.selectsFirstButton = false;
    node.AddComponent<MenuUIController>();
    std::vector<eElementID> closed;
    App::M().Menu().OnMenuClose.Add(&node, [&closed](eElementID id) { closed.push_back(id); });
    RunFrames(2);

    const auto back = [&view](Device device) {
        return view.HandleBackInput(&view, device, UIInputType::BACK, UIInputState::DOWN);
    };
    // A back from a device that is not the primary does nothing: no close is reported and the
    // animator stays open.
    EXPECT_FALSE(back(Device::LocalPadDevice2));
    EXPECT_TRUE(closed.empty());
    EXPECT_TRUE(animator.CurrentState().IsName("open"));

    // False comes back although the menu did act on the press. The result only says whether the
    // back is used up, and here it is left for others to handle.
    EXPECT_FALSE(back(Device::LocalPadDevice1));
    EXPECT_TRUE(animator.CurrentState().IsName("close"));
    RunFrames(6);
    const float played = animator.CurrentState().normalizedTime;
    EXPECT_GT(played, 0.0f);
    // The second back comes while the close is playing. The animation must not start over, so its
    // time may not fall below what had been played; the controller's close is reported a second
    // time all the same.
    EXPECT_FALSE(back(Device::LocalPadDevice1));
    EXPECT_GE(animator.CurrentState().normalizedTime, played);
    EXPECT_EQ(closed, (std::vector<eElementID>{eElementID::Credits, eElementID::Credits}));
}

// A column of buttons, each one able to be hovered, in a grid of the first pad.
struct FocusColumn {
    // The controller and the buttons belong to the scene, so destroying this struct leaves them
    // there.
    UIFocusController& controller = *engine::CreateNode("Focus")->AddComponent<UIFocusController>();
    std::vector<Node*> buttons;

    explicit FocusColumn(int rows) {
        UINavigation::Grid grid;
        for (int row = 0; row < rows; ++row) {
            Node& button = *engine::CreateNode(fmt::format("Row{}", row));
            button.AddComponent<FocusProbe>();
            button.AddComponent<engine::HitArea>();
            buttons.push_back(&button);
            // Every row is a line with one button, so up and down are the only directions with
            // somewhere to go, and without looping they stop at the ends.
            grid.push_back({&button});
        }
        controller.SetFocusGroup(std::move(grid), Device::LocalPadDevice1, UINavigation::eLoopType::None);
    }

    // Bounds are checked by at, so a wrong row throws and does not read past the list.
    FocusProbe& Probe(int row) const { return *buttons.at(row)->GetComponent<FocusProbe>(); }
    bool AreasEnabled() const {
        return std::ranges::all_of(buttons,
                                   [](const Node* one) { return one->GetComponent<engine::HitArea>()->IsEnabled(); });
    }
};

TEST_F(MenuFramework, AFocusedButtonKeepsItsHoverWhileAnyPadFocusesItAndNoFocusSwitchesTheGridsButtonsOff) {
    FocusColumn column(2);
    UIFocusController& focus = column.controller;
    focus.SetFocus(column.buttons[0], Device::LocalPadDevice1);
    // A second pad on the same button reports true again. When the first pad then moves on, no
    // false is sent, since the button is still focused by the other one; only after that pad lets
    // go does it come.
    focus.ChangeFocus(column.buttons[0], Device::LocalPadDevice2);
    focus.SetFocus(column.buttons[1], Device::LocalPadDevice1);
    EXPECT_EQ(column.Probe(0).hovers, (std::vector{true, true})) << "the second pad still focuses it";
    EXPECT_TRUE(focus.IsFocusedByOtherDevice(column.buttons[0], Device::LocalPadDevice1));
    focus.ChangeFocus(nullptr, Device::LocalPadDevice2);
    EXPECT_EQ(column.Probe(0).hovers, (std::vector{true, true, false}));
    EXPECT_FALSE(focus.IsFocusedByOtherDevice(nullptr, Device::LocalPadDevice1)) << "a pad that let go focuses nothing";

    // Clearing the focus through SetFocus also switches off the hit areas of the whole grid,
    // including the button that was not focused. Focusing any button of the grid, even one that is
    // off now, turns all of them on again.
    focus.SetFocus(nullptr, Device::LocalPadDevice1);
    EXPECT_EQ(column.Probe(1).hovers, (std::vector{true, false}));
    EXPECT_EQ(focus.GetFocus(Device::LocalPadDevice1), nullptr);
    EXPECT_FALSE(column.buttons[0]->GetComponent<engine::HitArea>()->IsEnabled());
    EXPECT_FALSE(column.buttons[1]->GetComponent<engine::HitArea>()->IsEnabled());
    focus.SetFocus(column.buttons[0], Device::LocalPadDevice1);
    EXPECT_TRUE(column.AreasEnabled()) << "focusing a switched-off button switches the grid back on";
}

TEST_F(MenuFramework, AnActiveFocusControllerRepeatsAHeldDirectionAndHearsEscapeAndEachTriggerPullOnce) {
    FocusColumn column(5);
    UIFocusController& focus = column.controller;
    focus.SetFocus(column.buttons[0], Device::LocalPadDevice1);
    // The controller listens to input only once it is active; the focus is set before, so the
    // first step down goes from row 0 to row 1.
    focus.Activate();
    std::vector<Node*> focused;
    std::vector<bool> backs;
    using Generic = std::pair<UIFocusController::GenericInputs, bool>;
    std::vector<Generic> generics;
    const engine::Trackable ear;
    focus.OnFocusEvent.Add(&ear, [&focused](Node* node, Device) { focused.push_back(node); });
    focus.OnInputBackReceived.Add(&ear, [&backs](bool isDown, Device) { backs.push_back(isDown); });
    focus.OnInputGenericReceived.Add(&ear, [&generics](UIFocusController::GenericInputs input, bool isDown, Device) {
        generics.emplace_back(input, isDown);
    });
    PlugPad(0);
    RunFrames(2);

    // One step at once and the next half a second later.
    Hold(engine::PadButton::Down);
    // Steps come at 0 s and at about 0.5 s, and 0.8 s is too short for a third that waited as long
    // again. So the focus goes to rows 1 and 2.
    RunSeconds(0.8f);
    Hold(engine::PadButton::Down, false);
    RunFrames(3);
    EXPECT_EQ(focused, (std::vector{column.buttons[1], column.buttons[2]}));
    // Letting go sends None to the node that has the focus at that moment, and it may arrive only
    // once although three frames pass.
    EXPECT_EQ(column.Probe(2).directions, (std::vector{InputUtils::eInputQuadrant::None})) << "one release";

    Press(Key::Escape);
    EXPECT_EQ(backs, (std::vector{true, false}));

    using enum UIFocusController::GenericInputs;
    // The pull goes up, past 0.3, deeper, back to just above and then down. However many positions
    // lie on one side, there may be one press and one release.
    for (const float pull : {0.31f, 0.6f, 0.31f, 0.3f, 0.1f}) {
        Tilt(engine::PadAxis::LeftTrigger, pull);
        RunFrames(2);
    }
    EXPECT_THAT(generics, testing::Contains(Generic{LeftTrigger, true}).Times(1));
    EXPECT_THAT(generics, testing::Contains(Generic{LeftTrigger, false}).Times(1));
}

// The menus of a paused match run while the game's clock stands still.
TEST_F(MenuFramework, WhileTheGameIsStoppedAHeldDirectionStillWaitsBetweenStepsAndAClickedSpriteComesBack) {
    FocusColumn column(5);
    UIFocusController& focus = column.controller;
    focus.SetFocus(column.buttons[0], Device::LocalPadDevice1);
    focus.Activate();
    PlugPad(0);
    // From here on the repeat delay and the sprite's return both have to run on real time. With
    // the game's clock, the delay would either never end or, if taken as zero, make a step in
    // every frame.
    engine::Time::SetScale(0.0f);
    RunFrames(2);
    Hold(engine::PadButton::Down);
    RunSeconds(0.8f);
    Hold(engine::PadButton::Down, false);
    RunFrames(3);
    EXPECT_EQ(focus.GetFocus(Device::LocalPadDevice1), column.buttons[2]) << "two steps, not one a frame";

    Node& button = *engine::CreateNode("Clickable", &ShowSheet());
    engine::Sprite& sprite = *button.AddComponent<engine::Sprite>();
    SetInFocusAndActivate& activation = *button.AddComponent<SetInFocusAndActivate>();
    // Focus and faked inputs are switched off, so the call does nothing but swap the sprite and
    // later put it back.
    activation.SkipFocus = true;
    activation.InputsToFake.clear();
    activation.SpriteToUpdate = &sprite;
    activation.SpriteNormal = "normal";
    activation.SpriteClicked = "clicked";
    activation.ActivateInput();
    // The clicked sprite is up as soon as the call returns, and 0.2 s of real time is enough for
    // the normal one to be back.
    EXPECT_EQ(sprite.SpriteName(), "clicked");
    RunSeconds(0.2f);
    engine::Time::SetScale(1.0f);
    EXPECT_EQ(sprite.SpriteName(), "normal");
}

TEST_F(MenuFramework, TheWipeCallsBackOnceForEachSweep) {
    using State = BladeScreenWipe::eWipeState;
    int calls = 0;
    // Both directions run twice, so a callback left over from an earlier sweep would be counted
    // again in a later one and break the sum.
    for (const State state : {State::Closed, State::Outro, State::Closed, State::Outro}) {
        const int expected = calls + 1;
        BladeScreenWipe::Instance()->WipeScreenToStateWithDelay(0.0f, state, [&calls] { ++calls; });
        RunSeconds(2.0f);
        // Exactly one more call than before the sweep, after waiting two seconds, which is long
        // enough for a late second call to show.
        EXPECT_EQ(calls, expected);
        EXPECT_EQ(BladeScreenWipe::AreBladesOpen(), state == State::Outro);
        // The spinner turns while the blades cover a load, and goes with them.
        EXPECT_EQ(App::M().Alerts().LoadingIcon().Visible(), state == State::Closed);
    }
}

TEST_F(MenuFramework, AWipeWithoutBladesAnswersAtOnceAndAReturnToTheStartEndsInOneReset) {
    using State = BladeScreenWipe::eWipeState;
    BladeScreenWipe& wipe = *BladeScreenWipe::Instance();
    // Without its animator the wipe has no animation whose end could trigger the callback. It must
    // then answer by itself, or whoever waits for the wipe would wait for ever.
    engine::DestroyNow(wipe.GetComponent<engine::Animator>());
    int calls = 0;
    wipe.WipeScreenToStateWithDelay(0.0f, State::Closed, [&calls] { ++calls; });
    RunFrames(2);
    EXPECT_EQ(calls, 1);

    // Its outro would clear the wipe, which would reset it and play the outro again.
    App::M().Menu().SetReturningToStart(true);
    // While the return to the start is under way the wipe goes straight to None. The flag is taken
    // back afterwards because the menu model is shared.
    wipe.ClearScreenWipe();
    EXPECT_EQ(wipe.CurrentState(), State::None);
    App::M().Menu().SetReturningToStart(false);
}

TEST_F(MenuFramework, TheLoadingIconStaysUntilTheLastOfOverlappingOperationsEnds) {
    using Status = IndependantMenuView::LoadingIconStatus;
    IndependantMenuView& overlay = *engine::FindComponent<IndependantMenuView>();
    overlay.ShowLoadingIcon("save", Status::SAVING);
    overlay.ShowLoadingIcon("load", Status::LOADING);
    // Operations are tracked by name, so ending the save leaves the load as a reason to keep the
    // icon.
    overlay.HideLoadingIcon("save");
    RunSeconds(2.0f);
    EXPECT_TRUE(App::M().Alerts().LoadingIcon().Visible());
    overlay.HideLoadingIcon("load");
    RunSeconds(1.0f);
    EXPECT_FALSE(App::M().Alerts().LoadingIcon().Visible());
}

TEST_F(MenuFramework, TheLoadingCaptionIsTheNewestOperationsAndTheIconStaysForItsShortestTime) {
    using Status = IndependantMenuView::LoadingIconStatus;
    IndependantMenuView& overlay = *engine::FindComponent<IndependantMenuView>();
    const engine::Label& caption =
        *overlay.GetNode().FindDescendant("LoadingIcon")->FindDescendant("Caption")->GetComponent<engine::Label>();
    overlay.ShowLoadingIcon("save", Status::SAVING);
    overlay.ShowLoadingIcon("load", Status::LOADING);
    EXPECT_EQ(caption.Key(), "LoadingLabel");
    // Removing the newest operation brings the caption of the one before it back, so the list has
    // to keep each operation's own status.
    overlay.HideLoadingIcon("load");
    EXPECT_EQ(caption.Key(), "SavingLabel");
    // An operation that is already listed changes nothing.
    overlay.ShowLoadingIcon("save", Status::LOADING);
    EXPECT_EQ(caption.Key(), "SavingLabel");

    overlay.HideLoadingIcon("save");
    // Nothing is running any more, yet at 0.3 s the icon is still there, and by 0.6 s it has gone.
    // A very short operation therefore shows an icon one can see and not a flicker.
    RunSeconds(0.3f);
    EXPECT_TRUE(App::M().Alerts().LoadingIcon().Visible());
    RunSeconds(0.3f);
    EXPECT_FALSE(App::M().Alerts().LoadingIcon().Visible());
}

// A worker's requests wait for the next frame, which handles every show before any hide: a worker that ends its
// operation at once still has the icon shown for its shortest time.
TEST_F(MenuFramework, AWorkersLoadingIconRequestsWaitForTheFrameWhichShowsBeforeItHides) {
    using Status = IndependantMenuView::LoadingIconStatus;
    IndependantMenuView& overlay = *engine::FindComponent<IndependantMenuView>();
    const auto shown = [] { return App::M().Alerts().LoadingIcon().Visible(); };
    // The order is chosen to be the hard one. Handled as they came, the hide of "download" would
    // find nothing and its show would then stay for good. With all shows first, both operations
    // are listed and both are ended in the same frame.
    std::thread worker([&overlay] {
        overlay.HideLoadingIcon("download");
        overlay.ShowLoadingIcon("download", Status::LOADING);
        overlay.ShowLoadingIcon("unpack", Status::NONE);
        overlay.HideLoadingIcon("unpack");
    });
    // All four requests are in before the check, so a hidden icon means that they are waiting and
    // not that the worker was slow.
    worker.join();
    EXPECT_FALSE(shown()) << "a worker touched the icon";

    RunFrames(1);
    EXPECT_TRUE(shown());
    const engine::Label& caption =
        *overlay.GetNode().FindDescendant("LoadingIcon")->FindDescendant("Caption")->GetComponent<engine::Label>();
    // The newest operation has the status NONE, and the caption is still that of the download.
    EXPECT_EQ(caption.Key(), "LoadingLabel");
    RunSeconds(0.6f);
    EXPECT_FALSE(shown()) << "both operations were over by the end of the first frame";
}

TEST_F(MenuFramework, TheRankedPauseTimerTurnsRedForItsLastThirtySecondsOnlyWhenWarned) {
    IndependantMenuView& overlay = *engine::FindComponent<IndependantMenuView>();
    const engine::Label& seconds = *overlay.GetNode().FindDescendant("Seconds")->GetComponent<engine::Label>();
    struct Case {
        int second;
        bool warns;
        std::string_view text;
    };
    // Thirty is the first red second and thirty-one the last white one. Without the warning even 5
    // stays white. The colour tags are part of the label's text, so they are compared too.
    for (const Case one : {Case{30, true, "[ff0000]30[-] "}, Case{31, true, "[ffffff]31[-] "},
                           Case{5, false, "[ffffff]5[-] "}, Case{0, true, "[ff0000]0[-] "}}) {
        overlay.SetRankedTimer(one.second, one.warns);
        EXPECT_EQ(seconds.Text(), one.text);
    }
    // Hiding the timer empties its text, so an old number cannot come up again when it is next
    // shown.
    overlay.SetRankedTimerVisibility(false);
    EXPECT_TRUE(seconds.Text().empty());

    // Offline there is nobody to wait for: the timer shows the whole pause and does not run.
    overlay.StartRankedTimer();
    RunSeconds(2.0f);
    EXPECT_EQ(seconds.Text(), "[ffffff]180[-] ");
}

// Online, a ranked match gives the pauser three minutes of pause in all, counted on the side that waits; every pause
// after the first costs ten seconds more. Once the time is used up the waiting side is offered the win, at once on
// any later pause, and only a lost link forgives what was used.
TEST_F(MenuFramework, TheRankedPauseBudgetLastsThreeMinutesAMatchAndEachLaterPauseCostsTenSeconds) {
    IndependantMenuView& overlay = *engine::FindComponent<IndependantMenuView>();
    const engine::Label& seconds = *overlay.GetNode().FindDescendant("Seconds")->GetComponent<engine::Label>();
    int offers = 0;
    const engine::Trackable listener;
    overlay.onShowForfeitPrompt.Add(&listener, [&offers] { ++offers; });
    // The timer runs only for a connected online game, so both flags are set, and they are taken
    // back at the end of the test.
    MultiplayerManager::Shared().IsConnected = true;
    MultiplayerManager::Shared().IsOnlineGame = true;
    overlay.ResetRankedTimer();
    overlay.SetForfeitMessageVisibility(false);

    overlay.StartRankedTimer();
    EXPECT_EQ(seconds.Text(), "[ffffff]180[-] ");
    // The waits end on half seconds, well away from the moment the display changes. After 50.5 s,
    // 50 whole seconds are used and 180 - 50 = 130 are shown.
    RunSeconds(50.5f);
    overlay.StopRankedTimer();
    EXPECT_EQ(seconds.Text(), "[ffffff]130[-] ");

    overlay.StartRankedTimer();
    EXPECT_EQ(seconds.Text(), "[ffffff]120[-] ") << "180 less the 50 s used and the second pause's 10 s";
    // 120 - 89 = 31 is still white; one second later 90 are used and 30 is the first red one.
    // After another 30 s nothing is left, and the win is offered once.
    RunSeconds(89.5f);
    EXPECT_EQ(seconds.Text(), "[ffffff]31[-] ");
    RunSeconds(1.0f);
    EXPECT_EQ(seconds.Text(), "[ff0000]30[-] ");
    EXPECT_EQ(offers, 0);
    RunSeconds(30.0f);
    EXPECT_EQ(seconds.Text(), "[ff0000]0[-] ");
    EXPECT_EQ(offers, 1);
    EXPECT_TRUE(overlay.ForfeitMessage()->GetNode().IsActive());
    EXPECT_EQ(overlay.ForfeitMessage()->Text(), UILocalization::kRanked_ForfeitOpportunity());

    overlay.StopRankedTimer();
    // The budget is empty, so starting the timer raises the offer inside the call, with no frame
    // run.
    overlay.StartRankedTimer();
    EXPECT_EQ(offers, 2) << "a pause after the time is used up is over at once";

    // The link is lost during a pause: the budget starts afresh, with no charge for the next pause.
    overlay.ResetRankedTimer();
    overlay.StartRankedTimer();
    RunSeconds(5.5f);
    // The link goes while the timer runs. After it is back, the next pause has the full 180:
    // neither the 5 s already used nor the 10 s charge for a later pause is taken off.
    MultiplayerManager::Shared().IsConnected = false;
    RunSeconds(1.0f);
    MultiplayerManager::Shared().IsConnected = true;
    overlay.StartRankedTimer();
    EXPECT_EQ(seconds.Text(), "[ffffff]180[-] ");
    overlay.ResetRankedTimer();
    MultiplayerManager::Shared().IsConnected = false;
    MultiplayerManager::ResetOnlineGameFlag();
}

TEST_F(MenuFramework, AskingTheWipeForTheStateItIsInAnswersAtOnce) {
    using State = BladeScreenWipe::eWipeState;
    BladeScreenWipe& wipe = *BladeScreenWipe::Instance();
    int calls = 0;
    const auto count = [&calls] { ++calls; };
    wipe.WipeScreenToStateWithDelay(0.0f, State::Closed, count);
    RunSeconds(2.0f);
    ASSERT_EQ(calls, 1);
    // The wipe is closed already, so there is no sweep to wait for and the callback runs within
    // the call. Callers may thus be called back before the request returns.
    wipe.WipeScreenToStateWithDelay(0.0f, State::Closed, count);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(BladeScreenWipe::AreBladesOpen());

    // A delayed request waits for real time, which runs on while the game is paused.
    engine::Time::SetScale(0.0f);
    // After 0.3 s of the 0.5 s delay the wipe has not begun. The two seconds that follow cover the
    // rest of the delay and the sweep itself.
    wipe.WipeScreenToStateWithDelay(0.5f, State::Outro, count);
    RunSeconds(0.3f);
    EXPECT_EQ(wipe.CurrentState(), State::Closed);
    RunSeconds(2.0f);
    engine::Time::SetScale(1.0f);
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(BladeScreenWipe::AreBladesOpen());
}

TEST_F(MenuFramework, LogosColoursAndTheBackgroundFollowTheFavouriteClub) {
    Node& sheet = ShowSheet();
    const MatchTeamLogo& logo = *sheet.GetComponentInChildren<MatchTeamLogo>();
    const engine::Sprite& accent = *sheet.FindDescendant("Accent")->GetComponent<engine::Sprite>();
    const MatchTeamBackground& background = *engine::FindComponent<MatchTeamBackground>();
    std::vector<engine::Color> accents;
    for (const eTeam team : {eTeam::KNG, eTeam::SOL}) {
        Session::Current().MainUser()->Options()->SetFavoriteTeam(team);
        // Setting the favourite does not redraw anything by itself here; the refresh tells the
        // widgets to read it again, and the second allows the textures to load.
        TeamFollower::RefreshAll();
        RunSeconds(1.0f);
        EXPECT_EQ(logo.teamName, engine::EnumName(team));
        EXPECT_NE(logo.GetComponent<engine::Picture>()->GetTexture(), nullptr);
        EXPECT_EQ(background.SkinTeam(), team);
        accents.push_back(accent.GetColor());
    }
    // Two clubs must give two colours, or the accent might never have changed at all.
    EXPECT_NE(accents.front(), accents.back());
}

// Each part of a coloured widget takes the club's colour and keeps its own translucency; a colour left to the screen is
// not touched until the screen names a club.
TEST_F(MenuFramework, ATeamColourFollowsTheClubOfItsSourceAndEachPartKeepsItsAlpha) {
    const TeamColorsContext& colors = *SimulationDataManager::Instance()->TeamColors();
    const auto primary = [&colors](eTeam team) { return colors.Of(team).UIPrimaryColor(); };
    const eTeam standIn = static_cast<eTeam>(28);
    User& user = *Session::Current().MainUser();
    user.Options()->SetFavoriteTeam(eTeam::Zarvo);

    Node& node = *engine::CreateNode("Colour");
    engine::Sprite& sprite = *node.AddComponent<engine::Sprite>();
    engine::Label& label = *node.AddComponent<engine::Label>();
    // The two parts start with different alphas, 0.5 and 0.25, so that a colour applied with one
    // alpha for both would be noticed.
    sprite.SetColor(engine::Color{1.0f, 1.0f, 1.0f, 0.5f});
    label.SetColor(engine::Color{1.0f, 1.0f, 1.0f, 0.25f});
    MatchTeamColor& colour = *node.AddComponent<MatchTeamColor>();
    // Compares both parts with the club's primary colour, each with the alpha it was given at the
    // start.
    const auto expectColourOf = [&](eTeam team, std::string_view what) {
        EXPECT_EQ(sprite.GetColor(), primary(team).WithAlpha(0.5f)) << what;
        EXPECT_EQ(label.GetColor(), primary(team).WithAlpha(0.25f)) << what;
    };
    expectColourOf(eTeam::Zarvo, "no favourite chosen gives the game's own club");

    using Source = MatchTeamColor::UIColorSource;
    colour.colorSource = Source::teamAtBat;
    colour.UpdateColor();
    expectColourOf(standIn, "no club bats in the menus");

    // The edited club is state shared by all followers, which is why it is set back to none
    // further down.
    TeamFollower::SetManagedRosterTeam(eTeam::SOL);
    colour.colorSource = Source::derbySelect;
    colour.UpdateColor();
    expectColourOf(eTeam::SOL, "the club being edited");
    // With a user passed in, the same source looks for that user's club and ignores the one being
    // edited.
    colour.UpdateColorFromUser(&user);
    expectColourOf(standIn, "a given user has no club being edited");
    TeamFollower::SetManagedRosterTeam(std::nullopt);

    colour.colorSource = Source::waitForCode;
    // Black is not the colour of the last club shown, so an update that wrote a colour in spite of
    // waitForCode would be seen.
    sprite.SetColor(engine::kBlack);
    colour.UpdateColor();
    EXPECT_EQ(sprite.GetColor(), engine::kBlack);
    colour.SetToTeam(eTeam::KNG);
    EXPECT_EQ(sprite.GetColor(), primary(eTeam::KNG));
}

// The title bar reads the home title, the mode and the screen in grey capitals, with a bullet in the club's colour
// between each two; a mode without a name leaves its two bullets side by side.
TEST_F(MenuFramework, TheTitleBarNamesHomeModeAndScreenWithBulletsInTheClubsColour) {
    TitleBarModel& titles = App::M().TitleBar();
    GameSetup& setup = GameSetup::Current();
    const eGameMode before = setup.GameMode();
    const std::string home = "[B4B4B4]MAIN MENU";
    // The bullet sets its own colour and ends it with the closing tag, so the words after it are
    // in the grey that the title began with.
    const std::string bullet = " [FF0000][bullet_diamond][-] ";
    struct Case {
        eGameMode mode;
        std::string_view key;
        bool showMode;
        std::optional<std::string> title;
    };
    // The home screen's own key gives the home title alone, whatever the mode. No key and no mode
    // shown gives no title, and neither does mode None when the mode should be shown. Otherwise
    // the parts are joined by bullets, and the mode keeps its place even if it has no name.
    for (const Case& c : std::initializer_list<Case>{
             {eGameMode::Exhibition, "HomeScreenTitle", true, home},
             {eGameMode::None, "HomeScreenTitle", true, home},
             {eGameMode::Exhibition, "TitlebarDerbyModeBrackets", false, home + bullet + "BRACKET"},
             {eGameMode::Exhibition, "", false, std::nullopt},
             {eGameMode::None, "TitlebarDerbyModeBrackets", true, std::nullopt},
             {eGameMode::Exhibition, "TitlebarDerbyModeBrackets", true,
              home + bullet + "EXHIBITION" + bullet + "BRACKET"},
             {eGameMode::Exhibition, "", true, home + bullet + "EXHIBITION"},
             {eGameMode::Demo, "TitlebarDerbyModeBrackets", true, home + bullet + bullet + "BRACKET"}}) {
        setup.SetGameMode(c.mode);
        EXPECT_EQ(titles.SetTitleBar(c.key, engine::kRed, c.showMode), c.title)
            << engine::EnumName(c.mode) << " " << c.key << " " << c.showMode;
    }
    // The mode is shared game setup, so it goes back to what it was before the cases.
    setup.SetGameMode(before);

    const std::string blue = " [3366FF][bullet_diamond][-] ";
    // The bullet's tag is the colour in hexadecimal: 0.2 * 255 = 51 is 33, 0.4 * 255 = 102 is 66,
    // and 1 is FF. The alpha of 0.5 does not appear in it.
    EXPECT_EQ(titles.SetTitleBarWithPath("ExhibitionTitle", "TitlebarDerbyModeBrackets", {0.2f, 0.4f, 1.0f, 0.5f}),
              home + blue + "EXHIBITION" + blue + "BRACKET");
    EXPECT_EQ(titles.Separator(), blue) << "the last colour is kept";
}

TEST_F(MenuFramework, NamesWithoutTheirClubShowTheStandInClubAndLogosKeepTheirCode) {
    const eTeam standIn = static_cast<eTeam>(29);
    struct Case {
        MatchTeamName::nameType type;
        bool shortCode;
        bool forceCaps;
        std::string text;
    };
    for (const Case& c : std::initializer_list<Case>{
             {MatchTeamName::nameType::Player1, true, true, engine::ToUpper(eTeamExtension::GetCodeName(standIn))},
             {MatchTeamName::nameType::NextGameAway, false, false, eTeamExtension::GetTeamName(standIn)},
             {static_cast<MatchTeamName::nameType>(9), false, true,
              engine::ToUpper(eTeamExtension::GetTeamName(standIn))}}) {
        Node& node = *engine::CreateNode("Name");
        const engine::Label& label = *node.AddComponent<engine::Label>();
        MatchTeamName& name = *node.AddComponent<MatchTeamName>();
        name.type = c.type;
        name.shortCode = c.shortCode;
        name.forceCaps = c.forceCaps;
        name.UpdateName();
        EXPECT_EQ(label.Text(), c.text) << engine::ToInt(c.type);
    }
    // A name put on a widget without a label has nowhere to write, and writes nothing.
    engine::CreateNode("Bare")->AddComponent<MatchTeamName>()->UpdateName();

    // A logo whose type names no club shows the code it holds: none at all, or the plain picture when the code has
    // no watermark.
    Node& node = *engine::CreateNode("Logo");
    const engine::Picture& picture = *node.AddComponent<engine::Picture>();
    MatchTeamLogo& logo = *node.AddComponent<MatchTeamLogo>();
    // No next game is set up, so this type gives no club and the code held in teamName decides,
    // empty at first and therefore without a texture.
    logo.type = MatchTeamLogo::logoType::NextGameHome;
    logo.useTeamWatermark = true;
    logo.teamName.clear();
    logo.UpdateLogo();
    EXPECT_EQ(picture.GetTexture(), nullptr);
    logo.teamName = "blank";
    logo.UpdateLogo();
    EXPECT_EQ(logo.teamName, "blank");
    EXPECT_EQ(picture.GetTexture(), engine::FindResource<engine::Texture>(logo.pathToAssets + "blank"));
    EXPECT_NE(picture.GetTexture(), nullptr);
    // This club does have a watermark, which is stored under the code with _WM added, and the
    // plain logo must not be taken in its place.
    logo.teamName = eTeamExtension::GetCodeName(eTeam::KNG);
    logo.UpdateLogo();
    EXPECT_EQ(picture.GetTexture(), engine::FindResource<engine::Texture>(logo.pathToAssets + logo.teamName + "_WM"));
    EXPECT_NE(picture.GetTexture(), engine::FindResource<engine::Texture>(logo.pathToAssets + logo.teamName));
}

// Adding the main user shows its favourite club on logos and names at once; adding any other user leaves them as they
// were.
TEST_F(MenuFramework, LogosAndNamesShowTheClubAgainWhenTheMainUserIsAddedOnly) {
    User& user = *Session::Current().MainUser();
    user.Options()->SetFavoriteTeam(eTeam::KNG);
    Node& node = *engine::CreateNode("Club");
    const engine::Label& label = *node.AddComponent<engine::Label>();
    MatchTeamName& name = *node.AddComponent<MatchTeamName>();
    name.shortCode = true;
    name.UpdateName();
    MatchTeamLogo& logo = *node.AddComponent<MatchTeamLogo>();
    // Both widgets show the first club before anything changes. Without this the later checks
    // could pass on widgets that had never shown a club.
    ASSERT_EQ(logo.teamName, eTeamExtension::GetCodeName(eTeam::KNG));
    ASSERT_EQ(label.Text(), eTeamExtension::GetCodeName(eTeam::KNG));

    // Changing the favourite alone leaves the widgets as they are, and so the two calls with false
    // show whether a user besides the main one makes them read it.
    user.Options()->SetFavoriteTeam(eTeam::SOL);
    logo.OnAddNewUser(user, false);
    name.OnAddNewUser(user, false);
    EXPECT_EQ(logo.teamName, eTeamExtension::GetCodeName(eTeam::KNG)) << "a user besides the main one";
    EXPECT_EQ(label.Text(), eTeamExtension::GetCodeName(eTeam::KNG)) << "a user besides the main one";

    logo.OnAddNewUser(user, true);
    name.OnAddNewUser(user, true);
    EXPECT_EQ(logo.teamName, eTeamExtension::GetCodeName(eTeam::SOL));
    EXPECT_EQ(label.Text(), eTeamExtension::GetCodeName(eTeam::SOL));
}

TEST_F(MenuFramework, EveryClubHasItsLogoAndAMaterialNamedForItOnceTheMenusHaveLoaded) {
    UITextureManager& textures = *UITextureManager::Instance();
    // Unloads first, so the loading is watched from its start even if an earlier step had already
    // loaded the textures.
    textures.UnloadUITextures();
    textures.LoadTextureResources();
    const int frames = RunUntil([&textures] { return textures.AssetsLoaded(); }, "the clubs' logos");
    // At least one frame for each club: the logos are loaded piece by piece, so that no single
    // frame has to carry them all.
    EXPECT_GE(frames, kTeamCount);
    const auto& kings = textures.TeamMaterials.at(engine::ToInt(eTeam::KNG));
    ASSERT_NE(kings, nullptr);
    EXPECT_EQ(kings->Name(), "KNG_MAT");
    EXPECT_EQ(kings->GetColor("_SpecColor"), UITextureManager::kSpecColor);
    // Reads the texture slot directly, so the check sees what the loading itself has put there.
    EXPECT_NE(textures.TeamLogoTextures.GetRaw(engine::ToInt(eTeam::KNG)), nullptr);
}

TEST_F(MenuFramework, AScrollListShiftsOneSlotAtATimeAndStopsAtItsLastRow) {
    Node& row = *engine::CreateNode("Row");
    row.AddComponent<UICommonRenderer>();
    // A window of three slots, 50 apart and going down, so the third slot is at y = -100.
    UIScrollList<CommonButtonData> list(*engine::CreateNode("Rows"), row, 3, {0.0f, -50.0f, 0.0f});
    list.SetData(std::vector<CommonButtonData>(5));
    const auto node = [&list](int index) { return &list.Renderers().at(index)->GetNode(); };
    // With five items in three slots, rows 0 to 3 are up: one beyond the window is kept active,
    // ready to move in.
    EXPECT_TRUE(node(3)->IsActive());
    EXPECT_FALSE(node(4)->IsActive());

    // Focusing item 3 shifts the list by one and item 4 by one more, which puts each in the third
    // slot, at 2 * -50 = -100. The repeated focus on item 4 finds it inside the window and shifts
    // nothing.
    for (const int index : {3, 4, 4}) {
        list.OnItemFocused(node(index), Device::LocalPadDevice1);
        EXPECT_FLOAT_EQ(node(index)->LocalPosition().y, -100.0f);
    }
    // Already at the end, so the request changes nothing: two shifts have put the first row at
    // slot 0 - 2 = -2, and there it stays.
    list.ScrollNext(node(4), Device::LocalPadDevice1);
    EXPECT_EQ(list.ListInfos().at(node(0)).SlotId, -2);
    list.SetSelectedIndex(1);
    EXPECT_EQ(list.ListInfos().at(node(1)).SlotId, 0);
}

// Focus inside the window reports which way it went; focus past the window's end shifts the rows instead. A list that
// fits its window never shifts.
TEST_F(MenuFramework, AScrollListReportsTheWayTheFocusWentAndShiftsOnlyPastItsWindow) {
    Node& row = *engine::CreateNode("Row");
    row.AddComponent<UICommonRenderer>();
    UIScrollList<CommonButtonData> list(*engine::CreateNode("Rows"), row, 3, {0.0f, -50.0f, 0.0f});
    list.SetData(std::vector<CommonButtonData>(5));
    const auto node = [&list](int index) { return &list.Renderers().at(index)->GetNode(); };
    using Event = std::pair<eScrollListEvents, int>;
    std::vector<Event> events;
    Node& owner = *engine::CreateNode("Owner");
    list.OnScrollListEvent.Add(&owner,
                               [&events](eScrollListEvents event, Device, int id) { events.emplace_back(event, id); });
    constexpr Device kPad = Device::LocalPadDevice1;

    // The first focus has nothing to be compared with and reports no direction. From 0 to 2 is
    // down, from 2 to 1 is up. Item 3 lies past the window, so the rows shift and ScrollingNext
    // takes the place of a direction. Press and release both report the item as selected.
    list.OnItemFocused(node(0), kPad);
    list.OnItemFocused(node(2), kPad);
    list.OnItemFocused(node(1), kPad);
    list.OnItemFocused(node(3), kPad);
    list.OnItemPressed(node(3), kPad);
    list.OnItemReleased(node(3), kPad);
    list.OnItemUnfocused(node(3), kPad);
    EXPECT_EQ(events, (std::vector<Event>{{eScrollListEvents::ItemFocused, 0},
                                          {eScrollListEvents::ItemFocused, 2},
                                          {eScrollListEvents::ScrollDown, 2},
                                          {eScrollListEvents::ItemFocused, 1},
                                          {eScrollListEvents::ScrollUp, 1},
                                          {eScrollListEvents::ItemFocused, 3},
                                          {eScrollListEvents::ScrollingNext, 3},
                                          {eScrollListEvents::ItemSelected, 3},
                                          {eScrollListEvents::ItemSelected, 3},
                                          {eScrollListEvents::ItemUnfocused, 3}}));

    // The last item brought to the first slot stops where the last rows fill the window, one row above it stays up.
    list.SetSelectedIndex(4);
    EXPECT_EQ(list.ListInfos().at(node(2)).SlotId, 0);
    EXPECT_TRUE(node(1)->IsActive());
    EXPECT_FALSE(node(0)->IsActive());

    // Three rows fill the window exactly, so the largest shift is 0 and selecting the last one
    // leaves row 0 in its slot.
    list.SetData(std::vector<CommonButtonData>(3));
    list.SetSelectedIndex(2);
    EXPECT_EQ(list.ListInfos().at(node(0)).SlotId, 0);
    // Tells the list where the focus is supposed to have been, so that the next focus on row 2
    // counts as a move down.
    list.SetInitialFocusId(0);
    events.clear();
    list.OnItemFocused(node(2), kPad);
    EXPECT_EQ(events, (std::vector<Event>{{eScrollListEvents::ItemFocused, 2}, {eScrollListEvents::ScrollDown, 2}}));
    engine::Destroy(&owner);
}

// Templates are found by tag in the order they were added, and a tag whose last template is gone finds nothing; the
// table of templates by screen lets its later entry for a screen stand.
TEST_F(MenuFramework, TemplatesAreFoundByTagUntilTheLastIsRemovedAndALaterEntryForAScreenStands) {
    PrefabCollection& collection = *PrefabCollection::Instance();
    const auto tagged = [](const char* name) {
        Node& node = *engine::CreateNode(name);
        node.SetTag("TestRowTemplate");
        return &node;
    };
    Node* first = tagged("First");
    Node* second = tagged("Second");
    collection.Add(first);
    collection.Add(second);
    // A null template is ignored; the count of two below shows that it was not stored.
    collection.Add(nullptr);
    EXPECT_EQ(collection.FindWithTag("TestRowTemplate"), first);
    EXPECT_EQ(collection.FindAllWithTag("TestRowTemplate").size(), 2u);
    collection.Remove(first);
    EXPECT_EQ(collection.FindWithTag("TestRowTemplate"), second);
    collection.Remove(second);
    EXPECT_EQ(collection.FindWithTag("TestRowTemplate"), nullptr);
    EXPECT_TRUE(collection.FindAllWithTag("TestRowTemplate").empty());
    // Removing a template that has already gone must do no harm, since its tag has no list left to
    // search.
    collection.Remove(second);

    UIScreenViewPrefabData table;
    // Two entries for one screen: the later replaces the earlier. A null table afterwards is
    // ignored and does not empty the lookup.
    table.MobilePrefabs = {{UIScreenID::eCredits, first}, {UIScreenID::eCredits, second}};
    collection.InitLookup(&table);
    collection.InitLookup(nullptr);
    EXPECT_EQ(collection.FindWithUIScreenID(UIScreenID::eCredits), second);
}

// A segment is made at its anchor's origin, upright and at its own size however its template was posed, and as active
// as it is asked to be; an id without a template, or whose template is no segment, makes none.
TEST_F(MenuFramework, ASegmentStandsAtItsAnchorsOriginAsActiveAsAskedAndAnIdWithoutATemplateMakesNone) {
    Node* const shipped = UIView::RetrievePrefab(eElementID::SegmentSongBar);
    ASSERT_NE(shipped, nullptr);
    Node& posed = *engine::InstantiateInactive(*shipped);
    posed.SetLocalPose({40.0f, -25.0f, 3.0f}, engine::FromEuler({0.0f, 0.0f, 30.0f}), {2.0f, 2.0f, 1.0f});
    Node& plain = *engine::CreateNode("Plain");
    plain.SetActive(false);
    UIScreenViewPrefabData lookup;
    lookup.MobileUIElementPrefabs = {{eElementID::SegmentSongBar, &posed}, {eElementID::SegmentStandee, &plain}};
    PrefabCollection::Instance()->InitLookup(&lookup);

    Node& anchor = *engine::CreateNode("Anchor");
    // The anchor stands away from the origin, so a segment placed by world position and not by its
    // anchor would be off.
    anchor.SetLocalPosition({300.0f, -200.0f, 0.0f});
    SegmentUIView* song = App::V().Segment().Instantiate(eElementID::SegmentSongBar, &anchor, false);
    ASSERT_NE(song, nullptr);
    EXPECT_EQ(song->GetNode().Parent(), &anchor);
    EXPECT_EQ(song->GetNode().LocalPosition(), engine::Vec3(0.0f));
    EXPECT_EQ(song->GetNode().LocalRotation(), engine::kNoRotation);
    EXPECT_EQ(song->GetNode().LocalScale(), engine::Vec3(1.0f));
    EXPECT_FALSE(song->GetNode().IsActive());
    // The second copy hangs on the same anchor and is active this time, which shows that the flag
    // decides and not the template.
    EXPECT_TRUE(App::V().Segment().Instantiate(eElementID::SegmentSongBar, &anchor, true)->GetNode().IsActive());

    EXPECT_EQ(App::V().Segment().Instantiate(eElementID::Unknown, &anchor, true), nullptr);
    // The template is found and copied before it turns out to have no segment view. The result is
    // null, but the copy stays on the anchor and makes the third child beside the two song bars.
    EXPECT_EQ(App::V().Segment().Instantiate(eElementID::SegmentStandee, &anchor, true), nullptr);
    EXPECT_EQ(anchor.Children().size(), 3u) << "what is no segment is left as it was made";
    // These two were made by the test outside any layer, so it removes them itself.
    engine::Destroy(&posed);
    engine::Destroy(&plain);
}

TEST(StepperModel, StepsBackToTheLastChoiceFromAValueThatIsNotListed) {
    StepperModel<int> innings({3, 6, 9});
    // Writes straight into the data and so passes by the check against the choices. With no index
    // for 7, a step back is taken as coming from before the first choice and wraps to the last, 9.
    innings.Data().Value().SetValue(7);
    EXPECT_EQ(innings.DecValue(), 9);
}

/// Counts the changes that a stepper reports.
struct StepperEar : engine::Trackable {
    // The base class ties the subscription to this object, so the member function is not called on
    // an ear that has gone.
    std::vector<int> heard;
    void Hear(int value) { heard.push_back(value); }
};

// Both ends wrap and each real change is heard once; a step or a choice that changes nothing is not heard.
TEST(StepperModel, WrapsAtBothEndsAndReportsOnlyRealChanges) {
    struct Case {
        std::vector<int> choices;
        std::optional<int> start;
        StepperEvent step;
        int value;
        int index;
        std::vector<int> heard;
    };
    // Nine choices wrap from 9 to 1 at index 0 and from 1 to 9 at index 8. With a single choice
    // both steps come back to it, so nothing has changed and nothing is heard. Without a start
    // value the stepper stands on the first choice, so next gives the second. With no choices at
    // all the value is 0 and the index -1.
    for (const Case& c : std::initializer_list<Case>{{{1, 2, 3, 4, 5, 6, 7, 8, 9}, 9, StepperEvent::NEXT, 1, 0, {1}},
                                                     {{1, 2, 3, 4, 5, 6, 7, 8, 9}, 1, StepperEvent::PREV, 9, 8, {9}},
                                                     {{4}, 4, StepperEvent::NEXT, 4, 0, {}},
                                                     {{4}, 4, StepperEvent::PREV, 4, 0, {}},
                                                     {{1, 2, 3}, 2, StepperEvent::NONE, 2, 1, {}},
                                                     {{1, 2, 3}, std::nullopt, StepperEvent::NEXT, 2, 1, {2}},
                                                     {{}, std::nullopt, StepperEvent::NEXT, 0, -1, {}}}) {
        StepperModel<int> stepper(c.choices);
        StepperEar ear;
        stepper.Data().Value().OnValueChanged.Add(&ear, &StepperEar::Hear);
        if (c.start) {
            stepper.SetValue(*c.start);
            // Setting the start may be heard as a change of its own, so the list is emptied before
            // the step.
            ear.heard.clear();
        }
        stepper.HandleStepperEvent(c.step);
        EXPECT_EQ(stepper.GetValue(), c.value) << c.choices.size() << " choices, step " << engine::ToInt(c.step);
        EXPECT_EQ(stepper.GetValueIndex(), c.index) << c.choices.size() << " choices";
        EXPECT_EQ(ear.heard, c.heard) << c.choices.size() << " choices, step " << engine::ToInt(c.step);
    }

    StepperModel<int> innings({1, 2, 3, 4, 5, 6, 7, 8, 9});
    StepperEar ear;
    innings.Data().Value().OnValueChanged.Add(&ear, &StepperEar::Hear);
    // 10 is not among the choices and is refused; 1 is the value already there. Neither counts as
    // a change.
    innings.SetValue(10);
    innings.SetValue(1);
    EXPECT_EQ(innings.GetValue(), 1);
    EXPECT_TRUE(ear.heard.empty()) << "a value that is not a choice, then the current one";
    // The direct write puts in a value without an index, shown as -1. A step forward then goes to
    // -1 + 1 = 0, the first choice.
    innings.Data().Value().SetValue(12);
    EXPECT_EQ(innings.GetValueIndex(), -1);
    EXPECT_EQ(innings.IncValue(), 1) << "from a value that is not listed to the first choice";
}

}  // namespace
}  // namespace game
