/*
 * Makes substitutions and injuries in a running match and checks that the line-up cards, the
 * current plate appearance, the player records and the announced events agree. The fixture plays
 * up to the first reset and only then starts listening, so its lists hold just what a test causes.
 * Tests call the match model directly, then read the result at once or run frames until the
 * figures on the field have caught up. The later ones follow a newcomer's figure through its setup
 * states, and the computer's pitcher from being held back to pitching again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/lifetime/event.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/characters/figures/character.h"
#include "game/data/injuries/injury_enums.h"
#include "game/data/injuries/player_injury.h"
#include "game/data/injuries/team_player_injuries.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/data/players/positions.h"
#include "game/data/stats/player_stats.h"
#include "game/fielding/control/fielder_controller.h"
#include "game/fielding/fielder.h"
#include "game/fielding/trees/pitcher_bt.h"
#include "game/match/ball_game_model.h"
#include "game/match/lineup/lineup_card.h"
#include "game/match/scoring/at_bat.h"
#include "game/match/scoring/records/base_type.h"
#include "game/match/setup/game_setup.h"
#include "game/running/runner.h"
#include "probe/harness/full_match.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

/// A match at its first pitch, with a note of every substitution that the match announces.
class Substitutions : public ScenarioTest, public engine::Trackable {
protected:
    // Entering the match and waiting for the reset happen here, so a match that never reaches its
    // first play fails before the body of a test runs.
    Substitutions() : model(probe::EnterFullMatch(*this, {.innings = 9})) {
        int resets = 0;
        model.OnPlayReset.Add(this, [&resets](bool, bool) { ++resets; });
        RunUntil([&] { return resets > 0; }, "a reset", 120 * probe::kFramesPerSecond);
        // The handler refers to a counter local to this constructor, so it must be gone before the
        // constructor returns.
        model.OnPlayReset.RemoveAll(this);
        model.OnBatterSubstitution.Add(this, [this](bool injured) { batterChanges.push_back(injured); });
        model.OnPitcherSubstitution.Add(
            this, [this](bool forced, bool injured) { pitcherChanges.emplace_back(forced, injured); });
        // Keeps the position and drops the flag, so tests can check who was announced and in which
        // order, but not that second argument.
        model.OnFielderSubstitution.Add(
            this, [this](eDefensePosition position, bool) { fielderChanges.push_back(position); });
        model.OnRunnerSubstitution.Add(this, [this](eBaseType base, int battingPos, int replacedId) {
            runnerChanges.push_back({base, battingPos, replacedId});
        });
    }

    // The defaulted equality lets a whole list be compared in one expectation, which checks
    // number, order and contents together.
    struct RunnerChange {
        eBaseType base;
        int battingPos;
        int replacedId;
        bool operator==(const RunnerChange&) const = default;
    };

    // A bullpen entry is read for its player id, and the data manager turns that into the shared
    // player object the model's methods take. The bullpen must not be empty, since the first entry
    // is read without a check.
    static std::shared_ptr<PlayerData> FirstOfTheBullpen(const LineupCard& card) {
        return PlayerDataManager::Instance()->GetPlayerData(card.Bullpen().front().PlayerId);
    }

    // Gives -1 when the side has no record for the player, so an expected 0 also proves that the
    // record exists.
    static int GamesPlayed(TeamSide side, const PlayerData& player) {
        const auto record = GameSetup::Current().GetPlayerStatRecord(side, player.Id());
        return record ? record->GetStat(eStats::BatterGames, eStatUpdateMode::eNormal) : -1;
    }

    BallGameModel& model;
    std::vector<bool> batterChanges;
    // Each pair is forced first, then injured.
    std::vector<std::pair<bool, bool>> pitcherChanges;
    std::vector<eDefensePosition> fielderChanges;
    std::vector<RunnerChange> runnerChanges;
};

TEST_F(Substitutions, APinchHitterTakesThePlateAppearanceAndHasPlayed) {
    const std::shared_ptr<PlayerData> pinchHitter = model.GetOffenseLineup()->Bench().front();
    const TeamSide side = model.GetOffenseSide();
    // Starting from 0 is required for the 1 further down to be the work of this substitution.
    ASSERT_EQ(GamesPlayed(side, *pinchHitter), 0);

    model.ReplaceBatter(pinchHitter);
    RunSeconds(1.0f);

    EXPECT_EQ(batterChanges, std::vector<bool>{false});
    EXPECT_EQ(model.CurrentAtBat()->Batter(), pinchHitter);
    EXPECT_TRUE(model.CurrentAtBat()->IsPinchHitter());
    EXPECT_EQ(model.GetCurrentBatter(), pinchHitter);
    EXPECT_EQ(GamesPlayed(side, *pinchHitter), 1);
    // The checks above concern the player's data; this is the figure on the field, which must
    // exist and carry the same player after the second of play.
    ASSERT_NE(model.CurrentBatter(), nullptr);
    EXPECT_EQ(model.CurrentBatter()->PlayerData()->Id(), pinchHitter->Id());
}

TEST_F(Substitutions, AParkWithoutAScoreboardOnlySaysSoWhenABatterIsReplaced) {
    engine::Node* scoreboard = engine::FindNode("StadiumScoreboard");
    ASSERT_NE(scoreboard, nullptr);
    scoreboard->SetActive(false);
    // Announced ahead of the substitution, because the error is raised while the batter is being
    // replaced. The change itself must still go through and be announced once.
    ExpectError("scoreboard is null");

    model.ReplaceBatter(model.GetOffenseLineup()->Bench().front());
    RunSeconds(1.0f);

    EXPECT_EQ(batterChanges.size(), 1U);
}

TEST_F(Substitutions, OnlyTheFieldingSidesPitchingChangeIsAnnouncedAndFacesTheBatter) {
    // Set to true beforehand, so that the false below can only come from the change of pitcher.
    model.SetCurrentPitcherHasFacedOneBatter(true);
    const std::shared_ptr<PlayerData> reliever = FirstOfTheBullpen(*model.GetDefenseLineup());
    model.ReplacePitcher(reliever);
    // Neither forced nor injured: the old pitcher was still in the line-up and healthy when he was
    // replaced.
    EXPECT_EQ(pitcherChanges, (std::vector<std::pair<bool, bool>>{{false, false}}));
    EXPECT_EQ(model.CurrentAtBat()->Pitcher(), reliever);
    EXPECT_EQ(model.GetCurrentPitcher(), reliever);
    EXPECT_FALSE(model.CurrentPitcherHasFacedOneBatter());

    // The side at bat names its next pitcher without a word, and the plate appearance keeps the one who pitches.
    model.ReplacePitcherWhileOnOffense(FirstOfTheBullpen(*model.GetOffenseLineup()));
    EXPECT_EQ(pitcherChanges.size(), 1U);
    EXPECT_EQ(model.CurrentAtBat()->Pitcher(), reliever);
}

TEST_F(Substitutions, ASwitchOfPositionsIsAnnouncedForTheFieldingSideOnlyFirstPlayerFirst) {
    using enum eZarvoTeamPosition;
    // The side at bat goes first, while the list is still empty, so a wrong announcement for it
    // could not hide among the fielding side's two.
    model.SwitchPlayerFieldPositions(model.GetOffenseSide(), LeftField, RightField, true);
    EXPECT_TRUE(fielderChanges.empty());

    model.SwitchPlayerFieldPositions(model.GetDefenseSide(), LeftField, RightField, true);
    // The switch takes line-up positions while the event reports defensive ones, hence the
    // conversion. The order follows the arguments: left field, then right field.
    EXPECT_EQ(fielderChanges, (std::vector<eDefensePosition>{ZarvoTeamPositionExt::GetDefensivePosition(LeftField),
                                                             ZarvoTeamPositionExt::GetDefensivePosition(RightField)}));
}

TEST_F(Substitutions, APitchingChangeAfterThePitcherWasBattedForIsForced) {
    LineupCard& card = *model.GetDefenseLineup();
    // Giving up the designated hitter in a switch puts the pitcher into the batting order.
    model.SwitchPlayerFieldPositions(model.GetDefenseSide(), eZarvoTeamPosition::LeftField,
                                     eZarvoTeamPosition::RightField, false);
    ASSERT_FALSE(card.UseDesignatedHitter());
    // Stays -1 if no batting place holds the pitcher, and the assertion after the loop then stops
    // the test before it is used as a place.
    int pitchersPlace = -1;
    for (int place = 0; place < LineupCard::kBatterCount; ++place) {
        if (card.GetZarvoPosForBattingPos(place) == eZarvoTeamPosition::StartingPitcher) {
            pitchersPlace = place;
        }
    }
    ASSERT_GE(pitchersPlace, 0);
    // Batting for the pitcher takes him out of the game, so the side is left with no current
    // pitcher. This goes to the card directly and not through the model, so the relief below is
    // the first pitching change announced.
    card.ReplaceBatterFromBench(pitchersPlace, card.Bench().front());
    ASSERT_TRUE(card.LastPitcherRemoved());
    ASSERT_EQ(model.GetCurrentPitcher(), nullptr);

    const std::shared_ptr<PlayerData> reliever = FirstOfTheBullpen(card);
    model.ReplacePitcher(reliever);

    // The first flag is true because the vacancy had to be filled, the second false because nobody
    // was hurt; an ordinary change gives false for both.
    EXPECT_EQ(pitcherChanges, (std::vector<std::pair<bool, bool>>{{true, false}}));
    EXPECT_EQ(model.GetCurrentPitcher(), reliever);
    EXPECT_EQ(model.CurrentAtBat()->Pitcher(), reliever);
}

// A newcomer from the bench leaves it; a pitcher who comes in elsewhere takes the place and leaves the staff alone.
TEST_F(Substitutions, FieldersRunnersAndBattersFromTheBenchTakeThePlaceAndHaveOnlyTheirOwnAnnouncement) {
    // References to the live cards, so each later read sees the substitutions made so far.
    LineupCard& fielding = *model.GetDefenseLineup();
    LineupCard& batting = *model.GetOffenseLineup();
    const TeamSide fieldingSide = model.GetDefenseSide();
    const TeamSide battingSide = model.GetOffenseSide();
    // Looks up who holds a batting place at the moment of the call, so the same helper serves
    // before and after a change.
    const auto playerAt = [](const LineupCard& card, int place) {
        return card.GetCurrentBatterEntry(place)->PlayerData();
    };
    // Fielder announcements name a defensive position while the model is told a batting place;
    // this leads from one to the other.
    const auto fieldPositionAt = [](const LineupCard& card, int place) {
        return ZarvoTeamPositionExt::GetDefensivePosition(card.GetZarvoPosForBattingPos(place));
    };

    const std::shared_ptr<PlayerData> fielder = fielding.Bench().front();
    model.ReplaceFielder(1, fielder);
    EXPECT_EQ(playerAt(fielding, 1), fielder);
    EXPECT_EQ(fielderChanges, std::vector<eDefensePosition>{fieldPositionAt(fielding, 1)});
    EXPECT_EQ(GamesPlayed(fieldingSide, *fielder), 1);
    EXPECT_TRUE(std::ranges::none_of(fielding.Bench(), [&](const auto& player) { return player == fielder; }));

    // Counted after the first substitution, which already took a man off the bench, so the
    // comparison covers only the pitcher's move.
    const std::size_t benchBefore = fielding.Bench().size();
    const std::size_t bullpenBefore = fielding.Bullpen().size();
    const std::shared_ptr<PlayerData> pitcherInTheField = FirstOfTheBullpen(fielding);
    model.ReplaceFielderWithPitcher(2, pitcherInTheField);
    EXPECT_EQ(playerAt(fielding, 2), pitcherInTheField);
    EXPECT_EQ(fielding.Bench().size(), benchBefore);
    EXPECT_EQ(fielding.Bullpen().size(), bullpenBefore);
    EXPECT_EQ(fielderChanges.size(), 2U);

    // Must be read before the replacement, since afterwards place 3 belongs to the pinch runner
    // and the announced id is that of the man who left.
    const std::shared_ptr<PlayerData> replacedRunner = playerAt(batting, 3);
    const std::shared_ptr<PlayerData> pinchRunner = batting.Bench().front();
    model.ReplaceRunner(eBaseType::ke_SecondBase, 3, pinchRunner);
    EXPECT_EQ(playerAt(batting, 3), pinchRunner);
    EXPECT_EQ(runnerChanges, (std::vector<RunnerChange>{{eBaseType::ke_SecondBase, 3, replacedRunner->Id()}}));
    EXPECT_EQ(GamesPlayed(battingSide, *pinchRunner), 1);

    // A change of the batting order between plays is no news on the field.
    const std::shared_ptr<PlayerData> batter = batting.Bench().front();
    model.ReplaceBattingLineupEntry(4, batter);
    EXPECT_EQ(playerAt(batting, 4), batter);
    EXPECT_EQ(GamesPlayed(battingSide, *batter), 1);
    // Two fielder changes and one runner change are the totals from the steps above, so the new
    // batting entry added nothing, and no step spilled into another kind of announcement.
    EXPECT_EQ(fielderChanges.size(), 2U);
    EXPECT_EQ(runnerChanges.size(), 1U);
    EXPECT_TRUE(batterChanges.empty());
    EXPECT_TRUE(pitcherChanges.empty());
}

// A newcomer's figure is built first; then his position's barrier opens, which a match on one machine passes at the
// next update of the multiplayer manager, and only then is he started afresh. Nobody else is touched.
TEST_F(Substitutions, AReplacedFieldersFigureIsBuiltBeforeHisBarrierAndOnlyTheBarrierStartsHimAfresh) {
    // The figure goes through two checked states: Initialized straight after the call, and
    // Complete once it is built.
    const std::shared_ptr<PlayerData> newcomer = model.GetDefenseLineup()->Bench().front();
    model.ReplaceFielder(1, newcomer);
    ASSERT_EQ(fielderChanges.size(), 1U);
    Fielder& replaced = *model.GetFielder(fielderChanges.front());
    // A bystander for comparison: the shortstop, or the second baseman when the shortstop is the
    // one replaced, so the two are never the same man.
    Fielder& other =
        *model.GetFielder(fielderChanges.front() == eDefensePosition::ke_Shortstop ? eDefensePosition::ke_SecondBase
                                                                                   : eDefensePosition::ke_Shortstop);
    EXPECT_EQ(replaced.PlayerData(), newcomer);
    EXPECT_EQ(replaced.GetCharacterSetupState(), Character::eCharacterSetupState::Initialized);
    EXPECT_EQ(other.GetCharacterSetupState(), Character::eCharacterSetupState::Complete);

    // A reset would clear the bag that each is sent to.
    replaced.AssignedBase = eBaseType::ke_ThirdBase;
    // Third base serves as a marker on both men; its turning to none is how the test sees that a
    // figure was started afresh.
    other.AssignedBase = eBaseType::ke_ThirdBase;
    RunUntil([&] { return replaced.GetCharacterSetupState() == Character::eCharacterSetupState::Complete; },
             "the newcomer's figure", 10 * probe::kFramesPerSecond);
    // Still marked although the figure is complete, so completing the figure is not what resets
    // him.
    EXPECT_EQ(replaced.AssignedBase, eBaseType::ke_ThirdBase) << "started afresh before his barrier opened";
    // Returns the number of frames it took, which must be exactly one.
    const int frames = RunUntil([&] { return replaced.AssignedBase == eBaseType::ke_None; }, "his barrier", 10);
    EXPECT_EQ(frames, 1) << "the barrier opens as his figure is done and passes at the manager's next update";
    EXPECT_EQ(other.AssignedBase, eBaseType::ke_ThirdBase);
    // The bystander was never reset, so his marker is taken off by hand.
    other.AssignedBase = eBaseType::ke_None;
}

// The computer's pitcher is started with his pitching held back when he comes in for an injured man, as a fresh
// figure waits for the injury notice; the passing of his barrier takes it up all the same.
TEST_F(Substitutions, TheComputersNewPitcherTakesUpPitchingOnceHisBarrierPassesWhetherOrNotTheOldOneWasHurt) {
    Fielder& pitcher = *model.GetFielder(eDefensePosition::ke_Pitcher);
    ASSERT_TRUE(pitcher.FielderController()->UserIsAI());
    // Both cases run in one match, so pitching is switched off again at the start of each round;
    // otherwise the second would begin with what the first had enabled.
    for (const bool dueToInjury : {false, true}) {
        pitcher.PitcherBT()->ResetPitcher();
        ASSERT_FALSE(pitcher.PitcherBT()->IsPitchingBehaviorEnabled());
        // The event is raised directly, so its listeners run without any change to the line-up.
        // Forced and injured share one value: both false in the first round, both true in the
        // second.
        model.OnPitcherSubstitution.Raise(dueToInjury, dueToInjury);
        RunUntil([&] { return pitcher.GetCharacterSetupState() == Character::eCharacterSetupState::Complete; },
                 "the newcomer's figure", 10 * probe::kFramesPerSecond);
        EXPECT_TRUE(pitcher.PitcherBT()->IsPitchingBehaviorEnabled()) << dueToInjury;
    }
}

/// The match's injury lists, which a season's match takes from its season, empty for both sides.
void GiveBothSidesInjuryLists() {
    GameSetup& setup = GameSetup::Current();
    // Home comes first, then away; each list is made for its own team.
    setup.RestoreInjuriesFromInprogress(std::make_shared<TeamPlayerInjuries>(setup.GetTeam(TeamSide::Home)),
                                        std::make_shared<TeamPlayerInjuries>(setup.GetTeam(TeamSide::Away)));
}

// Body side and severity are fixed, so callers vary only the man, the kind of injury and the days.
// The time is taken from the current setup, which must therefore belong to a running match.
std::shared_ptr<PlayerInjury> InjuryOf(int playerId, eInjury injury, float days) {
    return std::make_shared<PlayerInjury>(playerId, injury, eBodySide::Left, eInjurySeverity::Minor, days,
                                          GameSetup::Current().GetGameTime());
}

// The man at the plate is among the runners, the pitcher among the fielders: each is marked where he stands. A second
// injury of one man in one game takes the place of the first; a man on the bench is only put on the list.
TEST_F(Substitutions, AnInjuryIsListedForHisSideAndMarkedOverTheManWhereverHeStands) {
    GiveBothSidesInjuryLists();
    // The batter's figure may not be there yet at the first reset, and the mark to be checked
    // hangs on that figure.
    RunUntil([this] { return model.CurrentBatter() != nullptr; }, "the batter", 5 * probe::kFramesPerSecond);
    const TeamSide batting = model.GetOffenseSide();
    const TeamSide fielding = model.GetDefenseSide();
    const engine::Ref<Runner> batter = model.CurrentBatter();
    const engine::Ref<Fielder> pitcher = model.GetFielder(eDefensePosition::ke_Pitcher);
    ASSERT_TRUE(batter && pitcher);
    // The marks are found by name beneath each figure. Both must exist and be off at the start, or
    // a mark seen later would prove nothing about the injury.
    const engine::Node* batterMark = batter->GetNode().Find("InjuryIcon");
    const engine::Node* pitcherMark = pitcher->GetNode().Find("InjuryIcon");
    ASSERT_TRUE(batterMark && pitcherMark);
    ASSERT_FALSE(batterMark->IsActive());
    ASSERT_FALSE(pitcherMark->IsActive());
    const int batterId = batter->PlayerData()->Id();

    model.SetPlayerInjury(batting, InjuryOf(batterId, eInjury::AnkleSprain, 2.5f));
    EXPECT_TRUE(batterMark->IsActive());
    // Only the injured man is marked.
    EXPECT_FALSE(pitcherMark->IsActive());
    // The same man goes from a 2.5-day ankle sprain to a 6-day hamstring strain, and the lookup by
    // his id must return the later one.
    model.SetPlayerInjury(batting, InjuryOf(batterId, eInjury::HamstringStrain, 6.0f));
    const auto listed = GameSetup::Current().GetPlayerInjury(batting, batterId);
    ASSERT_NE(listed, nullptr);
    EXPECT_EQ(listed->InjuryType(), eInjury::HamstringStrain);
    EXPECT_EQ(listed->Days(), 6.0f);
    // Lists are kept by side, so the opponents' list knows nothing of him.
    EXPECT_EQ(GameSetup::Current().GetPlayerInjury(fielding, batterId), nullptr);

    model.SetPlayerInjury(fielding, InjuryOf(pitcher->PlayerData()->Id(), eInjury::ElbowSoreness, 1.0f));
    EXPECT_TRUE(pitcherMark->IsActive());

    // This man has no place in the field or on the bases, so only the list is checked and no mark
    // is looked for.
    const int benchId = model.GetOffenseLineup()->Bench().front()->Id();
    model.SetPlayerInjury(batting, InjuryOf(benchId, eInjury::BackStrain, 3.0f));
    EXPECT_NE(GameSetup::Current().GetPlayerInjury(batting, benchId), nullptr);
}

// While the computer's injury notice is up its pitcher waits; the notice's closing lets him pitch again.
TEST_F(Substitutions, TheComputersInjuryNoticeHoldsItsFlagUntilDismissedAndThenLetsThePitcherGoOn) {
    const std::shared_ptr<PlayerData> injured = model.GetCurrentPitcher();
    const std::shared_ptr<PlayerData> substitute = FirstOfTheBullpen(*model.GetDefenseLineup());
    std::vector<std::pair<int, std::shared_ptr<PlayerData>>> notices;
    model.OnInjuryNotification.Add(
        this, [&notices](int context, std::shared_ptr<PlayerData> who, int, eBaseType, std::shared_ptr<PlayerData>) {
            notices.emplace_back(context, who);
            // Checked inside the handler, because a look after the dispatch could not tell whether
            // the flag or the notice came first.
            EXPECT_TRUE(BallGameModel::Instance()->ActivatedInjuryNotification()) << "the flag is up before the notice";
        });

    constexpr int kPitcherNotice = 6;
    model.DispatchOnInjuryNotification(kPitcherNotice, injured, -1, eBaseType::ke_None, substitute);
    EXPECT_TRUE(model.ActivatedInjuryNotification());
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices.front(), std::pair(kPitcherNotice, injured));

    const engine::Ref<Fielder> pitcher = model.GetFielder(eDefensePosition::ke_Pitcher);
    // Pitching is held back by hand and confirmed off, so its being on afterwards is owed to the
    // dismissal alone.
    pitcher->PitcherBT()->ResetPitcher();
    ASSERT_FALSE(pitcher->PitcherBT()->IsPitchingBehaviorEnabled());
    model.OnAiInjuryNotificationDismissed();
    EXPECT_FALSE(model.ActivatedInjuryNotification());
    EXPECT_TRUE(pitcher->PitcherBT()->IsPitchingBehaviorEnabled());
}

}  // namespace
}  // namespace game
