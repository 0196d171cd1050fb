/*
 * Checks who gets hurt in a simulated game, who takes his place and what is written down about it.
 * The fixture starts a franchise, whose season holds the list of injuries on record, and sets a
 * scoreboard and the injury engine beside it. The tests fix an outcome through the tuning, the
 * bench or that list, then ask the engine for an injury or a substitute and look at the lineup
 * cards. The board shares its cards with the test, so a substitution shows in the test's own
 * pointers. Injuries go on record before the board is prepared or told to look again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/random.h"
#include "game/boot/records/sim_data_context.h"
#include "game/data/injuries/player_injury.h"
#include "game/data/injuries/zarvo_player_injury_list.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/handedness.h"
#include "game/data/players/player_data.h"
#include "game/data/players/position_history_data.h"
#include "game/data/players/positions.h"
#include "game/data/stats/team_player_stats.h"
#include "game/data/teams/team_roster.h"
#include "game/data/teams/zarvo_team.h"
#include "game/match/lineup/lineup_card.h"
#include "game/match/lineup/lineup_entries.h"
#include "game/match/scoring/records/game_in_progress.h"
#include "game/match/setup/game_setup.h"
#include "game/season/franchise/franchise_year.h"
#include "game/season/season.h"
#include "game/season/simulation/sim_engine_injuries.h"
#include "game/season/simulation/sim_engine_logging.h"
#include "game/season/simulation/sim_scoreboard.h"
#include "support/game/franchise_test.h"

namespace game {
namespace {

constexpr eTeam kHome{3};
constexpr eTeam kAway{17};
// The place that the substitute has to fill; the four tests of a player further down judge him
// against it.
constexpr eOffensePosition kPlace = eOffensePosition::Shortstop;

/// A simulated game's injuries on the first day of a franchise, with the season's list of injuries to write in.
class GameInjuryChanges : public FranchiseTest {
protected:
    // The members, _board and _injuries among them, are built before this body runs and so before
    // the season exists. The tests prepare them for a game afterwards.
    GameInjuryChanges() {
        SignIn();
        Run(FranchiseYear::StartNew({.seasonType = eSeasonType::Short, .team = kHome}, FranchiseYear::eSaving::Never),
            "the first day");
        // A plain pointer that doesn't own the season, so it is good for as long as the franchise
        // keeps it.
        _season = TheFranchise().CurrentSeason().get();
    }

    // Puts an injury on the season's record, which is separate from the list that _injuries keeps
    // for the game being played. It is dated on the day of the next game, so there has to be one.
    void Injure(int playerId) {
        _season->PlayerInjuries()->SetInjury(std::make_shared<PlayerInjury>(playerId, eInjury::HamstringStrain,
                                                                            eBodySide::Left, eInjurySeverity::Moderate,
                                                                            10.0f, _season->NextGame()->Date()));
    }

    // The roster type and size come from the season, so that a card and the statistics made for
    // the same club and the same useDH start from the same men.
    std::shared_ptr<TeamRoster> Roster(eTeam team, bool useDH) const {
        return Database()
            .GetZarvoTeam(team, _season->RosterType())
            ->GetRosterData(useDH, eHandedness::Right, _season->RosterSize());
    }

    /// A card of the club as its roster makes it, without a pitcher yet.
    std::shared_ptr<LineupCard> NewCard(eTeam team, TeamSide side, bool useDH = true) const {
        return std::make_shared<LineupCard>(useDH, _season->RosterType(), Roster(team, useDH), side, team);
    }

    /// The first plate appearance of a game with a designated hitter: the away side bats against the home side.
    std::array<std::shared_ptr<LineupCard>, 2> TakeTheField() {
        // Stored by the number of the side. The tests below read cards[0] as the home side in the
        // field and cards[1] as the away side at bat.
        std::array<std::shared_ptr<LineupCard>, 2> cards;
        for (const auto& [side, team] : {std::pair{TeamSide::Home, kHome}, std::pair{TeamSide::Away, kAway}}) {
            auto& card = cards.at(engine::ToInt(side));
            card = NewCard(team, side);
            // Gives the card its pitcher, the first man of the bullpen, which therefore must not
            // be empty.
            card->ReplacePitcher(Players().GetPlayerData(card->Bullpen().front().PlayerId));
        }
        // The clubs go in before the lineups, because the loop below asks the board which team is
        // on each side.
        _board.PrepareForGame(kHome, kAway);
        for (const TeamSide side : {TeamSide::Home, TeamSide::Away}) {
            const eTeam team = _board.Team(side);
            auto stats = std::make_shared<TeamPlayerStats>();
            stats->InitLineupStats(team, *Roster(team, true), _season->RosterType(), true);
            // The card stays shared between the board and the caller, while the statistics are
            // handed over.
            _board.SetLineup(side, cards.at(engine::ToInt(side)), std::move(stats));
        }
        return cards;
    }

    /// The first of the league's men, on no line of `card`, who pass the test.
    std::vector<PlayerPtr> MenWho(const LineupCard& card, std::size_t count,
                                  const std::function<bool(const PlayerData&)>& test) const {
        std::vector<PlayerPtr> found;
        for (const int id : Players().GetAllPlayerIds()) {
            const PlayerPtr player = Players().GetPlayerData(id);
            // The count is tested first, so once enough men are found the rest are looked up but
            // no longer judged. Men already on the card are passed over, as they could not also
            // sit on its bench.
            if (found.size() < count && player && !card.HasPlayer(id) && test(*player)) {
                found.push_back(player);
            }
        }
        // Not fatal, and a list that is too short is still returned, so a caller has to look for
        // failures before it indexes the list.
        EXPECT_EQ(found.size(), count);
        return found;
    }

    SimDataContext _data;
    SimEngineLogging _log;
    SimScoreboard _board{_log, _data};
    // Takes _board and _log, so it stands below them, just as _board stands below _log and _data.
    // Reordering the fields would hand over objects that are not built yet.
    SimEngineInjuries _injuries{GameSetup::Current().SimGameEngine(), _board, _log};
    Season* _season = nullptr;
};

// Goes by the offensive place at which his natural position would start, not by where he has
// played.
bool PlaysByNature(const PlayerData& player) {
    return ZarvoTeamPositionExt::GetStartingOffensivePosition(player.NaturalPosition(), true) == kPlace;
}

// Leaves out the men who play there by nature, so that one found here tests the second choice and
// not the first. A player without a position history counts as never having played there.
bool HasPlayedThere(const PlayerData& player) {
    return !PlaysByNature(player) && player.PositionHistoryData() &&
           player.PositionHistoryData()->IsSecondaryPosition(eOffensePositionExt::GetDefensePosition(kPlace));
}

// Fits the place neither by nature nor by history, and is no pitcher, since pitchers have a case
// of their own.
bool IsStranger(const PlayerData& player) {
    return !PlaysByNature(player) && !HasPlayedThere(player) &&
           !ZarvoTeamPositionExt::IsPitcher(player.NaturalPosition());
}

// Pitchers who have played at the place are left out, so that the pitcher's case doesn't turn on
// his history.
bool IsPitcher(const PlayerData& player) {
    return ZarvoTeamPositionExt::IsPitcher(player.NaturalPosition()) && !HasPlayedThere(player);
}

// A case sets its bench and its used men through the saved form of a card: the full card is saved,
// the saved data edited, and a new card restored from it. The order of the bench is part of the
// case, because among men who fit equally well the first one is taken.
TEST_F(GameInjuryChanges, TheSubForAPlaceIsTheFirstFitManOnTheBenchWhoPlaysItByNatureElseWhoHasPlayedItElseTheFirst) {
    const auto original = NewCard(kHome, TeamSide::Home);
    const auto natural = MenWho(*original, 2, PlaysByNature);
    const auto played = MenWho(*original, 2, HasPlayedThere);
    const auto strangers = MenWho(*original, 2, IsStranger);
    const auto pitcher = MenWho(*original, 1, IsPitcher);
    // MenWho() reports a shortage without stopping the test, and the cases below index into its
    // lists.
    ASSERT_FALSE(HasFailure());

    // The hurt go on the season's record. A null substitute means that nobody on the bench can
    // come in.
    struct Case {
        std::string what;
        std::vector<PlayerPtr> bench;
        std::vector<PlayerPtr> hurt;
        std::vector<PlayerPtr> replaced;  // Put on the place's line before its man: they have left the game.
        PlayerPtr sub;
    };
    const std::vector<Case> cases = {
        {"a natural fit after the others", {strangers[0], played[0], natural[0], natural[1]}, {}, {}, natural[0]},
        {"one who has played there", {strangers[0], played[0], played[1]}, {}, {}, played[0]},
        {"nobody who fits: the first", {strangers[0], strangers[1]}, {}, {}, strangers[0]},
        {"the hurt are passed over", {natural[0], played[0], natural[1]}, {natural[0]}, {}, natural[1]},
        {"only the hurt fit", {played[0], natural[0], strangers[0]}, {natural[0], played[0]}, {}, strangers[0]},
        {"one who has left the game does not come back", {natural[0], natural[1]}, {}, {natural[0]}, natural[1]},
        {"a pitcher who was hit for may", {pitcher[0]}, {}, {pitcher[0]}, pitcher[0]},
        {"everyone hurt", {natural[0], strangers[0]}, {natural[0], strangers[0]}, {}, nullptr},
        {"an empty bench", {}, {}, {}, nullptr},
    };
    for (const Case& c : cases) {
        // The season's list outlives a case, so all the candidates are made fit before the men of
        // the next case are hurt.
        for (const auto& men : {natural, played, strangers, pitcher}) {
            for (const PlayerPtr& man : men) {
                _season->PlayerInjuries()->ClearInjury(man->Id());
            }
        }
        for (const PlayerPtr& man : c.hurt) {
            Injure(man->Id());
        }
        GameInProgressTeamData saved;
        original->SaveForGameInProgress(saved);
        // The bench of the roster could hold a better fit than the men of the case, so it is
        // emptied first.
        saved.Bench.clear();
        for (const PlayerPtr& man : c.bench) {
            saved.Bench.push_back(man->Id());
        }
        auto& line = saved.UsedBatters.at(engine::ToInt(kPlace));
        for (const PlayerPtr& man : c.replaced) {
            // Inserted at the front, so that the man now in the place stays last on the line and
            // is still its current one.
            line.insert(line.begin(), GameInProgressTeamData::UsedBatterInfo{})->Id = man->Id();
        }
        const auto card = NewCard(kHome, TeamSide::Home);
        card->RestoreForGameInProgress(saved);
        _board.PrepareForGame(kHome, kAway);

        // The man to be replaced is read from the restored card, so the call names someone who is
        // really in the place.
        const int fielderId = card->GetCurrentBatterEntry(kPlace)->PlayerId();
        const PlayerPtr sub = _injuries.FindSubByFielderPos(*card, fielderId, kPlace);
        // Nobody is compared as id 0, so a null on either side is never dereferenced and a
        // mismatch still prints two ids.
        EXPECT_EQ(sub ? sub->Id() : 0, c.sub ? c.sub->Id() : 0) << c.what;
    }
}

/// Tuning in which every single hurts somebody in the place given, with one kind of injury, minor, that anyone can
/// have.
std::shared_ptr<InjuryConstants> EveryPlayHurtsAt(eInjuryPosition place) {
    auto constants = std::make_shared<InjuryConstants>();
    // The tables are indexed by the value of the injury or of the result, so each is given the
    // size of its enum.
    const std::size_t kinds = utils::EnumTools::IValues<eInjury>().size();
    const std::size_t results = utils::EnumTools::IValues<HitResultType>().size();
    constants->ByInjuryAllowed.assign(kinds, {true, true, true, true});
    constants->ByInjurySeverityWeights.assign(kinds, {});
    constants->ByInjurySeverityDurationRanges.assign(kinds, {});
    AtBatInjuryConstants& atBat = constants->ByAtBatResult;
    // The rate is 1 for each result, but only a single has a place with any weight, so the callers
    // ask about singles.
    atBat.OccurranceRate.assign(results, 1.0f);
    atBat.ByPositionWeights.assign(results, {});
    // Pitcher, batter, runner and fielder have tables of their own. Filled alike, they give the
    // same strain whichever of them the place leads to.
    for (auto* weights : {&atBat.ByInjuryPitcherWeights, &atBat.ByInjuryBatterWeights, &atBat.ByInjuryRunnerWeights,
                          &atBat.ByInjuryFielderWeights}) {
        weights->assign(kinds, {});
        (*weights)[engine::ToInt(eInjury::HamstringStrain)][HitResultType::Single] = 1;
    }
    atBat.ByPositionWeights[engine::ToInt(HitResultType::Single)][place] = 1;
    // With weight on one severity, the days can only come from the range set next, 2 to 5.
    constants->ByInjurySeverityWeights[engine::ToInt(eInjury::HamstringStrain)][eInjurySeverity::Minor] = 1;
    constants->ByInjurySeverityDurationRanges[engine::ToInt(eInjury::HamstringStrain)][eInjurySeverity::Minor] = {2.0f,
                                                                                                                  5.0f};
    return constants;
}

TEST_F(GameInjuryChanges, APlayHurtsTheManOfThePlaceItsTuningDrawsAndNeverOneWhoIsAlreadyOnRecordAsHurt) {
    // Without the global data of a booted game, the roll reads the shipped tuning, which is put back at the end.
    InjuryTunables& tunables = const_cast<SimDataContext&>(SimDataContext::Current()).InjuryTunables;
    // The cases swap the InjuryConstants pointer for new tables and leave the shipped ones
    // unwritten, so assigning this copy at the end restores them.
    const InjuryTunables shipped = tunables;
    // A modifier of 1 leaves the rate of 1 as it is. The limits of 100 lie above the 12 rolls of a
    // case, and even above the 96 of all eight, so no injury is held back by them.
    for (InjurySettings& setting : tunables.InjurySettings) {
        setting.AISimOccuranceRateModifier = 1.0f;
        setting.MaxAllowedPerGame = 100;
        setting.MaxAllowedPerGamePerTeam = 100;
    }
    _season->SetInjurySetting(eInjurySetting::Severe);
    const auto cards = TakeTheField();
    // The away side bats first, so this is its leadoff man, facing the pitcher of the home side.
    const PlayerPtr batter = _board.SharedPlayer(_board.GetCurrentBatter());
    const PlayerPtr pitcher = _board.SharedPlayer(_board.GetCurrentPitcher());
    const PlayerPtr shortstop = cards[0]->GetCurrentBatterEntry(eOffensePosition::Shortstop)->PlayerData();
    // GetInjury() is told of the runners through its argument, so these two are not put on the
    // board's bases.
    const std::vector<PlayerPtr> onBase = {cards[1]->GetCurrentBatters().at(1), cards[1]->GetCurrentBatters().at(2)};

    // The place is what the tuning draws, the victim who must come of it. The last field is the
    // second answer of GetInjury(): the place of a hurt fielder, PitcherOrDH for the pitcher, and
    // None for a batter, a runner or nobody.
    struct Case {
        std::string what;
        eInjuryPosition place;
        float pitcherChance;
        std::vector<PlayerPtr> runners;
        bool isOnRecord;
        bool isHurtInThisGame;
        PlayerPtr victim;
        eOffensePosition fielderPlace;
    };
    const std::vector<Case> cases = {
        {"a runner, of two on: the man on the lower base", eInjuryPosition::Runner, 0.0f, onBase, false, false,
         onBase[0], eOffensePosition::None},
        {"a runner, of one on: him",
         eInjuryPosition::Runner,
         0.0f,
         {onBase[1]},
         false,
         false,
         onBase[1],
         eOffensePosition::None},
        {"a runner with the bases empty: the batter",
         eInjuryPosition::Runner,
         0.0f,
         {},
         false,
         false,
         batter,
         eOffensePosition::None},
        {"the batter", eInjuryPosition::Batter, 0.0f, onBase, false, false, batter, eOffensePosition::None},
        {"a fielder: the man in that place",
         eInjuryPosition::Shortstop,
         0.0f,
         {},
         false,
         false,
         shortstop,
         eOffensePosition::Shortstop},
        {"the pitcher's own chance comes first",
         eInjuryPosition::Batter,
         1.0f,
         {},
         false,
         false,
         pitcher,
         eOffensePosition::PitcherOrDH},
        {"a batter on record as hurt is not hurt again",
         eInjuryPosition::Batter,
         0.0f,
         {},
         true,
         false,
         nullptr,
         eOffensePosition::None},
        {"a batter hurt earlier in this game may be",
         eInjuryPosition::Batter,
         0.0f,
         {},
         false,
         true,
         batter,
         eOffensePosition::None},
    };
    constexpr int kRolls = 12;
    for (const Case& c : cases) {
        tunables.InjuryConstants = EveryPlayHurtsAt(c.place);
        tunables.PitcherIsInjuredChancePct = c.pitcherChance;
        // Undoes the case before, which may have left the batter on the season's record.
        _season->PlayerInjuries()->ClearInjury(batter->Id());
        if (c.isOnRecord) {
            Injure(batter->Id());
        }
        // The list of injuries has just changed, so the board looks again before the engine is
        // prepared and rolled.
        _board.LookAgainAtTheFit();
        _injuries.PrepareForGame();
        if (c.isHurtInThisGame) {
            // Added after PrepareForGame(), as an injury from an earlier inning would be. It
            // stands in the engine's list for the batting side and not on the season's record,
            // which is all that sets this case apart from the one where nobody is hurt.
            _injuries[TeamSide::Away].push_back(std::make_shared<PlayerInjury>(batter->Id(), eInjury::HamstringStrain,
                                                                               eBodySide::None, eInjurySeverity::Minor,
                                                                               3.0f, _season->NextGame()->Date()));
        }

        // Each case is rolled several times over, so that a victim who is only sometimes right is caught.
        for (int roll = 0; roll < kRolls; ++roll) {
            // Catcher is the expected answer of no case, so a place that GetInjury() left
            // unwritten would show, even when nobody is hurt.
            eOffensePosition fielderPlace = eOffensePosition::Catcher;
            const auto injury = _injuries.GetInjury(HitResultType::Single, c.runners, fielderPlace);
            EXPECT_EQ(injury ? injury->Id() : 0, c.victim ? c.victim->Id() : 0) << c.what;
            EXPECT_EQ(fielderPlace, c.fielderPlace) << c.what;
            if (injury) {
                EXPECT_EQ(injury->InjuryType(), eInjury::HamstringStrain) << c.what;
                EXPECT_EQ(injury->Severity(), eInjurySeverity::Minor) << c.what;
                EXPECT_EQ(injury->BodySide(), eBodySide::None) << c.what;
                EXPECT_GE(injury->Days(), 2.0f) << c.what;
                EXPECT_LE(injury->Days(), 5.0f) << c.what;
            }
        }
    }

    // With injuries off nobody is hurt, and the play's numbers are not drawn on for it.
    _season->SetInjurySetting(eInjurySetting::Off);
    _injuries.PrepareForGame();
    // The state is compared and not a number drawn, since a draw would itself move the generator
    // on.
    const std::uint64_t before = engine::PlayRandom().State();
    eOffensePosition fielderPlace = eOffensePosition::Catcher;
    EXPECT_EQ(_injuries.GetInjury(HitResultType::Single, onBase, fielderPlace), nullptr);
    EXPECT_EQ(fielderPlace, eOffensePosition::None);
    EXPECT_EQ(engine::PlayRandom().State(), before);

    _season->PlayerInjuries()->ClearInjury(batter->Id());
    // The tuning is shared by the whole program and would otherwise follow into later tests.
    tunables = shipped;
}

// Goes through one half inning in order: a fielder, then a batter who reached base, then one who
// did not. Each step starts from the board as the step before left it.
TEST_F(GameInjuryChanges, AManHurtOnThePlayIsReplacedInTheFieldOrOnHisBaseWhileABatterWhoWasPutOutStays) {
    const auto cards = TakeTheField();
    LineupCard& fielding = *cards[engine::ToInt(TeamSide::Home)];
    LineupCard& batting = *cards[engine::ToInt(TeamSide::Away)];
    // Built on the spot and not entered on the season's record; the substitution learns of the
    // injury from its argument alone.
    const auto hurt = [this](int playerId) {
        return PlayerInjury(playerId, eInjury::HamstringStrain, eBodySide::None, eInjurySeverity::Minor, 3.0f,
                            _season->NextGame()->Date());
    };
    const auto isFromTheBench = [](const std::vector<PlayerPtr>& bench, const PlayerPtr& man) {
        return std::ranges::find(bench, man) != bench.end();
    };

    // The shortstop is hurt in the field.
    const std::vector<PlayerPtr> fieldingBench = fielding.Bench();
    const PlayerPtr shortstop = fielding.GetCurrentBatterEntry(eOffensePosition::Shortstop)->PlayerData();
    _injuries.DoMidInningInjurySub(hurt(shortstop->Id()), TeamSide::Home, eOffensePosition::Shortstop);
    const PlayerPtr newShortstop = fielding.GetCurrentBatterEntry(eOffensePosition::Shortstop)->PlayerData();
    EXPECT_NE(newShortstop, shortstop);
    EXPECT_TRUE(isFromTheBench(fieldingBench, newShortstop));

    // The leadoff man singles and is hurt on the play: a man from the bench takes his base and his line.
    const std::vector<PlayerPtr> battingBench = batting.Bench();
    const PlayerPtr leadoff = _board.SharedPlayer(_board.GetCurrentBatter());
    // Noted while he is still on the line, because afterwards this number is the way to find the
    // man who replaced him.
    const int leadoffLine = batting.GetPlayerBatterPosition(leadoff->Id());
    // A hit of one base puts him on first. Moving on to the next batter then makes him a runner
    // and no longer the man at bat, which is when the substitution is asked for.
    _board.ProcessHit(1, true, true);
    _board.AdvanceToNextBatter();
    _injuries.DoMidInningInjurySub(hurt(leadoff->Id()), TeamSide::Away, eOffensePosition::None);
    eBaseType base = eBaseType::ke_None;
    EXPECT_FALSE(_board.FindRunner(leadoff->Id(), base));
    const PlayerPtr pinchRunner = batting.GetCurrentBatterEntry(leadoffLine)->PlayerData();
    EXPECT_NE(pinchRunner, leadoff);
    EXPECT_TRUE(isFromTheBench(battingBench, pinchRunner));
    // Fatal, because the base checked next means something only if the runner was found.
    ASSERT_TRUE(_board.FindRunner(pinchRunner->Id(), base));
    EXPECT_EQ(base, eBaseType::ke_FirstBase);

    // The next man is hurt making an out: he is on no base, so he keeps his place until he is due again.
    const PlayerPtr second = _board.SharedPlayer(_board.GetCurrentBatter());
    const int secondLine = batting.GetPlayerBatterPosition(second->Id());
    // No hit is processed for him, so moving on leaves him on no base.
    _board.AdvanceToNextBatter();
    _injuries.DoMidInningInjurySub(hurt(second->Id()), TeamSide::Away, eOffensePosition::None);
    EXPECT_EQ(batting.GetCurrentBatterEntry(secondLine)->PlayerData(), second);
}

// DoHardcode() draws by chance, so it is tried 400 times; the details are checked on each hit and
// the frequency at the end.
TEST_F(GameInjuryChanges, TheFixedTestInjuryIsNowAndThenALeftCalfStrainOfThirteenDaysBookedInTheSeasonAtOnce) {
    const auto cards = TakeTheField();
    const PlayerPtr leadoff = _board.SharedPlayer(_board.GetCurrentBatter());
    _board.ProcessHit(1, true, true);
    _board.AdvanceToNextBatter();
    // The leadoff man has singled, so the runner handed over here matches the one on the board.
    const PlayerList runners = {leadoff};
    struct Expected {
        PlayerPtr victim;
        eOffensePosition place;
    };
    // The men who may be picked, each with the place that has to be reported for him: the batter,
    // the runner, the pitcher and the shortstop.
    const std::vector<Expected> possible = {
        {_board.SharedPlayer(_board.GetCurrentBatter()), eOffensePosition::None},
        {leadoff, eOffensePosition::None},
        {_board.SharedPlayer(_board.GetCurrentPitcher()), eOffensePosition::PitcherOrDH},
        {cards[0]->GetCurrentBatterEntry(eOffensePosition::Shortstop)->PlayerData(), eOffensePosition::Shortstop},
    };

    constexpr int kTries = 400;
    int hurt = 0;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        eOffensePosition place = eOffensePosition::Catcher;
        const PlayerPtr victim = _injuries.DoHardcode(runners, place);
        if (!victim) {
            // A try that hurts nobody still has to overwrite the place.
            EXPECT_EQ(place, eOffensePosition::None);
            continue;
        }
        ++hurt;
        const auto expected =
            std::ranges::find_if(possible, [&](const Expected& each) { return each.victim == victim; });
        // Fatal, since the iterator is dereferenced on the next line.
        ASSERT_NE(expected, possible.end()) << victim->ToString();
        EXPECT_EQ(place, expected->place) << victim->ToString();
        // Clearing hands back the injury, which proves that it was on the season's record already.
        // It also makes the man fit again, so that the tries do not affect one another.
        const auto injury = _season->PlayerInjuries()->ClearInjury(victim->Id());
        ASSERT_NE(injury, nullptr) << victim->ToString();
        EXPECT_EQ(injury->InjuryType(), eInjury::CalfStrain);
        EXPECT_EQ(injury->BodySide(), eBodySide::Left);
        EXPECT_EQ(injury->Severity(), eInjurySeverity::Minor);
        EXPECT_EQ(injury->Days(), 13.0f);
    }
    // One try in ten hurts somebody.
    EXPECT_GT(hurt, kTries / 20);
    EXPECT_LT(hurt, kTries / 5);
}

// TakeTheField() won't do here, as it plays with a designated hitter and prepares the board before
// anyone could be hurt.
TEST_F(GameInjuryChanges, EveryHurtManInTheFieldButThePitcherIsReplacedFromTheBenchAndTheOthersStay) {
    // Without a designated hitter the pitcher has a place in the field, which the check leaves to the pitching rules.
    constexpr bool kUseDH = false;
    std::array<std::shared_ptr<LineupCard>, 2> cards;
    for (const auto& [side, team] : {std::pair{TeamSide::Home, kHome}, std::pair{TeamSide::Away, kAway}}) {
        auto& card = cards.at(engine::ToInt(side));
        card = NewCard(team, side, kUseDH);
        card->ReplacePitcher(Players().GetPlayerData(card->Bullpen().front().PlayerId));
    }
    // The home side takes the field first.
    LineupCard& card = *cards.at(engine::ToInt(TeamSide::Home));
    const std::vector<PlayerPtr> before = card.GetCurrentBatters();
    const PlayerPtr pitcher = card.GetCurrentPitcherData();
    // If the pitcher were not among the men in the field, seeing him stay would prove nothing.
    ASSERT_NE(std::ranges::find(before, pitcher), before.end());
    const std::vector<eOffensePosition> hurtPlaces = {eOffensePosition::Shortstop, eOffensePosition::CenterField};
    for (const eOffensePosition place : hurtPlaces) {
        // The list is indexed by offensive place, so the number of a place finds the man who holds
        // it.
        Injure(before.at(engine::ToInt(place))->Id());
    }
    // The pitcher is hurt as well but left out of hurtPlaces, so the loop at the end expects his
    // slot to be unchanged.
    Injure(pitcher->Id());
    const std::vector<PlayerPtr> bench = card.Bench();

    // Prepared after the three injuries are on record, so that the check starts from a board that
    // can know of them.
    _board.PrepareForGame(kHome, kAway);
    for (const TeamSide side : {TeamSide::Home, TeamSide::Away}) {
        const eTeam team = _board.Team(side);
        auto stats = std::make_shared<TeamPlayerStats>();
        stats->InitLineupStats(team, *Roster(team, kUseDH), _season->RosterType(), kUseDH);
        _board.SetLineup(side, cards.at(engine::ToInt(side)), std::move(stats));
    }
    // Compares addresses: the defense that the engine will go through has to be the very card
    // examined below.
    ASSERT_EQ(&_board.LineupCardDefense(), &card);
    _injuries.CheckNewFieldersInjurySubs();

    const std::vector<PlayerPtr> after = card.GetCurrentBatters();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t slot = 0; slot < before.size(); ++slot) {
        // The slot number is turned back into a place, the reverse of the lookup by which the men
        // were hurt.
        const bool hurt = std::ranges::find(hurtPlaces, static_cast<eOffensePosition>(slot)) != hurtPlaces.end();
        if (!hurt) {
            EXPECT_EQ(after[slot], before[slot]) << "slot " << slot;
            continue;
        }
        EXPECT_NE(after[slot], before[slot]) << "slot " << slot;
        // Looked for in the bench as it was before the check, since a man who came in may have
        // left it.
        EXPECT_NE(std::ranges::find(bench, after[slot]), bench.end()) << "slot " << slot;
        // Coming from the bench is not enough; the replacement has to be fit himself.
        EXPECT_FALSE(_board.IsInjured(after[slot]->Id())) << "slot " << slot;
    }
    EXPECT_EQ(card.GetCurrentPitcherData(), pitcher);
}

}  // namespace
}  // namespace game
