#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "engine/core/data/enum.h"
#include "engine/input/key.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/widgets/sprite.h"
#include "framework/core/device.h"
#include "game/boot/boot_manager.h"
#include "game/boot/records/game_flow_ids.h"
#include "game/boot/records/global_data.h"
#include "game/boot/records/main_flow.h"
#include "game/data/player_data_manager.h"
#include "game/data/roster_type.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/zarvo_roster.h"
#include "game/data/teams/zarvo_team.h"
#include "game/match/ball_game_model.h"
#include "game/online/multiplayer_manager.h"
#include "game/save/game_progress.h"
#include "game/save/options.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/season/franchise/franchise.h"
#include "game/season/franchise/franchise_year.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/overlay/blade_screen_wipe.h"
#include "game/ui/records/ui_config.h"
#include "probe/harness/menu_walk.h"
#include "probe/harness/season_run.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

using enum eGameFlowContext;

constexpr int kFramesToEnterAMatch = 60 * 60;
constexpr int kFramesToLeave = 60 * 240;

/// A franchise whose clubs are told from the user's by a trade that the franchise alone made, left by the ways that
/// do not pass the hub's Back.
class SeasonWaysOut : public ScenarioTest {
protected:
    static constexpr eTeam kFirst = static_cast<eTeam>(1);
    static constexpr eTeam kSecond = static_cast<eTeam>(2);

    static Franchise& TheFranchise() { return *Session::Current().MainUser()->GameProgress()->Franchise(); }
    bool IsIn(eGameFlowContext context) { return Observe("context") == std::to_string(engine::ToInt(context)); }

    /// The club that a match set up now would field, by the roster kind that the player lookups follow.
    static std::shared_ptr<ZarvoTeam> FieldedClub(eTeam team) {
        return SimulationDataManager::Instance()->GetZarvoTeam(team, PlayerDataManager::Instance()->RosterType());
    }

    /// A franchise of the shipped clubs, or of the downloaded ones chosen as the roster list chooses them, begun as
    /// the team selection begins it, and a trade made in it.
    void StartWithATrade(eRosterType kind = eRosterType::Original) {
        probe::BootToMainMenu(*this);
        User& user = *Session::Current().MainUser();
        user.Options()->SetRosterType(kind);
        PlayerDataManager::Instance()->SetRosterType(kind);
        SimulationDataManager::Instance()->RestoreUserRosterSelection();
        probe::RunRoutine(*this,
                          FranchiseYear::StartNew({.seasonType = eSeasonType::Short,
                                                   .team = eTeam::SOL,
                                                   .rosterType = kind,
                                                   .rosterSize = GlobalData::kFullRosterSize,
                                                   .injuries = eInjurySetting::Severe}),
                          "the first game of the season", kFramesToLeave);
        TheFranchise().EnableAutosave();
        // Held here, so that the clubs can be told apart after the session that owned them has ended.
        _seasonClubs = TheFranchise().ActiveRoster->TeamList();
        ZarvoTeam& first = *_seasonClubs->at(engine::ToInt(kFirst));
        ZarvoTeam& second = *_seasonClubs->at(engine::ToInt(kSecond));
        _traded = first.FullPitcherList().front().PlayerId;
        _received = second.FullPitcherList().front().PlayerId;
        first.ReplacePlayer(_traded, _received);
        second.ReplacePlayer(_received, _traded);
        ASSERT_TRUE(FieldedClub(kFirst)->ContainsPlayer(_received)) << "the franchise does not play with its own clubs";
    }

    /// The user's next game begun as the hub begins it, with the computer at both clubs' controls, up to its first
    /// pitch.
    void BeginTheNextMatch() {
        FranchiseYear::PrepareUserGame(Session::Current().FindUser(framework::Device::Ai)->shared_from_this());
        BootManager::GameFlow()->RequestContextTransition(eInGameSetupContext, {}, framework::Device::LocalPadDevice1);
        RunUntil([] { return BallGameModel::IsValid() && BallGameModel::Instance()->IsValidSubstitutionTiming(); },
                 "the match under way", kFramesToEnterAMatch);
        RunSeconds(1.0f);
    }

    /// Neither list that the menus field from holds the season's clubs or shows its trade.
    void ExpectTheUsersClubs(const std::string& where) {
        SimulationDataManager& database = *SimulationDataManager::Instance();
        for (const eRosterType kind : {eRosterType::Original, eRosterType::Current}) {
            for (const auto& [team, own, other] :
                 {std::tuple{kFirst, _traded, _received}, std::tuple{kSecond, _received, _traded}}) {
                const std::shared_ptr<ZarvoTeam> club = database.GetZarvoTeam(team, kind);
                const std::string which =
                    where + ", " + engine::EnumName(kind) + " club " + std::to_string(engine::ToInt(team));
                EXPECT_NE(club.get(), _seasonClubs->at(engine::ToInt(team)).get()) << which;
                EXPECT_TRUE(club->ContainsPlayer(own)) << which;
                EXPECT_FALSE(club->ContainsPlayer(other)) << which;
            }
        }
        // The franchise keeps its trade for when it is taken up again.
        EXPECT_TRUE(_seasonClubs->at(engine::ToInt(kFirst))->ContainsPlayer(_received)) << where;
    }

    std::shared_ptr<ZarvoTeamArray> _seasonClubs;
    int _traded = -1;
    int _received = -1;
};

// An invitation taken up on the box score of a franchise's match saves the game and simulates the league as the way to
// the hub would, then goes to the main menu, which fields the user's clubs; the hub entered from there plays with the
// franchise's again.
TEST_F(SeasonWaysOut, AnInvitationTakenUpAfterAPlayedMatchLeavesTheUsersClubsToTheMainMenu) {
    StartWithATrade();
    probe::PlayUserMatch(*this);
    for (int press = 0; press < 120 && !IsIn(ePostGameStatsContext); ++press) {
        Press(engine::Key::Enter);
        RunSeconds(1.0f);
    }
    probe::WaitForScreen(*this, ePostGameStatsContext);
    RunSeconds(1.0f);
    MultiplayerManager::Shared().onNewInviteAccepted.Raise();
    RunUntil([this] { return IsIn(eTileMainMenuContext); }, "the main menu", kFramesToLeave);
    probe::WaitForScreen(*this, eTileMainMenuContext);
    ExpectTheUsersClubs("the main menu");

    probe::ClickNode(*this, "FranchiseColumn/Franchise");
    RunUntil([this] { return probe::IsSeasonHubSettled(*this); }, "the hub", kFramesToLeave);
    EXPECT_EQ(FieldedClub(kFirst).get(), TheFranchise().ActiveRoster->TeamList()->at(engine::ToInt(kFirst)).get());
    EXPECT_TRUE(FieldedClub(kFirst)->ContainsPlayer(_received)) << "the hub does not play with the franchise's clubs";
}

// The hub that a played match's box score leads back to stands on the park behind the menus, as it did before the
// match; without it the hub and the screens of the next game stand on bare navy.
TEST_F(SeasonWaysOut, TheHubReachedFromAPlayedMatchsBoxScoreStandsOnThePark) {
    const auto parkShown = [] {
        const engine::Node* backdrop = engine::FindWithTag(UITags::kMenuBackground);
        const engine::Node* park = backdrop != nullptr ? backdrop->FindDescendant("Stadium") : nullptr;
        const auto* picture = park != nullptr ? park->GetComponent<engine::Picture>() : nullptr;
        return picture != nullptr && park->IsActiveInHierarchy() && picture->GetTexture() != nullptr;
    };
    StartWithATrade();
    probe::PlayUserMatch(*this);
    for (int press = 0; press < 120 && !IsIn(ePostGameStatsContext); ++press) {
        Press(engine::Key::Enter);
        RunSeconds(1.0f);
    }
    probe::WaitForScreen(*this, ePostGameStatsContext);
    RunSeconds(2.0f);
    Press(engine::Key::Enter);
    RunUntil(
        [this] {
            return probe::IsSeasonHubSettled(*this) &&
                   BladeScreenWipe::Instance()->CurrentState() == BladeScreenWipe::eWipeState::None;
        },
        "the hub with its blades open", kFramesToLeave);
    RunSeconds(1.0f);
    EXPECT_TRUE(parkShown()) << "the hub stands on bare navy";
}

/// The start screen's test, for a franchise of each kind of roster.
class SeasonWaysOutByRosterKind : public SeasonWaysOut, public testing::WithParamInterface<eRosterType> {};

// A lost profile sends a franchise's match back to the start screen, whose session begins anew: the title's demo and
// the main menu after it field the user's clubs, whichever kind of roster the franchise plays with.
TEST_P(SeasonWaysOutByRosterKind, AMatchSentBackToTheStartScreenLeavesTheUsersClubsToTheTitleAndTheMainMenu) {
    StartWithATrade(GetParam());
    BeginTheNextMatch();
    MainFlow::GoToStartMenu();
    RunUntil([this] { return IsIn(eStartMenuContext) && Session::Current().IsReady(); }, "the start screen",
             kFramesToLeave);
    probe::WaitForScreen(*this, eStartMenuContext);
    ExpectTheUsersClubs("the start screen");

    // The match left behind is offered first; the user goes on to the menus instead.
    RunUntil([] { return engine::FindNode("StartMenu/StartButton") != nullptr; }, "the start button");
    RunSeconds(2.0f);
    Press(engine::Key::Enter);
    RunUntil([] { return App::M().Popup().open(); }, "the question about the match left behind", kFramesToLeave);
    RunSeconds(1.0f);
    Press(engine::Key::Escape);
    probe::WaitForScreen(*this, eTileMainMenuContext);
    ExpectTheUsersClubs("the main menu");
}

INSTANTIATE_TEST_SUITE_P(EitherKind, SeasonWaysOutByRosterKind,
                         testing::Values(eRosterType::Original, eRosterType::Current),
                         [](const testing::TestParamInfo<eRosterType>& kind) {
                             return std::string(engine::EnumName(kind.param));
                         });

// A friend's game joined from the hub goes to the friendly club select without the main menu; the match is set up
// with the user's clubs.
TEST_F(SeasonWaysOut, AFriendsGameJoinedFromTheHubIsSetUpWithTheUsersClubs) {
    StartWithATrade();
    probe::JumpToScreen(*this, eSeasonHubContext);
    RunUntil([this] { return probe::IsSeasonHubSettled(*this); }, "the hub", kFramesToLeave);
    ASSERT_TRUE(FieldedClub(kFirst)->ContainsPlayer(_received)) << "the hub does not play with the franchise's clubs";
    MultiplayerManager::Get().ConnectedToServer();
    RunUntil([this] { return IsIn(eFriendlyModeContext); }, "the friendly club select", kFramesToLeave);
    ExpectTheUsersClubs("the friendly club select");
    EXPECT_EQ(PlayerDataManager::Instance()->DataSource(), eDataSource::Default);
}

}  // namespace
}  // namespace game
