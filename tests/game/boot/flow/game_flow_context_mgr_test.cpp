/*
 * Pins down what the main flow's factory makes for each number of eGameFlowContext, COUNT
 * included: which context class, which screen, which world and which UI layer, or nothing at all.
 * The expectations stand in kCatalogue, one row per number in the order of the enum, and
 * FlowContexts opens the factory so that the tests can call it directly, without entering a
 * context. One test walks the whole table; the other looks at the single setting that tells apart
 * three numbers whose rows are otherwise alike.
 */
#include "game/boot/flow/game_flow_context_mgr.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "framework/context/gf_context_system.h"
#include "game/boot/flow/game_context_system.h"
#include "game/ui/framework/controllers/menu_context.h"
#include "game/ui/screens/main_menu/tile_main_menu_context.h"
#include "support/engine_test.h"

namespace game {
namespace {

using Ctx = eGameFlowContext;
using Group = GameContextSystem::eContextTagGroup;

/// Which of the two worlds a context belongs to, by the tag that its transition gives it; a context of neither
/// stands over whatever world is up.
enum class World { Neither, Menus, Park };

// What one number is expected to make. If className is empty the test looks at nothing else in the
// row, so such rows leave screen and world at their defaults.
struct Row {
    Ctx uid;
    std::string_view className;  // empty: the number makes no context
    // Compared only for contexts that are a MenuContext. The row of eLogosContext keeps the
    // default because that context has to have no menu at all.
    UIScreenID screen = UIScreenID::eDefaultMenu;
    // Leaving this out is itself an expectation for a row that makes a context:
    // eInitialLoadingContext, for one, must carry neither of the two tags.
    World world = World::Neither;
};

/// The screens that several numbers of the flow share, each in the menus' world.
constexpr Row Shared(Ctx uid, std::string_view className, UIScreenID screen) {
    // The world is fixed here, so a context that belongs to the park needs a row written out in
    // full.
    return {uid, className, screen, World::Menus};
}
// Also used for numbers such as eSeasonChoosePitcherToModifyLineupContext: in spite of the pitcher
// in their name they open the lineup screen, not the one where a pitcher is chosen.
constexpr Row Lineup(Ctx uid) {
    return Shared(uid, "ModifyLineupContext", UIScreenID::eModifyLineup);
}
// One number per mode leads here: exhibition, season, standalone postseason, franchise, ranked and
// friendly.
constexpr Row PitcherChoice(Ctx uid) {
    return Shared(uid, "ChoosePitcherContext", UIScreenID::eChoosePitcher);
}
// Saving, loading and deleting, the initial list, the postseason's choice and the two for a new
// franchise share this class and screen. The table therefore cannot notice if two of these numbers
// are mixed up.
constexpr Row RosterList(Ctx uid) {
    return Shared(uid, "ManageRosterListContext", UIScreenID::eManageRosterList);
}
// Serves modes as well as the two display numbers. Where a single team is picked, as for
// eNewFranchiseContext and eStandAlonePostSeasonModeContext, the class is SingleTeamSelectContext
// and the row is written out.
constexpr Row TeamSelect(Ctx uid) {
    return Shared(uid, "TeamSelectContext", UIScreenID::eTeamSelection);
}
// The three rows made with this differ in nothing but the number; what sets the contexts apart is
// checked in the last test.
constexpr Row MainMenu(Ctx uid) {
    return Shared(uid, "TileMainMenuContext", UIScreenID::eTile);
}

// The layer is no field of Row because only one number departs from this one.
constexpr std::string_view kMenuLayer = "UIMenuLayer0";
constexpr std::string_view kPauseMenuLayer = "UIPauseMenuLayer";

// Every number of the main flow, with what it makes. A number left out of a screen's source, or a screen shown by the
// wrong context, sends the player to the wrong place or to nowhere.
constexpr Row kCatalogue[] = {
    {Ctx::eNoContext, ""},
    {Ctx::eLogosContext, "LogosContext"},
    {Ctx::eInitialLoadingContext, "InitialLoadingContext", UIScreenID::eInitialLoading},
    {Ctx::eStartMenuContext, "StartMenuContext", UIScreenID::eStartMenu, World::Menus},
    TeamSelect(Ctx::eExhibitionModeContext),
    TeamSelect(Ctx::eSeasonModeContext),
    {Ctx::eNewFranchiseModeContext, ""},
    {Ctx::eContinueFranchiseContext, ""},
    {Ctx::eNewFranchiseContext, "SingleTeamSelectContext", UIScreenID::eSingleTeamSelection, World::Menus},
    TeamSelect(Ctx::eRankedModeContext),
    TeamSelect(Ctx::eFriendlyModeContext),
    {Ctx::eStandAlonePostSeasonBracketsContext, "PostSeasonContext", UIScreenID::ePostSeason, World::Menus},
    {Ctx::ePostSeasonBracketsContext, "PostSeasonContext", UIScreenID::ePostSeason, World::Menus},
    {Ctx::eLeaderboardContext, "LeaderboardContext", UIScreenID::eLeaderboard, World::Menus},
    {Ctx::eOptionsContext, ""},
    {Ctx::eControlsContext, "ControlsContext", UIScreenID::eControls, World::Menus},
    {Ctx::eInGameSetupContext, "InGameSetupContext", UIScreenID::eGameReady, World::Park},
    {Ctx::eInGameContext, "InGameContext", UIScreenID::eHUD, World::Park},
    {Ctx::eHomeRunDerbyModeContext, "InDerbyContext", UIScreenID::eDerbyMode, World::Park},
    {Ctx::eHomeRunSequenceContext, "HomeRunSequenceContext", UIScreenID::eHomeRunSequence},
    {Ctx::eSeasonHubContext, "SeasonHubContext", UIScreenID::eSeasonHub, World::Menus},
    {Ctx::eSeasonHubNewFranchiseContext, "SeasonHubContext", UIScreenID::eSeasonHub, World::Menus},
    {Ctx::eFranchiseSeasonStandingContext, "SeasonStandingContext", UIScreenID::eSeasonStanding, World::Menus},
    {Ctx::eNewsPaperContext, ""},
    {Ctx::eStandAlonePostSeasonModeContext, "SingleTeamSelectContext", UIScreenID::eSingleTeamSelection, World::Menus},
    {Ctx::eStandAlonePostSeasonTransitionContext, ""},
    {Ctx::ePostSeasonTransitionContext, ""},
    {Ctx::eFranchisePostSeasonTransitionContext, ""},
    {Ctx::eSeasonTransitionContext, ""},
    {Ctx::eFranchiseSeasonTransitionContext, ""},
    {Ctx::eMobileControlsContext, ""},
    {Ctx::eMobileClassicControlsContext, ""},
    {Ctx::eMobileTouchControlsContext, ""},
    MainMenu(Ctx::eTileMainMenuContext),
    MainMenu(Ctx::eTileMainMenuFromMainMenuContext),
    MainMenu(Ctx::eTileMainMenuAutoSelectNewStandalonePostSeason),
    {Ctx::eMobileChooseControlsContext, ""},
    {Ctx::eMobileTeamSelectionPart2, ""},
    {Ctx::eLegalScreenContext, "LegalScreenContext", UIScreenID::eLegalScreen},
    Lineup(Ctx::eExhibitionModifyLineupContext),
    Lineup(Ctx::eSeasonModifyLineupContext),
    Lineup(Ctx::eStandAlonePostSeasonModifyLineupContext),
    {Ctx::eFranchisePlayerStatsContext, "PlayerStatsContext", UIScreenID::ePlayerStats, World::Menus},
    {Ctx::eFranchiseLeagueLeadersContext, "LeagueLeadersContext", UIScreenID::eLeagueLeaders, World::Menus},
    Lineup(Ctx::eFranchiseModifyLineupContext),
    PitcherChoice(Ctx::eExhibitionChoosePitcherContext),
    PitcherChoice(Ctx::eSeasonChoosePitcherContext),
    PitcherChoice(Ctx::eStandAlonePostSeasonChoosePitcherContext),
    PitcherChoice(Ctx::eFranchiseChoosePitcherContext),
    TeamSelect(Ctx::eFranchiseTeamSelectDisplayContext),
    TeamSelect(Ctx::eStandAlonePostSeasonSelectDisplayContext),
    Lineup(Ctx::eSeasonChoosePitcherToModifyLineupContext),
    Lineup(Ctx::eStandAlonePostSeasonChoosePitcherToModifyLineupContext),
    Lineup(Ctx::eFranchiseChoosePitcherToModifyLineupContext),
    {Ctx::eManageGlobalRostersHubContext, "ManageRostersHubContext", UIScreenID::eManageRostersHub, World::Menus},
    {Ctx::eManageGlobalRostersHubLineupsContext, "ManageRostersHubLineupsContext", UIScreenID::eManageRostersHubLineups,
     World::Menus},
    {Ctx::eManageGlobalRostersHubReservesContext, "ManageRostersHubReservesContext",
     UIScreenID::eManageRostersHubReserves, World::Menus},
    {Ctx::eManageGlobalRostersHubFreeAgentsContext, "ManageRostersHubFreeAgentsContext",
     UIScreenID::eManageRostersHubFreeAgents, World::Menus},
    {Ctx::eManageGlobalRostersHubSwapPlayersContext, "ManageRostersHubSwapPlayersContext",
     UIScreenID::eManageRostersHubSwapPlayers, World::Menus},
    {Ctx::eManageGlobalRostersFranchiseLineupsContext, "ManageRostersFranchiseLineupsContext",
     UIScreenID::eManageRostersFranchiseLineups, World::Menus},
    {Ctx::eManageGlobalRostersFranchiseReservesContext, "ManageRostersFranchiseReservesContext",
     UIScreenID::eManageRostersFranchiseReserves, World::Menus},
    {Ctx::eContinueGameTransitionContext, ""},
    {Ctx::eContinueGameSetupContext, ""},
    RosterList(Ctx::eManageRosterListSaveContext),
    RosterList(Ctx::eManageRosterlistNewFranchiseContext),
    RosterList(Ctx::eManageRosterlistNewFranchiseModeContext),
    RosterList(Ctx::eManageRosterListPostSeasonRosterSelectContext),
    RosterList(Ctx::eManageRosterListLoadDeleteContext),
    RosterList(Ctx::eManageRosterListInitialContext),
    {Ctx::ePostGameStatsContext, "PostGameStatsContext", UIScreenID::ePostGameStats, World::Park},
    Lineup(Ctx::eRankedModifyLineupContext),
    Lineup(Ctx::eFriendlyModifyLineupContext),
    PitcherChoice(Ctx::eRankedChoosePitcherContext),
    PitcherChoice(Ctx::eFriendlyChoosePitcherContext),
    {Ctx::eOptionsScreenSizeContext, "OptionsScreenSizeContext", UIScreenID::eOptionsScreenSize, World::Menus},
    {Ctx::eOptionsScreenSizeInitialContext, "OptionsScreenSizeContext", UIScreenID::eOptionsScreenSize, World::Menus},
    {Ctx::eRosterCheckContext, "RosterCheckContext", UIScreenID::eRosterCheck, World::Menus},
    {Ctx::eSettingsContext, "SettingsContext", UIScreenID::eSettings, World::Menus},
    {Ctx::eReplacePlayersContext, "ReplacePlayersContext", UIScreenID::eReplacePlayers, World::Menus},
    {Ctx::eStandAlonePostSeasonGameSetupContext, "PostSeasonGameSetupContext", UIScreenID::ePostSeasonGameSetup,
     World::Menus},
    {Ctx::eFranchiseGameSetupContext, "FranchiseGameSetupContext", UIScreenID::eFranchiseGameSetup, World::Menus},
    {Ctx::eSetFavoriteTeamContext, "SetFavoriteTeamContext", UIScreenID::eSetFavoriteTeam, World::Menus},
    {Ctx::eDerbyLeaderboardContext, "DerbyLeaderboardContext", UIScreenID::eDerbyLeaderboard, World::Menus},
    {Ctx::eDerbySelectBatterContext, "DerbySelectBatterContext", UIScreenID::eDerbySelectBatter, World::Menus},
    {Ctx::eDerbySettingsMenuContext, "DerbySettingsMenuContext", UIScreenID::eDerbySettings, World::Menus},
    {Ctx::eCreditsContext, "CreditsContext", UIScreenID::eCredits, World::Menus},
    {Ctx::eCharacterViewerContext, "InCharacterViewerContext", UIScreenID::eCharacterViewer, World::Park},
    {Ctx::COUNT, ""},
};

// The extra one is the row of COUNT itself, as the numbers run from zero up to and including it. A
// number added to the enum without a row stops the build here; a row in the wrong place is found
// only when the test runs.
static_assert(std::size(kCatalogue) == static_cast<std::size_t>(Ctx::COUNT) + 1, "one row for every number");

/// The flow with its factory in reach, as the context system would call it.
class FlowContexts : public GameFlowContextMgr {
public:
    using GameFlowContextMgr::CreateContext;
    using GameFlowContextMgr::GameFlowContextMgr;
};

// The menus' tag is looked at first, so a context that carried both tags would count as one of the
// menus.
World WorldOf(const framework::GFContext& context) {
    if (context.HasTag(Group::MainMenus)) {
        return World::Menus;
    }
    return context.HasTag(Group::InGame) ? World::Park : World::Neither;
}

using GameFlowCatalogue = EngineTest;

TEST_F(GameFlowCatalogue, EveryNumberMakesItsOwnScreenInItsWorldOrIsToldAndMakesNothing) {
    // The manager is reached through a reference handed out by this system, so the system has to
    // live as long as flow is used. The same holds in the next test.
    framework::GFContextSystem system;
    auto& flow = system.AddContextMgr<FlowContexts>();
    // Every number but none is the flow's to enter, the count of them included.
    const std::vector<framework::GFId>& registered = flow.GetContextUidList();
    ASSERT_EQ(registered.size(), static_cast<std::size_t>(Ctx::COUNT));
    for (std::size_t index = 0; index < registered.size(); ++index) {
        // Registration starts at one: index 0 holds number 1 and the last index holds COUNT, while
        // zero, eNoContext, is absent. COUNT is thus registered although the factory makes nothing
        // for it.
        EXPECT_EQ(registered[index].Value(), index + 1);
    }
    for (std::size_t index = 0; index < std::size(kCatalogue); ++index) {
        const Row& row = kCatalogue[index];
        const auto uid = static_cast<std::uint32_t>(row.uid);
        // Puts the number into the message of any check that fails below, since the checks
        // themselves do not say which row they were on.
        SCOPED_TRACE(fmt::format("context {}", uid));
        // Ends the test at the first row out of place. Together with the size checked at compile
        // time, this proves that no number is missing or listed twice.
        ASSERT_EQ(uid, index) << "the table keeps the order of the numbers";
        if (row.className.empty()) {
            // Has to come before the call that reports the error. The text includes the number, so
            // for eNoContext the expected message is "Invalid context Uid: 0".
            ExpectError(fmt::format("Invalid context Uid: {}", uid));
            EXPECT_EQ(flow.CreateContext(framework::GFId(uid)), nullptr);
            continue;
        }
        // Owned by this round of the loop, so one context is destroyed before the next is made.
        // The menu pointer below looks into it and must not outlive the round.
        const std::unique_ptr<framework::GFContext> context = flow.CreateContext(framework::GFId(uid));
        ASSERT_NE(context, nullptr);
        EXPECT_EQ(context->Name(), row.className);
        EXPECT_EQ(WorldOf(*context), row.world);
        // The pointer form of the cast yields null for a context that is no menu, which lets both
        // outcomes be checked; the reference form would throw.
        const auto* menu = dynamic_cast<const MenuContext*>(context.get());
        if (row.uid == Ctx::eLogosContext) {
            EXPECT_EQ(menu, nullptr) << "the logos come before any screen";
            continue;
        }
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->MenuComponent().ScreenID(), row.screen);
        // Only the screen that gets a match ready sits on the pause menu's layer, so that the pause menu can cover it.
        const std::string_view layer = row.uid == Ctx::eInGameSetupContext ? kPauseMenuLayer : kMenuLayer;
        // Only the end of the description is compared, so the text before the layer may change
        // freely, but a field added after the layer would break this check. Matching up to the
        // very end also keeps a longer layer name that merely starts the same from passing.
        EXPECT_TRUE(menu->MenuComponent().GetContextDescription().ends_with(fmt::format("mUILayerName: {}", layer)))
            << menu->MenuComponent().GetContextDescription();
    }
}

// Guards a difference that the table cannot show, since class, screen and world are the same for
// all three numbers. If the setting were lost or spread to the others, only this test would tell.
TEST_F(GameFlowCatalogue, OfTheThreeMainMenusOnlyTheLastAsksForANewPostseasonByItself) {
    framework::GFContextSystem system;
    auto& flow = system.AddContextMgr<FlowContexts>();
    // Makes a new context on each call and hands back a copy of the setting, which stays valid
    // after the context is destroyed on return.
    const auto autoSelects = [&flow](Ctx uid) {
        const std::unique_ptr<framework::GFContext> context = flow.CreateContext(framework::GFId(uid));
        // Casting to a reference throws std::bad_cast if the number makes another class, so a
        // wrong context fails the test instead of being read as a main menu.
        return dynamic_cast<const TileMainMenuContext&>(*context).TileMenuComponent().AutoSelectNewStandalonePostSeason;
    };
    EXPECT_FALSE(autoSelects(Ctx::eTileMainMenuContext));
    EXPECT_FALSE(autoSelects(Ctx::eTileMainMenuFromMainMenuContext));
    EXPECT_TRUE(autoSelects(Ctx::eTileMainMenuAutoSelectNewStandalonePostSeason));
}

}  // namespace
}  // namespace game
