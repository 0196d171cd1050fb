/*
 * Checks the roster's enum helpers value by value, then a roster object against lists laid out by
 * hand. The fixture's constructor signs in, borrows player ids from a shipped club and writes them
 * into its own members. A test may alter those members, then calls Build, which passes them to a
 * new roster; later changes to the members do not reach it. Questions about the designated hitter
 * are answered from the lineups as they stand at the call, so a test can edit a lineup and ask
 * again.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "game/data/players/player_data.h"
#include "game/data/roster/complete_roster_data.h"
#include "game/data/roster/roster_lookup.h"
#include "support/game/database_test.h"

namespace game {
namespace {

using enum eZarvoTeamPosition;
using Lineup = CompleteRosterData::Lineup;

// Order and repeats are kept, so comparing the result with a literal vector checks the sequence
// and the number of entries as well as who is in it.
std::vector<int> IdsOf(const Lineup& entries) {
    std::vector<int> ids;
    for (const auto& entry : entries) {
        ids.push_back(entry.PlayerId);
    }
    return ids;
}

std::vector<int> IdsOf(const CompleteRosterData::Staff& staff) {
    std::vector<int> ids;
    for (const auto& pitcher : staff) {
        ids.push_back(pitcher.PlayerId);
    }
    return ids;
}

std::vector<int> IdsOf(const PlayerList& players) {
    std::vector<int> ids;
    for (const PlayerPtr& player : players) {
        ids.push_back(player->Id());
    }
    return ids;
}

// The whole line has to match; a log line that merely contains the text does not count.
bool Heard(const std::vector<std::string>& lines, const std::string& line) {
    return std::ranges::find(lines, line) != lines.end();
}

TEST(RosterEnums, EachHelperKnowsItsValidMembersAndWhatTheyMean) {
    // Minus one and Count both fit in a variable of the type but name no lineup, so the helper has
    // to refuse them.
    EXPECT_FALSE(DatabaseLineupOrderExt::IsValid(static_cast<eDatabaseLineupOrder>(-1)));
    EXPECT_TRUE(DatabaseLineupOrderExt::IsValid(eDatabaseLineupOrder::NL_RightHanded));
    EXPECT_TRUE(DatabaseLineupOrderExt::IsValid(eDatabaseLineupOrder::AL_LeftHanded));
    EXPECT_FALSE(DatabaseLineupOrderExt::IsValid(eDatabaseLineupOrder::Count));
    for (const auto [order, usesDH] : {std::pair{eDatabaseLineupOrder::NL_RightHanded, false},
                                       {eDatabaseLineupOrder::NL_LeftHanded, false},
                                       {eDatabaseLineupOrder::AL_RightHanded, true},
                                       {eDatabaseLineupOrder::AL_LeftHanded, true}}) {
        EXPECT_EQ(DatabaseLineupOrderExt::UsesDH(order), usesDH) << engine::EnumName(order);
    }

    // The size: whether it is one, and its players.
    for (const auto [size, valid, players] : {std::tuple{eRosterSize::None, false, 25},
                                              {eRosterSize::Classic, true, 16},
                                              {eRosterSize::Full, true, 25},
                                              {eRosterSize::Count, false, 25}}) {
        EXPECT_EQ(RosterSizeExt::IsValid(size), valid) << engine::EnumName(size);
        // The player count is no test of validity: None and Count are refused above, yet both
        // answer 25, the same as Full.
        EXPECT_EQ(RosterSizeExt::GetPlayerCount(size), players) << engine::EnumName(size);
    }

    // A list: whether it is one, and which roster its players still count against.
    for (const auto [list, valid, reserve] : {std::tuple{eDLType::None, false, false},
                                              {eDLType::DayToDay, true, true},
                                              {eDLType::DL_7_Day, true, true},
                                              {eDLType::DL_10_Day, true, true},
                                              {eDLType::DL_60_Day, true, false},
                                              {eDLType::Count, false, false}}) {
        EXPECT_EQ(DLTypeExt::IsValid(list), valid) << engine::EnumName(list);
        // No value counts against the active roster, not even DayToDay. The lists differ in the
        // reserve column: a man on the 60-day list stops counting there, while the three shorter
        // lists keep him.
        EXPECT_FALSE(DLTypeExt::CountsAgainstActiveRoster(list)) << engine::EnumName(list);
        EXPECT_EQ(DLTypeExt::CountsAgainstReserveRoster(list), reserve) << engine::EnumName(list);
    }

    // Being a valid role and being a hitter are separate questions: No is a proper answer for a
    // man who is not the designated hitter, whereas None and COUNT are no answer at all. Mixed and
    // Pure both count as hitters.
    for (const auto [role, valid, isDH] : {std::tuple{eDH::None, false, false},
                                           {eDH::No, true, false},
                                           {eDH::Mixed, true, true},
                                           {eDH::Pure, true, true},
                                           {eDH::COUNT, false, false}}) {
        EXPECT_EQ(DHExtensions::IsValid(role), valid) << engine::EnumName(role);
        EXPECT_EQ(DHExtensions::IsDh(role), isDH) << engine::EnumName(role);
    }

    EXPECT_FALSE(PositionMatchQualityExt::IsValid(static_cast<ePositionMatchQuality>(-1)));
    EXPECT_TRUE(PositionMatchQualityExt::IsValid(ePositionMatchQuality::Exact));
    EXPECT_TRUE(PositionMatchQualityExt::IsValid(ePositionMatchQuality::Any));
    EXPECT_FALSE(PositionMatchQualityExt::IsValid(ePositionMatchQuality::COUNT));
}

TEST(RosterEnums, APlayerCountOtherThanTheTwoSizesIsTakenForTheFullRosterWithAWarning) {
    // Declared before the sink because the sink's lambda holds a reference to it; locals are
    // destroyed in reverse order, so the sink goes first.
    std::vector<std::string> warnings;
    const engine::LogSink sink([&](const engine::LogEntry& entry) {
        if (entry.level == engine::LogLevel::Warning) {
            warnings.emplace_back(entry.text);
        }
    });
    EXPECT_EQ(RosterSizeExt::PlayerCountToRosterSize(16), eRosterSize::Classic);
    EXPECT_EQ(RosterSizeExt::PlayerCountToRosterSize(25), eRosterSize::Full);
    // Checked before the odd count is tried, which shows that 16 and 25 pass silently and that the
    // one warning below belongs to 20.
    EXPECT_TRUE(warnings.empty());
    EXPECT_EQ(RosterSizeExt::PlayerCountToRosterSize(20), eRosterSize::Full);
    EXPECT_EQ(warnings,
              std::vector<std::string>{"PlayerCountToRosterSize bad player count 20. Returning eRosterSize.Full"});
}

/// A small roster of a shipped club's players, laid out by hand:
/// - both lineups without a designated hitter bat eight fielders and leave the pitcher's slot empty; the second
///   puts the first bench player in the first fielder's place and sits that fielder on its bench;
/// - both lineups with a designated hitter bat the eight fielders and the third bench player as the hitter;
/// - the second bench player sits on the benches of three lineups, and a reliever on one;
/// - the staff is a starter, the closer and a reliever; the reserves a pitcher and a batter.
class CompleteRoster : public DatabaseTest {
protected:
    // The ids come from a shipped club because the tests look the players up again with
    // roster::Player and read their positions and names; invented ids would have nothing behind
    // them.
    CompleteRoster() {
        SignIn();
        const auto club =
            Database().GetZarvoTeam(eTeam::HRB, eRosterType::Original)->GetCompleteRosterData(kFullRosterSize);
        // The false leaves out the pitcher's slot, so with any designated hitter skipped below,
        // what remains are men with a place in the field.
        for (const auto& entry : club->Batters(eDatabaseLineupOrder::NL_RightHanded, false)) {
            if (entry.ZarvoPosition != DesignatedHitter) {
                fielders.push_back(entry);
            }
        }
        // Later code relies on exactly eight: the next entry batted lands at index kFielders,
        // which is how a test reaches the hitter's entry in the lineups that have one.
        fielders.resize(kFielders);
        const Lineup spare = club->Bench(true);
        // The three reads below need three bench players. EXPECT is used because gtest's fatal
        // ASSERT macros cannot be used in a constructor.
        EXPECT_GE(spare.size(), 3u);
        swapIn = spare[0].PlayerId;
        spareMan = spare[1].PlayerId;
        hitter = spare[2].PlayerId;
        starter = club->Starters(true).front().PlayerId;
        // The projection compares rotation positions, so the closer is known by his slot and not
        // by his place in the list. The club must have one, as the result is dereferenced at once.
        closer = std::ranges::find(club->Pitchers(), ZarvoTeam::kCloserPitcherRotationPosition,
                                   &ZarvoTeam::PitcherInfo::RotationPosition)
                     ->PlayerId;
        // The true leaves the closer out, so reliever and closer are two different men even if the
        // closer heads the bullpen.
        reliever = club->Relief(true).front().PlayerId;
        reservePitcher = club->ReservePitchers().front()->Id();
        reserveBatter = club->ReserveBatters().front()->Id();
        rookie = club->Minors().front();

        // Returns a fresh copy of the eight fielders. A swapped id of zero or more replaces just
        // the first man's id, so the newcomer inherits his position and place in the order; -1
        // means no swap.
        const auto order = [this](int swapped) {
            Lineup lineup = fielders;
            if (swapped >= 0) {
                lineup.front().PlayerId = swapped;
            }
            return lineup;
        };
        // Numbers the new entry one past the present size: after eight fielders the first call
        // writes 9, the last batting place, and further calls write 10, 11 and so on, which the
        // roster reads as the bench. The order of the calls therefore decides who bats.
        const auto bat = [](Lineup& lineup, int playerId, eZarvoTeamPosition position) {
            lineup.emplace_back(playerId, static_cast<int>(lineup.size()) + 1, position);
        };
        auto& nlRight = lineups[engine::ToInt(eDatabaseLineupOrder::NL_RightHanded)];
        nlRight = order(-1);
        bat(nlRight, ZarvoTeam::kPitcherBatterEntryId, StartingPitcher);
        bat(nlRight, swapIn, LeftField);
        bat(nlRight, spareMan, Catcher);
        auto& nlLeft = lineups[engine::ToInt(eDatabaseLineupOrder::NL_LeftHanded)];
        // Here the first bench player starts and the first fielder sits. Each of them is thus a
        // starter in one lineup and a bench man in another, which the bench checks with and
        // without starters depend on.
        nlLeft = order(swapIn);
        bat(nlLeft, ZarvoTeam::kPitcherBatterEntryId, StartingPitcher);
        bat(nlLeft, spareMan, SecondBase);
        bat(nlLeft, fielders.front().PlayerId, fielders.front().ZarvoPosition);
        // A pitcher on a bench; no other lineup has one, so a search for misplaced pitchers has a
        // single man to find.
        bat(nlLeft, reliever, ReliefPitcher);
        for (const eDatabaseLineupOrder withDH :
             {eDatabaseLineupOrder::AL_RightHanded, eDatabaseLineupOrder::AL_LeftHanded}) {
            auto& lineup = lineups[engine::ToInt(withDH)];
            lineup = order(-1);
            // The hitter appears in the two lineups with a designated hitter and in no other,
            // neither batting nor on a bench. That is what makes him a pure one.
            bat(lineup, hitter, DesignatedHitter);
            bat(lineup, spareMan, ThirdBase);
        }
        staff = {{starter, 1},
                 {closer, ZarvoTeam::kCloserPitcherRotationPosition},
                 {reliever, ZarvoTeam::kReliefPitcherRotationPosition}};
        reserves = {reservePitcher, reserveBatter};
        minors = {rookie};
    }

    std::unique_ptr<CompleteRosterData> Build(bool classic = false) const {
        // A null pointer in place of the reserves is what makes the roster classic; an empty list
        // would still be a full roster with nobody in reserve.
        return std::make_unique<CompleteRosterData>(eTeam::HRB, lineups, staff, classic ? nullptr : &reserves, minors,
                                                    dl7Day, dl10Day, dl60Day, areas);
    }

    static constexpr std::size_t kFielders = 8;
    Lineup fielders;
    int swapIn = 0;
    int spareMan = 0;
    int hitter = 0;
    int starter = 0;
    int closer = 0;
    int reliever = 0;
    int reservePitcher = 0;
    int reserveBatter = 0;
    int rookie = 0;

    CompleteRosterData::LineupArray lineups;
    CompleteRosterData::Staff staff;
    CompleteRosterData::Ids reserves;
    CompleteRosterData::Ids minors;
    // The three disabled lists and the areas start empty; a test that needs them fills them before
    // it calls Build.
    CompleteRosterData::Ids dl7Day;
    CompleteRosterData::Ids dl10Day;
    CompleteRosterData::Ids dl60Day;
    RosterAreas areas;
};

TEST_F(CompleteRoster, ACopyBuiltFromListsKeepsItsOwnListsAndTakesThePitchersHealthy) {
    // Set on the caller's entry before Build, to show that the severity is not carried over: the
    // roster's own first pitcher reads None below.
    staff.front().SetInjurySeverity(eInjurySeverity::Severe);
    dl60Day = {rookie};
    areas.Set(*roster::Player(rookie), eRosterArea::Reserve);
    const auto roster = Build();

    // What the caller does to his lists afterwards is nothing to the copy.
    lineups[0].clear();
    staff.clear();
    reserves.clear();
    minors.clear();
    dl60Day.clear();
    areas.Forget(*roster::Player(rookie));
    EXPECT_EQ(roster->Team(), eTeam::HRB);
    // Eleven entries: eight fielders, the pitcher's slot and two bench men.
    EXPECT_EQ((*roster)[eDatabaseLineupOrder::NL_RightHanded].size(), kFielders + 3);
    EXPECT_EQ(IdsOf(roster->Pitchers()), (std::vector{starter, closer, reliever}));
    EXPECT_EQ(roster->Pitchers().front().InjurySeverity(), eInjurySeverity::None);
    EXPECT_EQ(roster->Reserves(), (std::vector{reservePitcher, reserveBatter}));
    EXPECT_EQ(roster->Minors(), std::vector{rookie});
    EXPECT_EQ(roster->DL_60Day(), std::vector{rookie});
    EXPECT_EQ(roster->OriginalRosterArea().Get(*roster::Player(rookie)), eRosterArea::Reserve);
    EXPECT_EQ(roster->ToString(), "HRB Pitchers: 3 Reserves: 2 Minors: 1 DLs: 0/1 RAs: 1");
    // Built from the members as they were emptied above, hence the zeros. Without a reserves list
    // the text leaves that part out altogether instead of showing 0.
    EXPECT_EQ(Build(true)->ToString(), "HRB Pitchers: 0 Minors: 0 DLs: 0/0 RAs: 0");
}

TEST_F(CompleteRoster, TheBattersBenchesAndStaffAreReadFromTheLineupsAndSlots) {
    const auto roster = Build();
    constexpr auto kNoDH = eDatabaseLineupOrder::NL_RightHanded;
    EXPECT_EQ(roster->Batters(kNoDH, false).size(), kFielders);
    // The flag decides whether the pitcher's slot is included: eight men without it, nine with it.
    // The lineup with a designated hitter gives nine even for false, because a real player fills
    // the ninth place.
    EXPECT_EQ(roster->Batters(kNoDH, true).size(), kFielders + 1);
    EXPECT_EQ(roster->Batters(eDatabaseLineupOrder::AL_RightHanded, false).size(), kFielders + 1);
    EXPECT_EQ(IdsOf(roster->Bench(eDatabaseLineupOrder::NL_LeftHanded)),
              (std::vector{spareMan, fielders.front().PlayerId, reliever}));
    EXPECT_FALSE(roster->IsBatter(kNoDH, swapIn));
    EXPECT_TRUE(roster->IsBatter(swapIn));
    EXPECT_FALSE(roster->IsBatter(ZarvoTeam::kPitcherBatterEntryId));

    // Each man of the benches once, with the place of the first lineup that seats him; without those who start
    // somewhere, only the men who never bat remain.
    const Lineup bench = roster->Bench(false);
    EXPECT_EQ(IdsOf(bench), (std::vector{swapIn, spareMan, fielders.front().PlayerId, reliever}));
    // He sits as Catcher, then SecondBase, then ThirdBase, in the order the lineups were laid out;
    // the first of these is kept.
    EXPECT_EQ(bench[1].ZarvoPosition, Catcher);
    // Dropped are the first bench player, who starts in NL_LeftHanded, and the first fielder, who
    // starts in the other three.
    EXPECT_EQ(IdsOf(roster->Bench(true)), (std::vector{spareMan, reliever}));

    // The closer counts among the starters and among the relievers, unless he is left out.
    EXPECT_EQ(IdsOf(roster->Starters(false)), (std::vector{starter, closer}));
    EXPECT_EQ(IdsOf(roster->Starters(true)), std::vector{starter});
    EXPECT_EQ(IdsOf(roster->Relief(false)), (std::vector{closer, reliever}));
    EXPECT_EQ(IdsOf(roster->Relief(true)), std::vector{reliever});

    EXPECT_EQ(IdsOf(roster->ReservePitchers()), std::vector{reservePitcher});
    EXPECT_EQ(IdsOf(roster->ReserveBatters()), std::vector{reserveBatter});
    const PlayerPtr pitcher = roster::Player(reservePitcher);
    // The reserve pitcher is whoever the club lists first, so his kind is not known in advance;
    // whichever it is, exactly one of the two lists must hold him.
    const bool starts = pitcher->NaturalPosition() == StartingPitcher;
    EXPECT_EQ(roster->ReserveStarters().size(), starts ? 1u : 0u);
    EXPECT_EQ(roster->ReserveRelief().size(), starts ? 0u : 1u);
    EXPECT_EQ(IdsOf(roster->ReserveByPosition(roster::Player(reserveBatter)->NaturalPosition(),
                                              ePositionMatchQuality::Exact)),
              std::vector{reserveBatter});

    // Only the three disabled lists are found by their type.
    EXPECT_EQ((*roster)[eDLType::DL_7_Day], &roster->DL_7Day());
    // Addresses are compared, which proves that the operator hands out the roster's own list and
    // not a copy.
    EXPECT_EQ((*roster)[eDLType::DL_10_Day], &roster->DL_10Day());
    EXPECT_EQ((*roster)[eDLType::DL_60_Day], &roster->DL_60Day());
    // DayToDay is a valid type for DLTypeExt, yet the roster keeps no list for it, so a caller has
    // to expect null here too.
    EXPECT_EQ((*roster)[eDLType::DayToDay], nullptr);
    EXPECT_EQ((*roster)[eDLType::None], nullptr);
}

TEST_F(CompleteRoster, AClassicRosterHasNoReservesToListOrAddToButStillLosesAPlayerEverywhereElse) {
    std::vector<std::string> lines;
    // This sink keeps lines of all levels, since Heard looks for the wording alone.
    const engine::LogSink sink([&](const engine::LogEntry& entry) { lines.emplace_back(entry.text); });
    // Puts him on a disabled list before Build, so that removing him further down has something to
    // take away.
    dl10Day = {reserveBatter};
    const auto roster = Build(true);
    // No list is not the same as an empty one: the optional has no value. The readers below hide
    // the difference by answering with empty lists, a count of 0 and an index of -1.
    EXPECT_FALSE(roster->Reserves().has_value());
    EXPECT_TRUE(roster->ReserveBatters().empty());
    EXPECT_TRUE(roster->ReservePitchers().empty());
    EXPECT_TRUE(roster->ReserveByPosition(FirstBase, ePositionMatchQuality::Any).empty());
    EXPECT_EQ(roster->Query.ReservesCount(), 0);
    EXPECT_EQ(roster->Query.FindReserveIndex(reservePitcher), -1);

    roster->AddPlayer(rookie);
    // A refused addition must not create the list as a side effect, or the roster would stop being
    // classic.
    EXPECT_FALSE(roster->Reserves().has_value());
    EXPECT_TRUE(Heard(lines, "AddPlayer but classic roster has no reserves list. " + std::to_string(rookie)));

    // Off every lineup and bench, the minors and the disabled list, with no hole filled.
    roster->RemovePlayer(swapIn);
    roster->RemovePlayer(rookie);
    roster->RemovePlayer(reserveBatter);
    EXPECT_FALSE(roster->Query.InBatterLineup(swapIn));
    // The lineup began with twelve entries: eight fielders, the pitcher's slot and three bench
    // men. The removed man led it, so eleven are left and the others move up.
    EXPECT_EQ((*roster)[eDatabaseLineupOrder::NL_LeftHanded].size(), kFielders + 3);
    EXPECT_TRUE(roster->Minors().empty());
    EXPECT_TRUE(roster->DL_10Day().empty());

    // Who is on no list at all is still forgotten by the record of areas.
    lines.clear();
    // A classic build was given no reserves, so this pitcher is on none of its lists; the log line
    // shows that the area record is cleared regardless.
    roster->RemovePlayer(reservePitcher);
    EXPECT_TRUE(
        Heard(lines, "Clearing RosterArea for " + roster::Player(reservePitcher)->ToString() + ". Had value? False"));
}

TEST_F(CompleteRoster, OnlyTheDesignatedHittersPlaceMakesALineupOneWithAHitterAndHisBenchPlaceIsOneHeFields) {
    auto roster = Build();
    // The queries read the roster they belong to, so this reference sees the edits made to the
    // lineups below without being fetched again.
    const CompleteRosterQueries& query = roster->Query;
    const PlayerPtr dh = roster::Player(hitter);
    constexpr auto kWithDH = eDatabaseLineupOrder::AL_RightHanded;
    EXPECT_EQ(query.GetDH(kWithDH), dh);
    EXPECT_EQ(query.GetDH(eDatabaseLineupOrder::NL_RightHanded), nullptr);
    EXPECT_TRUE(query.IsActiveBatter(kWithDH, *dh));
    // He bats but has no place in the field, so the answer is None and not DesignatedHitter.
    EXPECT_EQ(query.GetFieldingPosition(kWithDH, *dh), None);
    EXPECT_FALSE(query.IsFielder(kWithDH, *dh));
    EXPECT_EQ(query.GetFieldingPosition(kWithDH, *roster::Player(fielders[1].PlayerId)), fielders[1].ZarvoPosition);
    // His bench entry names LeftField, but a bench place is not a fielding place, so this is None
    // as well.
    EXPECT_EQ(query.GetFieldingPosition(eDatabaseLineupOrder::NL_RightHanded, *roster::Player(swapIn)), None);
    EXPECT_EQ(query.GetDHType(*dh), eDH::Pure);
    EXPECT_EQ(query.GetPureDH(), dh);

    // A bench place as the hitter is passed over for the first one at a position.
    std::vector<std::string> warnings;
    const engine::LogSink sink([&](const engine::LogEntry& entry) {
        if (entry.level == engine::LogLevel::Warning) {
            warnings.emplace_back(entry.text);
        }
    });
    // He sits on no bench yet, so there is no position to take from one; his natural position is
    // returned and a warning says so.
    EXPECT_EQ(query.GetPureDHBenchPosition(*dh), dh->NaturalPosition());
    EXPECT_EQ(warnings, std::vector<std::string>{"Returning NaturalPosition for pure DH " + dh->ToString() +
                                                 " since fieldingPos is None"});
    for (const auto [order, position] : {std::pair{eDatabaseLineupOrder::NL_RightHanded, DesignatedHitter},
                                         {eDatabaseLineupOrder::NL_LeftHanded, Shortstop}}) {
        // A reference into the roster itself, so the new entry is seen by the queries. It falls
        // behind the ninth place, as number 12 in the first lineup and 13 in the second, and so
        // counts as a bench place.
        auto& lineup = (*roster)[order];
        lineup.emplace_back(hitter, static_cast<int>(lineup.size()) + 1, position);
    }
    EXPECT_EQ(query.GetPureDHBenchPosition(*dh), Shortstop);
    // The roster info uses the same bench position, not the hitter's place he bats from.
    EXPECT_EQ(query.GetBatterRosterInfo(dh)->Position, Shortstop);

    // Moved to a fielder's position, the hitter's place no longer gives either lineup a designated hitter.
    for (const eDatabaseLineupOrder order : {kWithDH, eDatabaseLineupOrder::AL_LeftHanded}) {
        (*roster)[order][kFielders].ZarvoPosition = FirstBase;
    }
    // He still bats ninth in both lineups; just the position in his entry changed. The hitter is
    // therefore worked out from the positions at each call.
    EXPECT_EQ(query.GetDH(kWithDH), nullptr);
    EXPECT_EQ(query.GetPureDH(), nullptr);
    // No and not None: he is a batter with a known role, which is to field.
    EXPECT_EQ(query.GetDHType(*dh), eDH::No);
}

TEST_F(CompleteRoster, TheScreensListsNameTheMenWhoNeverBatAndThePlayersOutOfTheirPlace) {
    // Plants a batter among the relievers for the bullpen search to find. The reserves are then
    // cut to the pitcher so that the batter is not in two places at once.
    staff.emplace_back(reserveBatter, ZarvoTeam::kReliefPitcherRotationPosition);
    reserves = {reservePitcher};
    const auto roster = Build();
    const CompleteRosterQueries& query = roster->Query;

    // Of the first lineup, the men who bat in no lineup: not the one who starts only in the second.
    EXPECT_EQ(IdsOf(query.GetPureBenchPlayerList()), std::vector{spareMan});
    EXPECT_EQ(IdsOf(query.FindPitchersOnBench(eDatabaseLineupOrder::NL_LeftHanded)), std::vector{reliever});
    EXPECT_TRUE(query.FindPitchersOnBench(eDatabaseLineupOrder::NL_RightHanded).empty());
    EXPECT_EQ(IdsOf(query.FindFieldersInBullpen()), std::vector{reserveBatter});
    // Four because the slots are counted, not the pitchers: the starter, the closer, the reliever
    // and the batter planted in the bullpen.
    EXPECT_EQ(query.GetActivePitcherCount(), 4);
    EXPECT_EQ(query.GetReservePitcherCount(), 1);
}

}  // namespace
}  // namespace game
