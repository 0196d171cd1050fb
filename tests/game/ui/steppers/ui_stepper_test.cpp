/*
 * Checks the controls that step through a list of choices: text rows, a slider's arrows, tab pages
 * and button rows. The fixtures write a small template as a resource, instantiate it and fill in
 * choices, and the tests then send directions, taps, bumper presses or focus changes and read back
 * the index, the shown text and the look of the sprites. Where a control does its setup or reacts
 * in a frame, RunFrames has to come before the check. Choices have both an index and a Uid, and
 * GetValue returns the index for true and the Uid for false.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/assets/template.h"
#include "engine/scene/node.h"
#include "engine/ui/text/label.h"
#include "engine/ui/widget.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/sprite.h"
#include "game/ui/models/model_mgr.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/popups/popup_ui_view.h"
#include "game/ui/selection/ui_kit_extensions.h"
#include "game/ui/steppers/button_stepper.h"
#include "game/ui/steppers/tab_stepper_ui_view.h"
#include "game/ui/steppers/ui_button_stepper.h"
#include "game/ui/steppers/ui_setting_slider.h"
#include "game/ui/steppers/ui_stepper.h"
#include "support/engine_test.h"

namespace game {
namespace {

using InputUtils::eInputQuadrant;

// A bare row with a label and four choices, for tests of the value alone.
class TextStepper : public ContentTest {
protected:
    // The template comes first, since the stepper is taken from its instance. The change counter
    // is attached after SetData, so anything the filling raises is not counted.
    TextStepper() {
        WriteResource("row.json", R"({
          "type": "Template", "name": "Row",
          "components": [{"type": "UITextStepper", "_dataField": "Value"}],
          "children": [{"name": "Value", "components": [{"type": "Label"}]}]
        })");
        stepper = engine::InstantiateTemplate("row.json")->GetComponent<UITextStepper>();
        std::vector<CommonButtonData> choices(4);
        for (int i = 0; i < 4; ++i) {
            // Uids run from 100 to 103 while indexes run from 0 to 3, so a test that mixes up the
            // two cannot pass by chance.
            choices[i].Uid = 100 + i;
            choices[i].Label = "choice " + std::to_string(i);
        }
        stepper->SetData(choices);
        stepper->OnValueChanged.Add(stepper, [this](const UIElementValue*) { ++changes; });
    }

    UITextStepper* stepper = nullptr;
    // Counts OnValueChanged calls; tests set it back to zero where their own preparation may raise
    // the event.
    int changes = 0;
};

// Right and Down step forward, Left and Up step back, and a direction across the row's axis does
// nothing.
TEST_F(TextStepper, DirectionsAlongItsAxisStepItAndShowTheEntryInCapitals) {
    struct Case {
        bool isHorizontal;
        eInputQuadrant direction;
        int expected;
    };
    // All cases start at index 1, which has a neighbour on both sides. For example, a horizontal
    // row goes to 2 on Right, to 0 on Left, and stays at 1 on Up or Down.
    const Case cases[] = {
        {true, eInputQuadrant::Right, 2}, {true, eInputQuadrant::Left, 0},  {true, eInputQuadrant::Up, 1},
        {true, eInputQuadrant::Down, 1},  {false, eInputQuadrant::Down, 2}, {false, eInputQuadrant::Up, 0},
        {false, eInputQuadrant::Left, 1}, {false, eInputQuadrant::None, 1},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(testing::Message() << one.isHorizontal << " " << engine::EnumName(one.direction));
        stepper->SetIsHorizontal(one.isHorizontal);
        stepper->SetValue(1);
        // Reset after SetValue, so that only a change made by the direction is counted.
        changes = 0;
        stepper->OnDirectionalInput(one.direction);
        EXPECT_EQ(stepper->GetValue(true), one.expected);
        EXPECT_EQ(changes, one.expected == 1 ? 0 : 1);
        // The choices are labelled in small letters, "choice 2", and the row shows "CHOICE 2". The
        // text is also checked when nothing moved.
        EXPECT_EQ(stepper->DataField()->Text(), "CHOICE " + std::to_string(one.expected));
    }
}

// A tap on Next at the last entry leaves the index at 3 and still raises the change event, so
// listeners cannot take the event as proof of a new value.
TEST_F(TextStepper, AtAnEndItStopsOrWrapsAndReportsTheStepEitherWay) {
    stepper->SetValue(3);
    stepper->OnNextTap();
    EXPECT_EQ(stepper->GetValue(true), 3);
    EXPECT_EQ(changes, 1);

    stepper->SetIsLooping(true);
    // With looping on, Next goes from index 3 to 0, which is Uid 100, and Prev goes back to index
    // 3, which is Uid 103. Together with the tap that could not move, that makes three events.
    stepper->OnNextTap();
    EXPECT_EQ(stepper->GetValue(false), 100);
    stepper->OnPrevTap();
    EXPECT_EQ(stepper->GetValue(false), 103);
    EXPECT_EQ(changes, 3);
    // Maps a Uid back to its index: 102 is the third entry and gives 2, and a Uid that is not in
    // the list gives -1.
    EXPECT_EQ(stepper->GetDataIndex(102), 2);
    EXPECT_EQ(stepper->GetDataIndex(7), -1);
}

/// A text stepper with both arrows, their icons, the two backings and the focus marker.
class DressedTextStepper : public ContentTest {
protected:
    // The stepper finds its parts by node path, so "Prev/Icon" is the Icon child of Prev. The
    // sprite names come in pairs that differ by "_lit", which lets a test build the expected name
    // from the arrow and its state.
    DressedTextStepper() {
        WriteResource("dressed_row.json", R"({
          "type": "Template", "name": "Row",
          "components": [{"type": "UITextStepper", "_dataField": "Value", "_descriptionField": "Title",
                          "IndicatorBacking": "Backing", "DescriptionBacking": "TitleBacking",
                          "FocusedRowIcon": "Marker",
                          "Prev": {"Indicator": "Prev", "IndicatorIcon": "Prev/Icon", "NormalState": "prev",
                                   "SelectState": "prev_lit", "IconNormalState": "prev_icon",
                                   "IconSelectState": "prev_icon_lit"},
                          "Next": {"Indicator": "Next", "IndicatorIcon": "Next/Icon", "NormalState": "next",
                                   "SelectState": "next_lit", "IconNormalState": "next_icon",
                                   "IconSelectState": "next_icon_lit"}}],
          "children": [{"name": "Value", "components": [{"type": "Label"}]},
                       {"name": "Title", "components": [{"type": "Label"}]},
                       {"name": "Backing", "components": [{"type": "Sprite"}]},
                       {"name": "TitleBacking", "components": [{"type": "Sprite"}]},
                       {"name": "Marker", "components": [{"type": "Sprite"}]},
                       {"name": "Prev", "components": [{"type": "Sprite"}],
                        "children": [{"name": "Icon", "components": [{"type": "Sprite"}]}]},
                       {"name": "Next", "components": [{"type": "Sprite"}],
                        "children": [{"name": "Icon", "components": [{"type": "Sprite"}]}]}]
        })");
        row = engine::InstantiateTemplate("dressed_row.json");
        stepper = row->GetComponent<UITextStepper>();
        std::vector<CommonButtonData> choices(4);
        for (int i = 0; i < 4; ++i) {
            // Here the Uid equals the index, as these tests read only the index.
            choices[i].Uid = i;
            choices[i].Label = "choice " + std::to_string(i);
        }
        stepper->SetData(choices);
    }

    // Looks up a part by its path below the row. The path and the component must exist, as neither
    // result is checked for null.
    engine::Widget& WidgetAt(const char* path) const { return *row->Find(path)->GetComponent<engine::Widget>(); }
    const std::string& SpriteAt(const char* path) const {
        return row->Find(path)->GetComponent<engine::Sprite>()->SpriteName();
    }

    engine::Node* row = nullptr;
    UITextStepper* stepper = nullptr;
};

// A step that cannot move leaves its lit arrow lit; one that moves, or wraps, puts the arrow back to normal. A row
// that was never set steps back to its first entry, or round to its last.
TEST_F(DressedTextStepper, AnArrowGoesBackToNormalOnlyWhenItsStepMovedTheRow) {
    using Event = UIStepper::StepperEvent;
    // The fields from and to are indexes, with -1 for a row that has no entry yet. isStillLit
    // tells which sprites the arrow must have after the step.
    struct Case {
        const char* name;
        int from;
        bool isLooping;
        Event step;
        int to;
        bool isStillLit;
    };
    // From -1, a step back gives 0 without looping and 3 with it, and both count as a move, so the
    // arrow goes dark. At index 0 without looping the same step cannot move, so the arrow stays
    // lit.
    const Case cases[] = {
        {"next at the end", 3, false, Event::eNext, 3, true},
        {"next at the end, looping", 3, true, Event::eNext, 0, false},
        {"next inside", 1, false, Event::eNext, 2, false},
        {"back at the start", 0, false, Event::ePrev, 0, true},
        {"back at the start, looping", 0, true, Event::ePrev, 3, false},
        {"back from no entry", -1, false, Event::ePrev, 0, false},
        {"back from no entry, looping", -1, true, Event::ePrev, 3, false},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        stepper->SetIsLooping(one.isLooping);
        // The base keeps an index without showing it, as a row has before its screen sets it.
        stepper->UIStepper::SetValue(one.from);
        // The arrow is lit by hand first; otherwise a normal sprite after the step would not show
        // that the step had put it back.
        stepper->SetIndicatorState(one.step, UIStepper::StepperIndicatorState::eActive);
        stepper->ChangeValue(one.step);
        EXPECT_EQ(stepper->GetValue(true), one.to);
        // The starting index was set without being shown, so the text has to come from
        // ChangeValue, also in the cases where the index stays the same.
        EXPECT_EQ(stepper->DataField()->Text(), "CHOICE " + std::to_string(one.to));
        const bool isNext = one.step == Event::eNext;
        EXPECT_EQ(SpriteAt(isNext ? "Next" : "Prev"),
                  std::string(isNext ? "next" : "prev") + (one.isStillLit ? "_lit" : ""));
        // The icon must change together with its arrow: "next_icon_lit" goes with "next_lit", and
        // "next_icon" with "next".
        EXPECT_EQ(SpriteAt(isNext ? "Next/Icon" : "Prev/Icon"),
                  std::string(isNext ? "next_icon" : "prev_icon") + (one.isStillLit ? "_lit" : ""));
    }
}

// The alert for a lost controller takes the directions that the pads send; a tap on an arrow still steps the row.
TEST_F(DressedTextStepper, UnderTheControllerAlertDirectionsAreIgnoredButTapsStep) {
    PopupModel& popups = ModelMgr::Instance().Popup();
    // The popup model is given both the flag and a view, and the assertion confirms that this
    // counts as an open alert before anything is concluded from a row that does not move.
    popups.SetIsTrc(true);
    popups.SetViewSilent(engine::CreateNode("Alert")->AddComponent<PopupUIView>());
    ASSERT_TRUE(popups.IsControllerDisconnectPopupOpen());
    stepper->SetValue(1);
    stepper->OnDirectionalInput(eInputQuadrant::Right);
    EXPECT_EQ(stepper->GetValue(true), 1);
    stepper->OnNextTap();
    EXPECT_EQ(stepper->GetValue(true), 2);
    // Once the view and the flag are taken away, the same direction that was ignored before steps
    // the row from 2 to 3.
    popups.SetViewSilent(nullptr);
    popups.SetIsTrc(false);
    stepper->OnDirectionalInput(eInputQuadrant::Right);
    EXPECT_EQ(stepper->GetValue(true), 3);
}

TEST_F(DressedTextStepper, ItsRowTakesTheFocusedOrUnfocusedColoursAndShowsItsMarkerOnlyWhileFocused) {
    // Divides by 256 and not by 255, so 255 becomes 0.99609375 and the white used here is a little
    // below 1.0. The expected colours have to be built in the same way to compare equal.
    const auto shade = [](int r, int g, int b) { return engine::Color{r / 256.0f, g / 256.0f, b / 256.0f, 1.0f}; };
    const engine::Color white = shade(255, 255, 255);
    const engine::Color blue = shade(18, 35, 69);
    const engine::Color black{0.0f, 0.0f, 0.0f, 1.0f};
    struct Expected {
        const char* path;
        engine::Color focused;
        engine::Color unfocused;
    };
    // The title and its backing change places in contrast: blue text on white when focused, white
    // text on grey when not. Arrows and icons go from strong to muted colours together.
    const Expected widgets[] = {
        {"Prev", white, shade(139, 139, 139)},
        {"Next", white, shade(139, 139, 139)},
        {"Prev/Icon", black, shade(68, 76, 89)},
        {"Next/Icon", black, shade(68, 76, 89)},
        {"Backing", blue, shade(68, 76, 89)},
        {"TitleBacking", white, shade(105, 105, 105)},
        {"Title", blue, white},
    };
    // Focus is given, taken and given again, so the last round shows that the unfocused colours
    // are fully replaced.
    for (const bool isFocused : {true, false, true}) {
        isFocused ? stepper->OnItemFocused() : stepper->OnItemUnFocused();
        EXPECT_EQ(row->Find("Marker")->IsActive(), isFocused);
        for (const Expected& widget : widgets) {
            EXPECT_EQ(WidgetAt(widget.path).GetColor(), isFocused ? widget.focused : widget.unfocused)
                << widget.path << (isFocused ? " focused" : " unfocused");
        }
    }
}

// The template gives both arrows an alpha of 0.25, so a value of 1 after instantiation must have
// been set by the slider.
TEST_F(ContentTest, ASliderShowsBothItsArrowsWhenMadeAndWhenItLosesTheFocus) {
    WriteResource("slider.json", R"({
      "type": "Template", "name": "Row",
      "components": [{"type": "UISettingSlider", "_valueField": "Value", "_slider": "Track",
                      "_prevIndicator": "Prev", "_nextIndicator": "Next"}],
      "children": [{"name": "Value", "components": [{"type": "Label"}]},
                   {"name": "Track", "components": [{"type": "Slider"}]},
                   {"name": "Prev", "components": [{"type": "Sprite", "alpha": 0.25}]},
                   {"name": "Next", "components": [{"type": "Sprite", "alpha": 0.25}]}]
    })");
    engine::Node& row = *engine::InstantiateTemplate("slider.json");
    UISettingSlider& slider = *row.GetComponent<UISettingSlider>();
    engine::Sprite& prev = *row.Find("Prev")->GetComponent<engine::Sprite>();
    engine::Sprite& next = *row.Find("Next")->GetComponent<engine::Sprite>();
    EXPECT_EQ(prev.Alpha(), 1.0f);
    EXPECT_EQ(next.Alpha(), 1.0f);

    // Dimmed again by hand to tell the two hover calls apart: gaining the hover leaves the alpha
    // at 0.25, and losing it sets both arrows back to 1.
    prev.SetAlpha(0.25f);
    next.SetAlpha(0.25f);
    slider.OnHover(true);
    EXPECT_EQ(prev.Alpha(), 0.25f);
    slider.OnHover(false);
    EXPECT_EQ(prev.Alpha(), 1.0f);
    EXPECT_EQ(next.Alpha(), 1.0f);
}

// Two pages of the template and two made from the page template; every page has a dot, 40 apart.
TEST_F(ContentTest, ATabStepperFillsInMissingPagesDimmedAndWrapsBothWays) {
    WriteResource("tabs.json", R"({
      "type": "Template", "name": "Tabs",
      "components": [{"type": "TabStepperUIView", "handleAnyInput": true, "breadcrumbContainer": "Dots",
                      "breadcrumbTemplate": "Dots/Dot", "stepperDataTemplate": "Blank", "breadcrumbXOffset": 40,
                      "initialStepCount": 4, "initialStepIndex": 0,
                      "steps": [{"stepObject": "First", "stepTab": "FirstTab"}, {"stepObject": "Second"}, {}, {}]}],
      "children": [{"name": "First", "components": [{"type": "Label"}]}, {"name": "FirstTab"},
                   {"name": "Second", "components": [{"type": "Label"}]},
                   {"name": "Blank", "components": [{"type": "Label"}]},
                   {"name": "Dots", "children": [{"name": "Dot", "components": [{"type": "Sprite"}]}]}]
    })");
    engine::Node& root = *engine::InstantiateTemplate("tabs.json");
    // The pages and dots are looked up only after a frame has passed since the template was
    // instantiated.
    RunFrames(1);
    TabStepperUIView& tabs = *root.GetComponent<TabStepperUIView>();
    std::vector<int> raised;
    // Attached after the first frame, so the list holds only the changes made by the events below.
    tabs.OnSetCurrentIndex.Add(&tabs, [&raised](int index) { raised.push_back(index); });

    // Made pages are named after their step index. Steps 2 and 3 are empty in the template and get
    // StepperData2 and StepperData3, while step 1 has its own page, so there is no StepperData1.
    const engine::Node* made = root.Find("StepperData3");
    ASSERT_NE(made, nullptr);
    EXPECT_FALSE(made->IsActive());
    EXPECT_FLOAT_EQ(made->GetComponent<engine::Label>()->Alpha(), 0.7f);
    EXPECT_NE(root.Find("StepperData2"), nullptr);
    EXPECT_EQ(root.Find("StepperData1"), nullptr);
    // Dot 3 sits at 3 * 40 = 120. The dots lie inside their container and not directly under the
    // root, hence the search through descendants.
    EXPECT_FLOAT_EQ(root.FindDescendant("breadcrumb3")->LocalPosition().x, 120.0f);

    // From index 0, PREV wraps to the last page, 3. The old page and its tab are hidden, and the
    // dots trade places: the current one has full alpha, the other 0.7.
    tabs.DispatchStepperEvent(StepperEvent::PREV);
    EXPECT_EQ(tabs.CurrentStep(), 3);
    EXPECT_TRUE(made->IsActive());
    EXPECT_FALSE(root.Find("First")->IsActive());
    EXPECT_FALSE(root.Find("FirstTab")->IsActive());
    EXPECT_FLOAT_EQ(root.FindDescendant("breadcrumb3")->GetComponent<engine::Sprite>()->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(root.FindDescendant("breadcrumb0")->GetComponent<engine::Sprite>()->Alpha(), 0.7f);

    // NEXT wraps from 3 back to 0. NONE then changes nothing and raises no event, so only two
    // indexes have been reported.
    tabs.DispatchStepperEvent(StepperEvent::NEXT);
    tabs.DispatchStepperEvent(StepperEvent::NONE);
    EXPECT_EQ(tabs.CurrentStep(), 0);
    EXPECT_TRUE(root.Find("FirstTab")->IsActive());
    EXPECT_EQ(raised, (std::vector<int>{3, 0}));
}

// The stepper is enabled by the look of the button on the same node, and the hint nodes follow it.
TEST_F(ContentTest, AStepperThatWakesOnHoverStepsAndShowsItsHintsOnlyWhileItsButtonIsHighlighted) {
    WriteResource("hover_row.json", R"({
      "type": "Template", "name": "Row",
      "components": [{"type": "Sprite"}, {"type": "Button"},
                     {"type": "UIButtonStepper", "steps": [{"stepObject": "Step"}]},
                     {"type": "StepperOnHover", "callout": ["Hint"]}],
      "children": [{"name": "Step", "components": [{"type": "Label"}]}, {"name": "Hint"}]
    })");
    engine::Node& row = *engine::InstantiateTemplate("hover_row.json");
    const UIButtonStepper& stepper = *row.GetComponent<UIButtonStepper>();
    engine::Button& button = *row.GetComponent<engine::Button>();
    // Pressed counts as not highlighted, just like Normal. Hover comes twice to show that the
    // stepper also wakes again after being switched off.
    for (const engine::ButtonLook look : {engine::ButtonLook::Hover, engine::ButtonLook::Normal,
                                          engine::ButtonLook::Pressed, engine::ButtonLook::Hover}) {
        button.SetState(look, true);
        // The change of look is picked up in a frame, so the checks have to wait for one.
        RunFrames(1);
        const bool isHighlighted = look == engine::ButtonLook::Hover;
        EXPECT_EQ(stepper.IsEnabled(), isHighlighted) << engine::EnumName(look);
        EXPECT_EQ(row.Find("Hint")->IsActive(), isHighlighted) << engine::EnumName(look);
    }
}

/// Two value rows over one description line, as on an options page.
class ValueRows : public ContentTest {
protected:
    // Both rows point to the same label through "../Description", which leads up to the parent and
    // down to the sibling. Each row has a single step in the template, and the choices are added
    // after the first frame.
    ValueRows() {
        WriteResource("rows.json", R"({
          "type": "Template", "name": "Rows",
          "children": [
            {"name": "Pace", "components": [{"type": "UIButtonStepper", "stepperInputType": "Bumpers",
                                             "handleAnyInput": true, "_descriptionField": "../Description",
                                             "steps": [{"stepObject": "Step"}]}],
             "children": [{"name": "Step", "components": [{"type": "Label"}]}]},
            {"name": "Kit", "components": [{"type": "UIButtonStepper", "_descriptionField": "../Description",
                                            "steps": [{"stepObject": "Swatch"}]}],
             "children": [{"name": "Swatch", "components": [{"type": "Sprite"}]}]},
            {"name": "Description", "components": [{"type": "Label"}]}]
        })");
        root = engine::InstantiateTemplate("rows.json");
        pace = root->Find("Pace")->GetComponent<UIButtonStepper>();
        kit = root->Find("Kit")->GetComponent<UIButtonStepper>();
        // Both rows belong to the first pad before they start.
        pace->SetDevice(Device::LocalPadDevice1);
        kit->SetDevice(Device::LocalPadDevice1);
        RunFrames(1);
        Fill(*pace, {"Slow", "Brisk", "Quick"});
        Fill(*kit, {"Home", "Away", "Alternate"});
    }

    // Gives each label its index as Uid and a description made from the label, such as "Quick
    // described". Init comes after SetData, so it already finds the choices.
    static void Fill(UIButtonStepper& stepper, const std::vector<std::string>& labels) {
        std::vector<CommonButtonData> choices(labels.size());
        for (std::size_t i = 0; i < labels.size(); ++i) {
            choices[i].Uid = static_cast<int>(i);
            choices[i].Label = labels[i];
            choices[i].Description = labels[i] + " described";
        }
        stepper.SetData(choices);
        stepper.Init(nullptr);
    }

    std::string Description() const { return root->Find("Description")->GetComponent<engine::Label>()->Text(); }

    engine::Node* root = nullptr;
    UIButtonStepper* pace = nullptr;
    UIButtonStepper* kit = nullptr;
};

// The Kit row's one step holds a sprite and no label, so a choice cannot be shown by changing its
// text. Three choices therefore need three step objects.
TEST_F(ValueRows, AStepWithoutTextIsCopiedForEveryChoiceAndShownOneAtATime) {
    ASSERT_EQ(kit->steps.size(), 3u);
    // The row starts at the first choice, so one NEXT leads to index 1, and of the three copies
    // only that one may be active.
    kit->ChangeValue(StepperEvent::NEXT);
    for (std::size_t i = 0; i < kit->steps.size(); ++i) {
        EXPECT_EQ(kit->steps[i].stepObject->IsActive(), i == 1) << i;
    }
    EXPECT_EQ(kit->steps[2].data, "Alternate");
}

TEST_F(ValueRows, TheSharedDescriptionFollowsTheSelectedRow) {
    // Both rows get a value first, Kit last. If the label simply followed the latest change, it
    // would show Kit's text in the first check.
    pace->SetValue(2, false);
    kit->SetValue(1, false);
    UICameraController& selection = *UIKitExtensions::GetController(pace->Device());
    // Sets the selection on the controller directly, so the label can be checked at once without
    // running a frame. Both rows belong to this device, which lets one controller switch between
    // them.
    selection.SetCurrentSelection(&pace->GetNode());
    EXPECT_EQ(Description(), "Quick described");
    selection.SetCurrentSelection(&kit->GetNode());
    EXPECT_EQ(Description(), "Away described");
}

// Calls the two bumper handlers directly and checks the return value apart from the index, since
// an event can be taken without causing a step.
TEST_F(ValueRows, ABumperStepsOnlyWhenItGoesDownOnTheRowsOwnDevice) {
    const Device own = Device::LocalPadDevice1;
    const Device other = Device::LocalPadDevice2;
    struct Case {
        std::string name;
        bool isRight;
        UIInputState state;
        Device device;
        bool handled;
        int index;
    };
    // Every case starts at index 1: the right bumper leads to 2 and the left one to 0, on DOWN
    // only. A press from the other device returns true but leaves the index at 1, whereas UP and
    // NONE on the row's own device return false.
    const std::vector<Case> cases = {
        {"right bumper down", true, UIInputState::DOWN, own, true, 2},
        {"right bumper up", true, UIInputState::UP, own, false, 1},
        {"left bumper down", false, UIInputState::DOWN, own, true, 0},
        {"left bumper held", false, UIInputState::NONE, own, false, 1},
        {"another player's bumper", true, UIInputState::DOWN, other, true, 1},
    };
    for (const Case& each : cases) {
        // Undoes the step of the case before, so the expected indexes do not depend on the order
        // of the table.
        pace->SetValue(1, false);
        const UIInputType type = each.isRight ? UIInputType::BUMPER_RIGHT : UIInputType::BUMPER_LEFT;
        const bool handled = each.isRight ? pace->HandleBumperRightInput(pace, each.device, type, each.state)
                                          : pace->HandleBumperLeftInput(pace, each.device, type, each.state);
        EXPECT_EQ(handled, each.handled) << each.name;
        EXPECT_EQ(pace->GetValue(true), each.index) << each.name;
    }
}

}  // namespace
}  // namespace game
