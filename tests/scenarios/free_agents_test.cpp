#include <algorithm>
#include <string>

#include "engine/core/lifetime/trackable.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_table.h"
#include "engine/ui/widget.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/data/players/positions.h"
#include "game/data/roster/complete_roster_data.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/team_extension.h"
#include "game/data/teams/zarvo_team.h"
#include "game/localization/localization_manager.h"
#include "game/match/ball_game_model.h"
#include "game/match/setup/game_setup.h"
#include "game/save/options.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/models/device_model.h"
#include "game/ui/models/menu_model.h"
#include "game/ui/models/model_mgr.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/popups/generic_popup_view.h"
#include "game/ui/screens/rosters/manage_rosters_hub_free_agents_context.h"
#include "game/ui/screens/rosters/manage_rosters_hub_free_agents_ui_view.h"
#include "game/ui/screens/rosters/manage_rosters_hub_free_agents_view.h"
#include "game/ui/screens/rosters/player_info_panels.h"
#include "game/ui/screens/rosters/roster_row_info.h"
#include "game/ui/screens/season_transition/season_settings_models.h"
#include "game/ui/selection/ui_kit_extensions.h"
#include "probe/harness/menu_walk.h"
#include "support/game/exhibition_screens.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

using engine::Key;
using engine::PadButton;
using enum eGameFlowContext;

class FreeAgentsScreen : public ScenarioTest, public engine::Trackable {
protected:
    static User& MainUser() { return *Session::Current().MainUser(); }
    static ManageRostersHubFreeAgentsView& View() {
        return *UIScreenFactory::Get<ManageRostersHubFreeAgentsView>(UIScreenID::eManageRostersHubFreeAgents);
    }
    static ManageRostersHubFreeAgentsUIView& Script() { return *View().UIView(); }
    static int Highlighted() { return View().HighlightedPlayerId(); }
    static eTeam Club() { return View().FreeAgentsComponent()->CurrentTeam(); }
    static const CompleteRosterData& Copy() { return View().Clubs().Of(Club()); }
    static bool HasReserve(const CompleteRosterData& roster, int player) {
        return std::ranges::find(roster.ReserveIds(), player) != roster.ReserveIds().end();
    }
    static bool Lists(const ManageRostersHubFreeAgentsView::Records& records, int player) {
        return std::ranges::any_of(records, [player](const auto& record) { return record->PlayerId == player; });
    }
    static bool StoredHasReserve(eTeam team, int player) {
        const auto club = SimulationDataManager::Instance()->GetZarvoTeam(team, MainUser().Options()->RosterType());
        return HasReserve(*club->GetCompleteRosterData(kFullRosterSize), player);
    }

    /// From the main menu's tile by the mouse, then the hub's Free Agents tile by the keyboard.
    void OpenScreen() {
        probe::ClickNode(*this, "Rosters");
        probe::WaitForScreen(*this, eManageGlobalRostersHubContext);
        RunSeconds(1.0f);
        Press(Key::Down);
        Press(Key::Enter);
        probe::WaitForScreen(*this, eManageGlobalRostersHubFreeAgentsContext);
        RunUntil([] { return View().IsDataLoaded() && View().IsIntroAnimFinished(); }, "the free agents");
        RunSeconds(1.0f);
    }

    /// The question is open; the answer given, the lists take input again.
    void WaitForQuestion(const std::string& popup) {
        WaitFor("popup", popup, 300);
        RunSeconds(0.5f);
    }
    engine::Ref<BallGameModel> _followed;

    void AfterAnswer() {
        WaitFor("popup", "", 300);
        RunUntil([] { return Script().ButtonCollidersEnabled() && !Script().Input().Suspended(); }, "the lists");
        RunSeconds(0.2f);
    }
};

// A pool is a long list: its rows come five a frame, the first five at once, whenever the list is built anew.
TEST_F(FreeAgentsScreen, ThePoolsRowsComeFiveAFrameTheFirstFiveAtOnce) {
    probe::BootToMainMenu(*this);
    OpenScreen();
    const std::size_t whole = View().FreeAgentRecords().size();
    ASSERT_GT(whole, 10u);
    ASSERT_EQ(Script().FreeAgentsRows().size(), whole);

    View().SetCurrentFreeAgentsType(View().FreeAgentsComponent()->CurrentFreeAgentsType());
    for (std::size_t made = 5; made < whole + 5; made += 5) {
        EXPECT_EQ(Script().FreeAgentsRows().size(), std::min(made, whole)) << made;
        RunFrame();
    }
    EXPECT_EQ(Script().FreeAgentsRows().size(), whole);
}

TEST_F(FreeAgentsScreen, SigningAndReleasingByKeysAndMouseChangeOnlyTheCopiesUntilYesSavesThem) {
    probe::BootToMainMenu(*this);
    OpenScreen();
    ASSERT_TRUE(View().IsReservesHighlighted());
    ASSERT_FALSE(View().FreeAgentRecords().empty());
    const eTeam club = Club();
    const std::size_t reserves = View().ReserveRecords().size();

    // Cancel changes nothing. The question opens on its first button, Confirm.
    Press(Key::Right);
    ASSERT_TRUE(View().IsFreeAgentsHighlighted());
    const int signing = Highlighted();
    Press(Key::Enter);
    WaitForQuestion("ConfirmAddPlayer");
    Press(Key::Right);
    Press(Key::Enter);
    AfterAnswer();
    EXPECT_FALSE(HasReserve(Copy(), signing));
    EXPECT_FALSE(View().LineupDirty());

    // Confirm: he joins the reserves and leaves the pool, so that no other club can have him.
    Press(Key::Enter);
    WaitForQuestion("ConfirmAddPlayer");
    Press(Key::Enter);
    AfterAnswer();
    EXPECT_TRUE(HasReserve(Copy(), signing));
    EXPECT_TRUE(Lists(View().ReserveRecords(), signing));
    EXPECT_EQ(View().ReserveRecords().size(), reserves + 1);
    EXPECT_FALSE(Lists(View().FreeAgentRecords(), signing));
    EXPECT_FALSE(View().Pools().Contains(signing));
    EXPECT_TRUE(View().IsFreeAgentsHighlighted()) << "the cursor goes back to the list acted on";
    Press(Key::T);
    RunSeconds(0.3f);
    ASSERT_NE(Club(), club);
    EXPECT_FALSE(Lists(View().FreeAgentRecords(), signing));
    Press(Key::R);
    RunSeconds(0.3f);
    ASSERT_EQ(Club(), club);

    // A click on his row offers him for release, and he goes back to his pool.
    const auto& rows = Script().ReservesRows();
    const auto row = std::ranges::find_if(rows, [signing](const auto& one) { return one->data->PlayerId == signing; });
    ASSERT_NE(row, rows.end());
    probe::ClickNode(*this, (*row)->GetNode().Path());
    WaitForQuestion("ConfirmReleasePlayer");
    Press(Key::Enter);
    AfterAnswer();
    EXPECT_FALSE(HasReserve(Copy(), signing));
    EXPECT_TRUE(View().Pools().Contains(signing));
    EXPECT_TRUE(Lists(View().FreeAgentRecords(), signing));
    EXPECT_TRUE(View().IsReservesHighlighted());

    // Signed again, then No to the question on leaving: the stored club never had him.
    Press(Key::Right);
    while (Highlighted() != signing) {
        Press(Key::Down);
    }
    Press(Key::Enter);
    WaitForQuestion("ConfirmAddPlayer");
    Press(Key::Enter);
    AfterAnswer();
    ASSERT_TRUE(HasReserve(Copy(), signing));
    Press(Key::Escape);
    RunUntil([] { return App::M().Popup().open(); }, "the question whether to save");
    Press(Key::Right);
    Press(Key::Enter);
    probe::WaitForScreen(*this, eManageGlobalRostersHubContext);
    EXPECT_FALSE(StoredHasReserve(club, signing));

    // The same signing and Yes: the stored club has him, and the roster file list follows to keep it.
    RunSeconds(1.0f);
    Press(Key::Enter);
    probe::WaitForScreen(*this, eManageGlobalRostersHubFreeAgentsContext);
    RunUntil([] { return View().IsDataLoaded() && View().IsIntroAnimFinished(); }, "the free agents");
    RunSeconds(1.0f);
    ASSERT_EQ(Club(), club);
    ASSERT_TRUE(View().Pools().Contains(signing));
    Press(Key::Right);
    while (Highlighted() != signing) {
        Press(Key::Down);
    }
    Press(Key::Enter);
    WaitForQuestion("ConfirmAddPlayer");
    Press(Key::Enter);
    AfterAnswer();
    Press(Key::Escape);
    RunUntil([] { return App::M().Popup().open(); }, "the question whether to save");
    Press(Key::Enter);
    probe::WaitForScreen(*this, eManageRosterListSaveContext);
    EXPECT_TRUE(StoredHasReserve(club, signing));
}

// The cards follow the lists as they are after an answer: the man signed leaves the pool's card for the one whom
// the cursor comes back to, and the reserves' card shows the first of the reserves.
TEST_F(FreeAgentsScreen, AfterASigningEachCardShowsTheManOfTheRowTheCursorRestsOn) {
    probe::BootToMainMenu(*this);
    OpenScreen();
    const auto shownOn = [](eListSide side) {
        const PlayerInfoPanelSidePanelVariables* panel = side == eListSide::Left
                                                             ? Script().LeftPlayerInfoPanelVariables()
                                                             : Script().RightPlayerInfoPanelVariables();
        return panel != nullptr ? panel->LastShown().playerId : -1;
    };
    Press(Key::Right);
    ASSERT_TRUE(View().IsFreeAgentsHighlighted());
    const int signing = Highlighted();
    ASSERT_EQ(shownOn(eListSide::Right), signing);
    Press(Key::Enter);
    WaitForQuestion("ConfirmAddPlayer");
    Press(Key::Enter);
    AfterAnswer();
    RunSeconds(0.5f);
    ASSERT_TRUE(HasReserve(Copy(), signing));
    ASSERT_TRUE(View().IsFreeAgentsHighlighted());
    EXPECT_NE(Highlighted(), signing);
    EXPECT_EQ(shownOn(eListSide::Right), Highlighted());
    EXPECT_EQ(shownOn(eListSide::Left), View().ReserveRecords().front()->PlayerId);
}

// The titles over each list are those of the man shown above it, a batter's or a pitcher's, and not both sets at
// once, also over the list that the cursor is not in.
TEST_F(FreeAgentsScreen, EachListHasTheTitlesOfTheManShownAboveIt) {
    probe::BootToMainMenu(*this);
    OpenScreen();
    const auto shows = [](const ManageRosterStats& header, const char* key) {
        return std::ranges::any_of(header.GetComponentsInChildren<engine::Label>(true),
                                   [key](const engine::Label* label) {
                                       return label->Key() == key && label->GetNode().IsActiveInHierarchy();
                                   });
    };
    const auto expectTitlesOf = [&](const ManageRosterStats* header, const RostersPlayerData& shown) {
        ASSERT_NE(header, nullptr);
        const bool isPitcher = ZarvoTeamPositionExt::IsPitcher(shown.Position);
        EXPECT_EQ(shows(*header, "PlayerStatsBattingAvg"), !isPitcher) << shown.PlayerId;
        EXPECT_EQ(shows(*header, "ChoosePitcherEarnedRunsAverageTitle"), isPitcher) << shown.PlayerId;
    };
    ASSERT_TRUE(View().IsReservesHighlighted());
    ASSERT_FALSE(View().ReserveRecords().empty());
    ASSERT_FALSE(View().FreeAgentRecords().empty());
    expectTitlesOf(Script()._reservesHeader, *View().ReserveRecords().front());
    expectTitlesOf(Script()._freeAgentsHeader, *View().FreeAgentRecords().front());
    Press(Key::Right);
    RunSeconds(0.3f);
    ASSERT_TRUE(View().IsFreeAgentsHighlighted());
    expectTitlesOf(Script()._reservesHeader, *View().ReserveRecords().front());
    expectTitlesOf(Script()._freeAgentsHeader, *View().FreeAgentRecords().front());

    // Opened again, the screen starts in the list that was left last.
    Press(Key::Escape);
    probe::WaitForScreen(*this, eManageGlobalRostersHubContext);
    RunSeconds(1.0f);
    Press(Key::Enter);
    probe::WaitForScreen(*this, eManageGlobalRostersHubFreeAgentsContext);
    RunUntil([] { return View().IsDataLoaded() && View().IsIntroAnimFinished(); }, "the free agents");
    RunSeconds(1.0f);
    expectTitlesOf(Script()._reservesHeader, *View().ReserveRecords().front());
    expectTitlesOf(Script()._freeAgentsHeader, *View().FreeAgentRecords().front());
}

TEST_F(FreeAgentsScreen, AControllerSignsALegendAndThePoolChosenOutlastsTheVisit) {
    probe::BootToMainMenu(*this);
    App::M().FreeAgents().SetValue(eFreeAgentsType::FreeAgents);
    OpenScreen();
    Press(PadButton::Right);
    ASSERT_TRUE(View().IsFreeAgentsHighlighted());
    Press(PadButton::RightBumper);
    RunSeconds(0.3f);
    ASSERT_EQ(View().FreeAgentsComponent()->CurrentFreeAgentsType(), eFreeAgentsType::AlumniLegends);
    ASSERT_FALSE(View().FreeAgentRecords().empty());
    for (const auto& record : View().FreeAgentRecords()) {
        EXPECT_TRUE(View().Pools().Of(eFreeAgentsType::AlumniLegends).end() !=
                    std::ranges::find_if(View().Pools().Of(eFreeAgentsType::AlumniLegends),
                                         [&record](const auto& player) { return player->Id() == record->PlayerId; }))
            << record->PlayerId;
    }
    ASSERT_TRUE(View().IsFreeAgentsHighlighted());
    const int legend = Highlighted();
    Press(PadButton::South);
    WaitForQuestion("ConfirmAddPlayer");
    Press(PadButton::South);
    AfterAnswer();
    EXPECT_TRUE(HasReserve(Copy(), legend));
    EXPECT_FALSE(View().Pools().Contains(legend));

    Press(PadButton::East);
    RunUntil([] { return App::M().Popup().open(); }, "the question whether to save");
    Press(PadButton::Right);
    Press(PadButton::South);
    probe::WaitForScreen(*this, eManageGlobalRostersHubContext);
    RunSeconds(1.0f);
    Press(PadButton::South);
    probe::WaitForScreen(*this, eManageGlobalRostersHubFreeAgentsContext);
    RunUntil([] { return View().IsDataLoaded() && View().IsIntroAnimFinished(); }, "the free agents");
    EXPECT_EQ(View().FreeAgentsComponent()->CurrentFreeAgentsType(), eFreeAgentsType::AlumniLegends);
    EXPECT_TRUE(View().Pools().Contains(legend)) << "No dropped the signing with the copies";
}

TEST_F(FreeAgentsScreen, AMatchSavedBeforeSigningsAndReleasesIsContinuedWithTheClubAsItIsNow) {
    // An exhibition of the favourite club, saved and left after its first play.
    probe::BootToMainMenu(*this);
    const eTeam club = MainUser().Options()->FavoriteTeam();
    support::PassExhibitionScreens(*this);
    ASSERT_TRUE(GameSetup::Current().GetTeam(TeamSide::Home) == club ||
                GameSetup::Current().GetTeam(TeamSide::Away) == club);
    Press(Key::P);
    WaitFor("context", std::to_string(engine::ToInt(eInGameContext)), 60 * 60);
    RunUntil([] { return BallGameModel::IsValid() && BallGameModel::Instance()->IsValidSubstitutionTiming(); },
             "a moment between pitches", 120 * probe::kFramesPerSecond);
    RunSeconds(3.0f);
    Press(Key::Escape);
    RunSeconds(1.0f);
    probe::ClickNode(*this, "SaveAndQuit");
    RunSeconds(1.0f);
    Press(Key::Left);
    Press(Key::Enter);
    probe::WaitForScreen(*this, eTileMainMenuContext);
    RunSeconds(1.0f);

    // Three signings and a release for that club, kept in a new roster file.
    OpenScreen();
    ASSERT_EQ(Club(), club);
    for (int signing = 0; signing < 3; ++signing) {
        Press(Key::Right);
        Press(Key::Enter);
        WaitForQuestion("ConfirmAddPlayer");
        Press(Key::Enter);
        AfterAnswer();
    }
    Press(Key::Left);
    Press(Key::Enter);
    WaitForQuestion("ConfirmReleasePlayer");
    Press(Key::Enter);
    AfterAnswer();
    Press(Key::Escape);
    RunUntil([] { return App::M().Popup().open(); }, "the question whether to save");
    Press(Key::Enter);
    probe::WaitForScreen(*this, eManageRosterListSaveContext);
    RunSeconds(1.0f);
    Press(Key::Enter);
    RunUntil([] { return App::M().Popup().open(); }, "the question whether to save a new file");
    Press(Key::Enter);
    probe::WaitForScreen(*this, eManageGlobalRostersHubContext);
    RunSeconds(1.0f);

    // The saved match goes on, and every play keeps its figures for the players it now has, without an error.
    Restart();
    probe::BootToStartScreen(*this);
    Press(Key::Enter);
    RunSeconds(1.0f);
    Press(Key::Enter);
    WaitFor("context", std::to_string(engine::ToInt(eInGameContext)), 60 * 60);
    int plays = 0;
    RunUntil(
        [this, &plays] {
            if (BallGameModel::IsValid() && !_followed) {
                _followed = BallGameModel::Instance();
                BallGameModel::Instance()->OnPlayStarted.Add(this, [&plays] { ++plays; });
            }
            return plays >= 3;
        },
        "three plays of the continued match", 300 * probe::kFramesPerSecond);
}

// The banner over the pool holds two pagers side by side; in every language and on every pool, each pager's keys and
// value stand inside it with room to spare, where a key cap met the pager's edge.
TEST_F(FreeAgentsScreen, ThePoolBannersPagersHoldTheirKeysAndValuesInEveryLanguage) {
    constexpr float kRoom = 8.0f;
    constexpr int kPools = 5;
    probe::BootToMainMenu(*this);
    OpenScreen();
    Press(Key::Right);
    for (const SystemLanguage language : LocalizationManager::SupportedLanguages) {
        LocalizationManager::Instance()->SetOverrideLanguage(language);
        for (int pool = 0; pool < kPools; ++pool) {
            RunSeconds(0.5f);
            for (const char* name : {"TypeStepper", "PositionStepper"}) {
                const engine::Node* pager =
                    engine::FindNode(std::string("ManageRostersHubFreeAgents/Content/RightSide/PoolBanner/") + name);
                ASSERT_NE(pager, nullptr) << name;
                const engine::Widget& widget = *pager->GetComponent<engine::Widget>();
                const engine::UiRect room = widget.WorldRect();
                // The room is in the screen's units; the rects are in the world's.
                const float spare = kRoom * room.Size().x / widget.LocalRect().Size().x;
                for (const engine::Label* label : pager->GetComponentsInChildren<engine::Label>()) {
                    if (!label->GetNode().IsActiveInHierarchy() || label->Text().empty()) {
                        continue;
                    }
                    const engine::UiRect box = label->WorldRect();
                    EXPECT_TRUE(box.min.x >= room.min.x + spare && box.max.x <= room.max.x - spare &&
                                !label->Overflows())
                        << engine::EnumName(language) << ", " << label->Text() << " at " << label->GetNode().Path();
                }
            }
            Press(Key::E);
        }
    }
}

// A cursor that lands on something that is neither a row nor a button goes back to the row of the player last
// highlighted, or to the first reserve when nobody is remembered.
TEST_F(FreeAgentsScreen, ACursorOffTheRowsReturnsToTheRememberedPlayer) {
    probe::BootToMainMenu(*this);
    OpenScreen();
    const Device primary = App::M().Device().Primary();
    const auto selectedPlayer = [primary] {
        const engine::Node* selected = UIKitExtensions::GetSelectedObject(primary);
        const auto* row = selected != nullptr ? selected->GetComponent<RosterRowInfo>() : nullptr;
        return row != nullptr && row->data ? row->data->PlayerId : -1;
    };
    Press(Key::Right);
    Press(Key::Down);
    Press(Key::Down);
    RunSeconds(0.3f);
    ASSERT_TRUE(View().IsFreeAgentsHighlighted());
    const int remembered = Highlighted();
    ASSERT_EQ(selectedPlayer(), remembered);

    ASSERT_NE(Script()._teamTitle, nullptr);
    engine::Node& title = Script()._teamTitle->GetNode();
    UIKitExtensions::SetSelectedObject(&title, primary);
    RunFrames(3);
    EXPECT_EQ(selectedPlayer(), remembered);
    EXPECT_EQ(Highlighted(), remembered);

    App::M().Menu().SetButtonHitByName(Script().id(), "");
    UIKitExtensions::SetSelectedObject(&title, primary);
    RunFrames(3);
    ASSERT_FALSE(View().ReserveRecords().empty());
    EXPECT_EQ(selectedPlayer(), Script().ReservesRows().front()->data->PlayerId);
    EXPECT_TRUE(View().IsReservesHighlighted());
}

// A release is asked in other words for a former player, of either era, than for anybody else.
TEST_F(FreeAgentsScreen, AReleaseOfAFormerPlayerIsAskedInWordsOfItsOwn) {
    probe::BootToMainMenu(*this);
    App::M().FreeAgents().SetValue(eFreeAgentsType::AlumniLegends);
    OpenScreen();
    // The confirmation runs as a popup of its own context, in the generic popup's view.
    const auto question = [] {
        const GenericPopupView* popup = UIScreenFactory::GenericPopupViewInstance();
        return popup != nullptr ? popup->MenuVariables()->PopupDescription().Text() : std::string();
    };
    const auto askToRelease = [&](int player) {
        Press(Key::Left);
        for (int step = 0; Highlighted() != player && step < 60; ++step) {
            Press(Key::Down);
        }
        ASSERT_EQ(Highlighted(), player);
        Press(Key::Enter);
        WaitForQuestion("ConfirmReleasePlayer");
    };
    const auto cancel = [&] {
        Press(Key::Right);
        Press(Key::Enter);
        AfterAnswer();
    };

    ASSERT_TRUE(View().IsReservesHighlighted());
    const int regular = Highlighted();
    ASSERT_EQ(PlayerDataManager::Instance()->GetPlayerData(regular)->PlayerType(), ePlayerDataType::Standard);
    askToRelease(regular);
    EXPECT_EQ(question(), engine::Localize("ReleaseFreeAgentConfirm"));
    cancel();

    for (const eFreeAgentsType era : {eFreeAgentsType::AlumniLegends, eFreeAgentsType::AlumniModern}) {
        SCOPED_TRACE(engine::EnumName(era));
        Press(Key::Right);
        ASSERT_TRUE(View().IsFreeAgentsHighlighted());
        for (int step = 0; View().FreeAgentsComponent()->CurrentFreeAgentsType() != era && step < 3; ++step) {
            Press(PadButton::RightBumper);
            RunSeconds(0.3f);
        }
        ASSERT_EQ(View().FreeAgentsComponent()->CurrentFreeAgentsType(), era);
        const int former = Highlighted();
        Press(Key::Enter);
        WaitForQuestion("ConfirmAddPlayer");
        Press(Key::Enter);
        AfterAnswer();
        ASSERT_TRUE(HasReserve(Copy(), former));
        askToRelease(former);
        EXPECT_EQ(question(), engine::Localize("ReleaseLegendConfirm"));
        cancel();
        EXPECT_TRUE(HasReserve(Copy(), former)) << "cancelled";
    }
}

// The triggers step through the clubs in their sort order, round from either end to the other.
TEST_F(FreeAgentsScreen, TheTriggersWrapRoundTheClubsInSortOrderAndChangeNothingToSave) {
    probe::BootToMainMenu(*this);
    const eTeam first = eTeamExtension::GetTeamFromSortIndex(0);
    const eTeam last = eTeamExtension::GetTeamFromSortIndex(kClubCount - 1);
    MainUser().Options()->SetFavoriteTeam(first);
    OpenScreen();
    ASSERT_EQ(Club(), first);
    Press(Key::R);
    RunSeconds(0.3f);
    EXPECT_EQ(Club(), last);
    Press(Key::T);
    RunSeconds(0.3f);
    EXPECT_EQ(Club(), first);
    Press(Key::T);
    RunSeconds(0.3f);
    EXPECT_EQ(Club(), eTeamExtension::GetTeamFromSortIndex(1));

    // Looking at other clubs changes none of them: Back leads straight to the hub, without the save question.
    EXPECT_FALSE(View().LineupDirty());
    Press(Key::Escape);
    const std::string hub = std::to_string(engine::ToInt(eManageGlobalRostersHubContext));
    RunUntil([&] { return App::M().Popup().open() || Observe("context") == hub; }, "the hub or a question");
    EXPECT_FALSE(App::M().Popup().open());
}

}  // namespace
}  // namespace game
