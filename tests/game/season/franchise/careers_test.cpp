/*
 * Checks how players age along career curves and how the franchise creates and drops free agents.
 * The first tests need no franchise: they build curves, a reliever and ratings by hand, and replay
 * the shared random stream to predict a pick. The later ones start a short franchise and follow a
 * career from its curve through the yearly advance to the ratings that read it. The last tests
 * edit or refill the live pool of free agents, so sizes and rankings are noted before each change.
 */
#include <algorithm>
#include <map>
#include <set>

#include "engine/core/random.h"
#include "game/data/franchise/career_curves.h"
#include "game/data/franchise/player_progress.h"
#include "game/data/game_utils.h"
#include "game/data/players/player_attributes.h"
#include "game/data/players/player_data.h"
#include "game/data/players/player_data_list.h"
#include "game/data/players/zarvo_player_attributes_list.h"
#include "game/data/roster/player_ranking_calculator.h"
#include "game/match/setup/game_setup.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/season/franchise/franchise_year.h"
#include "game/season/franchise/player_generator.h"
#include "support/game/franchise_test.h"

namespace game {
namespace {

using eSaving = FranchiseYear::eSaving;

TEST(CareerCurves, AFamilyHoldsItsNameAndAtMostTwoCharactersMore) {
    struct Case {
        std::string id;
        std::string_view family;
        bool isMember;
    };
    // The id must begin with the family name, in upper or lower case, and may add up to two
    // characters. "Mid12" adds two to "Mid" and belongs; "UpperMid1" adds four to "Upper" and does
    // not, which keeps it apart from that shorter family. An id shorter than the family name fails
    // too.
    const Case cases[] = {{"Upper3", "Upper", true},       {"upper3", "Upper", true}, {"UpperMid1", "Upper", false},
                          {"UpperMid1", "UpperMid", true}, {"Mid12", "Mid", true},    {"Midlow1", "Mid", false},
                          {"Relief", "Relief", true},      {"Lower", "LowerX", false}};
    for (const Case& test : cases) {
        EXPECT_EQ(ZarvoCareerCurveConstants::IsInFamily(test.id, test.family), test.isMember)
            << test.id << " in " << test.family;
    }
}

// A reliever of this age on the first of April 2000: a reliever's curve is picked by age alone.
PlayerData RelieverAged(int age) {
    // The same date that the tests pass to the pick; with another one the age would no longer
    // match.
    const engine::DateTime date(2000, 4, 1);
    PlayerData::Values values;
    values.naturalPosition = eZarvoTeamPosition::ReliefPitcher;
    values.dateOfBirth = 1;
    // Starts with a very early birth and moves it later until he is no longer too old. The loop
    // stops at the first age that is not above the wanted one, so the step must be small enough
    // not to jump over a whole year of age.
    while (Utils::CalculateAgeFromDateOfBirth(date, values.dateOfBirth) > age) {
        values.dateOfBirth += 30;
    }
    return PlayerData(values);
}

// Sets just the name and the age range, which are what the pick is tested on; the curve's shape is
// left at its default.
utils::PolynomialCurve CurveOf(std::string id, float minX, float maxX) {
    utils::PolynomialCurve curve;
    curve.SetId(std::move(id));
    curve.SetMinX(minX);
    curve.SetMaxX(maxX);
    return curve;
}

TEST(CareerCurves, APickDrawsAKeyForEachCurveThatLastsAndTakesTheFirstDrawnThatHeIsOldEnoughFor) {
    ZarvoCareerCurveConstants curves;
    // "Relief123" is no member of the family, and would else suit every age.
    for (const auto& curve : {CurveOf("Relief1", 22, 40), CurveOf("Relief123", 0, 99), CurveOf("Relief2", 20, 36),
                              CurveOf("Relief3", 30, 40)}) {
        // The order of adding matters, as keys are drawn in this order and the first of two
        // equally long curves wins.
        curves.AddCareerCurve(curve);
    }
    struct Case {
        int age;
        std::string_view expected;  // Empty: the one of those he is old enough for with the lowest key.
        int draws;
    };
    const Case cases[] = {
        {25, "", 3},         // All three last three years more; he is old enough for two.
        {18, "Relief2", 3},  // Too young for all: the earliest start.
        {38, "Relief1", 1},  // None lasts till 41: the first of the longest, alone.
    };
    for (const Case& test : cases) {
        engine::PlayRandom().Seed(5);
        // A copy of the freshly seeded stream. It yields the same numbers as the shared one but
        // advances separately, so the test can draw the keys ahead of the pick without disturbing
        // it.
        engine::RandomStream keys = engine::PlayRandom();
        std::string expected(test.expected);
        if (expected.empty()) {
            // The first key belongs to Relief1 and the second to Relief2, and the lower one
            // decides. The third is Relief3's: at 25 he is too young for its start at 30, but its
            // key is drawn all the same because the curve lasts long enough (25 + 3 is within 40).
            const float first = keys.Range(0.0f, 1.0f);
            const float second = keys.Range(0.0f, 1.0f);
            keys.Range(0.0f, 1.0f);
            expected = second < first ? "Relief2" : "Relief1";
        } else {
            for (int draw = 0; draw < test.draws; ++draw) {
                keys.Range(0.0f, 1.0f);
            }
        }
        EXPECT_EQ(curves.GetRandomCurveIdForPlayer(engine::DateTime(2000, 4, 1), RelieverAged(test.age)), expected)
            << test.age;
        // Equal states mean that the pick drew exactly as many keys as expected. One draw too many
        // or too few shows here even if the right curve came out, and would shift every later
        // number of the stream.
        EXPECT_EQ(engine::PlayRandom().State(), keys.State()) << test.age;
    }

    ZarvoCareerCurveConstants starters;
    // The range of 20 to 40 would suit a man of 25, so the throw comes from the family: a reliever
    // has no curve to choose from here.
    starters.AddCareerCurve(CurveOf("Lower1", 20, 40));
    EXPECT_THROW(starters.GetRandomCurveIdForPlayer(engine::DateTime(2000, 4, 1), RelieverAged(25)),
                 std::runtime_error);
}

TEST(GeneratedPlayers, EachVariedRatingOfACloneStaysWithinTwoAndAHalfPerCentOfItsOwnAndTheRestAreCopied) {
    using enum eAttributes;
    // Ratings far enough apart that one taken for another falls outside the margin.
    const BattingAttributes batting(12, 10.0f, 20.0f, 30.0f, 40.0f, 50.0f, 60.0f, 70.0f, 80.0f, 90.0f, {0.25f, 0.75f});
    const PitchingAttributes pitching(12, true, false, 10.0f, 20.0f, 30.0f, 40.0f, 50.0f, 60.0f, 70.0f, {0.5f, 0.5f},
                                      {0.1f, 0.2f, 0.7f}, 80.0f);
    const FieldingAttributes fielding(12, 10.0f, 20.0f, 30.0f, 40.0f, 50.0f);
    // Checks one clone against its model: the new id, no career attached, and each listed rating
    // within the margin. A rating of 40 may become anything from 39 to 41. The tiny extra
    // allowance is for float rounding. The ratio needs ratings other than zero in the model, which
    // all of those above are.
    const auto expectVaried = [](const BaseAttributes& reference, const BaseAttributes& clone,
                                 std::initializer_list<eAttributes> varied) {
        EXPECT_EQ(clone.Id(), -140);
        EXPECT_FALSE(clone.Progress());
        for (const eAttributes rating : varied) {
            const float ratio = clone.GetAttribute(rating) / reference.GetAttribute(rating);
            EXPECT_GE(ratio, 0.975f - 1e-6f) << engine::EnumName(rating);
            EXPECT_LE(ratio, 1.025f + 1e-6f) << engine::EnumName(rating);
        }
    };

    std::set<float> drawnContacts;
    for (int clone = 0; clone < 20; ++clone) {
        const auto battingClone = PlayerGenerator::CloneAndAdjustBattingAttributes(-140, batting);
        expectVaried(batting, *battingClone,
                     {Pwr_Pull, Pwr_Center, Pwr_Opp, Contact, Stealing, AvgVertLaunchAngle, ZSwing, OSwing, Speed});
        EXPECT_EQ(battingClone->GetHitTypeProbibilities(), batting.GetHitTypeProbibilities());
        drawnContacts.insert(battingClone->GetAttribute(Contact));

        const auto pitchingClone = PlayerGenerator::CloneAndAdjustPitchingAttributes(-140, pitching);
        expectVaried(pitching, *pitchingClone,
                     {Stamina, Sink, Curve, SpeedDiff, Pitch_Slow, Pitch_Medium, Pitch_Fast, StrikeZoneProb});
        // One flag is set and the other is not in the model, so swapping the two would fail.
        EXPECT_TRUE(pitchingClone->IsSideArmPitcher());
        EXPECT_FALSE(pitchingClone->IsKnuckleballPitcher());
        EXPECT_EQ(pitchingClone->GetHitTypeProbabilities(), pitching.GetHitTypeProbabilities());
        EXPECT_EQ(pitchingClone->GetPitchTypeProbabilities(), pitching.GetPitchTypeProbabilities());

        expectVaried(fielding, *PlayerGenerator::CloneAndAdjustFieldingAttributes(-140, fielding),
                     {Speed, Fielding, ArmStrength, ArmAccuracy, ArmDisplay});
    }
    // Each clone draws its own changes.
    EXPECT_GT(drawnContacts.size(), 1u);
}

class Careers : public FranchiseTest {
protected:
    void Start() {
        SignIn();
        Run(FranchiseYear::StartNew({.seasonType = eSeasonType::Short, .team = eTeam{2}}, eSaving::Never), "the start");
    }

    static std::shared_ptr<PlayerProgress> CareerOf(int id) { return Players().GetPlayerProgress(id); }
};

TEST_F(Careers, AYearMovesEveryAgeingRatingAlongTheCurveAndNoOther) {
    Start();
    // A regular batter of a club, whose career is on its curve.
    const int id = Players().GetPlayerIdsByTeam(eTeam{2}).front();
    auto career = CareerOf(id);
    ASSERT_TRUE(career);
    const auto batting = Players().GetPlayerBattingAttributes(id);
    // Read before the advance, because the same ratings object gives the aged value afterwards
    // without being fetched again.
    const float contactBefore = batting->GetAttribute(eAttributes::Contact);
    const float swingBefore = batting->GetAttribute(eAttributes::ZSwing);
    EXPECT_EQ(career->GetAttributeChangeAsPercentage(eAttributes::Contact), 0.0f);

    const int age = career->Age();
    const auto curve = Database().ZarvoCareerCurves()->GetCareerCurve(career->CareerCurve());
    ASSERT_TRUE(curve);
    const bool onCurve = career->Advance();
    EXPECT_EQ(career->Age(), age + 1);
    // Tells whether the new age still lies on the curve. With a curve that ends at 36, going from
    // 35 to 36 gives true and from 36 to 37 gives false.
    EXPECT_EQ(onCurve, static_cast<float>(age + 1) <= curve->MaxX());

    float modifier = 0.0f;
    // An ageing rating hands back its modifier; the swing rating further down is refused one and
    // keeps its value.
    ASSERT_TRUE(career->GetAttributeModifier(eAttributes::Contact, modifier, true));
    EXPECT_FLOAT_EQ(batting->GetAttribute(eAttributes::Contact), contactBefore * modifier);
    EXPECT_FLOAT_EQ(batting->GetAttribute(eAttributes::ZSwing), swingBefore);
    EXPECT_FALSE(career->GetAttributeModifier(eAttributes::ZSwing, modifier, true));
    if (onCurve) {
        // The expected change is the ratio of the curve at the two ages. If the curve goes from 50
        // to 51, the factor is 1.02 and the change 2 per cent, with a tolerance of 1.03 points.
        // Beyond the curve's end there is no such ratio to compare, hence the condition.
        const float factor = curve->Evaluate(static_cast<float>(age + 1)) / curve->Evaluate(static_cast<float>(age));
        EXPECT_NEAR(career->GetAttributeChangeAsPercentage(eAttributes::Contact), (factor - 1.0f) * 100.0f,
                    factor * 1.0f + 0.01f);
    }
}

TEST_F(Careers, TheSetUpOfAFranchiseGameAttachesEachPlayersCareerToHisRatings) {
    Start();
    FranchiseYear::PrepareUserGame(Session::Current().FindUser(framework::Device::Ai)->shared_from_this());
    const int id = Players().GetPlayerIdsByTeam(eTeam{2}).front();
    const auto career = TheFranchise().PlayerProgressList()->GetPlayerProgress(id);
    ASSERT_TRUE(career);
    const auto ratings = TheFranchise().PlayerAttributesGenerated();
    const auto& batting = ratings->BattingAttributesDict().at(id);
    // The very same career object, not an equal copy: an advance made through the franchise's list
    // then reaches the ratings.
    ASSERT_EQ(batting->Progress(), career);

    // The match's line-ups are set up again from ratings that have lost their careers.
    batting->SetProgress(nullptr);
    // With the career removed just before, a match after this call shows that the line-up set-up
    // attaches it by itself.
    ASSERT_TRUE(GameSetup::Current().InitLineup());
    EXPECT_EQ(batting->Progress(), career);
}

TEST_F(Careers, EveryPlayerGetsACurveWithYearsAheadAndAnAlumnusIsTwentyOne) {
    Start();
    const auto curves = Database().ZarvoCareerCurves();
    int alumni = 0;
    for (const int id : Players().GetAllPlayerIds()) {
        const auto player = Players().GetPlayerData(id);
        const auto career = CareerOf(id);
        ASSERT_TRUE(career) << id;
        const auto curve = curves->GetCareerCurve(career->CareerCurve());
        ASSERT_TRUE(curve) << career->CareerCurve();
        const bool isReliever = player->NaturalPosition() == eZarvoTeamPosition::ReliefPitcher;
        // Checked both ways: a reliever must have a reliever's curve, and nobody else may have
        // one.
        EXPECT_EQ(ZarvoCareerCurveConstants::IsInFamily(curve->Id(), "Relief"), isReliever) << curve->Id();
        if (player->PlayerType() == ePlayerDataType::AlumniLegend ||
            player->PlayerType() == ePlayerDataType::AlumniModern) {
            EXPECT_EQ(career->Age(), 21);
            ++alumni;
        }
        // Generated players have ids from the starting id downwards, so a lower number means
        // generated. Players of the database carry -1 as their year.
        const bool isGenerated = id <= PlayerGenerator::kStartingGeneratedPlayerId;
        EXPECT_EQ(career->GeneratedYear(), isGenerated ? Franchise::kCurrentYear : -1) << id;
    }
    // Without this the age check above could pass by never having met an alumnus.
    EXPECT_GT(alumni, 0);
}

TEST_F(Careers, GeneratedFreeAgentsAreYoungCopiesUnderNewIdsAndNames) {
    Start();
    const auto generated = TheFranchise().GetGeneratedFreeAgents(Franchise::kCurrentYear);
    ASSERT_FALSE(generated.empty());
    std::set<int> ids;
    for (const auto& [player, stats] : generated) {
        SCOPED_TRACE(player->Id());
        EXPECT_LE(player->Id(), PlayerGenerator::kStartingGeneratedPlayerId);
        EXPECT_NE(player->Id(), -999);
        // The insertion fails on an id already seen, so this catches duplicates.
        EXPECT_TRUE(ids.insert(player->Id()).second);
        EXPECT_EQ(player->Team(), eTeam::None);
        EXPECT_TRUE(stats);
        EXPECT_FALSE(player->FirstName().empty());
        // A John Smith is displayed as "J. Smith".
        EXPECT_EQ(player->DisplayName(), player->FirstName().substr(0, 1) + ". " + player->LastName());
        // Ages are measured on a fixed day, so the bounds do not depend on when the test runs.
        const int age = Utils::CalculateAgeFromDateOfBirth(engine::DateTime(2019, 4, 1), player->DateOfBirth());
        EXPECT_GE(age, 23);
        EXPECT_LE(age, 28);
        EXPECT_NE(player->Number(), 42) << "a number retired across the league";
        EXPECT_TRUE(Players().GetPlayerBattingAttributes(player->Id()));
        EXPECT_TRUE(std::ranges::find(TheFranchise().FreeAgentPlayers(), player->Id()) !=
                    TheFranchise().FreeAgentPlayers().end());
    }
    // The pool has the starters and fielders that the clubs may need.
    std::map<eZarvoTeamPosition, int> byPosition;
    // Counts the whole pool, players of the database as well as generated ones. A position that
    // nobody plays reads as zero below and fails its minimum.
    for (const int id : TheFranchise().FreeAgentPlayers()) {
        ++byPosition[Players().GetPlayerData(id)->NaturalPosition()];
    }
    for (const eZarvoTeamPosition position : Franchise::kCriticalPlayerPositions) {
        EXPECT_GE(byPosition[position], position == eZarvoTeamPosition::StartingPitcher
                                            ? Franchise::kMinimumFreeAgentPitchersPlayerCount
                                            : Franchise::kMinimumFreeAgentPerPositionPlayerCount)
            << engine::EnumName(position);
    }
}

TEST_F(Careers, AFullPoolTakesOnlyTheForcedFewAndTheWeakestGeneratedPlayersAreLetGoFirst) {
    Start();
    Franchise& franchise = TheFranchise();
    const std::size_t before = franchise.FreeAgentPlayers().size();
    // Unforced, a pool that the start has already filled stays as it is.
    franchise.FillFreeAgencyPlayerList(false, Franchise::kCurrentYear);
    EXPECT_EQ(franchise.FreeAgentPlayers().size(), before);
    // Forced, it grows by 17 to 24 players even though it is full.
    franchise.FillFreeAgencyPlayerList(true, Franchise::kCurrentYear);
    EXPECT_GE(franchise.FreeAgentPlayers().size(), before + 17);
    EXPECT_LE(franchise.FreeAgentPlayers().size(), before + 24);

    // A copy, since the release shrinks the live list and the loop below must still visit those
    // let go.
    const std::vector<int> pool = franchise.FreeAgentPlayers();
    std::map<int, float> rankings;
    for (const int id : pool) {
        // Ranked before the release: a released man is gone from the generated players, so his
        // data could not be relied on later.
        rankings[id] =
            PlayerRankingCalculator::Instance()->GetPlayerRanking(eRankingType::Overall, *Players().GetPlayerData(id));
    }
    const auto ranking = [&](int id) { return rankings.at(id); };
    franchise.ReleaseExcessGeneratedFreeAgents(10);
    ASSERT_EQ(franchise.FreeAgentPlayers().size(), pool.size() - 10);
    // The two limits start at opposite ends of the scale, so the first man of each kind replaces
    // them.
    float strongestReleased = 0.0f;
    float weakestKept = 100.0f;
    for (const int id : pool) {
        const bool kept = std::ranges::find(franchise.FreeAgentPlayers(), id) != franchise.FreeAgentPlayers().end();
        // Players of the database are exempt, however weak, and are therefore left out of the
        // comparison of strengths.
        if (id > PlayerGenerator::kStartingGeneratedPlayerId) {
            EXPECT_TRUE(kept) << "a free agent of the database was let go";
        } else if (kept) {
            weakestKept = std::min(weakestKept, ranking(id));
        } else {
            EXPECT_FALSE(franchise.PlayerListGenerated()->ContainsPlayerId(id));
            strongestReleased = std::max(strongestReleased, ranking(id));
        }
    }
    // Equality is allowed, as men of the same ranking may fall on either side of the cut.
    EXPECT_LE(strongestReleased, weakestKept);
}

TEST_F(Careers, APoolShortOfStartersAndCatchersGetsTheMissingStartersFirstThenTheCatchersThenAnyone) {
    Start();
    Franchise& franchise = TheFranchise();
    // A reference to the live pool: the removals below change the franchise itself, and the
    // filling then shows up in it.
    std::vector<int>& pool = franchise.FreeAgentPlayers();
    const auto positionOf = [](int id) { return Players().GetPlayerData(id)->NaturalPosition(); };
    // Ten starters and five catchers short of the minimums; the pool stays above its least size.
    const auto keepOnly = [&](eZarvoTeamPosition position, int count) {
        int seen = 0;
        // Keeps the first men of the position in pool order and drops the rest. With a count of 2
        // and four catchers, the third and fourth go. Others are not counted, because the counter
        // moves on a matching position alone. It lives outside the predicate and is captured by
        // reference, so copies of the predicate share it.
        std::erase_if(pool, [&](int id) { return positionOf(id) == position && ++seen > count; });
    };
    keepOnly(eZarvoTeamPosition::StartingPitcher, Franchise::kMinimumFreeAgentPitchersPlayerCount - 10);
    keepOnly(eZarvoTeamPosition::Catcher, Franchise::kMinimumFreeAgentPerPositionPlayerCount - 5);
    // Below its least size the pool could call for more than the forced 17 to 24, and the bounds
    // further down would not hold.
    ASSERT_GE(pool.size(), static_cast<std::size_t>(Franchise::kMinFreeAgentPlayerCount));
    const std::size_t before = pool.size();

    franchise.FillFreeAgencyPlayerList(true, Franchise::kCurrentYear);
    // New men are appended, so everything past the old size is new and stands in the order in
    // which it was added.
    const std::vector<int> added(pool.begin() + static_cast<std::ptrdiff_t>(before), pool.end());
    ASSERT_GE(added.size(), 17u);
    ASSERT_LE(added.size(), 24u);
    for (std::size_t index = 0; index < added.size(); ++index) {
        // Places 0 to 9 fill the ten missing starters and 10 to 14 the five missing catchers. At
        // least 17 are added, so two or more remain whose position is left open.
        if (index < 10) {
            EXPECT_EQ(positionOf(added[index]), eZarvoTeamPosition::StartingPitcher) << index;
        } else if (index < 15) {
            EXPECT_EQ(positionOf(added[index]), eZarvoTeamPosition::Catcher) << index;
        }
    }
}

}  // namespace
}  // namespace game
