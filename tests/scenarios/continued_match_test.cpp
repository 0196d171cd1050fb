/*
 * Plays the game through its own screens with simulated keys to check that a match left unfinished
 * is taken up again as it was. A typical test starts an exhibition, brings the match into a
 * distinctive state, notes it, saves and quits from the pause menu, restarts over the same user
 * folder, accepts the offer and compares. The fixture counts started plays, and waiting on that
 * count is how a test knows that a match is running and can be read. The tests of a kill run this
 * executable again as a child, steered by environment variables, read its output up to a marker
 * line, kill it and go on in the folder it wrote.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/data/enum.h"
#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/ref.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_table.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/data/players/positions.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/stats/player_stats.h"
#include "game/data/stats/team_player_stats.h"
#include "game/data/teams/team.h"
#include "game/data/teams/vexa_team_info.h"
#include "game/debug/batting_practice_debug.h"
#include "game/match/ball_game_model.h"
#include "game/match/lineup/lineup_card.h"
#include "game/match/lineup/lineup_entries.h"
#include "game/match/roles/match_cheats.h"
#include "game/match/scoring/at_bat.h"
#include "game/match/scoring/game_score.h"
#include "game/match/scoring/official_scorer.h"
#include "game/match/scoring/records/game_in_progress.h"
#include "game/match/scoring/records/team_side.h"
#include "game/match/setup/game_setup.h"
#include "game/match/types/match_enums.h"
#include "game/running/runner.h"
#include "game/running/runner_collection.h"
#include "game/running/runner_dispatcher.h"
#include "game/save/exhibition.h"
#include "game/save/game_progress.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/season/franchise/franchise.h"
#include "game/stadium/field/field_manager.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/screens/main_menu/main_menu_scene_scripts.h"
#include "game/ui/screens/preparation/teams/team_selection_prefab_variables.h"
#include "game/ui/screens/preparation/teams/team_selection_view.h"
#include "probe/harness/menu_walk.h"
#include "probe/harness/season_run.h"
#include "support/desktop.h"
#include "support/game/scenario_test.h"
#include "support/real_time.h"

namespace game {
namespace {

using engine::Key;
using enum eBaseType;

/// What a continued match must give back as it was left.
struct Situation {
    int balls = 0;
    int strikes = 0;
    int outs = 0;
    int inning = 0;
    eInningSide half = eInningSide::Top;
    // Player ids indexed by the numeric value of the base; -1 stands for a base without a runner,
    // so a runner put back on the wrong base differs in two places.
    std::array<int, 3> onBase{-1, -1, -1};
    // Indexed by the numeric value of TeamSide, then by batting slot, so the same nine men in
    // another order count as a difference.
    std::array<std::vector<int>, 2> order;
    std::array<std::vector<eZarvoTeamPosition>, 2> positions;
    std::array<int, 2> batterIndex{};
    int pitcher = -1;
    float stamina = 0.0f;

    // Compares every field, so one added later is checked without more code, provided Now() fills
    // it in. The stamina is compared exactly: a save that rounded it would make the test fail.
    bool operator==(const Situation&) const = default;

    // Reads the live match without null checks, so there must be a match with a current at bat and
    // a pitcher; the tests call it once a play has started.
    static Situation Now() {
        const BallGameModel& match = *BallGameModel::Instance();
        Situation now;
        now.balls = match.CurrentAtBat()->Balls();
        now.strikes = match.CurrentAtBat()->Strikes();
        now.outs = match.Outs();
        now.inning = match.Inning();
        now.half = match.InningSide();
        for (const eBaseType base : {ke_FirstBase, ke_SecondBase, ke_ThirdBase}) {
            if (const Runner* runner = match.RunnerCollection()->GetRunnerAtBase(base)) {
                // The bounds check of at() turns a base whose value is outside 0 to 2 into an
                // exception instead of a write past the array.
                now.onBase.at(static_cast<std::size_t>(base)) = runner->PlayerData()->Id();
            }
        }
        for (const TeamSide side : {TeamSide::Home, TeamSide::Away}) {
            const LineupCard& card = *match.GetLineup(side);
            const auto i = static_cast<std::size_t>(side);
            for (int slot = 0; slot < LineupCard::kBatterCount; ++slot) {
                now.order.at(i).push_back(card.GetCurrentBatterEntry(slot)->PlayerId());
            }
            now.positions.at(i) = card.FieldPositions();
            now.batterIndex.at(i) = match.GetTeamBatterIndex(side);
        }
        now.pitcher = match.GetCurrentPitcherEntry()->PlayerId();
        now.stamina = match.GetCurrentPitcherEntry()->GameData()->Stamina();
        return now;
    }
};

// GoogleTest finds this overload by the argument's type and prints both situations with it when a
// comparison fails. OnOneLine builds on it too, so its text is also what a killed game reports and
// its parent compares.
void PrintTo(const Situation& s, std::ostream* out) {
    *out << s.balls << "-" << s.strikes << ", " << s.outs << " out, inning " << s.inning << " "
         << engine::EnumName(s.half) << ", on base " << s.onBase[0] << " " << s.onBase[1] << " " << s.onBase[2]
         << ", pitcher " << s.pitcher << " at " << s.stamina;
    for (const std::size_t side : {0U, 1U}) {
        *out << "\n  side " << side << " at " << s.batterIndex.at(side) << ":";
        // The entry of a slot pairs the player's id with his field position, so both lists must
        // run by slot; at() throws if there are fewer positions than batters.
        for (std::size_t slot = 0; slot < s.order.at(side).size(); ++slot) {
            *out << " " << s.order.at(side)[slot] << "/" << engine::EnumName(s.positions.at(side).at(slot));
        }
    }
}

/// On one line, as a game about to be killed tells it to the test that started it.
std::string OnOneLine(const Situation& situation) {
    std::ostringstream text;
    PrintTo(situation, &text);
    std::string line = text.str();
    // The parent reads the child's output line by line, so the break before each side has to go.
    // Both processes build their text here, which keeps the two comparable. A stream prints a
    // float with six significant digits by default, so this comparison is a little coarser than
    // the one of two Situations.
    std::ranges::replace(line, '\n', '|');
    return line;
}

// The steps that the tests share: getting into an exhibition, waiting for play, leaving the match
// saved and coming back to its offer. The fixtures for the kills inherit them, so the child and
// its parent walk the same way.
class ContinuedMatch : public ScenarioTest, public engine::Trackable {
protected:
    explicit ContinuedMatch(probe::RunOptions options = {}) : ScenarioTest(std::move(options)) {}

    // Looked up anew on each call, because a restart puts another match in the place of the old
    // one. It must not be called while there is none; code that may run then asks IsValid first.
    BallGameModel& Match() const { return *BallGameModel::Instance(); }
    AtBat& Count() const { return *Match().CurrentAtBat(); }

    void StartExhibition() {
        probe::BootToMainMenu(*this);
        EnterExhibition();
    }

    /// In the home club's park, or in the next club's along as the options of the first screen would choose it; by day,
    /// unless `atNight` is set as those options would set it.
    void EnterExhibition(bool inTheNextPark = false, bool againstItsOwnClub = false) {
        // Waiting for each screen before the next key keeps an Enter from reaching a screen that
        // is still opening. The opponent has to be chosen on the first screen, before the Enter
        // that leaves it.
        for (const auto screen :
             {eGameFlowContext::eExhibitionModeContext, eGameFlowContext::eExhibitionChoosePitcherContext,
              eGameFlowContext::eExhibitionModifyLineupContext}) {
            Press(Key::Enter);
            probe::WaitForScreen(*this, screen);
            if (screen == eGameFlowContext::eExhibitionModeContext && againstItsOwnClub) {
                ChooseOwnClubAsOpponent();
            }
        }
        if (inTheNextPark) {
            const eTeam home = GameSetup::Current().GetTeam(TeamSide::Home);
            // The remainder brings the last club round to the first: with 30 clubs, club 29 gets
            // 30 % 30 = 0. The park and the time of day are set before the key that goes on to the
            // match.
            GameSetup::Current().SetStadiumOverrideTeam(eTeam{(engine::ToInt(home) + 1) % kClubCount});
        }
        if (atNight) {
            GameSetup::Current().SetDayTime(false);
        }
        Press(Key::P);
        WaitFor("context", "17");
        FollowStates();
        AwaitNextPlay();
    }

    /// On the team selection, steps the computer's club round to the keyboard's own, as a player does.
    void ChooseOwnClubAsOpponent() {
        const TeamSelectionPrefabVariables& teams = *UIScreenFactory::TeamSelectionViewInstance()->PrefabVariables();
        Press(Key::P);
        // Bounded by the number of clubs, so that a list in which the keyboard's club never comes
        // up ends the loop after one full round and the assertion below reports it.
        for (std::size_t step = 0; step < TeamSelectionPrefabVariables::GetAllTeams().size() &&
                                   teams.GetSelectedTeamP2() != teams.GetSelectedTeamP1();
             ++step) {
            Press(Key::Down);
        }
        // A failed ASSERT returns from this helper and not from the test, which goes on with the
        // failure recorded; the same holds for the other helpers.
        ASSERT_EQ(teams.GetSelectedTeamP2(), teams.GetSelectedTeamP1());
    }

    /// Quits, boots again over the same player's folder and leaves the start screen, which offers the saved match if
    /// there is one.
    void RestartToTheOffer() {
        Restart();
        LeaveTheStartScreen();
    }

    // Kept apart from RestartToTheOffer so that a test can do something between the restart and
    // the first key, such as clearing the recorded states.
    void LeaveTheStartScreen() {
        probe::BootToStartScreen(*this);
        Press(Key::Enter);
        // Gives the popup with the offer time to open, since callers look for it or press a key
        // for it right after this.
        RunSeconds(1.0f);
    }

    /// Records each state that the match passes through, once.
    void FollowStates() {
        // Every call starts the record afresh, but only the first one adds the handler: the
        // exchange sets the flag and hands back its old value. The call after a restart relies on
        // the handler added before it.
        states.clear();
        if (std::exchange(_followingStates, true)) {
            return;
        }
        OnFrameRun.Add(this, [this](double) {
            // Runs on frames without a match too, hence the check for one. A state lasting many
            // frames gives one entry, while a state that comes back later is entered again: Play,
            // Reset, Play makes three.
            if (BallGameModel::IsValid() && (states.empty() || states.back() != Match().State())) {
                states.push_back(Match().State());
            }
        });
    }

    // Waits for a play that starts after the call: entered with 3 plays counted, it returns at the
    // fourth. A play that began just before the call does not count, so call it straight after the
    // step that brings on the new play.
    void AwaitNextPlay() {
        const int started = _playsStarted;
        RunUntil(
            [this, started] {
                // The subscription is made while waiting, because after a restart the match does
                // not exist yet when the wait begins. The reference has to read as empty once its
                // match is gone, or the plays of the next one would not be counted.
                if (BallGameModel::IsValid() && !_followed) {
                    _followed = BallGameModel::Instance();
                    Match().OnPlayStarted.Add(this, [this] { ++_playsStarted; });
                }
                return _playsStarted > started;
            },
            "the next play", 120 * probe::kFramesPerSecond);
        RunSeconds(0.5f);
    }

    /// Whichever side the keyboard plays, the batter walks on the next pitch.
    void Walk() {
        // The flag must hold until the pitch has been thrown, and it is cleared once the next play
        // has begun so that later pitches are ordinary ones. With the count one short of the
        // limit, a single ball is enough for the walk.
        Match().SetAlwaysThrowBalls(true);
        Count().SetBalls(AtBat::kMaxBallCount - 1);
        // A computer pitcher throws of his own accord. If the keyboard has the defence, nothing
        // happens until Space is pressed, and the match needs a moment before it takes the key.
        if (GameSetup::Current().GetDefenseDevice() != framework::Device::Ai) {
            RunSeconds(1.5f);
            Press(Key::Space);
        }
        AwaitNextPlay();
        Match().SetAlwaysThrowBalls(false);
    }

    void SaveAndQuit() {
        // The pause menu is asked for between pitches, where the match may stop at once; during a
        // pitch the menu would come later than the fixed wait below allows.
        RunUntil([this] { return Match().IsValidSubstitutionTiming(); }, "a moment between pitches");
        Press(Key::Escape);
        RunSeconds(1.0f);
        ASSERT_NE(UIScreenFactory::Get(UIScreenID::ePauseMenu), nullptr);
        probe::ClickNode(*this, "SaveAndQuit");
        RunSeconds(1.0f);
        // Left and then Enter choose the answer that leads out to the main menu, which the wait
        // below confirms.
        Press(Key::Left);
        Press(Key::Enter);
        probe::WaitForScreen(*this, eGameFlowContext::eTileMainMenuContext);
    }

    /// The chart of controls that the loading screen shows, if any.
    static std::string ShownChart() {
        // Returns an empty string while there is no loading screen, no panel or no active chart.
        // Callers poll this from before the screen exists, so each step has to bear a missing
        // node.
        const UIScreenView* loading = UIScreenFactory::Get(UIScreenID::eLoading);
        const engine::Node* tips = loading != nullptr && loading->UIObject() != nullptr
                                       ? loading->UIObject()->FindDescendant("ControllerTipPanel")
                                       : nullptr;
        // The first chart in this order that is active in the hierarchy gives the answer; an
        // active chart under a hidden parent does not count.
        for (const char* name : {"Batting", "Pitching", "Baserunning", "Fielding"}) {
            const engine::Node* chart = tips != nullptr ? tips->Find(name) : nullptr;
            if (chart != nullptr && chart->IsActiveInHierarchy()) {
                return name;
            }
        }
        return {};
    }

    // Filled by the handler of FollowStates, oldest first; read it after AwaitNextPlay, when the
    // states that lead up to the play are in.
    std::vector<eBallGameState> states;
    // Read by EnterExhibition on its way to the match, so it has to be set before that call.
    bool atNight = false;

private:
    // Runs on over every match of a test and is not reset; only the growth since a wait began has
    // a meaning.
    int _playsStarted = 0;
    engine::Ref<BallGameModel> _followed;
    bool _followingStates = false;
};

// Brings the match into a state that a new one would not have, so that no field can agree by mere
// default: two outs, a gap on the bases, swapped fielders, a relieved pitcher, a 3-1 count and an
// odd stamina.
TEST_F(ContinuedMatch, SaveAndQuitThenContinueGivesBackTheCountTheRunnersTheOrderAndTheStamina) {
    StartExhibition();
    Walk();
    Walk();
    Walk();
    ASSERT_EQ(Match().RunnerDispatcher()->GetRunnersOnBase(), RunnersOnBase::All);
    MatchCheats::ChangeOuts(Match(), 2);
    // Takes away the runner on first and leaves second and third occupied. With a gap at first,
    // runners put back in a row from first base would be noticed, which full bases could not show.
    BattingPracticeDebug::ChangeRunner(ke_FirstBase);
    AwaitNextPlay();
    ASSERT_EQ(Match().RunnerDispatcher()->GetRunnersOnBase(), RunnersOnBase::SecondAndThird);

    Match().SwitchPlayerFieldPositions(Match().GetDefenseSide(), eZarvoTeamPosition::LeftField,
                                       eZarvoTeamPosition::RightField,
                                       Match().GetDefenseLineup()->UseDesignatedHitter());
    const TeamSide fielding = Match().GetDefenseSide();
    // Must be read before the replacement, after which the current pitcher is the reliever; the
    // check of games started needs both men.
    const int starter = Match().GetCurrentPitcherEntry()->PlayerId();
    const int reliever = Match().GetDefenseLineup()->Bullpen().front().PlayerId;
    Match().ReplacePitcher(PlayerDataManager::Instance()->GetPlayerData(reliever));
    RunSeconds(0.5f);
    Count().SetBalls(3);
    Count().SetStrikes(1);
    // Set after the pitching change, so that it lands on the reliever, and right before the
    // snapshot, so that no pitch can tire him in between.
    Match().GetCurrentPitcherEntry()->GameData()->SetStamina(0.61f);
    const Situation left = Situation::Now();
    ASSERT_EQ(left.outs, 2);
    SaveAndQuit();

    Restart();
    // Clears the states of the first match before the continued one exists, so that the record
    // compared at the end belongs to the continued match alone.
    FollowStates();
    LeaveTheStartScreen();
    Press(Key::Enter);
    // Going to the background while the figures are still being made must neither fail nor spoil the saved match.
    RunUntil(
        [] { return BallGameModel::IsValid() && BallGameModel::Instance()->State() == eBallGameState::Instantiation; },
        "the figures being made");
    engine::NotifyApplicationPause(true);
    engine::NotifyApplicationPause(false);
    AwaitNextPlay();

    EXPECT_EQ(Situation::Now(), left);
    // Only the one who started the match has started it.
    const auto gamesStarted = [fielding](int pitcher) {
        return GameSetup::Current()
            .GetPlayerStatRecord(fielding, pitcher)
            ->GetStat(eStats::GamesStarted, eStatUpdateMode::eNormal);
    };
    EXPECT_EQ(gamesStarted(starter), 1);
    EXPECT_EQ(gamesStarted(reliever), 0);
    const std::vector<eBallGameState> expected = {eBallGameState::Intro, eBallGameState::RestoreInProgressGame,
                                                  eBallGameState::Play};
    // Drops whatever was recorded before the Intro and wants exactly these three states from there
    // on, so a detour through any other state fails. If no Intro was seen, the list is empty and
    // fails as well.
    EXPECT_EQ(std::vector(std::ranges::find(states, eBallGameState::Intro), states.end()), expected);
}

// The clock of the box score counts the whole match: a continued one goes on from the time that it had been played
// before it was left, and keeps running.
TEST_F(ContinuedMatch, TheClockOfAContinuedMatchGoesOnFromTheTimeAlreadyPlayed) {
    // The clock is read in whole minutes, and stoi wants a text that begins with a number and
    // throws otherwise.
    const auto minutes = [this] { return std::stoi(Match().GetElapsedMinutes()); };
    StartExhibition();
    // 130 seconds make two full minutes and ten seconds more. A clock that began again at zero
    // would read less than that when the continued match gets to its next play.
    RunSeconds(130.0f);
    const int played = minutes();
    ASSERT_GE(played, 2);
    SaveAndQuit();

    Restart();
    LeaveTheStartScreen();
    Press(Key::Enter);
    AwaitNextPlay();
    const int continued = minutes();
    EXPECT_GE(continued, played);
    // One second more than a minute, so the whole minutes must step wherever in a minute the clock
    // stood: from 2:59 it gets to 4:00, from 2:00 to 3:01.
    RunSeconds(61.0f);
    EXPECT_GT(minutes(), continued);
}

// Each player's figures of the match come back with it, his stamina with them: the computer picks its relievers by
// what is left of each arm, and the substitutions screen shows it, for the bullpen as for the man on the mound.
TEST_F(ContinuedMatch, EveryPlayersStaminaComesBackWithTheMatch) {
    StartExhibition();
    Walk();
    // Side, player, stamina left and full.
    const auto staminas = [] {
        // The side is part of the key so that a player id found on both sides keeps two entries.
        // Floating-point values are formatted by fmt in the shortest form that reads back the
        // same, so equal texts mean equal values.
        std::map<std::pair<int, int>, std::string> each;
        for (const TeamSide side : {TeamSide::Home, TeamSide::Away}) {
            for (const auto& record : GameSetup::Current().GetTeamPlayerStats(side)->PlayerStatRecords()) {
                // Records without a player share the same id and would overwrite one another under
                // one key, so they are left out.
                if (record->Id() != PlayerStats::kEmptyId) {
                    each[{engine::ToInt(side), record->Id()}] =
                        fmt::format("{} of {}", record->SavedStamina(), record->MaxStamina());
                }
            }
        }
        return each;
    };
    const int tired = Match().GetDefenseLineup()->Bullpen().front().PlayerId;
    const auto record = GameSetup::Current().GetPlayerStatRecord(Match().GetDefenseSide(), tired);
    // With a full stamina of zero, 37 percent of it would be zero as well, and the reliever would
    // not stand out from an untouched one.
    ASSERT_GT(record->MaxStamina(), 0.0f) << "a pitcher of the bullpen has a stamina of his own";
    // A pitcher with a full stamina of 100 is left with 37. He has not been on the mound, so this
    // shows that the bullpen is saved too and not just the current pitcher.
    record->SetSavedStamina(record->MaxStamina() * 0.37f);
    const auto left = staminas();
    SaveAndQuit();

    RestartToTheOffer();
    Press(Key::Enter);
    AwaitNextPlay();
    EXPECT_EQ(staminas(), left);
}

TEST_F(ContinuedMatch, SaveAndQuitFromAPauseMenuOpenedAsAPlayEndsReachesTheMainMenuAndTheMatchIsOfferedAgain) {
    StartExhibition();
    Walk();
    RunUntil([this] { return Match().IsValidSubstitutionTiming(); }, "a moment between pitches");
    const Situation left = Situation::Now();
    // The play ends, and the pause key comes in the very frame in which the reset before the next pitch begins: the
    // reset then runs to its end behind the menu, which keeps the match still.
    Match().SetGameInProgressForceEndPlay(true);
    // Stops at the frame in which the end of the play is booked, so that the single frame run
    // below is the one in which the reset begins.
    RunUntil([this] { return Match().IsPlayBooked(); }, "the end of the play");
    // Held for one frame by hand, because the test depends on the very frame in which the key goes
    // down.
    Hold(Key::Escape);
    RunFrame();
    Hold(Key::Escape, false);
    RunSeconds(1.0f);
    ASSERT_NE(UIScreenFactory::Get(UIScreenID::ePauseMenu), nullptr);
    // Proves that the timing was met: in another state the menu would have opened between pitches,
    // and the rest would test the ordinary way out.
    ASSERT_EQ(Match().State(), eBallGameState::Reset);

    // The steps of SaveAndQuit are written out because that helper presses Escape first, which
    // would close the menu already open here.
    probe::ClickNode(*this, "SaveAndQuit");
    RunSeconds(1.0f);
    Press(Key::Left);
    Press(Key::Enter);
    probe::WaitForScreen(*this, eGameFlowContext::eTileMainMenuContext);

    RestartToTheOffer();
    ASSERT_TRUE(App::M().Popup().open()) << "the unfinished match is offered";
    Press(Key::Enter);
    AwaitNextPlay();
    EXPECT_EQ(Situation::Now(), left);
}

TEST_F(ContinuedMatch, ARelieverNamedWhileHisSideBatsTakesHisLeadWhenHeTakesTheFieldEvenAfterContinuing) {
    StartExhibition();
    const TeamSide batting = Match().GetOffenseSide();
    const int reliever = Match().GetOffenseLineup()->Bullpen().front().PlayerId;
    Match().ReplacePitcherWhileOnOffense(PlayerDataManager::Instance()->GetPlayerData(reliever));
    // Four runs before the save and three after it. A lead fixed when he was named would be 4 and
    // one that lost the saved score 3; only a lead taken as he goes to the mound, from the
    // restored score, is 4 + 3 = 7.
    Match().Score()->AddRunsToInning(4, 0, batting);
    // The next play's reset writes the autosave.
    Walk();
    SaveAndQuit();

    RestartToTheOffer();
    Press(Key::Enter);
    AwaitNextPlay();
    ASSERT_EQ(Match().GetOffenseSide(), batting);
    Match().Score()->AddRunsToInning(3, 0, batting);
    // Ending the half inning sends the batting side into the field, and with it the reliever who
    // was named before the save.
    MatchCheats::EndHalfInning(Match());
    AwaitNextPlay();
    ASSERT_EQ(Match().GetDefenseSide(), batting);
    ASSERT_EQ(Match().GetCurrentPitcherEntry()->PlayerId(), reliever);
    EXPECT_EQ(Match().OfficialScorer()->CurrentPitchersInitialLead().at(engine::ToInt(batting)), 7);
}

TEST_F(ContinuedMatch, TheFirstLoadingScreenShowsWhatThePlayerDoesInTheHalfInningThatIsTakenUp) {
    StartExhibition();
    // Has to be read before the half inning ends, since the sides then change places: a keyboard
    // that batted first pitches in the half that is saved, so the chart to expect is Pitching.
    const bool keyboardBatsFirst = GameSetup::Current().GetDefenseDevice() == framework::Device::Ai;
    MatchCheats::EndHalfInning(Match());
    AwaitNextPlay();
    SaveAndQuit();

    RestartToTheOffer();
    Press(Key::Enter);
    // Stops at the first chart that shows, so a wrong chart that is corrected later still fails.
    RunUntil([] { return !ShownChart().empty(); }, "the chart of the loading screen");
    EXPECT_EQ(ShownChart(), keyboardBatsFirst ? "Pitching" : "Batting");
}

TEST_F(ContinuedMatch, AMatchBegunInAChosenParkIsContinuedInIt) {
    probe::BootToMainMenu(*this);
    EnterExhibition(true);
    const eTeam park = GameSetup::Current().CurrentStadiumTeam();
    // Makes sure that the chosen park is not the home club's own; otherwise a continued match that
    // forgot the choice would end up in the right park all the same.
    ASSERT_NE(park, static_cast<eTeam>(SimulationDataManager::Instance()
                                           ->GetVexaTeamInfo(GameSetup::Current().GetTeam(TeamSide::Home))
                                           ->Stadium()));
    const std::string scene = Observe("scene");
    SaveAndQuit();

    RestartToTheOffer();
    Press(Key::Enter);
    AwaitNextPlay();
    EXPECT_EQ(Observe("scene"), scene);
    EXPECT_EQ(GameSetup::Current().CurrentStadiumTeam(), park);
}

TEST_F(ContinuedMatch, AMatchBegunAtNightIsContinuedAtNightAfterARestart) {
    probe::BootToMainMenu(*this);
    atNight = true;
    EnterExhibition();
    ASSERT_FALSE(GameSetup::Current().GetDayTime());
    const std::string scene = Observe("scene");
    SaveAndQuit();

    RestartToTheOffer();
    Press(Key::Enter);
    AwaitNextPlay();
    EXPECT_FALSE(GameSetup::Current().GetDayTime());
    EXPECT_EQ(Observe("scene"), scene);
}

TEST_F(ContinuedMatch, AClubAgainstItselfIsContinuedWithThePlayerOnTheSideHeLeft) {
    probe::BootToMainMenu(*this);
    EnterExhibition(false, true);
    ASSERT_EQ(GameSetup::Current().GetTeam(TeamSide::Home), GameSetup::Current().GetTeam(TeamSide::Away));
    // With the same club on both sides, the club cannot tell which side the keyboard plays, so the
    // side itself has to come back from the save.
    const TeamSide keyboardSide = GameSetup::Current().GetTeamSide(PlayingUser::Player1);
    SaveAndQuit();

    // The main menu's tile gives the player's runs first.
    GameInProgress& saved = *Session::Current().MainUser()->GameProgress()->Exhibition()->GameInProgress();
    // Unequal runs show the order: a keyboard on the home side must read 5 - 2, on the away side 2
    // - 5.
    saved.HomeTeamInfo.TeamScoreData->TotalRuns = 5;
    saved.AwayTeamInfo.TeamScoreData->TotalRuns = 2;
    // The runs were written straight into the saved record, so the panel has to be told to draw
    // them anew before its label is read.
    engine::FindNode("Exhibition")->GetComponent<GameInProgressPanel>()->Notify();
    EXPECT_EQ(engine::FindNode("Exhibition")->FindDescendant("Score")->GetComponent<engine::Label>()->Text(),
              keyboardSide == TeamSide::Home ? "5 - 2" : "2 - 5");

    RestartToTheOffer();
    Press(Key::Enter);
    AwaitNextPlay();
    EXPECT_EQ(GameSetup::Current().GetTeamSide(PlayingUser::Player1), keyboardSide);
    EXPECT_EQ(GameSetup::Current().GetUser(TeamSideExt::OtherSide(keyboardSide))->Device(), framework::Device::Ai);
}

TEST_F(ContinuedMatch, BackingOutOfTheOfferOfTheSavedMatchLeadsOnToTheMainMenuAndKeepsTheMatch) {
    StartExhibition();
    SaveAndQuit();

    RestartToTheOffer();
    ASSERT_TRUE(App::M().Popup().open());
    // Escape only puts the offer aside. Giving up the match takes the choice that
    // AnAbandonedMatchIsNotOfferedAgainAfterARestart clicks, so the autosave must still be there
    // afterwards.
    Press(Key::Escape);
    probe::WaitForScreen(*this, eGameFlowContext::eTileMainMenuContext);
    EXPECT_TRUE(Session::Current().MainUser()->GameProgress()->Exhibition()->HasAutoSave());
}

TEST_F(ContinuedMatch, AnAbandonedMatchIsNotOfferedAgainAfterARestart) {
    StartExhibition();
    Walk();
    SaveAndQuit();
    // On the main menu, Enter opens the tile of the exhibition, which offers the saved match
    // without any restart.
    Press(Key::Enter);
    RunUntil([] { return App::M().Popup().open(); }, "the offer of the saved match");
    RunSeconds(0.5f);
    probe::ClickText(*this, engine::Localize("AbandonGameLabel"));
    probe::WaitForScreen(*this, eGameFlowContext::eExhibitionModeContext);
    Press(Key::Escape);
    probe::WaitForScreen(*this, eGameFlowContext::eTileMainMenuContext);
    // The writing goes on beside the frames and is waited for in real time. A restart before it is
    // done could find the abandoned match still on the disk.
    support::RunUntilInRealTime(
        *this, [] { return !Session::Current().MainUser()->IsWritingToDisk(); }, "the files written");

    RestartToTheOffer();
    EXPECT_FALSE(App::M().Popup().open()) << "the start offers the match that was abandoned";
    EXPECT_FALSE(Session::Current().MainUser()->GameProgress()->Exhibition()->HasAutoSave());
}

TEST_F(ContinuedMatch, ATutorialSavedAndQuitLeavesTheSavedExhibitionAsItWas) {
    StartExhibition();
    SaveAndQuit();
    const engine::Path match = engine::UserFolder() / "exhibitiongip";
    const auto onTheDisk = [this] {
        support::RunUntilInRealTime(
            *this, [] { return !Session::Current().MainUser()->IsWritingToDisk(); }, "the saved match on the disk");
    };
    // The file is read after the writing has ended, here and again after the tutorial; a read in
    // the middle of a write would compare half a file.
    onTheDisk();
    const std::string saved = engine::ReadTextFile(match);

    probe::ClickNode(*this, "Baserunning");
    WaitFor("context", "17", 120 * probe::kFramesPerSecond);
    AwaitNextPlay();
    SaveAndQuit();
    onTheDisk();
    // Compares the whole text of the file, so even a save of the same exhibition written anew with
    // other contents would be noticed.
    EXPECT_EQ(engine::ReadTextFile(match), saved);

    // The Exhibition tile still offers the exhibition, and after a restart so does the start.
    RestartToTheOffer();
    ASSERT_TRUE(App::M().Popup().open());
    const std::shared_ptr<Exhibition> exhibition = Session::Current().MainUser()->GameProgress()->Exhibition();
    EXPECT_TRUE(exhibition->HasGameInProgress());
    EXPECT_EQ(engine::ReadTextFile(match), saved);
}

TEST_F(ContinuedMatch, TheExhibitionTileSumsUpTheSavedMatchWithTheUsersRunsFirst) {
    const auto text = [](std::string_view path) {
        return engine::FindNode("Exhibition")->FindDescendant(path)->GetComponent<engine::Label>()->Text();
    };
    // The summary takes the place of the tile's usual text, so one has to be shown and the other
    // hidden; both showing at once would fail.
    const auto showsSavedMatch = [] {
        const engine::Node& tile = *engine::FindNode("Exhibition");
        return tile.Find("Saved")->IsActive() && !tile.Find("Detail")->IsActive();
    };
    probe::BootToMainMenu(*this);
    EXPECT_FALSE(engine::FindNode("Exhibition")->Find("Saved")->IsActive());

    // No franchise has been started, so there is no season to take the user's club from.
    EnterExhibition();
    Walk();
    const int outs = Match().Outs();
    SaveAndQuit();
    EXPECT_TRUE(showsSavedMatch());
    EXPECT_EQ(text("Inning"), "1");
    EXPECT_EQ(text("Suffix"), "st");
    // The singular is for exactly one: the tile reads 0 Outs, 1 Out, 2 Outs.
    EXPECT_EQ(text("Outs"), std::to_string(outs) + (outs == 1 ? " Out" : " Outs"));

    GameProgress& progress = *Session::Current().MainUser()->GameProgress();
    GameInProgress& saved = *progress.Exhibition()->GameInProgress();
    // The two clubs differ here, so comparing the user's club with the home club is enough to know
    // whose runs come first.
    const bool isUserHome = progress.Exhibition()->UserTeam() == saved.HomeTeamInfo.Team;
    saved.HomeTeamInfo.TeamScoreData->TotalRuns = 5;
    saved.AwayTeamInfo.TeamScoreData->TotalRuns = 2;
    engine::FindNode("Exhibition")->GetComponent<GameInProgressPanel>()->Notify();
    EXPECT_EQ(text("Score"), isUserHome ? "5 - 2" : "2 - 5");

    RestartToTheOffer();
    ASSERT_TRUE(App::M().Popup().open());
    Press(Key::Escape);
    probe::WaitForScreen(*this, eGameFlowContext::eTileMainMenuContext);
    EXPECT_TRUE(showsSavedMatch());
}

TEST_F(ContinuedMatch, GoingToTheBackgroundDuringAPitchKeepsTheLastSaveAndStillPauses) {
    StartExhibition();
    // Between pitches the match may be saved, so this count of 2 is what going to the background
    // has to write.
    Count().SetBalls(2);
    engine::NotifyApplicationPause(true);
    engine::NotifyApplicationPause(false);
    RunSeconds(1.0f);
    const auto saved = Session::Current().MainUser()->GameProgress()->ActiveGameInProgress();
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->AtBatInfo.AtBatBalls, 2);
    EXPECT_NE(UIScreenFactory::Get(UIScreenID::ePauseMenu), nullptr);
    Press(Key::Escape);
    RunSeconds(1.0f);
    // The menu must be gone before the pitch, or the last wait of the test would be met by this
    // one instead of a new pause.
    ASSERT_EQ(UIScreenFactory::Get(UIScreenID::ePauseMenu), nullptr);

    Match().SetAlwaysThrowBalls(true);
    if (GameSetup::Current().GetDefenseDevice() != framework::Device::Ai) {
        RunSeconds(1.5f);
        Press(Key::Space);
    }
    RunUntil([this] { return Match().WasBallPitched(); }, "the pitch");
    // Changes the live count while the pitch is under way. If going to the background saved now,
    // the record would hold 3; it must still hold the 2 of the last save.
    Count().SetBalls(3);
    engine::NotifyApplicationPause(true);
    engine::NotifyApplicationPause(false);
    RunSeconds(1.0f);
    EXPECT_EQ(Session::Current().MainUser()->GameProgress()->ActiveGameInProgress()->AtBatInfo.AtBatBalls, 2);
    // The pause waits for a moment at which the match may stop.
    RunUntil([] { return UIScreenFactory::Get(UIScreenID::ePauseMenu) != nullptr; }, "the pause menu");
}

/// The chalk, the wetness and the scuffing of the clay, as the field shows them now.
std::array<float, 3> FieldWear() {
    // Needs a loaded field, since the result of the search is used unchecked. The three values are
    // returned as an array so that they can be compared in one go.
    const FieldManager& field = *engine::FindComponent<FieldManager>();
    return {field.GameTime(), field.secure_Wetness(), field.secure_LayerMask_C_Push()};
}

TEST_F(ContinuedMatch, AContinuedMatchShowsTheFieldAsWornAsItWasLeft) {
    StartExhibition();
    const std::array<float, 3> fresh = FieldWear();
    for (const eInningSide half : {eInningSide::Bottom, eInningSide::Top, eInningSide::Bottom}) {
        MatchCheats::EndHalfInning(Match());
        // Waits for the half inning to change before waiting for a play, so that the following
        // step cannot end the same half twice.
        RunUntil([&] { return Match().InningSide() == half; }, "the next half inning", 120 * probe::kFramesPerSecond);
        AwaitNextPlay();
    }
    // From the top of the first, three halves on is the bottom of the second, and Inning() gives 1
    // there because it counts from zero.
    ASSERT_EQ(Match().Inning(), 1);
    const std::array<float, 3> left = FieldWear();
    // Without any wear, the comparison at the end would also hold for a field laid out afresh.
    EXPECT_GT(left[0], fresh[0]) << "the chalk does not wear";
    SaveAndQuit();

    RestartToTheOffer();
    Press(Key::Enter);
    AwaitNextPlay();
    ASSERT_EQ(Match().Inning(), 1);
    EXPECT_EQ(FieldWear(), left);
}

/// The player's folder of a game that the test below starts and kills; unset in every other run.
constexpr const char* kKilledFolderVariable = "ZARVO_TEST_KILLED_GAMES_FOLDER";
// The child prints this before its situation, and the parent finds the line by it among the other
// output, so both must use the same constant.
constexpr std::string_view kToldMark = "saved and back at the main menu: ";

/// The game that is killed: it saves and quits a match, tells the test so once the main menu shows it, and plays on
/// in the menus until the kill.
class ContinuedMatchBeforeAKill : public ContinuedMatch {
protected:
    // The options are wanted while the base is being constructed, before this object is complete,
    // so they come from a static function.
    ContinuedMatchBeforeAKill() : ContinuedMatch(Options()) {}

    static probe::RunOptions Options() {
        const char* folder = std::getenv(kKilledFolderVariable);
        // An unset variable gives an empty path, and the test body then skips itself; the parent
        // sets it to its own folder, so the killed game saves where the parent will look.
        return {.userFolder = folder != nullptr ? engine::Path(folder) : engine::Path()};
    }
};

TEST_F(ContinuedMatchBeforeAKill, SavesAndQuitsThenWaitsToBeKilled) {
    // This test is found by every ordinary run of the executable as well, where nobody would kill
    // it.
    if (std::getenv(kKilledFolderVariable) == nullptr) {
        GTEST_SKIP() << "started by the test of a kill after saving";
    }
    StartExhibition();
    Walk();
    Walk();
    RunUntil([this] { return Match().IsValidSubstitutionTiming(); }, "a moment between pitches");
    // Taken at a moment between pitches and before quitting, because there is no match to read
    // once the main menu shows.
    const std::string left = OnOneLine(Situation::Now());
    SaveAndQuit();
    // The view covers a whole string literal, so its data ends in a null and may be printed with
    // %s.
    std::printf("%s%s\n", kToldMark.data(), left.c_str());
    // Output into a pipe is held back in a buffer, which a killed process does not write out;
    // without the flush the parent would wait for a line that stays here.
    std::fflush(stdout);
    constexpr int kMostSecondsBeforeTheKill = 600;
    // Bounds the wait, so that a child whose parent has gone ends with a failure instead of
    // running on.
    RunSeconds(kMostSecondsBeforeTheKill);
    FAIL() << "the game was never killed";
}

TEST_F(ContinuedMatch, AMatchSavedAndQuitIsOnTheDiskWhenTheMainMenuShowsAndSurvivesAKillThere) {
    // The program env sets the variable for the child alone, leaving this process's own
    // environment as it is. On Linux the link /proc/self/exe leads to the running executable, and
    // the filter picks the one fixture that waits for the kill.
    support::ChildProcess killed({"env", std::string(kKilledFolderVariable) + "=" + UserFolder().string(),
                                  std::filesystem::read_symlink("/proc/self/exe").string(),
                                  "--gtest_filter=ContinuedMatchBeforeAKill.*"});
    std::string told;
    std::string said;
    // An empty string means the end of the output; a blank line still comes with its line break
    // and does not end the loop.
    for (std::string line = killed.ReadLine(); !line.empty(); line = killed.ReadLine()) {
        if (line.starts_with(kToldMark)) {
            // Cuts off the mark in front and the line break behind: the mark has 33 characters, so
            // a line of 100 leaves 100 - 33 - 1 = 66.
            told = line.substr(kToldMark.size(), line.size() - kToldMark.size() - 1);
            break;
        }
        // What the child printed before the mark is kept for the message of the assertion, where
        // it shows how far the game got.
        said += line;
    }
    // As a pulled plug would, the moment the player has been shown the menu.
    killed.Kill();
    ASSERT_FALSE(told.empty()) << "the game did not get back to the main menu:\n" << said;

    RestartToTheOffer();
    ASSERT_TRUE(App::M().Popup().open()) << "the saved match is offered";
    Press(Key::Enter);
    AwaitNextPlay();
    EXPECT_EQ(OnOneLine(Situation::Now()), told);
    // A kill during a write could leave a half-finished temporary file in the folder; none may
    // remain after the restart.
    for (const std::string& file : engine::ListFiles(UserFolder())) {
        EXPECT_FALSE(engine::IsTemporaryFileName(file)) << file;
    }
}

/// How the game that the test below kills ends its match; unset in every other run.
constexpr const char* kEndingVariable = "ZARVO_TEST_ENDING_BEFORE_THE_KILL";
constexpr std::string_view kBoxScoreMark = "the box score shows";

/// The game that is killed at the box score: it ends a match as it is told, tells the test once the box score shows and
/// what it has saved is on the disk, and waits there for the kill.
class MatchEndedBeforeAKill : public ContinuedMatchBeforeAKill {
protected:
    /// The third out of the only inning, the home side ahead: the batter is struck out.
    void StrikeOutTheLastBatter() {
        // With a single inning and the home side ahead, the third out of the top half ends the
        // match, as the home side need not bat.
        GameSetup::Current().SetNbInnings(1);
        MatchCheats::AddRuns(Match(), TeamSide::Home, 1);
        RunUntil([this] { return Match().IsValidSubstitutionTiming(); }, "a moment between pitches");
        // The outs still missing to one short of the limit: with three outs to a half and one
        // already made, 3 - 1 - 1 = 1. The strikeout then supplies the last.
        MatchCheats::ChangeOuts(Match(), BallGameModel::kOutPerInningSide - 1 - Match().Outs());
        Match().SetAlwaysThrowStrikes(true);
        Count().SetStrikes(AtBat::kMaxStrikeCount - 1);
        const bool isPitching = GameSetup::Current().GetDefenseDevice() != framework::Device::Ai;
        RunUntil(
            [this, isPitching] {
                // The condition is checked over and over, so Space is pressed again whenever the
                // match is between pitches, until a pitch brings the out. A computer pitcher needs
                // no key.
                if (isPitching && Match().IsValidSubstitutionTiming()) {
                    Press(Key::Space);
                }
                return Match().IsGameOver();
            },
            "the last out", 120 * probe::kFramesPerSecond);
        // Tells this ending from the forced win, so that the two cases do not test the same thing
        // twice.
        ASSERT_EQ(Match().GameOverType(), eGameOverType::NormalEnding);
    }

    void GoOnToTheBoxScore() {
        // With two seconds before each Enter, this allows 120 seconds for whatever comes between
        // the last out and the box score. The loop looks for the box score before each press, so
        // no Enter falls on it.
        constexpr int kMostPresses = 60;
        for (int presses = 0; presses < kMostPresses && UIScreenFactory::Get(UIScreenID::ePostGameStats) == nullptr;
             ++presses) {
            RunSeconds(2.0f);
            Press(Key::Enter);
        }
        ASSERT_NE(UIScreenFactory::Get(UIScreenID::ePostGameStats), nullptr) << "the box score never showed";
    }
};

TEST_F(MatchEndedBeforeAKill, EndsAMatchThenWaitsToBeKilledAtItsBoxScore) {
    const char* ending = std::getenv(kEndingVariable);
    if (ending == nullptr) {
        GTEST_SKIP() << "started by the test of a kill at the box score";
    }
    // The parent's parameter arrives here as text. Any value other than the two that are named,
    // such as LastOut, leads to the strikeout.
    if (std::string_view(ending) == "FranchiseGame") {
        probe::StartFranchise(*this, {.team = eTeam::SOL});
        probe::PlayUserMatch(*this);
    } else {
        // A play first, so that the match has been saved as it goes before it ends.
        StartExhibition();
        Walk();
        if (std::string_view(ending) == "ForcedWin") {
            Match().AwayTeamWins();
        } else {
            StrikeOutTheLastBatter();
        }
    }
    GoOnToTheBoxScore();
    // The box score as the player sees it, a while after the end: what the game has saved by then is on the disk.
    support::RunUntilInRealTime(
        *this, [] { return !Session::Current().MainUser()->IsWritingToDisk(); }, "the files written");
    std::printf("%s\n", kBoxScoreMark.data());
    std::fflush(stdout);
    constexpr int kMostSecondsBeforeTheKill = 600;
    RunSeconds(kMostSecondsBeforeTheKill);
    FAIL() << "the game was never killed";
}

// The parameter is the name of the ending, which the test hands on to the child through the
// environment.
class FinishedMatchKilledAtItsBoxScore : public ContinuedMatch, public ::testing::WithParamInterface<const char*> {};

TEST_P(FinishedMatchKilledAtItsBoxScore, IsNotOfferedAtTheNextStartAndItsResultIsBookedOnce) {
    support::ChildProcess killed({"env", std::string(kKilledFolderVariable) + "=" + UserFolder().string(),
                                  std::string(kEndingVariable) + "=" + GetParam(),
                                  std::filesystem::read_symlink("/proc/self/exe").string(),
                                  "--gtest_filter=MatchEndedBeforeAKill.*"});
    bool isShown = false;
    std::string said;
    for (std::string line = killed.ReadLine(); !line.empty(); line = killed.ReadLine()) {
        if (line.starts_with(kBoxScoreMark)) {
            isShown = true;
            break;
        }
        said += line;
    }
    // Killed before the assertion, so that a child that never got to the box score does not run on
    // after the test has failed.
    killed.Kill();
    ASSERT_TRUE(isShown) << "the game did not get to the box score:\n" << said;

    RestartToTheOffer();
    // The saved matches are read beside the frames: the start has looked at them once it offers one or leads on.
    support::RunUntilInRealTime(
        *this,
        [this] {
            // Either outcome ends the wait, so a match wrongly offered is reported by the check
            // below and not as a wait that ran out.
            return App::M().Popup().open() ||
                   Observe("context") == std::to_string(engine::ToInt(eGameFlowContext::eTileMainMenuContext));
        },
        "the offer of a saved match or the main menu");
    EXPECT_FALSE(App::M().Popup().open()) << "the start offers the finished match as one in progress";
    const GameProgress& progress = *Session::Current().MainUser()->GameProgress();
    EXPECT_FALSE(progress.Exhibition()->HasAutoSave());
    EXPECT_FALSE(progress.Franchise()->HasAutoSave());
    if (std::string_view(GetParam()) == "FranchiseGame") {
        // A result that was lost would leave 0, and one booked at the end of the match and again
        // at the next start would make 2.
        EXPECT_EQ(progress.Franchise()->GamesPlayed(), 1) << "the finished game in the franchise's record";
    }
}

// The last argument names each case after its parameter, as in
// Endings/FinishedMatchKilledAtItsBoxScore. GoogleTest takes only letters, digits and underscores
// in such names, so a new ending must keep to them.
INSTANTIATE_TEST_SUITE_P(Endings, FinishedMatchKilledAtItsBoxScore,
                         ::testing::Values("ForcedWin", "LastOut", "FranchiseGame"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace game
