#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/core/text/unicode.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_table.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/widget.h"
#include "engine/ui/widgets/panel.h"
#include "game/boot/boot_manager.h"
#include "game/boot/records/global_data.h"
#include "game/boot/records/main_flow.h"
#include "game/characters/parts/player_references.h"
#include "game/characters/records/uniform_info.h"
#include "game/characters/uniforms/team_select_uniform_model.h"
#include "game/data/i_season.h"
#include "game/data/players/player_data.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/stats/player_stats.h"
#include "game/data/stats/team_player_stats.h"
#include "game/data/teams/team_roster.h"
#include "game/data/teams/zarvo_team.h"
#include "game/match/lineup/lineup_card.h"
#include "game/match/setup/game_setup.h"
#include "game/online/multiplayer_manager.h"
#include "game/platform/core.h"
#include "game/save/exhibition.h"
#include "game/save/game_progress.h"
#include "game/save/options.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/season/postseason/postseason.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/controllers/ui_session.h"
#include "game/ui/framework/elements/ui_input_listener.h"
#include "game/ui/framework/views/menu_ui_view.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/models/device_model.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/overlay/blade_screen_wipe.h"
#include "game/ui/popups/generic_popup_ui_view.h"
#include "game/ui/popups/popup_flow_context_mgr.h"
#include "game/ui/screens/options/injuries_model.h"
#include "game/ui/screens/options/season_type_model.h"
#include "game/ui/screens/options/settings_models.h"
#include "game/ui/screens/options/trades_model.h"
#include "game/ui/screens/preparation/lineup/modify_lineup_side_variables.h"
#include "game/ui/screens/preparation/lineup/modify_lineup_view.h"
#include "game/ui/screens/preparation/pitcher/choose_pitcher_side_variables.h"
#include "game/ui/screens/preparation/pitcher/choose_pitcher_view.h"
#include "game/ui/screens/preparation/preparation_remote_calls.h"
#include "game/ui/screens/preparation/single_team/set_favorite_team.h"
#include "game/ui/screens/preparation/single_team/single_team_selection_view.h"
#include "game/ui/screens/preparation/standee_manager.h"
#include "game/ui/screens/preparation/teams/popup_team_selection_options_variables.h"
#include "game/ui/screens/preparation/teams/team_select_component.h"
#include "game/ui/screens/preparation/teams/team_selection_prefab_variables.h"
#include "game/ui/screens/preparation/teams/team_selection_view.h"
#include "game/ui/screens/preparation/uniforms/uniform_model.h"
#include "game/ui/screens/preparation/uniforms/uniform_ui_controller.h"
#include "game/ui/screens/rosters/attributes_and_stats_panel.h"
#include "game/ui/screens/rosters/rosters_player_data.h"
#include "game/ui/screens/season_transition/season_settings_popups.h"
#include "game/ui/selection/ui_camera_controller.h"
#include "game/ui/selection/ui_kit_extensions.h"
#include "game/ui/steppers/ui_button_stepper.h"
#include "probe/harness/menu_walk.h"
#include "probe/harness/season_run.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

using engine::Key;
using engine::PadButton;
using enum eGameFlowContext;

class MatchPreparation : public ScenarioTest {
protected:
    static GameSetup& Game() { return GameSetup::Current(); }
    static TeamSelectionPrefabVariables& Teams() {
        return *UIScreenFactory::TeamSelectionViewInstance()->PrefabVariables();
    }
    static ChoosePitcherMenuUIView& Pitchers() { return UIScreenFactory::ChoosePitcherViewInstance()->MenuVariables(); }
    static const SidePanelParts& OwnLineup() {
        return UIScreenFactory::ModifyLineupViewInstance()->MenuVariables().LeftVariables()._parts;
    }

    void OpenTeams() {
        probe::BootToMainMenu(*this);
        Follow(Key::Enter, eExhibitionModeContext);
    }

    void OpenLineups() {
        OpenTeams();
        Follow(Key::Enter, eExhibitionChoosePitcherContext);
        Follow(Key::Enter, eExhibitionModifyLineupContext);
    }

    template <class Control>
    void Follow(Control control, eGameFlowContext context) {
        Press(control);
        probe::WaitForScreen(*this, context);
    }

    void Tap(Key key, int times = 1) {
        for (int tap = 0; tap < times; ++tap) {
            Press(key);
        }
        RunSeconds(0.4f);
    }

    static std::vector<int> BattingOrder(TeamSide side) {
        std::vector<int> ids;
        for (const auto& batter : Game().GetLineupCard(side)->GetCurrentBattersInBattingOrder()) {
            ids.push_back(batter ? batter->Id() : -1);
        }
        return ids;
    }
};

TEST_F(MatchPreparation, EveryChoiceReachesTheMatch) {
    OpenTeams();
    Tap(Key::Down, 2);
    Tap(Key::Q);
    Tap(Key::Right);
    Tap(Key::P);
    const eTeam firstOpponent = Teams().GetSelectedTeamP2();
    Tap(Key::Up);
    const eTeam own = Teams().GetSelectedTeamP1();
    const eTeam opponent = Teams().GetSelectedTeamP2();
    const eUniform alternate = eUniformExtension::GetUniform(own, eUniformType::Alternate);
    EXPECT_NE(opponent, firstOpponent);
    EXPECT_EQ(Teams().FigureOf(PlayingUser::Player1)->UniformInfo()->Id, alternate);

    Tap(Key::C);
    Tap(Key::Left, 6);
    Tap(Key::Down, 2);
    Tap(Key::Right);
    Tap(Key::Down);
    Tap(Key::Right);
    Tap(Key::Escape);
    Follow(Key::Enter, eExhibitionChoosePitcherContext);

    const int reliever = Pitchers().LeftVariables()._parts.second.rows[1]->data->PlayerId;
    probe::ClickNode(*this, "LeftSide/Lists/List/Rows/Second/bpen01");
    probe::WaitForScreen(*this, eExhibitionModifyLineupContext);
    const int leadoff = OwnLineup().first.rows[0]->data->PlayerId;
    const int third = OwnLineup().first.rows[2]->data->PlayerId;
    Tap(Key::Enter);
    Tap(Key::Down, 2);
    Tap(Key::Enter);
    Press(Key::P);

    EXPECT_EQ(Game().GetTeamSide(PlayingUser::Player1), TeamSide::Home);
    EXPECT_EQ(Game().GetTeam(TeamSide::Home), own);
    EXPECT_EQ(Game().GetTeam(TeamSide::Away), opponent);
    EXPECT_EQ(Game().GetUniform(TeamSide::Home), alternate);
    EXPECT_EQ(Game().GetUniform(TeamSide::Away), eUniformExtension::GetUniform(opponent, eUniformType::Away));
    // The person's club may field its alumni, the computer's plays on its roster alone.
    EXPECT_TRUE(Game().GetUseAlumniIfAvailable(TeamSide::Home));
    EXPECT_FALSE(Game().GetUseAlumniIfAvailable(TeamSide::Away));
    EXPECT_EQ(Game().NbInnings(), 3);
    EXPECT_FALSE(Game().GetDayTime());
    EXPECT_EQ(engine::ToInt(Game().CurrentStadiumTeam()), (engine::ToInt(own) + 1) % kClubCount);
    EXPECT_EQ(Game().HomeTeamPitcherId(), reliever);
    EXPECT_EQ(BattingOrder(TeamSide::Home).at(0), third);
    EXPECT_EQ(BattingOrder(TeamSide::Home).at(2), leadoff);
}

// A postseason's game prepared on the two-club screen takes the season's clubs and sides: the person may field his
// club's alumni, the computer plays in its side's standard uniform, and the match keeps its mode while the choice
// remembered from an exhibition stays as it was.
TEST_F(MatchPreparation, APostseasonsGameOnTheClubScreenTakesTheSeasonsClubsAndSides) {
    constexpr int kDrawFrames = 60 * 120;
    probe::BootToMainMenu(*this);
    Game().SetGameMode(eGameMode::Postseason);
    Postseason& postseason = *Session::Current().MainUser()->GameProgress()->StandalonePostseason();
    postseason.Clear();
    probe::RunRoutine(*this, postseason.SetupRandom(eTeam{9}, GlobalData::kFullRosterSize, eRosterType::Original),
                      "the draw of the bracket", kDrawFrames);
    const TeamSelectBlackboardData remembered = {.Teams = {eTeam{2}, eTeam{3}},
                                                 .UniformIndices = {eUniformType::Away, eUniformType::Home},
                                                 .IsLeftSideHome = false,
                                                 .ShouldUse = true};
    TeamSelectionView::BlackboardData() = remembered;

    BootManager::GameFlow()->RequestContextTransition(eStandAlonePostSeasonSelectDisplayContext, {},
                                                      Device::LocalPadDevice1);
    probe::WaitForScreen(*this, eStandAlonePostSeasonSelectDisplayContext);
    Follow(Key::Enter, eStandAlonePostSeasonChoosePitcherContext);

    const std::shared_ptr<ISeason> season = Session::Current().MainUser()->GameProgress()->ActiveSeason();
    const TeamSide own = season->CurrentUserTeam() == season->HomeTeam() ? TeamSide::Home : TeamSide::Away;
    const TeamSide computer = TeamSideExt::OtherSide(own);
    EXPECT_EQ(Game().GetTeam(TeamSide::Home), season->HomeTeam());
    EXPECT_EQ(Game().GetTeam(TeamSide::Away), season->AwayTeam());
    EXPECT_EQ(Game().GetTeamSide(PlayingUser::Player1), own);
    EXPECT_TRUE(Game().GetUseAlumniIfAvailable(own));
    EXPECT_FALSE(Game().GetUseAlumniIfAvailable(computer));
    EXPECT_EQ(Game().GetUniform(computer),
              eUniformExtension::GetUniform(Game().GetTeam(computer), UniformModelData::StandardType(computer)));
    EXPECT_EQ(Game().GameMode(), eGameMode::Postseason);
    const TeamSelectBlackboardData& after = TeamSelectionView::BlackboardData();
    EXPECT_EQ(after.Teams, remembered.Teams);
    EXPECT_EQ(after.UniformIndices, remembered.UniformIndices);
    EXPECT_EQ(after.IsLeftSideHome, remembered.IsLeftSideHome);
    EXPECT_TRUE(after.ShouldUse);
}

TEST_F(MatchPreparation, GoingBackKeepsTheClubsAndUniformsAndShowsTheOptionsThatHold) {
    OpenTeams();
    Tap(Key::Up, 40);
    Tap(Key::E);
    Tap(Key::Q);
    Tap(Key::Right);
    Tap(Key::C);
    Tap(Key::Left);
    Tap(Key::Down, 2);
    Tap(Key::Right);
    Tap(Key::Down);
    Tap(Key::Right);
    Tap(Key::Escape);
    const eTeam own = Teams().GetSelectedTeamP1();
    const eTeam park = Game().StadiumOverrideTeam();
    ASSERT_NE(park, eTeam::None);
    Follow(PadButton::South, eExhibitionChoosePitcherContext);
    const eUniform uniform = Game().GetUniform(TeamSide::Home);
    EXPECT_EQ(Game().NbInnings(), 8);
    Follow(PadButton::South, eExhibitionModifyLineupContext);
    Follow(PadButton::East, eExhibitionChoosePitcherContext);
    Follow(PadButton::East, eExhibitionModeContext);

    EXPECT_EQ(Teams().GetSelectedTeamP1(), own);
    EXPECT_EQ(Teams().FigureOf(PlayingUser::Player1)->UniformInfo()->Id, uniform);
    // The options are the ones chosen, in the match and in the popup alike.
    EXPECT_EQ(Game().NbInnings(), 8);
    EXPECT_EQ(App::M().Settings().GameLength().GetValue(), 8);
    EXPECT_FALSE(Game().GetDayTime());
    EXPECT_EQ(App::M().Settings().TimeOfDay().GetValue(), eDayOrNight::Night);
    EXPECT_EQ(Game().StadiumOverrideTeam(), park);
    Follow(PadButton::East, eTileMainMenuContext);
    Follow(PadButton::South, eExhibitionModeContext);
    // A new exhibition begins from the default options.
    EXPECT_EQ(Game().NbInnings(), GameSetup::kDefaultNbInnings);
    EXPECT_TRUE(Game().GetDayTime());
    EXPECT_EQ(Game().StadiumOverrideTeam(), eTeam::None);
    Follow(PadButton::South, eExhibitionChoosePitcherContext);
    Follow(PadButton::South, eExhibitionModifyLineupContext);
    EXPECT_EQ(Game().GetTeamSide(PlayingUser::Player1), TeamSide::Away);
    Press(PadButton::Down);
    EXPECT_EQ(OwnLineup().SelectedRow(), OwnLineup().first.rows[1].Get());
}

TEST_F(MatchPreparation, AnInningsChoiceThatWrapsAroundIsTheOneTheMatchPlays) {
    // One step right from nine innings comes round to one, however it is stepped and however the popup is left.
    struct Way {
        const char* name;
        std::function<void()> step;
        std::function<void()> close;
    };
    const auto tapRight = [this] { Tap(Key::Right); };
    const auto holdRight = [this] {
        Hold(Key::Right);
        RunSeconds(0.15f);
        Hold(Key::Right, false);
        RunSeconds(0.4f);
    };
    const auto clickNext = [this] {
        probe::ClickNode(*this, "Innings/Next");
        RunSeconds(0.4f);
    };
    const auto escape = [this] { Tap(Key::Escape); };
    const auto clickOk = [this] {
        probe::ClickNode(*this, "Done");
        RunSeconds(0.4f);
    };
    const auto padRight = [this] {
        Press(PadButton::Right);
        RunSeconds(0.4f);
    };
    const auto padBack = [this] {
        Press(PadButton::East);
        RunSeconds(0.4f);
    };
    const std::vector<Way> ways = {
        {"tap, escape", tapRight, escape}, {"hold, escape", holdRight, escape}, {"tap, ok", tapRight, clickOk},
        {"hold, ok", holdRight, clickOk},  {"arrow, ok", clickNext, clickOk},   {"arrow, escape", clickNext, escape},
        {"pad, back", padRight, padBack},  {"pad, ok", padRight, clickOk},
    };
    OpenTeams();
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        ASSERT_EQ(Game().NbInnings(), 9);
        Tap(Key::C);
        way.step();
        way.close();
        Follow(Key::Enter, eExhibitionChoosePitcherContext);
        EXPECT_EQ(Game().NbInnings(), 1);
        // The way back keeps the choice; a new exhibition starts from nine innings again.
        Follow(Key::Escape, eExhibitionModeContext);
        Follow(Key::Escape, eTileMainMenuContext);
        Follow(Key::Enter, eExhibitionModeContext);
    }
}

TEST_F(MatchPreparation, TheMouseAloneStartsAMatch) {
    probe::BootToMainMenu(*this);
    probe::ClickNode(*this, "Exhibition");
    probe::WaitForScreen(*this, eExhibitionModeContext);
    const eTeam firstOpponent = Teams().GetSelectedTeamP2();
    probe::ClickNode(*this, "RightSide/Colors/Column/Down");
    probe::ClickText(*this, engine::Localize("TeamSelectionNext"));
    probe::WaitForScreen(*this, eExhibitionChoosePitcherContext);
    probe::ClickText(*this, engine::Localize("PromptSelect"));
    probe::WaitForScreen(*this, eExhibitionModifyLineupContext);

    const int second = OwnLineup().first.rows[1]->data->PlayerId;
    probe::ClickNode(*this, "LeftSide/Lists/List/Rows/First/ML_Lineup_1");
    probe::ClickNode(*this, "LeftSide/Lists/List/Rows/First/ML_Lineup_4");
    probe::ClickText(*this, engine::Localize("PromptStartGame"));
    EXPECT_NE(Game().GetTeam(TeamSide::Home), firstOpponent);
    ASSERT_NE(Game().GetLineupCard(TeamSide::Away), nullptr);
    EXPECT_EQ(BattingOrder(TeamSide::Away).at(4), second);
}

// The card beside the lineup turns over by its key; to the mouse the key is a button with the same caption.
TEST_F(MatchPreparation, ThePlayersCardTurnsOverByAButtonForTheMouseAndByItsKeyForTheKeyboard) {
    OpenLineups();
    const auto cards = engine::FindComponents<AttributesAndStatsPanelSegmentView>();
    const auto own = std::ranges::find_if(cards, [](const AttributesAndStatsPanelSegmentView* card) {
        return card->StatsButtonPrompt() != nullptr && card->StatsButtonPrompt()->Alpha() == 1.0f;
    });
    ASSERT_NE(own, cards.end());
    AttributesAndStatsPanelSegmentView& card = **own;
    const engine::Node& prompt = card.StatsButtonPrompt()->GetNode();
    const auto isShown = [&prompt](std::string_view part) {
        return prompt.FindDescendant(part)->IsActiveInHierarchy();
    };
    ASSERT_TRUE(card.AttributesActive());
    EXPECT_TRUE(isShown("KeyCap"));
    EXPECT_FALSE(isShown("Plate"));

    MoveMouse({0.5f, 0.5f});
    RunSeconds(0.5f);
    EXPECT_FALSE(isShown("KeyCap")) << "a key cap shown to the mouse";
    EXPECT_TRUE(isShown("Plate"));
    probe::ClickOn(*this, *prompt.FindDescendant("Button"));
    RunSeconds(0.5f);
    EXPECT_FALSE(card.AttributesActive()) << "the click did not turn the card over";

    Press(Key::Z);
    RunSeconds(0.5f);
    EXPECT_TRUE(card.AttributesActive());
    EXPECT_TRUE(isShown("KeyCap"));
}

TEST_F(MatchPreparation, AFielderWhoMakesWayForAPitcherStaysOnTheBench) {
    OpenLineups();
    const int fielder = OwnLineup().first.rows[0]->data->PlayerId;
    const int pitcher = OwnLineup().second.rows.back()->data->PlayerId;
    Tap(Key::Enter);
    Tap(Key::Down, 30);
    Tap(Key::Enter);
    Press(Key::P);

    EXPECT_EQ(BattingOrder(TeamSide::Away).at(0), pitcher);
    const auto& bench = Game().GetLineupCard(TeamSide::Away)->Bench();
    EXPECT_EQ(std::ranges::count(bench, fielder, &PlayerData::Id), 1);
}

TEST_F(MatchPreparation, AStarterWhoBatsEndsHisSidesDesignatedHitter) {
    OpenLineups();
    const auto& bench = OwnLineup().second.rows;
    const auto starter =
        std::ranges::find_if(bench, [](const auto& row) { return row->data->PlayerId == Game().AwayTeamPitcherId(); });
    ASSERT_NE(starter, bench.end());
    Tap(Key::Enter);
    OwnLineup().Select(**starter);
    Tap(Key::Enter);
    for (const RosterRowInfo* row : OwnLineup().first.rows) {
        EXPECT_NE(row->data->Position, eZarvoTeamPosition::DesignatedHitter);
    }
    Press(Key::P);
    EXPECT_FALSE(Game().GetLineupCard(TeamSide::Away)->UseDesignatedHitter());
    EXPECT_TRUE(Game().GetLineupCard(TeamSide::Home)->UseDesignatedHitter());
}

// A side whose starter bats loses the designated hitter on its own card alone, whichever panel it is shown on.
TEST_F(MatchPreparation, EachPanelsStarterAtBatEndsTheDesignatedHitterOfItsOwnSideOnly) {
    struct Case {
        bool leftUsesDH;
        bool rightUsesDH;
    };
    for (const Case test : {Case{true, false}, Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(::testing::Message() << test.leftUsesDH << test.rightUsesDH);
        OpenLineups();
        ModifyLineupVariables& script = UIScreenFactory::ModifyLineupViewInstance()->MenuVariables();
        script.LeftVariables().UseDH = test.leftUsesDH;
        script.RightVariables().UseDH = test.rightUsesDH;
        Press(Key::P);

        const auto usesDH = [](PlayingUser user) {
            return Game().GetLineupCard(Game().GetTeamSide(user))->UseDesignatedHitter();
        };
        EXPECT_EQ(usesDH(PlayingUser::Player1), test.leftUsesDH);
        EXPECT_EQ(usesDH(PlayingUser::Player2), test.rightUsesDH);
        Restart();
    }
}

// A reserve takes the place in the order and the field of the man he replaces, who goes to the bench at his own
// position.
TEST_F(MatchPreparation, AReserveTakesTheSlotAndPositionOfTheManHeReplaces) {
    OpenLineups();
    RosterRowInfo& slot = *OwnLineup().first.rows.at(3);
    RosterRowInfo& bench = *OwnLineup().second.rows.at(0);
    ASSERT_FALSE(bench.data->IsSeparator()) << "the club has a reserve";
    ASSERT_NE(slot.data->Position, eZarvoTeamPosition::StartingPitcher);
    const RostersPlayerData leaving = *slot.data;
    const RostersPlayerData reserve = *bench.data;

    OwnLineup().Select(slot);
    Tap(Key::Enter);
    OwnLineup().Select(bench);
    Tap(Key::Enter);

    EXPECT_EQ(slot.data->PlayerId, reserve.PlayerId);
    EXPECT_EQ(slot.data->Position, leaving.Position);
    EXPECT_EQ(slot.data->LineupNumber, leaving.LineupNumber);
    EXPECT_EQ(bench.data->PlayerId, leaving.PlayerId);
    EXPECT_EQ(bench.data->Position, leaving.NaturalPosition);
    EXPECT_EQ(bench.data->LineupNumber, reserve.LineupNumber);
}

// A starter who comes off the bench to bat in a fielder's place sends the designated hitter out to that position.
TEST_F(MatchPreparation, AStarterWhoBatsForAFielderSendsTheDesignatedHitterToHisPosition) {
    OpenLineups();
    const auto& lineup = OwnLineup().first.rows;
    const auto& bench = OwnLineup().second.rows;
    const auto isDH = [](const auto& row) { return row->data->Position == eZarvoTeamPosition::DesignatedHitter; };
    const auto designatedHitter = std::ranges::find_if(lineup, isDH);
    const auto fielder = std::ranges::find_if_not(lineup, isDH);
    const auto starter =
        std::ranges::find_if(bench, [](const auto& row) { return row->data->PlayerId == Game().AwayTeamPitcherId(); });
    ASSERT_NE(designatedHitter, lineup.end());
    ASSERT_NE(starter, bench.end());
    const eZarvoTeamPosition vacated = (*fielder)->data->Position;

    OwnLineup().Select(**fielder);
    Tap(Key::Enter);
    OwnLineup().Select(**starter);
    Tap(Key::Enter);

    EXPECT_EQ((*fielder)->data->PlayerId, Game().AwayTeamPitcherId());
    EXPECT_EQ((*fielder)->data->Position, eZarvoTeamPosition::StartingPitcher);
    EXPECT_EQ((*designatedHitter)->data->Position, vacated);
    EXPECT_FALSE(UIScreenFactory::ModifyLineupViewInstance()->MenuVariables().LeftVariables().UseDH);
}

// The key that begins an exchange of positions, pressed again on the same row, calls it off.
TEST_F(MatchPreparation, ASecondPressOnTheSameRowCallsOffAnExchangeOfPositions) {
    OpenLineups();
    ModifyLineupSideVariables& own = UIScreenFactory::ModifyLineupViewInstance()->MenuVariables().LeftVariables();
    RosterRowInfo& first = *own._parts.first.rows.at(1);
    RosterRowInfo& other = *own._parts.first.rows.at(2);
    const eZarvoTeamPosition firstPosition = first.data->Position;
    const eZarvoTeamPosition otherPosition = other.data->Position;

    own._parts.Select(first);
    RunFrames(2);
    own.DoFieldingSwap();
    EXPECT_TRUE(own.IsSwitchingPosition());
    own.DoFieldingSwap();
    EXPECT_FALSE(own.IsSwitchingPosition());
    own._parts.Select(other);
    RunFrames(2);
    own.DoFieldingSwap();

    EXPECT_EQ(first.data->Position, firstPosition);
    EXPECT_EQ(other.data->Position, otherPosition);
    EXPECT_TRUE(own.IsSwitchingPosition()) << "the press on the other row begins a new exchange";
}

// The link of an online match drops while its user is asked whether to quit: his yes leaves the way to the menu to
// the lost link's own popup, and the screen stays where it is.
TEST_F(MatchPreparation, AYesToQuittingAnOnlineMatchWhoseLinkHasDroppedDoesNothing) {
    OpenLineups();
    MultiplayerManager::Shared().IsOnlineGame = true;
    // A drop that is already accounted for raises no popup of its own, so the question stays in front.
    GlobalData::Instance()->DisconnectionStatus = GlobalData::eDisconnectionStatus::RequestedByGuest;
    RunFrames(2);
    Tap(Key::Escape);
    ASSERT_TRUE(App::M().Popup().open()) << "the question whether to quit";
    Tap(Key::Enter);
    RunSeconds(1.0f);
    EXPECT_EQ(Observe("context"), std::to_string(engine::ToInt(eExhibitionModifyLineupContext)));
    MultiplayerManager::ResetOnlineGameFlag();
}

// An online match whose link is gone on the lineups says so once, and its yes leads to the main menu.
TEST_F(MatchPreparation, ALinkLostOnTheLineupsIsToldOnceAndItsYesLeadsToTheMainMenu) {
    OpenLineups();
    MultiplayerManager::Shared().IsOnlineGame = true;
    RunUntil([this] { return !Observe("popup").empty(); }, "the popup of the lost link");
    const Device device = App::M().Device().Primary();
    const std::string expected = Core::IsUserSignedIn(device, true)    ? "RankedDisconnectionInFrontEnd"
                                 : Core::IsUserSignedIn(device, false) ? "NoInternet"
                                                                       : "NeedAccesToOnlineService";
    EXPECT_EQ(Observe("popup"), expected);
    RunSeconds(1.0f);
    EXPECT_EQ(Observe("popup"), expected) << "told once";

    Tap(Key::Enter);
    probe::WaitForScreen(*this, eTileMainMenuContext);
    MultiplayerManager::ResetOnlineGameFlag();
}

// A no to quitting an online match puts the user's cursor back on the row it was on before the question.
TEST_F(MatchPreparation, ANoToQuittingAnOnlineMatchPutsTheCursorBackWhereItWas) {
    OpenLineups();
    MultiplayerManager::Shared().IsOnlineGame = true;
    GlobalData::Instance()->DisconnectionStatus = GlobalData::eDisconnectionStatus::RequestedByGuest;
    Tap(Key::Down, 2);
    UICameraController& selection = *UIKitExtensions::GetController(App::M().Device().Primary());
    engine::Node* row = selection.CurrentSelection();
    ASSERT_NE(row, nullptr);

    Tap(Key::Escape);
    ASSERT_TRUE(App::M().Popup().open()) << "the question whether to quit";
    EXPECT_NE(selection.CurrentSelection(), row) << "the question holds the cursor";
    auto& question = dynamic_cast<GenericPopupUIView&>(*App::M().Popup().View());
    bool saidNo = false;
    question.OnButton2Pressed.Add(&question, [&saidNo](Device) { saidNo = true; });
    Tap(Key::Right);
    Tap(Key::Enter);

    EXPECT_TRUE(saidNo);
    EXPECT_FALSE(App::M().Popup().open());
    EXPECT_EQ(selection.CurrentSelection(), row);
    EXPECT_EQ(MainFlow::Current(), eExhibitionModifyLineupContext);
    Tap(Key::Down);
    EXPECT_NE(selection.CurrentSelection(), row) << "the rows take the keys again";
    MultiplayerManager::ResetOnlineGameFlag();
}

// The peer does not follow the online opponent's cursor: an exchange of positions reaches it with the rows it is on.
TEST_F(MatchPreparation, AnExchangeOfPositionsByTheOnlineOpponentIsMadeOnTheRowsThatHeChose) {
    OpenLineups();
    ModifyLineupSideVariables& theirs = UIScreenFactory::ModifyLineupViewInstance()->MenuVariables().RightVariables();
    // The computer's side is ready from the start; the opponent's is not.
    theirs.RestoreDefaultState();
    std::vector<RosterRowInfo*> fielders;
    for (RosterRowInfo* row : theirs._parts.first.rows) {
        if (row->data->Position != eZarvoTeamPosition::StartingPitcher) {
            fielders.push_back(row);
        }
    }
    ASSERT_GE(fielders.size(), 3u);
    RosterRowInfo& first = *fielders[0];
    RosterRowInfo& other = *fielders[2];
    const eZarvoTeamPosition firstPosition = first.data->Position;
    const eZarvoTeamPosition otherPosition = other.data->Position;
    const eZarvoTeamPosition betweenPosition = fielders[1]->data->Position;
    ASSERT_NE(firstPosition, otherPosition);

    PreparationRemoteCalls& peer = *engine::FindComponent<PreparationRemoteCalls>();
    peer.RPC_ModifyLineup_FieldingSwap(first.GetNode().Name());
    peer.RPC_ModifyLineup_FieldingSwap(other.GetNode().Name());
    EXPECT_EQ(first.data->Position, otherPosition);
    EXPECT_EQ(other.data->Position, firstPosition);
    EXPECT_EQ(fielders[1]->data->Position, betweenPosition);

    peer.RPC_ModifyLineup_FieldingSwap("ML_Lineup_99");
    EXPECT_EQ(first.data->Position, otherPosition) << "a row that the panel does not have";
}

// The online opponent's side follows his calls: back takes back his readiness, and the screen moves on only once he
// is ready again, while his scrolling of the bench changes nothing here.
TEST_F(MatchPreparation, TheLineupsWaitForAnOpponentWhoTookBackHisReadinessAndMoveOnWhenHeIsReadyAgain) {
    OpenLineups();
    ModifyLineupVariables& script = UIScreenFactory::ModifyLineupViewInstance()->MenuVariables();
    ASSERT_TRUE(script.RightVariables().IsSideReady()) << "the computer's side is ready from the start";
    PreparationRemoteCalls& peer = *engine::FindComponent<PreparationRemoteCalls>();
    peer.RPC_ModifyLineup_BackPressed();
    EXPECT_FALSE(script.RightVariables().IsSideReady());

    Tap(Key::P);
    ASSERT_TRUE(script.LeftVariables().IsSideReady());
    peer.RPC_ModifyLineup_ScrollBench(1);
    RunSeconds(1.0f);
    EXPECT_EQ(MainFlow::Current(), eExhibitionModifyLineupContext) << "the opponent is not ready";
    EXPECT_TRUE(script.LeftVariables().IsSideReady());

    peer.RPC_ModifyLineup_SetSideReady();
    RunUntil([] { return MainFlow::Current() != eExhibitionModifyLineupContext; }, "the way into the match");
    EXPECT_EQ(MainFlow::Current(), eInGameSetupContext);
}

// The ranked countdown steps once a second of real time. At zero the own side is made ready and the screen moves on;
// without a link it stops where it is and readies nobody.
TEST_F(MatchPreparation, TheLineupsCountdownReadiesTheOwnSideAtZeroAndStopsWithoutALink) {
    const auto shown = [] {
        const engine::Node* seconds = engine::FindNode("Countdown/Seconds");
        return seconds != nullptr ? seconds->GetComponent<engine::Label>()->Text() : std::string("no countdown");
    };
    OpenLineups();
    ModifyLineupVariables& script = UIScreenFactory::ModifyLineupViewInstance()->MenuVariables();
    script.StartRankedTimer();
    RunSeconds(3.0f);
    EXPECT_EQ(shown(), "30");
    EXPECT_FALSE(script.LeftVariables().IsSideReady());

    MultiplayerManager::Shared().IsConnected = true;
    script.StartRankedTimer();
    RunSeconds(10.5f);
    EXPECT_EQ(shown(), "20");
    RunSeconds(19.0f);
    EXPECT_EQ(shown(), "1");
    EXPECT_FALSE(script.LeftVariables().IsSideReady());
    RunUntil([&script] { return script.LeftVariables().IsSideReady(); }, "the own side forced ready");
    EXPECT_EQ(shown(), "0");
    MultiplayerManager::Shared().IsConnected = false;
    RunUntil([] { return MainFlow::Current() != eExhibitionModifyLineupContext; }, "the way into the match");
    EXPECT_EQ(MainFlow::Current(), eInGameSetupContext);
}

// The computer's side has its starter in the match before the person has chosen his. The person's bullpen opens with
// the closer, lists the relievers by innings pitched this year and then by name, and keeps the position players apart
// below a row that the selection never reaches.
TEST_F(MatchPreparation, TheComputerHasItsStarterAtOnceAndTheBullpenIsListedInPitchingOrder) {
    OpenTeams();
    Follow(Key::Enter, eExhibitionChoosePitcherContext);
    const ChoosePitcherSideVariables& computer = Pitchers().RightVariables();
    ASSERT_EQ(computer.SideDevice(), Device::Ai);
    EXPECT_TRUE(computer.IsSideReady());
    const int proposed = Game().GetStartingPitcherIndex(computer._parts.Team(), true);
    const int starter = computer._parts.first.rows.at(proposed)->data->PlayerId;
    const bool isComputerHome = computer._parts.TeamSide() == TeamSide::Home;
    EXPECT_EQ(isComputerHome ? Game().HomeTeamPitcherId() : Game().AwayTeamPitcherId(), starter);

    const ChoosePitcherSideVariables& own = Pitchers().LeftVariables();
    EXPECT_FALSE(own.IsSideReady());
    for (const RosterRowInfo* row : own._parts.first.rows) {
        EXPECT_GE(row->data->PitcherRotation, 1);
        EXPECT_LE(row->data->PitcherRotation, ZarvoTeam::kPitchersInRotation);
    }
    const auto& bullpen = own._parts.second.rows;
    const auto separator =
        std::ranges::find_if(bullpen, [](const RosterRowInfo* row) { return row->data->IsSeparator(); });
    ASSERT_NE(separator, bullpen.end()) << "the club has position players who could pitch";
    ASSERT_FALSE(bullpen.empty());
    EXPECT_EQ(bullpen.front()->data->PitcherRotation, ZarvoTeam::kCloserPitcherRotationPosition);
    const auto inPitchingOrder = [](const RostersPlayerData& first, const RostersPlayerData& second) {
        if (first.InningsPitchedCurrentYear != second.InningsPitchedCurrentYear) {
            return first.InningsPitchedCurrentYear > second.InningsPitchedCurrentYear;
        }
        if (const int order = engine::CompareText(first.PlayerLastName, second.PlayerLastName); order != 0) {
            return order < 0;
        }
        if (const int order = engine::CompareText(first.PlayerFirstName, second.PlayerFirstName); order != 0) {
            return order < 0;
        }
        return first.PlayerId < second.PlayerId;
    };
    for (auto row = bullpen.begin() + 1; row != separator; ++row) {
        EXPECT_TRUE(ZarvoTeamPositionExt::IsPitcher((*row)->data->NaturalPosition)) << (*row)->data->PlayerName;
        EXPECT_NE((*row)->data->PitcherRotation, ZarvoTeam::kCloserPitcherRotationPosition);
        if (row + 1 != separator) {
            EXPECT_TRUE(inPitchingOrder(*(*row)->data, *(*(row + 1))->data)) << (*row)->data->PlayerName;
        }
    }
    ASSERT_NE(separator + 1, bullpen.end());
    for (auto row = separator + 1; row != bullpen.end(); ++row) {
        EXPECT_FALSE(ZarvoTeamPositionExt::IsPitcher((*row)->data->NaturalPosition)) << (*row)->data->PlayerName;
        if (row + 1 != bullpen.end()) {
            EXPECT_TRUE(inPitchingOrder(*(*row)->data, *(*(row + 1))->data)) << (*row)->data->PlayerName;
        }
    }
    EXPECT_EQ(std::ranges::count(own.buttons, &(*separator)->GetNode()), 0);
    EXPECT_EQ(own.buttons.size(), own._parts.first.rows.size() + bullpen.size() - 1);
}

// Once a popup that switched the rows off is answered with anything but quitting, the selection comes back on the head
// of the rotation, wherever it was before.
TEST_F(MatchPreparation, RowsSwitchedBackOnPutTheSelectionOnTheFirstOfTheRotation) {
    OpenTeams();
    Follow(Key::Enter, eExhibitionChoosePitcherContext);
    const SidePanelParts& own = Pitchers().LeftVariables()._parts;
    Tap(Key::Down, 2);
    ASSERT_EQ(own.SelectedRow(), own.first.rows.at(2).Get());

    Pitchers().EnableButtonColliders(false);
    Pitchers().EnableButtonColliders(true);
    RunSeconds(0.1f);
    EXPECT_EQ(own.SelectedRow(), own.first.rows.front().Get());
    Tap(Key::Down);
    EXPECT_EQ(own.SelectedRow(), own.first.rows.at(1).Get()) << "the rows take the keys again";
}

// A screen that leads straight into the game closes the blades before it goes; the next time it is shown it leaves
// the ordinary way again.
TEST_F(MatchPreparation, TheStartersScreenClosesTheBladesOnlyWhenItLeadsIntoTheGame) {
    OpenTeams();
    Follow(Key::Enter, eExhibitionChoosePitcherContext);
    ChoosePitcherView& view = *UIScreenFactory::ChoosePitcherViewInstance();
    EXPECT_FALSE(view.GoingIntoGame());
    ASSERT_NE(BladeScreenWipe::Instance()->CurrentState(), BladeScreenWipe::eWipeState::Closed);
    view.SetGoingIntoGame(true);
    Follow(Key::Escape, eExhibitionModeContext);
    EXPECT_EQ(BladeScreenWipe::Instance()->CurrentState(), BladeScreenWipe::eWipeState::Closed);

    Follow(Key::Enter, eExhibitionChoosePitcherContext);
    EXPECT_FALSE(UIScreenFactory::ChoosePitcherViewInstance()->GoingIntoGame());
}

TEST_F(MatchPreparation, AFielderFromTheBenchWhoStartsOnTheMoundPitchesWithFiguresOfHisOwn) {
    OpenTeams();
    Follow(Key::Enter, eExhibitionChoosePitcherContext);
    const SidePanelParts& ownPitchers = Pitchers().LeftVariables()._parts;
    const RosterRowInfo& fielder = *ownPitchers.second.rows.back();
    ASSERT_FALSE(ZarvoTeamPositionExt::IsPitcher(fielder.data->NaturalPosition));
    const int starter = fielder.data->PlayerId;
    ownPitchers.Select(fielder);
    Follow(Key::Enter, eExhibitionModifyLineupContext);
    Press(Key::P);
    probe::WaitForScreen(*this, eInGameContext);

    const TeamSide side = Game().GetTeamSide(PlayingUser::Player1);
    EXPECT_EQ(Game().GetLineupCard(side)->GetCurrentPitcherData()->Id(), starter);
    const auto& records = Game().GetTeamPlayerStats(side)->PlayerStatRecords();
    EXPECT_EQ(std::ranges::count(records, starter, [](const auto& record) { return record ? record->Id() : -1; }), 1);
    EXPECT_EQ(std::ranges::count(Game().GetLineupCard(side)->Bench(), starter, &PlayerData::Id), 0);
}

TEST_F(MatchPreparation, WhatAPeerCouldNotHaveSentIsDropped) {
    OpenTeams();
    PreparationRemoteCalls& peer = *engine::FindComponent<PreparationRemoteCalls>();
    const eTeam opponent = Teams().GetSelectedTeamP2();
    for (const int team : {-1, engine::ToInt(eTeam::Derby), 500}) {
        peer.RPC_TeamSelection_InitFriendOpponentTeamSide(team);
        peer.RPC_UpdateHead(2, 0, team);
    }
    peer.RPC_UpdateUniformType(2, engine::ToInt(opponent), engine::ToInt(eUniform::KNG_home), 0);
    peer.RPC_TeamSelection_UpdateGameOptions(25, 3, true, true, -1);
    EXPECT_EQ(Game().TeamSelectRightTeam, opponent);
    EXPECT_EQ(Game().NbInnings(), 9);

    Follow(Key::Enter, eExhibitionChoosePitcherContext);
    const int starter = Game().HomeTeamPitcherId();
    for (const int row : {-1, 99}) {
        peer.RPC_ChoosePitcher_ItemSelected(row, false);
        peer.RPC_ChoosePitcher_ItemSelected(row, true);
    }
    EXPECT_EQ(Game().HomeTeamPitcherId(), starter);

    Game().SetAwayTeamPitcherHandedness(eHandedness::Right);
    Game().SetHomeTeamRosterData(Game().BuildTeamRosterData(TeamSide::Home));
    std::string positions;
    std::string foreignIds;
    Game().BuildTeamRosterData(TeamSide::Away)->ConvertLineupToOnlineData(positions, foreignIds);
    const std::string before = Game().HomeTeamRosterData()->ToString();
    const std::pair<std::string, std::string> kLineups[] = {
        {"", ""}, {"1,2", "x,y"}, {"1,2", "1"}, {positions, foreignIds}};
    for (const auto& [sentPositions, sentIds] : kLineups) {
        EXPECT_FALSE(Pitchers().RightVariables().UpdateOpponentRosterData(sentPositions, sentIds));
    }
    EXPECT_EQ(Game().HomeTeamRosterData()->ToString(), before);
}

// A friend's guest who reaches the club select without a link is told once that the game is gone. His answer takes him
// back to the menu, and leaves no note that he ended a link himself: the next link that drops must still be reported.
TEST_F(MatchPreparation, AFriendlyGuestWithoutALinkIsToldOnceThatTheGameIsGoneAndLeavesNoNoteOfAnEndedLink) {
    probe::BootToMainMenu(*this);
    GlobalData& data = *GlobalData::Instance();
    ASSERT_EQ(data.DisconnectionStatus, GlobalData::eDisconnectionStatus::None);
    MultiplayerManager::Shared().IsOnlineGame = true;
    probe::JumpToScreen(*this, eFriendlyModeContext);
    RunUntil([this] { return !Observe("popup").empty(); }, "the popup of the missing game");
    const bool isOnline = Core::IsUserSignedIn(App::M().Device().Primary(), true);
    const std::string expected = isOnline ? "FriendlySessionUnavailable" : "NeedAccesToOnlineService";
    EXPECT_EQ(Observe("popup"), expected);
    RunSeconds(1.0f);
    EXPECT_EQ(Observe("popup"), expected) << "no lost link is reported on top of it";

    Tap(Key::Enter);
    probe::WaitForScreen(*this, eTileMainMenuContext);
    EXPECT_EQ(data.DisconnectionStatus, GlobalData::eDisconnectionStatus::None);
    MultiplayerManager::ResetOnlineGameFlag();
}

// With nobody at the other end a call of the screen's is not sent, and says so, whatever its mode.
TEST_F(MatchPreparation, TheClubScreenSendsNoCallWhileNoPeerIsConnected) {
    OpenTeams();
    ASSERT_FALSE(MultiplayerManager::IsConnected());
    for (const engine::RemoteCallMode mode : {engine::RemoteCallMode::Others, engine::RemoteCallMode::All}) {
        EXPECT_FALSE(TeamSelectionPrefabVariables::SendRPC("RPC_UpdatePlayerVisibility", mode,
                                                           engine::MakeRemoteArguments(true)));
    }
}

// One device may drive both sides: it is player one's until he is ready, then player two's. The computer is player one
// whenever player one is the computer.
TEST_F(MatchPreparation, ADeviceThatDrivesBothSidesMovesOnToPlayerTwoOnceTheFirstIsReady) {
    using State = TeamSelectionView::PlayerState;
    struct Case {
        Device first;
        Device second;
        State left;
        Device asked;
        PlayingUser expected;
    };
    constexpr Device kPad = Device::LocalPadDevice1;
    constexpr Device kOtherPad = Device::LocalPadDevice2;
    const Case cases[] = {
        {kPad, kPad, State::eTeamNav, kPad, PlayingUser::Player1},
        {kPad, kPad, State::eUniformNav, kPad, PlayingUser::Player1},
        {kPad, kPad, State::eReady, kPad, PlayingUser::Player2},
        {kPad, kOtherPad, State::eReady, kPad, PlayingUser::Player1},
        {kPad, kOtherPad, State::eTeamNav, kOtherPad, PlayingUser::Player2},
        {kPad, Device::Ai, State::eTeamNav, Device::LocalPadDevice3, PlayingUser::Invalid},
        {Device::Ai, Device::Ai, State::eReady, Device::Ai, PlayingUser::Player1},
    };
    OpenTeams();
    TeamSelectionView& view = *UIScreenFactory::TeamSelectionViewInstance();
    for (const Case& one : cases) {
        SCOPED_TRACE(testing::Message() << engine::EnumName(one.first) << " " << engine::EnumName(one.second) << " "
                                        << engine::EnumName(one.left) << " " << engine::EnumName(one.asked));
        view.SetPlayingUserDevice(PlayingUser::Player1, one.first);
        view.SetPlayingUserDevice(PlayingUser::Player2, one.second);
        view.SetPlayerState(one.left, eTeamSelectSide::Left);
        EXPECT_EQ(view.GetPlayingUserFromDevice(one.asked), one.expected);
    }
}

// The mode that opens the screen decides the uniforms each player starts in, whether home and away may change hands and
// whether the match's options can be opened.
TEST_F(MatchPreparation, EachModeDecidesTheFirstUniformsWhetherTheSidesMaySwapAndWhetherTheOptionsOpen) {
    struct Case {
        eGameFlowContext mode;
        std::optional<std::pair<eUniformType, eUniformType>> uniforms;
        bool swaps;
        bool options;
    };
    // Each mode only ever locks what an earlier one left open, so they go from the most open to the least.
    const Case cases[] = {
        {eExhibitionModeContext, std::pair{eUniformType::Away, eUniformType::Home}, true, true},
        {eFriendlyModeContext, std::pair{eUniformType::Home, eUniformType::Away}, true, false},
        {eRankedModeContext, std::nullopt, false, false},
    };
    OpenTeams();
    TeamSelectionView& view = *UIScreenFactory::TeamSelectionViewInstance();
    for (const Case& one : cases) {
        SCOPED_TRACE(engine::EnumName(one.mode));
        const std::pair before{view.UniformTypeOf(PlayingUser::Player1), view.UniformTypeOf(PlayingUser::Player2)};
        view.SetScreenState(one.mode);
        EXPECT_EQ(std::pair(view.UniformTypeOf(PlayingUser::Player1), view.UniformTypeOf(PlayingUser::Player2)),
                  one.uniforms.value_or(before));
        EXPECT_EQ(view.IsGameOptionsEnabled(), one.options);
        EXPECT_EQ(Game().TeamSelectLeftTeam, Session::Current().MainUser()->Options()->FavoriteTeam());

        const PlayingUser home = view.HomeTeam();
        const PlayingUser away = view.AwayTeam();
        ASSERT_NE(home, away);
        view.ToggleTeamSides();
        EXPECT_EQ(view.HomeTeam(), one.swaps ? away : home);
        EXPECT_EQ(view.AwayTeam(), one.swaps ? home : away);
    }
}

// An exhibition that the user comes back to opens on the clubs and uniforms of his last visit, each on its side, and
// puts player one at home again when he was there.
TEST_F(MatchPreparation, AnExhibitionComingBackTakesTheRememberedClubsUniformsAndHomeSide) {
    OpenTeams();
    TeamSelectionView& view = *UIScreenFactory::TeamSelectionViewInstance();
    for (const bool isLeftSideHome : {false, true}) {
        SCOPED_TRACE(isLeftSideHome);
        TeamSelectionView::BlackboardData() = {.Teams = {eTeam{2}, eTeam{3}},
                                               .UniformIndices = {eUniformType::Alternate, eUniformType::Away},
                                               .IsLeftSideHome = isLeftSideHome,
                                               .ShouldUse = true};
        view.SetHomeUser(PlayingUser::Player2);
        view.SetScreenState(eExhibitionModeContext);
        EXPECT_EQ(Game().TeamSelectLeftTeam, eTeam{2});
        EXPECT_EQ(Game().TeamSelectRightTeam, eTeam{3});
        EXPECT_EQ(view.UniformTypeOf(PlayingUser::Player1), eUniformType::Alternate);
        EXPECT_EQ(view.UniformTypeOf(PlayingUser::Player2), eUniformType::Away);
        EXPECT_EQ(view.HomeTeam(), isLeftSideHome ? PlayingUser::Player1 : PlayingUser::Player2);
        EXPECT_EQ(view.AwayTeam(), isLeftSideHome ? PlayingUser::Player2 : PlayingUser::Player1);
    }
    TeamSelectionView::BlackboardData().ShouldUse = false;
}

// The friend's device says whether he is to be home; this device swaps only when its own player is on that side, and
// the first such word also puts its own player in the uniform of the side that is left to him.
TEST_F(MatchPreparation, AFriendsSideChangeSwapsOnlyWhenNeededAndHisFirstOneSetsOurUniform) {
    struct Case {
        PlayingUser homeBefore;
        bool isFriendHome;
        bool isInitialCall;
        PlayingUser homeAfter;
        std::optional<eUniformType> ownUniform;
    };
    const Case cases[] = {
        {PlayingUser::Player1, true, true, PlayingUser::Player2, eUniformType::Away},
        {PlayingUser::Player2, true, true, PlayingUser::Player2, eUniformType::Away},
        {PlayingUser::Player2, false, true, PlayingUser::Player1, eUniformType::Home},
        {PlayingUser::Player1, false, true, PlayingUser::Player1, eUniformType::Home},
        {PlayingUser::Player1, true, false, PlayingUser::Player2, std::nullopt},
        {PlayingUser::Player1, false, false, PlayingUser::Player1, std::nullopt},
    };
    OpenTeams();
    TeamSelectionView& view = *UIScreenFactory::TeamSelectionViewInstance();
    view.SetScreenState(eFriendlyModeContext);
    PreparationRemoteCalls& peer = *engine::FindComponent<PreparationRemoteCalls>();
    for (const Case& one : cases) {
        SCOPED_TRACE(testing::Message() << one.isFriendHome << one.isInitialCall << engine::EnumName(one.homeBefore));
        view.SetHomeUser(one.homeBefore);
        const eUniformType before = view.UniformTypeOf(PlayingUser::Player1);
        peer.RPC_TeamSelection_SetFriendOpponentTeamSideChange(one.isFriendHome, one.isInitialCall);
        EXPECT_EQ(view.HomeTeam(), one.homeAfter);
        EXPECT_NE(view.AwayTeam(), view.HomeTeam());
        EXPECT_EQ(view.UniformTypeOf(PlayingUser::Player1), one.ownUniform.value_or(before));
    }
}

// The friend's side goes back to choosing a club only from ready, and only then is the screen told that he is no
// longer ready.
TEST_F(MatchPreparation, AFriendWhoLeavesReadyIsUnreadiedOnceAndOtherStepsOnlyChangeHisState) {
    using State = TeamSelectionView::PlayerState;
    struct Listener : engine::Trackable {
        void OnEvent(UIEventID eventId, const std::any& /*payload*/) {
            unready += eventId == UIEventID::ePlayerUnready;
        }
        int unready = 0;
    } listener;
    OpenTeams();
    TeamSelectionView& view = *UIScreenFactory::TeamSelectionViewInstance();
    view.SetScreenState(eFriendlyModeContext);
    view.OnUIScreenViewEvent.Add(&listener, &Listener::OnEvent);
    PreparationRemoteCalls& peer = *engine::FindComponent<PreparationRemoteCalls>();
    const auto send = [&peer](State state) {
        peer.RPC_TeamSelection_SetFriendOpponentState(engine::ToInt(state), false);
    };

    send(State::eUniformNav);
    send(State::eTeamNav);
    EXPECT_EQ(view.GetPlayerState(eTeamSelectSide::Right), State::eTeamNav);
    EXPECT_EQ(listener.unready, 0);
    send(State::eReady);
    EXPECT_EQ(view.GetPlayerState(eTeamSelectSide::Right), State::eReady);
    send(State::eTeamNav);
    EXPECT_EQ(view.GetPlayerState(eTeamSelectSide::Right), State::eTeamNav);
    EXPECT_EQ(listener.unready, 1);
}

// The one-club screen of a new postseason stays clear from the moment it shows until its clubs are in. It is set up,
// and says that it has been entered, for a device that no local user holds as well, but nobody chooses on it then.
TEST_F(MatchPreparation, TheOneClubScreenIsClearUntilItsClubsAreInAndIsSetUpForADeviceOfNobodyHere) {
    using State = SingleTeamSelectionView::PlayerState;
    struct Listener : engine::Trackable {
        void OnEvent(UIEventID eventId, const std::any& /*payload*/) {
            entered += eventId == UIEventID::eScreenEntered;
        }
        int entered = 0;
    } listener;

    probe::BootToMainMenu(*this);
    probe::ClickNode(*this, "NewPostseason");
    probe::WaitForScreen(*this, eManageRosterListPostSeasonRosterSelectContext);
    RunSeconds(1.0f);
    Follow(Key::Enter, eStandAlonePostSeasonModeContext);
    RunSeconds(1.0f);
    SingleTeamSelectionView& view = *UIScreenFactory::Get<SingleTeamSelectionView>(UIScreenID::eSingleTeamSelection);
    const engine::Panel& panel = *view.UIObject()->GetComponent<engine::Panel>();
    EXPECT_TRUE(view.SetupFinished());
    EXPECT_TRUE(view.IntroAnimFinished());
    EXPECT_EQ(view.GetPlayerState(), State::eTeamNav);
    EXPECT_EQ(panel.Alpha(), 1.0f);

    view.OnUIScreenViewEvent.Add(&listener, &Listener::OnEvent);
    view.Reset();
    view.Show();
    EXPECT_EQ(panel.Alpha(), 0.0f);
    EXPECT_FALSE(view.SetupFinished());
    EXPECT_EQ(view.GetPlayerState(), State::eInactive);
    view.Setup(Device::Ai);
    EXPECT_EQ(panel.Alpha(), 1.0f);
    EXPECT_TRUE(view.SetupFinished());
    EXPECT_TRUE(view.IntroAnimFinished());
    EXPECT_EQ(view.GetPlayerState(), State::eInactive);
    EXPECT_EQ(view.GetPlayingUserFromDevice(Device::Ai), PlayingUser::Player1);
    EXPECT_EQ(listener.entered, 2);
    view.OnUIScreenViewEvent.RemoveAll(&listener);
}

// A popup that the club screen opens for its view leaves it deaf to the view's events, going back included, until the
// notice of a lost controller has been closed.
TEST_F(MatchPreparation, TheClubScreenHearsItsViewAgainOnlyOnceTheLostControllerNoticeCloses) {
    probe::BootToMainMenu(*this);
    probe::ClickNode(*this, "NewPostseason");
    probe::WaitForScreen(*this, eManageRosterListPostSeasonRosterSelectContext);
    RunSeconds(1.0f);
    Follow(Key::Enter, eStandAlonePostSeasonModeContext);
    RunSeconds(1.0f);
    SingleTeamSelectionView& view = *UIScreenFactory::Get<SingleTeamSelectionView>(UIScreenID::eSingleTeamSelection);
    const auto flowIsIn = [](eGameFlowContext context) { return BootManager::GameFlow()->Current() == context; };
    framework::BaseProfileCollection& profiles = *UISession::Profiles();

    view.DispatchEvent(UIEventID::eOnlineWarningPopup, ePopupTransition::NoInternet);
    RunUntil([] { return App::M().Popup().open(); }, "the popup");
    BootManager::Instance()->GameContextSystem().PopupFlowContextMgr().RequestContextEnd();
    RunSeconds(1.0f);
    view.DispatchEvent(UIEventID::eNavBack, static_cast<UIScreenView*>(&view));
    RunSeconds(1.0f);
    EXPECT_TRUE(flowIsIn(eStandAlonePostSeasonModeContext)) << "the screen went back while deaf";

    profiles.OnControllerLostDialogDisplayed.Raise(Device::LocalPadDevice1, true);
    view.DispatchEvent(UIEventID::eNavBack, static_cast<UIScreenView*>(&view));
    RunSeconds(1.0f);
    EXPECT_TRUE(flowIsIn(eStandAlonePostSeasonModeContext)) << "the notice showing is not its closing";

    profiles.OnControllerLostDialogDisplayed.Raise(Device::LocalPadDevice1, false);
    profiles.OnControllerLostDialogDisplayed.Raise(Device::LocalPadDevice1, false);
    view.DispatchEvent(UIEventID::eNavBack, static_cast<UIScreenView*>(&view));
    probe::WaitForScreen(*this, eTileMainMenuContext);
    EXPECT_FALSE(SingleTeamSelectionView::BlackboardData().ShouldUse);
}

// A confirmation that carries no club sets nothing up: the postseason of the last visit stays, and so does the screen.
TEST_F(MatchPreparation, AConfirmationWithoutAClubLeavesTheClubScreenAndThePostseasonAsTheyWere) {
    probe::BootToMainMenu(*this);
    probe::ClickNode(*this, "NewPostseason");
    probe::WaitForScreen(*this, eManageRosterListPostSeasonRosterSelectContext);
    RunSeconds(1.0f);
    Follow(Key::Enter, eStandAlonePostSeasonModeContext);
    RunSeconds(1.0f);
    const Postseason& postseason = *Session::Current().MainUser()->GameProgress()->StandalonePostseason();
    const eTeam club = postseason.CurrentUserTeam();

    UIScreenFactory::Get<SingleTeamSelectionView>(UIScreenID::eSingleTeamSelection)
        ->SetPlayersReady(TeamSelectionData(PlayingUser::Player1), eSeasonType::Full);
    RunSeconds(2.0f);
    EXPECT_EQ(BootManager::GameFlow()->Current(), eStandAlonePostSeasonModeContext);
    EXPECT_EQ(postseason.CurrentUserTeam(), club);
}

// The club screen's arrows step through the list and wrap at both ends, a second pad has no say on it, once a club is
// confirmed neither the arrows nor a random pick change it, and a postseason takes the confirmed club at once.
TEST_F(MatchPreparation, TheClubScreensArrowsWrapOnlyThePrimaryPadChoosesAndAPostseasonTakesTheClubAtOnce) {
    using State = SingleTeamSelectionView::PlayerState;
    probe::BootToMainMenu(*this);
    probe::ClickNode(*this, "NewPostseason");
    probe::WaitForScreen(*this, eManageRosterListPostSeasonRosterSelectContext);
    RunSeconds(1.0f);
    Follow(Key::Enter, eStandAlonePostSeasonModeContext);
    RunSeconds(1.0f);
    SingleTeamSelectionView& view = *UIScreenFactory::Get<SingleTeamSelectionView>(UIScreenID::eSingleTeamSelection);
    SingleTeamSelectionPrefabVariables& clubs = *view.Variables;
    const int last = clubs.player1.Count() - 1;
    ASSERT_GT(last, 1);

    struct Step {
        int from;
        void (SingleTeamSelectionPrefabVariables::*arrow)();
        int to;
    };
    for (const Step& step : {Step{last, &SingleTeamSelectionPrefabVariables::GoUpP1Team, 0},
                             Step{0, &SingleTeamSelectionPrefabVariables::GoDownP1Team, last},
                             Step{3, &SingleTeamSelectionPrefabVariables::GoUpP1Team, 4},
                             Step{3, &SingleTeamSelectionPrefabVariables::GoDownP1Team, 2}}) {
        clubs.SetToTeam(clubs.player1, step.from, eTeamExtension::GetAllNormalTeamsOrdered());
        const int offset = clubs.player1.scrollOffset;
        (clubs.*step.arrow)();
        EXPECT_EQ(clubs.player1.selection, step.to) << "from " << step.from;
        EXPECT_EQ((clubs.player1.scrollOffset + step.to) % clubs.player1.Count(),
                  (offset + step.from) % clubs.player1.Count())
            << "the reel turns against the list";
        EXPECT_EQ(clubs.GetSelectedTeam(), eTeamExtension::GetAllNormalTeamsOrdered().at(step.to));
    }

    // A first visit may open with a word about the mode, which takes the keys until it is closed.
    for (int press = 0; press < 3 && App::M().Popup().open(); ++press) {
        Tap(Key::Enter);
        RunSeconds(0.6f);
    }
    ASSERT_FALSE(App::M().Popup().open());
    ASSERT_EQ(view.GetPlayerState(), State::eTeamNav);
    const UIInputListener& input = UIInputListener::Instance();
    input.DispatchInputEvent(UIInputType::SELECT, Device::LocalPadDevice2, UIInputState::DOWN);
    EXPECT_EQ(view.GetPlayerState(), State::eTeamNav) << "a second pad confirmed";

    clubs.Player1MakeSelection();
    const int chosen = clubs.player1.selection;
    for (int press = 0; press < 5; ++press) {
        input.DispatchInputEvent(UIInputType::BUMPER_RIGHT, Device::LocalPadDevice1, UIInputState::DOWN);
    }
    clubs.GoUpP1Team();
    EXPECT_EQ(clubs.player1.selection, chosen);

    // A postseason asks for no settings: the choice goes straight on, with the season length as it stands.
    struct Handed : engine::Trackable {
        std::optional<TeamSelectionData> choice;
        eSeasonType seasonType = eSeasonType::Full;
    } handed;
    view.OnPlayerReady.Add(&handed, [&handed](const TeamSelectionData& choice, eSeasonType seasonType) {
        handed.choice = choice;
        handed.seasonType = seasonType;
    });
    App::M().Settings().SeasonType().SetValue(eSeasonType::Short);
    clubs.Player1Unselection();
    EXPECT_EQ(view.GetPlayerState(), State::eTeamNav);
    input.DispatchInputEvent(UIInputType::SELECT, Device::LocalPadDevice1, UIInputState::DOWN);
    EXPECT_EQ(view.GetPlayerState(), State::eReady) << "the primary pad's press never reached the screen";
    ASSERT_TRUE(handed.choice.has_value());
    EXPECT_EQ(handed.choice->Team(), clubs.GetSelectedTeam());
    EXPECT_EQ(handed.choice->Device, Device::LocalPadDevice1);
    EXPECT_EQ(handed.choice->UniformSelectedIndex, eUniformType::None);
    EXPECT_EQ(handed.seasonType, eSeasonType::Short);
    view.OnPlayerReady.RemoveAll(&handed);
}

// The prompts of the club screen make way for the settings that a new franchise asks for, and come back with the
// club list when the settings are backed out of. The settings open on no injuries, unrestricted trades and a full
// season, whatever was chosen for another season before.
TEST_F(MatchPreparation, TheClubScreensPromptsGiveWayToANewFranchisesSettingsAndReturnOnBackingOut) {
    using State = SingleTeamSelectionView::PlayerState;
    probe::BootToMainMenu(*this);
    SettingsModels& settings = App::M().Settings();
    settings.Injuries().SetValue(eInjurySetting::Severe);
    settings.Trades().SetValue(eTradesSetting::Strict);
    settings.SeasonType().SetValue(eSeasonType::Short);
    probe::ClickNode(*this, "NewFranchise");
    probe::WaitForScreen(*this, eManageRosterlistNewFranchiseModeContext);
    RunSeconds(1.0f);
    Follow(Key::Enter, eNewFranchiseContext);
    RunSeconds(1.0f);
    SingleTeamSelectionView& view = *UIScreenFactory::Get<SingleTeamSelectionView>(UIScreenID::eSingleTeamSelection);
    const engine::Node& prompts = *view.UIObject()->Find("PromptBar");

    // A first visit may open with a word about the mode, which the same key closes.
    const auto settingsShown = [] {
        const auto* settings = engine::FindComponent<NewSeasonSettingsVariables>();
        return settings != nullptr && settings->GetNode().IsActiveInHierarchy();
    };
    for (int press = 0; press < 3 && !settingsShown(); ++press) {
        Tap(Key::Enter);
        RunSeconds(0.6f);
    }
    ASSERT_TRUE(settingsShown());
    EXPECT_EQ(view.GetPlayerState(), State::eReady);
    EXPECT_FALSE(prompts.IsActiveInHierarchy());
    EXPECT_EQ(settings.Injuries().GetValue(), eInjurySetting::Off);
    EXPECT_EQ(settings.Trades().GetValue(), eTradesSetting::Unrestricted);
    EXPECT_EQ(settings.SeasonType().GetValue(), eSeasonType::Full);

    Tap(Key::Escape);
    RunSeconds(0.6f);
    EXPECT_FALSE(settingsShown());
    EXPECT_EQ(view.GetPlayerState(), State::eTeamNav);
    EXPECT_TRUE(prompts.IsActiveInHierarchy());
}

TEST_F(MatchPreparation, TheOptionsBeforeASeasonsGameAreAppliedOnBackingOut) {
    OpenTeams();
    // The exhibition screen is only a backdrop here: it never opens this popup, so it would go on taking the keys.
    Teams().Input().Suspend();
    Teams().SetFocused(false);
    PopupFlowContextMgr& popups = BootManager::Instance()->GameContextSystem().PopupFlowContextMgr();
    popups.RequestContextTransition(PopupFlowContextMgr::ContextUid::eGameOptionsPopupContext, {},
                                    Device::LocalPadDevice1);
    RunSeconds(0.5f);
    Tap(Key::Right, 2);
    Tap(Key::Down, 3);
    Tap(Key::Right);
    EXPECT_EQ(Game().NbInnings(), 9);
    Tap(Key::Escape);

    EXPECT_EQ(UIScreenFactory::Get(UIScreenID::eGameOptions), nullptr);
    EXPECT_EQ(Game().NbInnings(), 2);
    EXPECT_EQ(Session::Current().MainUser()->Options()->FieldingControlScheme(), eFielderControlScheme::Modern);
    // An exhibition remembers its length and mercy rule for the next one.
    EXPECT_EQ(Session::Current().MainUser()->Exhibition()->NumberOfInnings(), 2);
    EXPECT_EQ(Session::Current().MainUser()->Exhibition()->IsMercy(), Game().GetMercyRule());
}

TEST_F(MatchPreparation, TheFavouriteTeamIsKeptAndOpensTheNextExhibition) {
    probe::BootToMainMenu(*this);
    probe::JumpToScreen(*this, eSetFavoriteTeamContext);
    Tap(Key::Down, 3);
    Tap(Key::Enter);
    Follow(Key::Escape, eTileMainMenuContext);
    const eTeam favorite = eTeamExtension::GetAllNormalTeamsOrdered().at(2);

    Restart();
    OpenTeams();
    EXPECT_EQ(Session::Current().MainUser()->Options()->FavoriteUITeam(), favorite);
    EXPECT_EQ(Teams().GetSelectedTeamP1(), favorite);
}

// The screen notes when its opening and its closing have played, and forgets both when it is shown again.
TEST_F(MatchPreparation, TheFavouriteTeamScreenNotesItsOpeningAndClosingSinceItWasLastShown) {
    using enum MenuUIView::eMenuAnimationList;
    probe::BootToMainMenu(*this);
    probe::JumpToScreen(*this, eSetFavoriteTeamContext);
    SetFavoriteTeamView& view = *UIScreenFactory::SetFavoriteTeamViewInstance();

    MenuUIView::OnAnimationFinished().Raise(Intro);
    EXPECT_TRUE(view.IntroAnimFinished());
    EXPECT_FALSE(view.OutroAnimFinished());
    MenuUIView::OnAnimationFinished().Raise(Outro);
    EXPECT_TRUE(view.OutroAnimFinished());
    view.Show();
    EXPECT_FALSE(view.IntroAnimFinished());
    EXPECT_FALSE(view.OutroAnimFinished());
}

TEST_F(MatchPreparation, TheFavouriteTeamScreenShownAgainReturnsToTheStoredClub) {
    probe::BootToMainMenu(*this);
    probe::JumpToScreen(*this, eSetFavoriteTeamContext);
    RunSeconds(0.5f);
    SetFavoriteTeamVariables& picker = *UIScreenFactory::SetFavoriteTeamViewInstance()->MenuVariables();
    const eTeam stored = Session::Current().MainUser()->Options()->FavoriteUITeam();
    ASSERT_EQ(picker.GetSelectedTeamP1(), stored);
    // Looked at, not chosen; then the screen is hidden and shown, as under a popup.
    Tap(Key::Down, 2);
    ASSERT_NE(picker.GetSelectedTeamP1(), stored);
    picker.GetNode().SetActive(false);
    RunFrames(2);
    picker.GetNode().SetActive(true);
    RunSeconds(0.5f);
    EXPECT_EQ(picker.GetSelectedTeamP1(), stored);
}

// The standee beside the clubs is blinked to show a new favourite; without one, choices still take after the pause.
TEST_F(MatchPreparation, TheFavouriteTeamScreenTakesOneChoiceAfterAnotherWithoutItsStandee) {
    probe::BootToMainMenu(*this);
    probe::JumpToScreen(*this, eSetFavoriteTeamContext);
    RunSeconds(0.5f);
    SetFavoriteTeamVariables& picker = *UIScreenFactory::SetFavoriteTeamViewInstance()->MenuVariables();
    StandeeManager* standee = engine::FindComponent<StandeeManager>();
    ASSERT_NE(standee, nullptr);
    engine::Destroy(&standee->GetNode());
    RunFrames(2);
    const Options& options = *Session::Current().MainUser()->Options();
    for (const int steps : {1, 2}) {
        Tap(Key::Down, steps);
        Tap(Key::Enter);
        EXPECT_EQ(options.FavoriteUITeam(), picker.GetSelectedTeamP1());
        RunSeconds(1.6f);
    }
}

// While the reel is turned by a held key the figure stays hidden and the uniforms wait; once the key is let go the
// figure is dressed once, for the club where the reel stopped, in that club's standard uniform.
TEST_F(MatchPreparation, AHeldReelHidesTheFigureUntilLetGoAndThenDressesItOnceForTheClubWhereItStopped) {
    struct Listener : engine::Trackable {
        void OnLoaded() { ++loads; }
        int loads = 0;
    } listener;
    OpenTeams();
    RunSeconds(1.0f);
    TeamSelectUniformModel& figure = *Teams().FigureOf(PlayingUser::Player1);
    const UIElementInput& uniforms = Teams().player1.Stepper().Input();
    ASSERT_TRUE(figure.GetPlayerVisibility());
    figure.OnUniformModelLoaded.Add(&listener, &Listener::OnLoaded);
    const eTeam before = Teams().GetSelectedTeamP1();

    Hold(Key::Down);
    RunSeconds(1.5f);
    EXPECT_NE(Teams().GetSelectedTeamP1(), before) << "the held key did not turn the reel";
    EXPECT_FALSE(figure.GetPlayerVisibility());
    EXPECT_TRUE(uniforms.Suspended());
    EXPECT_EQ(listener.loads, 0) << "the figure was dressed while the reel turned";

    Hold(Key::Down, false);
    RunSeconds(1.5f);
    const eTeam stopped = Teams().GetSelectedTeamP1();
    const TeamSide side = Teams().player1.Uniforms().Side();
    EXPECT_TRUE(figure.GetPlayerVisibility());
    EXPECT_FALSE(uniforms.Suspended());
    EXPECT_EQ(listener.loads, 1);
    ASSERT_NE(figure.UniformInfo(), nullptr);
    EXPECT_EQ(figure.UniformInfo()->Id, eUniformExtension::GetUniform(stopped, UniformModelData::StandardType(side)));
}

// Home and away change hands by the screen's own toggle and by a friend's word alike: each club moves to the other side
// in that side's standard uniform, each figure is dressed in it and each venue sign turns.
TEST_F(MatchPreparation, ASwapOfHomeAndAwayPutsEachClubInTheStandardUniformOfItsNewSide) {
    using Side = TeamSelectionPrefabVariables::playerTeam;
    const auto isHome = [](const Side& side) {
        return side.homeAwayIndicator->GetComponent<engine::Animator>()->CurrentState().IsName("Home");
    };
    struct Case {
        const char* how;
        std::function<void()> swap;
    };
    PreparationRemoteCalls* peer = nullptr;
    const Case cases[] = {
        {"the toggle", [this] { Tap(Key::Q); }},
        {"the friend", [&peer] { peer->RPC_TeamSelection_SetFriendOpponentTeamSideChange(true, false); }},
    };
    OpenTeams();
    TeamSelectionView& view = *UIScreenFactory::TeamSelectionViewInstance();
    peer = engine::FindComponent<PreparationRemoteCalls>();
    for (const Case& one : cases) {
        SCOPED_TRACE(one.how);
        if (std::string_view(one.how) == "the friend") {
            Game().SetGameMode(eGameMode::Friendly);
            view.SetScreenState(eFriendlyModeContext);
            view.SetHomeUser(PlayingUser::Player1);
        }
        const PlayingUser homeBefore = view.HomeTeam();
        one.swap();
        RunSeconds(1.5f);
        ASSERT_NE(view.HomeTeam(), homeBefore);
        for (const Side* side : {&Teams().player1, &Teams().player2}) {
            const TeamSide teamSide = view.SideOf(side->player);
            const eTeam team =
                side->player == PlayingUser::Player1 ? Teams().GetSelectedTeamP1() : Teams().GetSelectedTeamP2();
            const eUniform standard = eUniformExtension::GetUniform(team, UniformModelData::StandardType(teamSide));
            SCOPED_TRACE(engine::EnumName(teamSide));
            EXPECT_EQ(App::M().Uniform().Data().GetTeam(teamSide), team);
            EXPECT_EQ(App::M().Uniform().GetUniform(teamSide), standard);
            EXPECT_EQ(side->Uniforms().Side(), teamSide);
            EXPECT_EQ(side->Stepper().GetValue(true), 0);
            EXPECT_EQ(isHome(*side), teamSide == TeamSide::Home);
            ASSERT_NE(Teams().FigureOf(side->player)->UniformInfo(), nullptr);
            EXPECT_EQ(Teams().FigureOf(side->player)->UniformInfo()->Id, standard);
        }
    }
}

// A random club in an exhibition may be any team on the reels, the all-star, legends and classics teams too; in an
// online friendly it is always one of the thirty clubs.
TEST_F(MatchPreparation, ARandomTeamIsAnyTeamOfTheReelsInAnExhibitionAndAClubElsewhere) {
    constexpr int kDraws = 60;
    OpenTeams();
    TeamSelectionView& view = *UIScreenFactory::TeamSelectionViewInstance();
    const TeamSelectBaseVariables::Teams& reel = TeamSelectionPrefabVariables::GetAllTeams();
    const auto draw = [this] {
        std::vector<eTeam> drawn;
        for (int press = 0; press < kDraws; ++press) {
            Press(Key::E);
            RunFrames(2);
            drawn.push_back(Teams().GetSelectedTeamP1());
        }
        return drawn;
    };

    const std::vector<eTeam> inExhibition = draw();
    for (const eTeam team : inExhibition) {
        EXPECT_GE(TeamSelectBaseVariables::IndexOf(reel, team), 0) << engine::EnumName(team) << " is on no reel";
    }
    EXPECT_TRUE(std::ranges::any_of(inExhibition, [](eTeam team) { return !eTeamExtension::IsRegular(team); }))
        << "no team but the clubs was drawn";

    Game().SetGameMode(eGameMode::Friendly);
    view.SetScreenState(eFriendlyModeContext);
    for (const eTeam team : draw()) {
        EXPECT_TRUE(eTeamExtension::IsRegular(team)) << engine::EnumName(team) << " is no club";
    }
}

// Once the player is ready his keys turn the computer's reel; a back press takes his choice back and gives him his own
// reel again, and only the next one leaves for the main menu.
TEST_F(MatchPreparation, BackFirstTakesBackTheReadyClubAndThenLeavesForTheMainMenu) {
    OpenTeams();
    TeamSelectionView& view = *UIScreenFactory::TeamSelectionViewInstance();
    Tap(Key::P);
    ASSERT_TRUE(Teams().player1.madeSelection);
    EXPECT_EQ(view.GetPlayerState(eTeamSelectSide::Left), TeamSelectionView::PlayerState::eReady);
    const eTeam own = Teams().GetSelectedTeamP1();
    const eTeam computers = Teams().GetSelectedTeamP2();
    Tap(Key::Down);
    EXPECT_EQ(Teams().GetSelectedTeamP1(), own);
    EXPECT_NE(Teams().GetSelectedTeamP2(), computers) << "the ready player's key did not turn the computer's reel";

    Tap(Key::Escape);
    ASSERT_EQ(Observe("context"), std::to_string(engine::ToInt(eExhibitionModeContext)));
    EXPECT_FALSE(Teams().player1.madeSelection);
    EXPECT_FALSE(Teams().player2.madeSelection);
    EXPECT_EQ(view.GetPlayerState(eTeamSelectSide::Left), TeamSelectionView::PlayerState::eTeamNav);
    const eTeam computersNow = Teams().GetSelectedTeamP2();
    Tap(Key::Down);
    EXPECT_NE(Teams().GetSelectedTeamP1(), own) << "the player's own reel did not come back to him";
    EXPECT_EQ(Teams().GetSelectedTeamP2(), computersNow);

    Follow(Key::Escape, eTileMainMenuContext);
}

// Another club's uniforms are not this one's: a new club starts on its standard uniform, whatever was worn before.
TEST_F(MatchPreparation, AClubChangePutsTheSideBackInItsStandardUniform) {
    OpenTeams();
    UniformUIButtonStepperController& uniforms = Teams().player1.Uniforms();
    const TeamSide side = uniforms.Side();
    UniformModelData& chosen = App::M().Uniform().Data();
    uniforms.Choose(eUniformType::Alternate);
    RunSeconds(0.5f);
    ASSERT_EQ(chosen.GetUniformType(side), eUniformType::Alternate);

    Teams().GoDownP1Team();
    RunSeconds(1.0f);
    EXPECT_EQ(chosen.GetTeam(side), Teams().GetSelectedTeamP1());
    EXPECT_EQ(chosen.GetUniformType(side), UniformModelData::StandardType(side));
    EXPECT_EQ(Teams().player1.Stepper().GetValue(true), 0) << "the stepper shows the new club from its first uniform";
    EXPECT_EQ(Teams().FigureOf(PlayingUser::Player1)->UniformInfo()->Id,
              eUniformExtension::GetUniform(Teams().GetSelectedTeamP1(), UniformModelData::StandardType(side)));
}

// The uniforms go round: a step past the club's last one brings the side back to its first, which is saved and worn.
TEST_F(MatchPreparation, SteppingPastTheLastUniformComesBackToTheFirst) {
    OpenTeams();
    const TeamSide side = Teams().player1.Uniforms().Side();
    const UIButtonStepper& stepper = Teams().player1.Stepper();
    const int count = static_cast<int>(stepper.Data().size());
    ASSERT_GT(count, 1);
    Tap(Key::Right, count - 1);
    ASSERT_EQ(stepper.GetValue(true), count - 1);

    Tap(Key::Right);
    EXPECT_EQ(stepper.GetValue(true), 0);
    EXPECT_EQ(App::M().Uniform().Data().GetUniformType(side), UniformModelData::StandardType(side));
    EXPECT_EQ(Teams().FigureOf(PlayingUser::Player1)->UniformInfo()->Id,
              eUniformExtension::GetUniform(Teams().GetSelectedTeamP1(), UniformModelData::StandardType(side)));
}

// The options offer the park of the home side's club; a team that is no club plays in its league's park, which is then
// the one offered.
TEST_F(MatchPreparation, TheOptionsOfferTheHomeClubsParkOrThatOfTheTeamThatIsNoClub) {
    OpenTeams();
    const TeamSelectionView& view = *UIScreenFactory::TeamSelectionViewInstance();
    TeamSelectionPrefabVariables::playerTeam& home =
        view.HomeTeam() == PlayingUser::Player1 ? Teams().player1 : Teams().player2;
    const TeamSelectBaseVariables::Teams& teams = TeamSelectionPrefabVariables::GetAllTeams();
    for (const eTeam team : {eTeam{3}, eTeam::AL_AllStar, eTeam::NL_AllStar, eTeam::FirstLegendsTeam}) {
        SCOPED_TRACE(engine::EnumName(team));
        ASSERT_GE(TeamSelectBaseVariables::IndexOf(teams, team), 0);
        Teams().SetToTeam(home, TeamSelectBaseVariables::IndexOf(teams, team), teams);
        RunSeconds(0.5f);
        Tap(Key::C);
        const Popup_TeamSelectionOptionsVariables* options = Popup_TeamSelectionOptionsVariables::CurrentInstance();
        ASSERT_NE(options, nullptr);
        const eTeam offered = options->DefaultStadiumSelection;
        EXPECT_TRUE(eTeamExtension::IsRegular(offered)) << "a park that no club plays in was offered";
        if (eTeamExtension::IsRegular(team)) {
            EXPECT_EQ(offered, team);
        } else {
            EXPECT_EQ(engine::ToInt(offered),
                      engine::ToInt(SimulationDataManager::Instance()->GetVexaTeamInfo(team)->Stadium()));
        }
        Tap(Key::Escape);
        ASSERT_EQ(Popup_TeamSelectionOptionsVariables::CurrentInstance(), nullptr);
    }
}

TEST_F(MatchPreparation, AParkChosenInTheOptionsIsOfferedAgainUntilAnotherIsChosen) {
    OpenTeams();
    const TeamSelectionView& view = *UIScreenFactory::TeamSelectionViewInstance();
    const eTeam home =
        view.HomeTeam() == PlayingUser::Player1 ? Teams().GetSelectedTeamP1() : Teams().GetSelectedTeamP2();
    const eTeam other{(engine::ToInt(home) + 1) % kClubCount};
    const auto stepStadium = [this](int steps) {
        Tap(Key::C);
        Tap(Key::Down, 3);
        Tap(steps < 0 ? Key::Left : Key::Right, std::abs(steps));
        Tap(Key::Escape);
    };

    stepStadium(1);
    EXPECT_EQ(Game().StadiumOverrideTeam(), other);
    stepStadium(0);
    EXPECT_EQ(Game().StadiumOverrideTeam(), other) << "closed without a change";
    stepStadium(-1);
    EXPECT_EQ(Game().CurrentStadiumTeam(), home);
}

TEST_F(MatchPreparation, ChoicesWithoutAClubSetUpNothingAndStayOnTheScreen) {
    OpenTeams();
    const eGameMode mode = Game().GameMode();
    UIScreenFactory::TeamSelectionViewInstance()->SetBothPlayersReady(TeamSelectionData(PlayingUser::Player1),
                                                                      TeamSelectionData(PlayingUser::Player2));
    RunSeconds(1.0f);
    EXPECT_EQ(UIScreenFactory::ChoosePitcherViewInstance(), nullptr);
    EXPECT_EQ(Game().GameMode(), mode);

    Follow(Key::Enter, eExhibitionChoosePitcherContext);
    EXPECT_EQ(Game().GameMode(), eGameMode::Exhibition);
}

TEST_F(MatchPreparation, TheInvitationToASecondControllerStandsClearOfThePanelsAndThePrompts) {
    OpenTeams();
    const engine::Node* hint = engine::FindNode("RightSide/LocalJoinHint");
    ASSERT_NE(hint, nullptr);
    const auto rectOf = [](const char* path) {
        return engine::FindNode(path)->GetComponent<engine::Widget>()->WorldRect();
    };

    // A taller screen makes taller panels, whose tops come nearer the title.
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1440, 900}, std::pair{2560, 1080}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        engine::Global<engine::Screen>().ReportSize(width, height);
        RunSeconds(0.1f);
        const engine::UiRect invitation = hint->GetComponent<engine::Widget>()->WorldRect();
        for (const char* other : {"Hints", "LeftSide", "RightSide"}) {
            SCOPED_TRACE(other);
            EXPECT_FALSE(invitation.Overlaps(rectOf(other)));
        }
        EXPECT_TRUE(engine::UiRoot::Main()->WorldRect().Contains(invitation.Center()));
    }
}

TEST_F(MatchPreparation, AReadySidesBannerTakesThePlaceOfItsUniformsAndLeavesTheFigureClear) {
    OpenTeams();
    Tap(Key::P);
    // Only what is shown can be found by its path.
    const engine::Node* shown = engine::FindNode("LeftSide/Player/Ready");
    ASSERT_NE(shown, nullptr);
    const engine::Node& banner = *shown;
    const engine::Node& uniforms = *engine::FindNode("LeftSide/Player/Uniform");
    const engine::Node& figure = *engine::FindNode("LeftSide/Player/Figure");
    const auto rectOf = [](const engine::Node& node) { return node.GetComponent<engine::Widget>()->WorldRect(); };

    EXPECT_EQ(rectOf(banner).min, rectOf(uniforms).min);
    EXPECT_EQ(rectOf(banner).max, rectOf(uniforms).max);
    EXPECT_LT(rectOf(banner).Center().y, rectOf(figure).min.y);
    EXPECT_EQ(uniforms.GetComponent<engine::Widget>()->Alpha(), 0.0f);

    Tap(Key::Escape);
    EXPECT_FALSE(banner.IsActiveInHierarchy());
    EXPECT_EQ(uniforms.GetComponent<engine::Widget>()->Alpha(), 1.0f);
}

TEST_F(MatchPreparation, EachFigureIsSeenCloseEnoughForTheLetteringOnHisChestToRead) {
    // The smallest screen that the interface is made for.
    engine::Global<engine::Screen>().ReportSize(1280, 720);
    OpenTeams();
    RunSeconds(1.0f);
    // Ten letters across the chest need about this much between the shoulders for each to read; a whole figure gets
    // little more than half of it.
    constexpr float kLeastShoulderPixels = 90.0f;

    struct Side {
        PlayingUser user;
        const char* camera;
        const char* picture;
    };
    for (const Side& side : {Side{PlayingUser::Player1, "Left/Camera", "LeftSide/Player/Figure"},
                             Side{PlayingUser::Player2, "Right/Camera", "RightSide/Player/Figure"}}) {
        SCOPED_TRACE(side.camera);
        const TeamSelectUniformModel* figure = Teams().FigureOf(side.user);
        ASSERT_NE(figure, nullptr);
        const engine::Camera& camera = *engine::FindNode(side.camera)->GetComponent<engine::Camera>();
        const engine::UiRect picture = engine::FindNode(side.picture)->GetComponent<engine::Widget>()->WorldRect();
        const engine::UiRoot& root = *engine::UiRoot::Main();
        const engine::Vec2 picturePixels =
            root.WorldToScreen(engine::Vec3(picture.max, 0.0f)) - root.WorldToScreen(engine::Vec3(picture.min, 0.0f));
        // Where a joint shows in the picture, from its bottom-left corner in shares of its size.
        const auto placeOf = [&](eJointType joint) {
            return engine::Vec2(
                camera.WorldToViewportPoint(figure->PlayerReferences()->GetJointTransform(joint)->Position()));
        };

        const float shoulders =
            std::abs(placeOf(eJointType::joint_ShoulderLT).x - placeOf(eJointType::joint_ShoulderRT).x);
        EXPECT_GT(shoulders * picturePixels.x, kLeastShoulderPixels);
        // Closer, and the cap or the hands would leave the picture.
        EXPECT_LT(placeOf(eJointType::joint_Head).y, 0.85f);
        EXPECT_GT(placeOf(eJointType::joint_Pelvis).y, 0.0f);
        for (const eJointType hand : {eJointType::joint_HandLT, eJointType::joint_HandRT, eJointType::joint_ElbowLT,
                                      eJointType::joint_ElbowRT}) {
            EXPECT_GT(placeOf(hand).x, 0.08f);
            EXPECT_LT(placeOf(hand).x, 0.92f);
        }
    }
}

TEST_F(MatchPreparation, AnotherMenusIntroLeavesAReadySideReady) {
    using State = TeamSelectionView::PlayerState;
    OpenTeams();
    Tap(Key::P);
    const TeamSelectionView& view = *UIScreenFactory::TeamSelectionViewInstance();
    ASSERT_EQ(view.GetPlayerState(eTeamSelectSide::Left), State::eReady);

    // Every menu template reports the end of its intro to whoever listens, a window opened over the clubs too.
    MenuUIView::OnAnimationFinished().Raise(MenuUIView::eMenuAnimationList::Intro);
    EXPECT_EQ(view.GetPlayerState(eTeamSelectSide::Left), State::eReady);
    EXPECT_TRUE(view.SetupFinished());
}

TEST_F(MatchPreparation, PlayerOnesClubIsNotedAsSoonAsHeHasChosenIt) {
    OpenTeams();
    const auto choose = [](PlayingUser user, eTeam club) {
        TeamSelectionData choice(user);
        choice.TeamData = TeamSelectComponent::CreateTeamDataEntry(-1, club);
        UIScreenFactory::TeamSelectionViewInstance()->OnItemSelected(choice, Device::LocalPadDevice1, false, false,
                                                                     false);
    };
    const eTeam own = eTeamExtension::GetAllNormalTeamsOrdered().at(4);
    choose(PlayingUser::Player1, own);
    choose(PlayingUser::Player2, eTeamExtension::GetAllNormalTeamsOrdered().at(5));
    EXPECT_EQ(GlobalData::Instance()->userTeam, own);
}

}  // namespace
}  // namespace game
