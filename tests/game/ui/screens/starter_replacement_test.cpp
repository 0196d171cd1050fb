/*
 * Checks how `ChoosePitcherComponent::FixLineupHoleForPitcherSelection` fills the place of a
 * chosen starter who also bats. The fixture sorts the database's pitchers and shortstops by
 * overall ranking, and `RosterWith` builds from them a lineup, a bench and a staff whose ranking
 * is known. The call changes the roster it is given and returns whether a replacement was found,
 * so each case builds its own roster and then reads the places back.
 */
#include <algorithm>
#include <iterator>
#include <optional>
#include <vector>

#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/data/players/positions.h"
#include "game/data/roster/player_ranking_calculator.h"
#include "game/data/teams/team_roster.h"
#include "game/ui/screens/preparation/pitcher/choose_pitcher_component.h"
#include "support/game/database_test.h"

namespace game {
namespace {

using Entry = ZarvoTeam::LineupEntry;

/// A chosen starter who also stands in his side's starting nine gives his place there to the reserve who fits it best.
class StarterReplacement : public DatabaseTest {
protected:
    static constexpr eZarvoTeamPosition kVacated = eZarvoTeamPosition::Shortstop;
    // Counted from one, so the entry stands at index 3 of the fielders.
    static constexpr int kVacatedSlot = 4;

    StarterReplacement() {
        SignIn();
        for (const int id : Players().GetAllPlayerIds()) {
            const std::shared_ptr<PlayerData> player = Players().GetPlayerData(id);
            if (ZarvoTeamPositionExt::IsPitcher(player->NaturalPosition())) {
                pitchers.push_back(id);
            } else if (player->NaturalPosition() == kVacated) {
                shortstops.push_back(id);
            }
        }
        // Best first: index 0 of the pitchers is the starter, and the far end of the shortstops
        // fills up the lineup.
        const auto byRanking = [](int id) { return Ranking(id); };
        std::ranges::sort(pitchers, std::greater(), byRanking);
        std::ranges::sort(shortstops, std::greater(), byRanking);
    }

    static float Ranking(int id) {
        return PlayerRankingCalculator::Instance()->GetPlayerRanking(eRankingType::Overall,
                                                                     *Players().GetPlayerData(id));
    }

    /// Nine batters, the starter among them at short, then the given bench; the staff is the starter and `staff`.
    TeamRoster RosterWith(const std::vector<int>& bench, const std::vector<int>& staff) const {
        TeamRoster::Lineup fielders;
        for (int slot = 1; slot <= ZarvoTeam::kRequiredFielders; ++slot) {
            // Slot 1 takes the last shortstop of the list, slot 9 the ninth from the end. They bat
            // as designated hitters, so the starter alone stands at short.
            const int id = slot == kVacatedSlot ? Starter() : shortstops.at(shortstops.size() - slot);
            fielders.emplace_back(id, slot, slot == kVacatedSlot ? kVacated : eZarvoTeamPosition::DesignatedHitter);
        }
        for (const int id : bench) {
            // The bench carries on the numbering, its first player at 10, and has no position.
            fielders.emplace_back(id, static_cast<int>(fielders.size()) + 1, eZarvoTeamPosition::None);
        }
        TeamRoster::Staff pitcherList{{Starter(), 1}};
        for (const int id : staff) {
            pitcherList.emplace_back(id, ZarvoTeam::kReliefPitcherRotationPosition);
        }
        return TeamRoster(eTeam::HRB, fielders, pitcherList, std::nullopt, {}, {}, {}, {});
    }

    int Starter() const { return pitchers.at(0); }
    static int AtShort(const TeamRoster& roster) { return roster.Fielders().at(kVacatedSlot - 1).PlayerId; }

    /// Of the whole league, the best first.
    std::vector<int> pitchers;
    std::vector<int> shortstops;
};

TEST_F(StarterReplacement, TheBestRankedOfTheBestFittingTakesTheSlotAndPositionAndTheStarterOnlyPitches) {
    // The shortstops on the bench rank below the staff's best, yet fit the place better; the lineup's other eight
    // come from the far end of the list.
    ASSERT_GE(pitchers.size(), 2u);
    const int ace = pitchers.at(1);
    // The list is sorted downwards, so everybody from here on ranks below the ace too, `worse`
    // included.
    const auto under = std::ranges::find_if(shortstops, [&](int id) { return Ranking(id) < Ranking(ace); });
    // Two for the bench and the last nine, from which `RosterWith` draws; with 11 left the two
    // groups cannot overlap.
    ASSERT_GE(shortstops.end() - under, 2 + ZarvoTeam::kRequiredFielders);
    const int better = *under;
    const int worse = *std::next(under);
    ASSERT_GT(Ranking(better), Ranking(worse));
    // Both orders of the bench must give the same player, so the ranking decides and not the place
    // in the list. With no bench the ace steps in from the staff.
    const struct {
        std::vector<int> bench;
        std::vector<int> staff;
        int expected;
    } kCases[] = {
        {{worse, better}, {ace}, better},
        {{better, worse}, {ace}, better},
        {{}, {ace}, ace},
    };
    for (const auto& [bench, staff, expected] : kCases) {
        TeamRoster roster = RosterWith(bench, staff);
        ASSERT_TRUE(ChoosePitcherComponent::FixLineupHoleForPitcherSelection(roster, Starter()));
        EXPECT_EQ(AtShort(roster), expected) << bench.size() << " on the bench";
        const Entry& place = roster.Fielders().at(kVacatedSlot - 1);
        EXPECT_EQ(place.LineupPosition, kVacatedSlot);
        EXPECT_EQ(place.ZarvoPosition, kVacated);
        EXPECT_EQ(std::ranges::count(roster.Fielders(), Starter(), &Entry::PlayerId), 0);
        // A reserve moves from the bench into the slot; a second entry left on the bench would
        // make this 2.
        EXPECT_EQ(std::ranges::count(roster.Fielders(), expected, &Entry::PlayerId), 1) << "nobody bats and waits";
        EXPECT_EQ(std::ranges::count(roster.Pitchers(), Starter(), &ZarvoTeam::PitcherInfo::PlayerId), 1);
    }
}

TEST_F(StarterReplacement, NobodyWhoAlreadyBatsInTheNineTakesTheStartersPlaceToo) {
    // A pitcher of the staff who also stands second in the order, as designated hitter, ranks above the staff's
    // others: he keeps his own place, and the starter's goes to the next, or to nobody.
    ASSERT_GE(pitchers.size(), 3u);
    // `twoWay` ranks at least as high as `other`, so he would be taken first if those already
    // batting were not passed over.
    const int twoWay = pitchers.at(1);
    const int other = pitchers.at(2);
    const struct {
        std::vector<int> staff;
        std::optional<int> expected;
    } kCases[] = {
        {{twoWay, other}, other},
        {{twoWay}, std::nullopt},
    };
    for (const auto& [staff, expected] : kCases) {
        TeamRoster roster = RosterWith({}, staff);
        // Only the player changes: slot 2 keeps its number and its position of designated hitter.
        roster.Fielders().at(1).PlayerId = twoWay;
        // Taken after that edit and before the call, for comparing place by place.
        const TeamRoster::Lineup before = roster.Fielders();
        EXPECT_EQ(ChoosePitcherComponent::FixLineupHoleForPitcherSelection(roster, Starter()), expected.has_value())
            << staff.size() << " on the staff";
        ASSERT_EQ(roster.Fielders().size(), before.size());
        for (int index = 0; index < ZarvoTeam::kRequiredFielders; ++index) {
            const Entry& entry = roster.Fielders().at(index);
            EXPECT_EQ(entry.LineupPosition, before.at(index).LineupPosition);
            EXPECT_EQ(entry.ZarvoPosition, before.at(index).ZarvoPosition);
            // The starter's own slot is left out, as its player may change.
            if (index != kVacatedSlot - 1) {
                EXPECT_EQ(entry.PlayerId, before.at(index).PlayerId) << "slot " << index + 1;
            }
        }
        if (expected) {
            EXPECT_EQ(AtShort(roster), *expected);
        }
    }
}

TEST_F(StarterReplacement, WithNobodyButTheStarterToTakeHisPlaceNothingChanges) {
    // The staff holds the starter alone, and he cannot replace himself.
    TeamRoster roster = RosterWith({}, {});
    EXPECT_FALSE(ChoosePitcherComponent::FixLineupHoleForPitcherSelection(roster, Starter()));
    EXPECT_EQ(AtShort(roster), Starter());
}

}  // namespace
}  // namespace game
