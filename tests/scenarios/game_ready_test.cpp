#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "engine/audio/audio.h"
#include "engine/audio/voice.h"
#include "engine/core/global.h"
#include "engine/core/lifetime/ref.h"
#include "game/boot/boot_manager.h"
#include "game/boot/flow/game_context_system.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/match/lineup/lineup_card.h"
#include "game/match/records/game_mode.h"
#include "game/match/scoring/records/team_side.h"
#include "game/match/setup/game_setup.h"
#include "probe/harness/match_choice.h"
#include "probe/harness/menu_walk.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

/// The step between the last screen before a match and the match's own loading: it puts the starters on the cards
/// and lets the menus' music go.
class GameReady : public ScenarioTest {
protected:
    static GameSetup& Game() { return GameSetup::Current(); }
    static LineupCard& Card(TeamSide side) { return *Game().GetLineupCard(side); }

    static int OnTheMound(TeamSide side) {
        const std::shared_ptr<PlayerData> pitcher = Card(side).GetCurrentPitcherData();
        return pitcher != nullptr ? pitcher->Id() : -1;
    }

    static int Bullpen(TeamSide side, int index) { return Card(side).GetAvailablePitchers().at(index).PlayerId; }

    void Configure(TeamSide userSide) {
        probe::BootToStartScreen(*this);
        probe::ConfigureMatch({.home = eTeam::QHB, .away = eTeam::FTT, .innings = 1, .userSide = userSide});
    }

    void EnterTheSetUp() {
        BootManager::GameFlow()->RequestContextTransition(eGameFlowContext::eInGameSetupContext, {},
                                                          framework::Device::LocalPadDevice1);
    }

    void PlayTheMatch() {
        EnterTheSetUp();
        WaitFor("context", std::to_string(engine::ToInt(eGameFlowContext::eInGameContext)));
    }
};

// Two computers take the first of their bullpens whatever the screens before chose; a person's side gets the starter
// that he chose, and so does the computer that faces him.
TEST_F(GameReady, TheStartersAreTheChosenOnesUnlessTwoComputersPlay) {
    struct Case {
        const char* name;
        TeamSide userSide;
        bool takesTheChoice;
    };
    bool first = true;
    for (const Case& one :
         {Case{"two computers", TeamSide::None, false}, Case{"a person at home", TeamSide::Home, true},
          Case{"a person away", TeamSide::Away, true}}) {
        SCOPED_TRACE(one.name);
        if (!std::exchange(first, false)) {
            Restart();
        }
        Configure(one.userSide);
        const int firstHome = Bullpen(TeamSide::Home, 0);
        const int firstAway = Bullpen(TeamSide::Away, 0);
        const int chosenHome = Bullpen(TeamSide::Home, 1);
        const int chosenAway = Bullpen(TeamSide::Away, 2);
        Game().SetHomeTeamPitcherId(chosenHome);
        Game().SetAwayTeamPitcherId(chosenAway);
        PlayTheMatch();
        EXPECT_EQ(OnTheMound(TeamSide::Home), one.takesTheChoice ? chosenHome : firstHome);
        EXPECT_EQ(OnTheMound(TeamSide::Away), one.takesTheChoice ? chosenAway : firstAway);
    }
}

// A match that belongs to no mode leaves the cards as the loading made them: starters put on them then stay.
TEST_F(GameReady, AMatchOfNoModeKeepsTheStartersAlreadyOnTheCards) {
    Configure(TeamSide::Home);
    Game().SetGameMode(eGameMode::None);
    const LineupCard* configured = &Card(TeamSide::Home);
    EnterTheSetUp();
    // The loading deals the cards afresh; the starters go on them before the step begins.
    RunUntil([configured] { return &Card(TeamSide::Home) != configured; }, "the cards of the loading");
    const int home = Bullpen(TeamSide::Home, 1);
    const int away = Bullpen(TeamSide::Away, 1);
    Card(TeamSide::Home).ReplacePitcher(PlayerDataManager::Instance()->GetPlayerData(home));
    Card(TeamSide::Away).ReplacePitcher(PlayerDataManager::Instance()->GetPlayerData(away));
    Game().SetHomeTeamPitcherId(Bullpen(TeamSide::Home, 0));
    Game().SetAwayTeamPitcherId(Bullpen(TeamSide::Away, 0));
    WaitFor("context", std::to_string(engine::ToInt(eGameFlowContext::eInGameContext)));
    EXPECT_EQ(OnTheMound(TeamSide::Home), home);
    EXPECT_EQ(OnTheMound(TeamSide::Away), away);
}

// The menus' music plays on for half a second after the step, then fades for a second, though the step itself is
// over long before.
TEST_F(GameReady, TheMenusMusicFadesHalfASecondAfterTheStepAndIsGoneASecondLater) {
    Configure(TeamSide::None);
    engine::Audio& audio = engine::Global<engine::Audio>();
    const engine::Ref<engine::Voice> music = audio.PlayMusic("mu_menu_1");
    ASSERT_TRUE(music);
    EnterTheSetUp();
    RunUntil([] { return OnTheMound(TeamSide::Home) != -1; }, "the starters on the cards");

    constexpr int kDelayFrames = probe::kFramesPerSecond / 2;
    constexpr int kFadeFrames = probe::kFramesPerSecond;
    constexpr int kSlackFrames = 2;
    RunFrames(kDelayFrames - kSlackFrames);
    ASSERT_TRUE(music);
    EXPECT_FALSE(music->IsFadingOut()) << "the music went before its time";
    RunFrames(2 * kSlackFrames);
    ASSERT_TRUE(music);
    EXPECT_TRUE(music->IsFadingOut()) << "the music plays on";
    RunFrames(kFadeFrames - 2 * kSlackFrames);
    EXPECT_TRUE(music && !music->HasEnded()) << "the fade was cut short";
    RunFrames(2 * kSlackFrames);
    EXPECT_TRUE(!music || music->HasEnded()) << "the fade goes on";
}

}  // namespace
}  // namespace game
