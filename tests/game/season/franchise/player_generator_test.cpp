/*
 * Checks the players that PlayerGenerator makes: which men they are copied from, and what id,
 * birth date, name and shirt number they are given. The tests first put known men into the
 * franchise's player table, so that the possible models, taken names and used ids are settled.
 * Because the generator draws at random, results of many draws are gathered in a set or map and
 * compared with what may come up. Generating a player does not enter him in the table; a test that
 * wants the ids to move on has to add him itself.
 */
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/data/franchise/player_names.h"
#include "game/data/game_utils.h"
#include "game/data/players/player_data.h"
#include "game/data/players/player_data_list.h"
#include "game/data/roster/complete_roster_data.h"
#include "game/data/roster_type.h"
#include "game/data/teams/zarvo_roster.h"
#include "game/data/teams/zarvo_team.h"
#include "game/season/franchise/franchise_seasonal_data.h"
#include "game/season/franchise/franchise_year.h"
#include "game/season/franchise/player_generator.h"
#include "support/game/franchise_test.h"

namespace game {
namespace {

using eGenerated = PlayerGenerator::eGeneratedPlayerType;

// The helpers work on the running franchise's player table, so each test calls Start before it
// uses them.
class GeneratedPlayer : public FranchiseTest {
protected:
    void Start() {
        SignIn();
        Run(FranchiseYear::StartNew({.seasonType = eSeasonType::Short, .team = eTeam{4}},
                                    FranchiseYear::eSaving::Never),
            "the start");
    }

    /// The earliest and the latest day of birth of a man who is `age` on the first of April of the franchise's first
    /// year.
    static std::pair<int, int> BirthDaysAt(int age) {
        const engine::DateTime date(Franchise::kCurrentYear, 4, 1);
        // Zero stands for "not found yet", which is why the scan below starts at day 1.
        int earliest = 0;
        int latest = 0;
        // Tries the day numbers one by one through the game's own age rule, so birthdays and leap
        // years need no arithmetic here.
        for (int day = 1; day < 60000; ++day) {
            if (Utils::CalculateAgeFromDateOfBirth(date, day) == age) {
                earliest = earliest == 0 ? day : earliest;
                latest = day;
            }
        }
        // The earliest birth belongs to the oldest man of that age, so callers unpack the pair as
        // oldest, then youngest. An age that no day matches gives {0, 0}.
        return {earliest, latest};
    }

    /// A man of the franchise's own, told apart from the others by the town he was born in.
    struct Man {
        int id;
        std::string town;
        int birthDay;
        // The defaults describe a man whose position and style do not stand out, so that his age
        // alone decides whether he can be a model.
        eZarvoTeamPosition position = eZarvoTeamPosition::Shortstop;
        eBattingStance stance = eBattingStance::Closed;
        ePitchingArmSlot armSlot = ePitchingArmSlot::Overhand;
    };

    /// The franchise's player table holds only these men.
    static void KeepOnly(const std::vector<Man>& men) {
        const auto table = TheFranchise().PlayerListGenerated();
        // Emptied first, so that none of the players already there can turn up as a model or hold
        // an id or a name.
        table->Clear();
        for (const Man& man : men) {
            PlayerData::Values values;
            values.id = man.id;
            values.firstName = "First" + man.town;
            values.lastName = "Last" + man.town;
            // A generated player keeps his model's town of birth, and ModelsOf reads it back to
            // tell who was copied.
            values.birthCity = man.town;
            values.birthCountry = "Nowhere";
            values.dateOfBirth = man.birthDay;
            values.naturalPosition = man.position;
            values.battingStance = man.stance;
            values.pitchingArmSlot = man.armSlot;
            table->AddPlayer(std::make_shared<PlayerData>(values));
        }
    }

    /// The towns of the men that a good many players of the kind were copied from.
    static std::set<std::string> ModelsOf(PlayerGenerator& generator, eGenerated type,
                                          eZarvoTeamPosition position = eZarvoTeamPosition::None) {
        std::set<std::string> towns;
        // With four equally likely models, one of them would be missed with a chance of (3/4)^300,
        // far below one in a billion. The players drawn are not added to the table, so each draw
        // faces the same men.
        for (int draw = 0; draw < 300; ++draw) {
            const auto player = generator.GenerateNewPlayer(type, position, eTeam::None, nullptr, kFullRosterSize,
                                                            eRosterType::Original);
            // EXPECT rather than ASSERT, because a function that returns a value cannot use
            // ASSERT; the `if` then keeps a null player from being dereferenced.
            EXPECT_TRUE(player);
            if (player) {
                towns.insert(player->BirthCity());
            }
        }
        return towns;
    }
};

TEST_F(GeneratedPlayer, IsCopiedFromAManOfTheRightAgeAndPositionWhoseStyleIsNotHisOwnAlone) {
    Start();
    // Day numbers grow with time: a man born on oldest28 - 1 is already 29, and one born on
    // youngest23 + 1 is still 22.
    const auto [oldest28, youngest28] = BirthDaysAt(28);
    const auto [oldest23, youngest23] = BirthDaysAt(23);
    const int day25 = BirthDaysAt(25).first;
    // The first four men probe the age limits from both sides, the next three the signature
    // styles, and the last, of a fitting age, has a generated player's negative id.
    KeepOnly({
        {1, "Twenty-eight", oldest28},
        {2, "Twenty-nine", oldest28 - 1},
        {3, "Twenty-three", youngest23, eZarvoTeamPosition::Catcher},
        {4, "Twenty-two", youngest23 + 1},
        {5, "Own-stance batter", day25, eZarvoTeamPosition::LeftField, eBattingStance::Signature},
        {6, "Own-slot pitcher", day25, eZarvoTeamPosition::StartingPitcher, eBattingStance::Closed,
         ePitchingArmSlot::Signature},
        // A pitcher's stance is never seen at the plate.
        {7, "Own-stance pitcher", day25, eZarvoTeamPosition::StartingPitcher, eBattingStance::Signature},
        {-137, "Generated", day25},
    });
    // Confirms that neighbouring ages meet without a gap, so a step of one day across a limit
    // changes the age by just one year.
    ASSERT_EQ(youngest28 + 1, BirthDaysAt(27).first);

    PlayerGenerator generator;
    generator.Setup(eRosterType::Original);
    ASSERT_TRUE(generator.IsSetup());
    // The one generated man in the table has id -137, and the next id is one below it.
    EXPECT_EQ(PlayerGenerator::NextPlayerId(), -138);

    // Free agents are modelled on men from 23 to 28, both ends included. Of the four aged 25, the
    // batter with a signature stance, the pitcher with a signature arm slot and the generated man
    // drop out.
    EXPECT_EQ(ModelsOf(generator, eGenerated::FreeAgent),
              (std::set<std::string>{"Twenty-eight", "Twenty-three", "Own-stance pitcher"}));
    // For minor leaguers the lower limit is a year less, which lets in the man of 22; the one of
    // 29 stays out.
    EXPECT_EQ(ModelsOf(generator, eGenerated::MinorLeaguer),
              (std::set<std::string>{"Twenty-eight", "Twenty-three", "Twenty-two", "Own-stance pitcher"}));
    // A critical position draws from its own men; any other from all free-agent models.
    EXPECT_EQ(ModelsOf(generator, eGenerated::FreeAgent, eZarvoTeamPosition::Catcher),
              (std::set<std::string>{"Twenty-three"}));
    // There are two starting pitchers in the table, but the one with the signature arm slot is
    // barred here as well.
    EXPECT_EQ(ModelsOf(generator, eGenerated::FreeAgent, eZarvoTeamPosition::StartingPitcher),
              (std::set<std::string>{"Own-stance pitcher"}));
    for (const eZarvoTeamPosition position :
         {eZarvoTeamPosition::ReliefPitcher, eZarvoTeamPosition::DesignatedHitter}) {
        EXPECT_EQ(ModelsOf(generator, eGenerated::FreeAgent, position),
                  (std::set<std::string>{"Twenty-eight", "Twenty-three", "Own-stance pitcher"}))
            << engine::EnumName(position);
    }
    EXPECT_THROW(generator.GenerateNewPlayer(eGenerated::None, eZarvoTeamPosition::None, eTeam::None, nullptr,
                                             kFullRosterSize, eRosterType::Original),
                 std::invalid_argument);
}

TEST_F(GeneratedPlayer, IsAsOldNowAsHisModelWasInTheFirstSeasonAndTakesTheNextIdDown) {
    Start();
    const int birthDay = BirthDaysAt(25).first;
    // With a single model, any difference in birth date comes from the seasons played and not from
    // the draw.
    KeepOnly({{1, "Model", birthDay}});
    PlayerGenerator generator;
    generator.Setup(eRosterType::Original);
    // With no generated man left in the table, numbering begins at the starting id.
    EXPECT_EQ(PlayerGenerator::NextPlayerId(), PlayerGenerator::kStartingGeneratedPlayerId);

    struct Case {
        int seasonsPlayed;
        int daysLater;
    };
    // The first season shifts nothing. In the third, two seasons on, the birth date moves by 2 *
    // 365 = 730 days, with no leap day counted.
    for (const Case test : {Case{1, 0}, Case{3, 730}}) {
        Franchise::SeasonalData()->SetSeasonsPlayed(test.seasonsPlayed);
        const auto player = generator.GenerateNewPlayer(eGenerated::MinorLeaguer, eZarvoTeamPosition::None, eTeam{4},
                                                        nullptr, kFullRosterSize, eRosterType::Original);
        ASSERT_TRUE(player);
        EXPECT_EQ(player->DateOfBirth(), birthDay + test.daysLater) << test.seasonsPlayed;
        EXPECT_EQ(player->PlayerType(), ePlayerDataType::GeneratedMinorLeaguer);
        EXPECT_EQ(player->Team(), eTeam{4});
        EXPECT_EQ(player->LastYearInLeague(), 0);
        EXPECT_FALSE(player->ExplicitCareerCurveId());
        // The caller keeps him: until then the next player takes the same id.
        EXPECT_EQ(player->Id(), PlayerGenerator::kStartingGeneratedPlayerId);
    }
    // Entering the player in the table is what uses up his id, so the next one is a step lower.
    TheFranchise().PlayerListGenerated()->AddPlayer(generator.GenerateNewPlayer(
        eGenerated::FreeAgent, eZarvoTeamPosition::None, eTeam::None, nullptr, kFullRosterSize, eRosterType::Original));
    EXPECT_EQ(PlayerGenerator::NextPlayerId(), PlayerGenerator::kStartingGeneratedPlayerId - 1);
}

TEST_F(GeneratedPlayer, IsNamedFromHisCountryAvoidingTakenNamesForFiveDrawsButNeverAddingHisOwn) {
    Start();
    // The game's own name lists are left as they were for whatever runs next.
    std::vector<PlayerNamesSet>& sets = Database().ZarvoPlayerNames()->NamesSetList();
    const std::vector<PlayerNamesSet> shipped = sets;
    struct Restore {
        std::vector<PlayerNamesSet>& sets;
        const std::vector<PlayerNamesSet>& shipped;
        // Runs however the test is left, by a failed assertion or an exception too. `shipped` is
        // declared earlier, so it still exists at that point.
        ~Restore() { sets = shipped; }
    } restore{sets, shipped};
    const auto addSet = [&](std::string country, std::vector<std::string> first, std::vector<std::string> last) {
        PlayerNamesSet set;
        // The category is what the country passed to GetNewPlayerName is matched against.
        set.SetCategory(std::move(country));
        set.FirstNames() = std::move(first);
        set.LastNames() = std::move(last);
        sets.push_back(std::move(set));
    };
    // Two first names and one last name make two full names, of which Ann Bell is taken below.
    // Orvland has a single full name, and that one is taken too.
    addSet("Quellmark", {"Ann", "Cy"}, {"Bell"});
    addSet("Orvland", {"Dan"}, {"Fenn"});

    // At 31 both men are past the age of 28 at which models end, so they serve here as holders of
    // taken names.
    const int birthDay = BirthDaysAt(31).first;
    KeepOnly({{1, "One", birthDay}, {2, "Two", birthDay}});
    const auto table = TheFranchise().PlayerListGenerated();
    table->GetPlayer(1)->SetFirstName("Ann");
    table->GetPlayer(1)->SetLastName("Bell");
    table->GetPlayer(2)->SetFirstName("Dan");
    table->GetPlayer(2)->SetLastName("Fenn");
    PlayerGenerator generator;
    generator.Setup(eRosterType::Original);

    std::string first;
    std::string last;
    std::string display;
    std::map<std::string, int> names;
    for (int draw = 0; draw < 200; ++draw) {
        generator.GetNewPlayerName("Quellmark", first, last, display);
        ++names[display];
    }
    // Ann Bell is given only when six draws in a row hit her, once in some sixty times.
    EXPECT_EQ(names.size(), 2u);
    // A draw hits her half the time, so she comes through the first draw and five more with a
    // chance of 1/64, about 3 times in 200; the limit of 20 leaves room for chance. The size is
    // checked before these lookups because operator[] would add a missing name.
    EXPECT_LT(names["A. Bell"], 20);
    // Cy Bell comes up over and over because a name that was given out is not counted as taken. If
    // it were, both names would be taken after his first draw and would share the rest about
    // evenly.
    EXPECT_GT(names["C. Bell"], 180);

    // With every name taken the last draw is given all the same, and again to the next man.
    for (int draw = 0; draw < 2; ++draw) {
        generator.GetNewPlayerName("Orvland", first, last, display);
        EXPECT_EQ(first + " " + last, "Dan Fenn");
        EXPECT_EQ(display, "D. Fenn");
    }
    // The country is matched as it is written; another is given the names of any list.
    generator.GetNewPlayerName("orvland", first, last, display);
    // Which list supplies the names is not fixed in this case, so no particular name can be
    // expected.
    EXPECT_FALSE(last.empty());
}

TEST_F(GeneratedPlayer, WearsANumberThatNobodyOnTheClubWearsAndThatIsNotRetired) {
    Start();
    const auto club = TheFranchise().ActiveRoster->TeamList()->at(4);
    const auto roster = club->GetCompleteRosterData(kFullRosterSize);
    // Gathers ids from the pitchers, lineups, reserves and disabled lists. A man may stand in
    // several of them, which does no harm because the numbers end up in a set.
    std::vector<int> onRoster;
    for (const auto& pitcher : roster->Pitchers()) {
        onRoster.push_back(pitcher.PlayerId);
    }
    for (const auto& lineup : roster->Lineups()) {
        for (const auto& entry : lineup) {
            onRoster.push_back(entry.PlayerId);
        }
    }
    // The reserves may be absent, so they are tested before they are read.
    if (roster->Reserves()) {
        onRoster.insert(onRoster.end(), roster->Reserves()->begin(), roster->Reserves()->end());
    }
    for (const auto* list : {&roster->DL_7Day(), &roster->DL_10Day(), &roster->DL_60Day()}) {
        onRoster.insert(onRoster.end(), list->begin(), list->end());
    }
    std::set<int> worn;
    for (const int id : onRoster) {
        // An id with no player behind it is passed over and adds no number.
        if (const auto player = Players().GetPlayerData(id)) {
            worn.insert(player->Number());
        }
    }
    // Without a fair number of worn shirts the loop at the end would have little or nothing to
    // check.
    ASSERT_GT(worn.size(), 10u);

    // A minor leaguer's number is free for a new man.
    int minorNumber = 0;
    // Settles on the lowest number that nobody on the roster wears. 42 is skipped because it is
    // held back even when unworn, so drawing it could not be expected.
    while (worn.contains(minorNumber) || minorNumber == 42) {
        ++minorNumber;
    }
    // Cloned, so that the new id and number do not alter the roster player he is taken from.
    const auto minor = Players().GetPlayerData(onRoster.front())->Clone();
    minor->SetId(-500);
    minor->SetNumber(minorNumber);
    TheFranchise().PlayerListGenerated()->AddPlayer(minor);
    club->AddMinorLeaguePlayer(-500);

    // Drawing numbers takes no Setup call, unlike the tests that draw models or names.
    PlayerGenerator generator;
    std::set<int> drawnForClub;
    std::set<int> drawnWithoutClub;
    // If 99 numbers are equally likely, a given one is missed in 2000 draws with a chance of
    // (98/99)^2000, less than one in five hundred million, so the sets can be taken as complete.
    for (int draw = 0; draw < 2000; ++draw) {
        drawnForClub.insert(generator.GetNewPlayerNumber(club.get(), kFullRosterSize, eZarvoTeamPosition::None));
        drawnWithoutClub.insert(generator.GetNewPlayerNumber(nullptr, kFullRosterSize, eZarvoTeamPosition::None));
    }
    EXPECT_TRUE(drawnForClub.contains(minorNumber));
    EXPECT_FALSE(drawnForClub.contains(42));
    for (const int number : worn) {
        EXPECT_FALSE(drawnForClub.contains(number)) << number;
    }
    // Without a club only the numbers retired across the league are kept back.
    EXPECT_EQ(drawnWithoutClub.size(), 99u);
    // The 99 numbers drawn and the missing 42 make a hundred candidates in all.
    EXPECT_FALSE(drawnWithoutClub.contains(42));
}

}  // namespace
}  // namespace game
