/*
 * Feeds hand-built data to four HUD views, the score panel, the line-score board, the play banners
 * and the touch controls, and reads the result back from their nodes and labels. A fixture's
 * constructor builds the node tree and wires the view's references; what it leaves unset is added
 * by a test or stays unset to stand for a sparser template. Data goes in through
 * UpdateViewBaseOnModel, and active flags come out as ones and zeros in a fixed order. One view
 * serves all the cases of a loop, so an update must also take away what the previous case left
 * showing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/lifetime/ref.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "engine/ui/widgets/sprite.h"
#include "game/localization/ui_localization.h"
#include "game/ui/screens/hud/hud_controls_view.h"
#include "game/ui/screens/hud/hud_events_view.h"
#include "game/ui/screens/hud/hud_records.h"
#include "game/ui/screens/hud/hud_score_views.h"
#include "support/engine_test.h"

namespace game {
namespace {

engine::Label* SegmentLabel(engine::Node& parent, const std::string& name) {
    return engine::CreateNode(name, &parent)->AddComponent<engine::Label>();
}

engine::Ref<engine::Node> SegmentNode(engine::Node& parent, const std::string& name) {
    return engine::Ref<engine::Node>(engine::CreateNode(name, &parent));
}

// Keeps the order of the columns, so a comparison also checks which cell holds which text. An
// empty list gives an empty result, but a null entry is not allowed, since each label is
// dereferenced.
std::vector<std::string> SegmentTexts(const std::vector<engine::Ref<engine::Label>>& labels) {
    std::vector<std::string> texts;
    for (const engine::Label* label : labels) {
        texts.push_back(label->Text());
    }
    return texts;
}

// Both ends are included: 4 and 8 give "4", "5", "6", "7", "8". A first number above the last
// gives an empty list.
std::vector<std::string> InningNumbers(int first, int last) {
    std::vector<std::string> numbers;
    for (int number = first; number <= last; ++number) {
        numbers.push_back(std::to_string(number));
    }
    return numbers;
}

/// The count, bases and outs panel, without its arrow, labels or animator.
class HudScorePanelDots : public EngineTest {
protected:
    HudScorePanelDots() : panel(*engine::CreateNode("ScorePanel")->AddComponent<HUDScorePanelView>()) {
        // The loop runs over the addresses of the view's own references, so each one receives a
        // separate sprite. The nodes can share a name because the tests reach them through these
        // references and not by a search.
        for (auto* sprite : {&panel.runner1st, &panel.runner2nd, &panel.runner3rd, &panel.runnerBG, &panel.VexaLogo,
                             &panel.strikeOutGraphic}) {
            *sprite = engine::CreateNode("Sprite", &panel.GetNode())->AddComponent<engine::Sprite>();
        }
        for (auto* dot : {&panel.out1st, &panel.out2nd, &panel.out3rd}) {
            *dot = SegmentNode(panel.GetNode(), "Out");
        }
    }

    /// Out dots, then first, second and third base, the diamond, the league logo and the strike-out picture.
    std::string Shown() const {
        // Two outs with runners on first and third read "110 101100": two dots lit, then first
        // base, third base and the diamond, with the logo and the strike-out picture hidden.
        std::string shown;
        for (const engine::Node* node : {panel.out1st.Get(), panel.out2nd.Get(), panel.out3rd.Get()}) {
            shown += node->IsActive() ? '1' : '0';
        }
        shown += ' ';
        for (const engine::Sprite* sprite :
             {panel.runner1st.Get(), panel.runner2nd.Get(), panel.runner3rd.Get(), panel.runnerBG.Get(),
              panel.VexaLogo.Get(), panel.strikeOutGraphic.Get()}) {
            shown += sprite->GetNode().IsActive() ? '1' : '0';
        }
        return shown;
    }

    HUDScorePanelView& panel;
};

TEST_F(HudScorePanelDots, ShowADotPerOutAndTheBasesTakenOrTheLogoOrTheStrikeOut) {
    struct Case {
        int outs;
        bool first;
        bool third;
        eScorePanelState state;
        std::string shown;
    };
    // The state alone does not pick the picture. Default with nobody on base gives the logo by
    // itself, 000010, while Default with a runner on third gives 001100, the base and the diamond
    // without the logo. No case puts a runner on second, so that digit stays 0 throughout.
    const Case cases[] = {
        {0, false, false, eScorePanelState::Default, "000 000010"},
        {1, true, false, eScorePanelState::Bases, "100 100100"},
        {2, true, true, eScorePanelState::Bases, "110 101100"},
        {3, false, true, eScorePanelState::Default, "111 001100"},
        // A strike-out covers the bases, whoever stands on them.
        {2, true, false, eScorePanelState::StrikeOut, "110 000001"},
    };
    for (const Case& each : cases) {
        auto data = std::make_shared<HUDScorePanelDataInformation>();
        data->outs = each.outs;
        data->runnerOnFirstBase = each.first;
        data->runnerOnThirdBase = each.third;
        data->currentState = each.state;
        // The panel still carries the previous case here. Going from three outs in the fourth case
        // to two in the fifth, the third dot has to be switched off again, and the diamond and
        // third base have to give way to the strike-out picture.
        panel.UpdateViewBaseOnModel(data);
        EXPECT_EQ(Shown(), each.shown) << each.outs << " out(s)";
    }
}

// The inning is part of the panel whatever hid it before.
TEST_F(HudScorePanelDots, TheInningIsShownWithEveryUpdate) {
    // The constructor leaves these three references unset, so they are wired here before the first
    // update of this test.
    panel.inningNumber = SegmentLabel(panel.GetNode(), "InningNumber");
    panel.inningOrdinalSuffix = SegmentLabel(panel.GetNode(), "InningOrdinalSuffix");
    panel.inningArrow = engine::CreateNode("InningArrow", &panel.GetNode())->AddComponent<engine::Sprite>();
    // The parts are of different types, and a braced list in a range loop needs a single one,
    // hence the casts to the common base.
    for (const engine::Component* part : {static_cast<const engine::Component*>(panel.inningNumber.Get()),
                                          static_cast<const engine::Component*>(panel.inningOrdinalSuffix.Get()),
                                          static_cast<const engine::Component*>(panel.inningArrow.Get())}) {
        // Hidden first, so that finding them active afterwards proves the update itself switched
        // them on.
        part->GetNode().SetActive(false);
    }
    auto data = std::make_shared<HUDScorePanelDataInformation>();
    data->inning = 7;
    panel.UpdateViewBaseOnModel(data);
    EXPECT_TRUE(panel.inningNumber->GetNode().IsActive());
    EXPECT_TRUE(panel.inningOrdinalSuffix->GetNode().IsActive());
    EXPECT_TRUE(panel.inningArrow->GetNode().IsActive());
    EXPECT_EQ(panel.inningNumber->Text(), "7");
}

/// The line-score board with its nine inning columns, as a template would give it; arrows and pitcher panels only
/// where a test asks for them.
class HudScoreboardBoard : public EngineTest {
protected:
    HudScoreboardBoard() : board(*engine::CreateNode("Scoreboard")->AddComponent<HUDScoreboardView>()) {
        // Cells are appended from the first column on, so index 0 is the leftmost inning and index
        // 8 the ninth column. The expectations below count on that order.
        for (auto* column : {&board.inningHeaders, &board.awayTeamInnings, &board.homeTeamInnings}) {
            for (int inning = 0; inning < HUDScoreboardView::kInningColumns; ++inning) {
                column->emplace_back(SegmentLabel(board.GetNode(), "Cell"));
            }
        }
    }

    void AddArrows() {
        board.nextInningArrow = engine::CreateNode("NextArrow", &board.GetNode())->AddComponent<engine::Sprite>();
    }

    // The length of each run list says how many innings that side has batted. The away side scores
    // 0 in each of its innings and the home side 1, so a cell's text also tells whose runs it
    // shows.
    static std::shared_ptr<HUDScoreboardDataInformation> Board(int intoInning, int awayInnings, int homeInnings,
                                                               bool isEndOfGame) {
        auto data = std::make_shared<HUDScoreboardDataInformation>();
        data->intoInning = intoInning;
        data->isEndOfGame = isEndOfGame;
        data->awayTeam.inningRuns.assign(awayInnings, 0);
        data->homeTeam.inningRuns.assign(homeInnings, 1);
        return data;
    }

    HUDScoreboardView& board;
};

TEST_F(HudScoreboardBoard, TheInningColumnsEndOnTheCurrentInningOnceTheMatchGoesPastNine) {
    AddArrows();
    struct Case {
        int intoInning;
        int firstColumn;
    };
    // Up to the ninth inning the columns start at 1. Beyond it they slide by one per inning so
    // that the current one stands last: inning 12 starts at 12 - 8 = 4 and the headers read 4 to
    // 12.
    for (const Case& each : {Case{1, 1}, Case{9, 1}, Case{10, 2}, Case{12, 4}}) {
        // The home list is one inning shorter, as it is while the visitors are still batting in
        // the current one.
        board.UpdateViewBaseOnModel(Board(each.intoInning, each.intoInning, each.intoInning - 1, false));
        EXPECT_EQ(SegmentTexts(board.inningHeaders), InningNumbers(each.firstColumn, each.firstColumn + 8))
            << "into inning " << each.intoInning;
    }
}

TEST_F(HudScoreboardBoard, AHalfInningTheHomeSideNeverBattedShowsCOnlyOnceTheMatchIsOver) {
    AddArrows();
    // With eight home innings, index 7 holds the last one played and index 8 has no entry behind
    // it. During the match that cell is blank, because the half may still be played.
    board.UpdateViewBaseOnModel(Board(9, 9, 8, false));
    EXPECT_EQ(board.homeTeamInnings[7]->Text(), "1");
    EXPECT_EQ(board.homeTeamInnings[8]->Text(), "");

    // The same runs with only the end-of-game flag changed. The missing home half turns into "C",
    // while the away side, which has nine entries, keeps its "0".
    board.UpdateViewBaseOnModel(Board(9, 9, 8, true));
    EXPECT_EQ(board.homeTeamInnings[8]->Text(), "C");
    EXPECT_EQ(board.awayTeamInnings[8]->Text(), "0");
}

TEST_F(HudScoreboardBoard, ABoardWithoutArrowsPitcherPanelsOrAllItsColumnsIsStillFilled) {
    // Five header cells are left while the run rows keep nine. The window still starts at inning
    // 4, as for a full board, so the headers stop at 8 instead of sliding to end on 12.
    board.inningHeaders.resize(5);
    board.UpdateViewBaseOnModel(Board(12, 12, 11, false));
    EXPECT_EQ(SegmentTexts(board.inningHeaders), InningNumbers(4, 8));

    // The winner and save-pitcher flags concern parts this fixture never wires, so the update has
    // to get past them and still fill the cells.
    auto ended = Board(12, 12, 11, true);
    ended->isHomeTeamWinner = true;
    ended->savePitcherUsed = true;
    board.UpdateViewBaseOnModel(ended);
    // Column index 8 stands for inning 4 + 8 = 12. The home side has only eleven entries, so the
    // cell shows the mark of a half not played.
    EXPECT_EQ(board.homeTeamInnings[8]->Text(), "C");
}

TEST_F(HudScoreboardBoard, TheInningToComeIsShownDuringTheMatchAndGoneOnceItIsOver) {
    AddArrows();
    board.nextInning = SegmentLabel(board.GetNode(), "NextInning");
    board.nextInningOrdinal = SegmentLabel(board.GetNode(), "NextInningOrdinal");
    // Reads the references anew at each call, so the same helper serves both updates. The order is
    // number, ordinal, arrow.
    const auto shown = [this] {
        std::string shown;
        for (const engine::Component* part : {static_cast<const engine::Component*>(board.nextInning.Get()),
                                              static_cast<const engine::Component*>(board.nextInningOrdinal.Get()),
                                              static_cast<const engine::Component*>(board.nextInningArrow.Get())}) {
            shown += part->GetNode().IsActive() ? '1' : '0';
        }
        return shown;
    };
    board.UpdateViewBaseOnModel(Board(5, 5, 4, false));
    EXPECT_EQ(shown(), "111");
    // The label carries the inning passed as intoInning, not the one after it.
    EXPECT_EQ(board.nextInning->Text(), "5");

    board.UpdateViewBaseOnModel(Board(9, 9, 8, true));
    EXPECT_EQ(shown(), "000");
}

/// The play banners; the pitch-speed one has no unit label and no roots to centre in this template.
class HudEventBanners : public EngineTest {
protected:
    HudEventBanners() : events(*engine::CreateNode("Events")->AddComponent<HUDEventsView>()) {
        EventPanel* panels[] = {&events.eventBase, &events.eventLong, &events.eventLightBG, &events.eventTwoLabels,
                                &events.eventPitchSpeed};
        for (EventPanel* banner : panels) {
            banner->panel = SegmentNode(events.GetNode(), "Banner");
            banner->label1 = SegmentLabel(*banner->panel, "Label1");
            banner->label2 = SegmentLabel(*banner->panel, "Label2");
            // Banners start hidden, so an active one later on was brought up by an update.
            banner->panel->SetActive(false);
        }
    }

    static std::shared_ptr<HUDEventsDataInformation> Banner(eEventPanelType type, int swingTimingCode) {
        auto data = std::make_shared<HUDEventsDataInformation>();
        data->content.type = type;
        data->content.msg1 = UILocalization::LocalizedMessage::Ball;
        data->content.value = 97;
        // The tests look at the banners straight after the update and run no frame in between, so
        // the data asks to be shown at once.
        data->showImmediately = true;
        data->showSwingTimingCode = swingTimingCode;
        return data;
    }

    HUDEventsView& events;
};

TEST_F(HudEventBanners, APitchSpeedIsWrittenThroughItsFormatOnABannerWithoutAUnitLabel) {
    events.UpdateViewBaseOnModel(Banner(eEventPanelType::LabelValue, SwingTimingCode::kNotShown));
    EXPECT_EQ(events.eventPitchSpeed.label2->Text(), "97");
    EXPECT_TRUE(events.eventPitchSpeed.panel->IsActive());
}

TEST_F(HudEventBanners, TheLightBannerTellsAnEarlyOrLateSwingBesideTheBannersThatAllowIt) {
    struct Case {
        eEventPanelType type;
        int code;
        bool lightShown;
        std::string lightText;
    };
    // The third case also checks that the light banner, lit by the two before it, goes away again.
    // Its empty text is never compared, as the text is looked at only when the light is expected.
    const Case cases[] = {
        {eEventPanelType::LabelLong, SwingTimingCode::kEarly, true, UILocalization::kEarly()},
        {eEventPanelType::LabelValue, SwingTimingCode::kLate, true, UILocalization::kLate()},
        {eEventPanelType::LabelLong, SwingTimingCode::kNotShown, false, ""},
        // Two labels of their own leave no room for the timing.
        {eEventPanelType::LabelLabel, SwingTimingCode::kEarly, false, ""},
    };
    for (const Case& each : cases) {
        // Cleared so that a text left by an earlier case cannot satisfy the comparison.
        events.eventLightBG.label1->SetText("");
        events.UpdateViewBaseOnModel(Banner(each.type, each.code));
        EXPECT_EQ(events.eventLightBG.panel->IsActive(), each.lightShown) << static_cast<int>(each.type) << each.code;
        if (each.lightShown) {
            EXPECT_EQ(events.eventLightBG.label1->Text(), each.lightText);
        }
    }
}

TEST_F(HudEventBanners, ABannerThatTheTemplateLacksBringsUpNoSwingTiming) {
    // The same type and code light the swing timing in the test above. With the main banner's
    // panel gone, the light one must stay hidden as the constructor left it.
    events.eventLong.panel = nullptr;
    events.UpdateViewBaseOnModel(Banner(eEventPanelType::LabelLong, SwingTimingCode::kEarly));
    EXPECT_FALSE(events.eventLightBG.panel->IsActive());
}

/// The touch controls, with the minimap segment under its anchor.
class HudTouchControls : public EngineTest {
protected:
    HudTouchControls() : controls(*engine::CreateNode("Controls")->AddComponent<M_HUDControlsView>()) {
        engine::Node& root = controls.GetNode();
        for (auto* control : {&controls.virtualStick, &controls.panelBaserunning, &controls.panelBatting,
                              &controls.panelPitching, &controls.panelThrowing, &controls.buttonCutoff}) {
            *control = SegmentNode(root, "Control");
        }
        controls.minimapAnchorParent = SegmentNode(root, "MinimapAnchor");
        // The view is handed only the anchor, and the minimap hangs beneath it. The anchor
        // therefore has to be created first.
        minimap = engine::CreateNode("Minimap", controls.minimapAnchorParent)->AddComponent<HUDMinimapView>();
        minimap->buttonSwitchFielder = SegmentNode(minimap->GetNode(), "SwitchFielder");
    }

    /// Stick, running, batting, pitching, throwing, cut-off, switch fielder, minimap.
    std::string Shown() const {
        std::string shown;
        // The order is part of the expectations: "10001101" is stick, throwing, cut-off and
        // minimap. Changing it here means rewriting the whole table below.
        for (const engine::Node* control :
             {controls.virtualStick.Get(), controls.panelBaserunning.Get(), controls.panelBatting.Get(),
              controls.panelPitching.Get(), controls.panelThrowing.Get(), controls.buttonCutoff.Get(),
              minimap->buttonSwitchFielder.Get(), &minimap->GetNode()}) {
            shown += control->IsActive() ? '1' : '0';
        }
        return shown;
    }

    void Show(MHUDControlsDataInformation::DisplayState state) {
        auto data = std::make_shared<MHUDControlsDataInformation>();
        data->currentState = state;
        controls.UpdateViewBaseOnModel(data);
    }

    M_HUDControlsView& controls;
    engine::Ref<HUDMinimapView> minimap;
};

TEST_F(HudTouchControls, EachMomentOfPlayShowsItsOwnControls) {
    using enum MHUDControlsDataInformation::DisplayState;
    struct Case {
        MHUDControlsDataInformation::DisplayState state;
        std::string shown;
    };
    // With the ball in hand, assisted and manual fielding look alike, and the cut-off digit is all
    // that separates the two variants of each. Without the ball, manual fielding alone adds the
    // stick and the switch-fielder button to the minimap.
    const Case cases[] = {
        {HIDE_ALL, "00000000"},
        {PITCHING, "10010000"},
        {BATTING, "10100000"},
        {RUNNING, "01000001"},
        {FIELDING_AUTO_NO_BALL, "00000001"},
        {FIELDING_ASSISTED_NO_BALL, "00000001"},
        {FIELDING_MANUAL_NO_BALL, "10000011"},
        {FIELDING_AUTO_WITH_BALL, "00000001"},
        {FIELDING_ASSISTED_WITH_BALL_CUTOFF, "10001101"},
        {FIELDING_ASSISTED_WITH_BALL_NO_CUTOFF, "10001001"},
        {FIELDING_MANUAL_WITH_BALL_CUTOFF, "10001101"},
        {FIELDING_MANUAL_WITH_BALL_NO_CUTOFF, "10001001"},
    };
    for (const Case& each : cases) {
        Show(each.state);
        EXPECT_EQ(Shown(), each.shown) << static_cast<int>(each.state);
    }

    // No state at all, or one past the last, leaves the controls of the last one.
    Show(NONE);
    // This is the picture of the table's last row, so a new row at the end changes what is
    // expected here and below.
    EXPECT_EQ(Shown(), "10001001");
    // The value is written as a plain number and has to stay outside the enum if states are added
    // to it.
    Show(static_cast<MHUDControlsDataInformation::DisplayState>(12));
    EXPECT_EQ(Shown(), "10001001");
}

TEST_F(HudTouchControls, ControlsWithoutAMinimapAnchorStillSwitchTheirPanels) {
    // Only the view's reference is cleared; the anchor and its minimap are not removed from the
    // tree by this line.
    controls.minimapAnchorParent = nullptr;
    Show(MHUDControlsDataInformation::DisplayState::BATTING);
    EXPECT_TRUE(controls.panelBatting->IsActive());
}

}  // namespace
}  // namespace game
