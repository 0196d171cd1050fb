#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "game/boot/records/global_data.h"
#include "game/data/players/club_players.h"
#include "game/data/players/handedness.h"
#include "game/data/players/player_data.h"
#include "game/data/players/positions.h"
#include "game/data/players/zarvo_player_list.h"
#include "game/data/roster_type.h"
#include "game/data/teams/team.h"
#include "game/data/teams/team_roster.h"
#include "game/data/teams/zarvo_team.h"
#include "game/match/lineup/lineup_card.h"
#include "game/match/lineup/lineup_entries.h"
#include "game/match/scoring/records/team_side.h"
#include "support/game/database_test.h"

namespace game {

namespace {

constexpr eTeam kClub = eTeam::HRB;

/// Who a card has where, by the records themselves, and the roster it was made from after its fix-ups.
struct CardMen {
    std::vector<int> fielders;
    std::vector<int> staff;
    std::vector<const PlayerData*> batters;
    std::vector<const PlayerData*> bench;
    std::vector<const PlayerData*> pitchers;
    std::vector<int> bullpen;

    bool operator==(const CardMen&) const = default;
};

class KeptClubPlayersTest : public DatabaseTest {
protected:
    KeptClubPlayersTest() { SignIn(); }

    static ZarvoPlayerList& List() { return *Database().GetPlayerList(eRosterType::Original); }

    static std::shared_ptr<TeamRoster> Roster() {
        return Database()
            .GetZarvoTeam(kClub, eRosterType::Original)
            ->GetRosterData(true, eHandedness::Right, GlobalData::Instance()->RosterSize());
    }

    /// The card of `roster`, its men found among `kept` where given and else looked up.
    static CardMen MenOf(const std::shared_ptr<TeamRoster>& roster, ClubPlayers* kept) {
        if (kept != nullptr) {
            roster->FixFieldersInBullpen(*kept);
            roster->FixPitchersOnBench(*kept);
        } else {
            roster->FixFieldersInBullpen();
            roster->FixPitchersOnBench();
        }
        const auto card =
            kept != nullptr
                ? std::make_shared<LineupCard>(true, eRosterType::Original, roster, TeamSide::Home, kClub, *kept)
                : std::make_shared<LineupCard>(true, eRosterType::Original, roster, TeamSide::Home, kClub);
        CardMen men;
        for (const ZarvoTeam::LineupEntry& entry : roster->Fielders()) {
            men.fielders.push_back(entry.PlayerId);
        }
        for (const ZarvoTeam::PitcherInfo& info : roster->Pitchers()) {
            men.staff.push_back(info.PlayerId);
        }
        for (const auto& player : card->GetStartingBatters()) {
            men.batters.push_back(player.get());
        }
        for (const auto& player : card->AllBenchPlayers()) {
            men.bench.push_back(player.get());
        }
        for (const auto& player : card->AllPitchers()) {
            men.pitchers.push_back(player.get());
        }
        for (const ZarvoTeam::PitcherInfo& info : card->Bullpen()) {
            men.bullpen.push_back(info.PlayerId);
        }
        return men;
    }

    static std::shared_ptr<PlayerData> WithPosition(const PlayerData& player, eZarvoTeamPosition position) {
        PlayerData::Values values = player.StoredValues();
        values.naturalPosition = position;
        return std::make_shared<PlayerData>(std::move(values));
    }

    /// A reliever of the club's staff, and a man of its bench.
    static int Reliever() {
        const std::shared_ptr<TeamRoster> roster = Roster();
        for (const ZarvoTeam::PitcherInfo& info : roster->Pitchers()) {
            if (info.RotationPosition == ZarvoTeam::kReliefPitcherRotationPosition) {
                return info.PlayerId;
            }
        }
        return 0;
    }
    static int BenchMan() { return Roster()->Fielders().back().PlayerId; }

    /// The list filled anew with every player but `left`, each as himself or, with `copies`, as a copy.
    static void RefillWithout(int left, bool copies) {
        const ZarvoPlayerList::Players players = List().GetRawList();
        List().Clear();
        for (const auto& player : players) {
            if (player->Id() != left) {
                List().AddPlayer(copies ? player->Clone() : player);
            }
        }
    }
};

// The kept men must be found again only while the list holds the records they were found as: after each change here
// a card made with them must be the card made by looking everyone up, and each change makes a card that differs
// from the one before it, so that kept men gone stale would show.
TEST_F(KeptClubPlayersTest, ACardOfKeptMenIsTheCardOfLookedUpMenWhateverChangedBetweenGames) {
    struct Change {
        std::string_view what;
        std::function<void()> toList;
        std::function<void(TeamRoster&)> toRoster;
    };
    const int reliever = Reliever();
    const int benchMan = BenchMan();
    ASSERT_NE(reliever, 0);
    const auto noRosterChange = [](TeamRoster&) {};
    // In this order, as each finds the list as the ones before it left it.
    const std::vector<Change> changes = {
        {"nothing", [] {}, noRosterChange},
        {"a reliever's record replaced by one of a shortstop's",
         [&] { List().AddPlayer(WithPosition(*List().GetPlayer(reliever), eZarvoTeamPosition::Shortstop)); },
         noRosterChange},
        {"a bench man's record replaced by a copy", [&] { List().AddPlayer(List().GetPlayer(benchMan)->Clone()); },
         noRosterChange},
        {"the list cleared and filled anew with copies", [] { RefillWithout(0, true); }, noRosterChange},
        {"another list put in its place",
         [&] {
             ZarvoPlayerList other = List();
             other.AddPlayer(WithPosition(*List().GetPlayer(benchMan), eZarvoTeamPosition::StartingPitcher));
             List() = other;
         },
         noRosterChange},
        {"a man new to the club in a bench place", [] {},
         [&](TeamRoster& roster) {
             const int stranger =
                 Database().GetZarvoTeam(eTeam::KNG, eRosterType::Original)->FullPitcherList().at(0).PlayerId;
             roster.Fielders().back().PlayerId = stranger;
         }},
        {"a bench man gone from the list", [&] { RefillWithout(benchMan, false); }, noRosterChange},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        ClubPlayers kept;
        const CardMen before = MenOf(Roster(), &kept);
        ASSERT_EQ(before, MenOf(Roster(), nullptr));

        change.toList();
        const auto lookedUpRoster = Roster();
        const auto keptRoster = Roster();
        change.toRoster(*lookedUpRoster);
        change.toRoster(*keptRoster);
        const CardMen lookedUp = MenOf(lookedUpRoster, nullptr);
        EXPECT_EQ(MenOf(keptRoster, &kept), lookedUp);
        EXPECT_EQ(before == lookedUp, change.what == "nothing");
    }
}

// What a card holds of the kept men shares the club's hold of them: a man whom the list and the club let go lives on
// while a card holds him, and goes with the last card; the club lets go at once of those that no card holds.
TEST_F(KeptClubPlayersTest, AManLetGoByTheListAndTheClubLivesOnInTheCardThatHoldsHimAndGoesWithIt) {
    const int benchMan = BenchMan();
    const auto onBench = [&](const LineupCard& card) {
        const auto found = std::ranges::find(card.AllBenchPlayers(), benchMan, &PlayerData::Id);
        return found == card.AllBenchPlayers().end() ? nullptr : found->get();
    };
    const std::shared_ptr<PlayerData> spare = List().GetPlayer(benchMan)->Clone();
    for (const bool cardKept : {true, false}) {
        SCOPED_TRACE(cardKept ? "a card holds him" : "no card holds him");
        const std::weak_ptr<PlayerData> record = List().GetPlayer(benchMan);
        auto kept = std::make_unique<ClubPlayers>();
        auto card = std::make_shared<LineupCard>(true, eRosterType::Original, Roster(), TeamSide::Home, kClub, *kept);
        ASSERT_EQ(onBench(*card), record.lock().get());
        if (!cardKept) {
            card.reset();
        }

        // Gone from the list, and so forgotten by the club's men at their next look.
        RefillWithout(benchMan, false);
        kept->TakeStock();
        EXPECT_EQ(record.expired(), !cardKept);
        if (cardKept) {
            kept.reset();
            ASSERT_FALSE(record.expired());
            EXPECT_EQ(onBench(*card)->Id(), benchMan);
            card.reset();
            EXPECT_TRUE(record.expired()) << "held on past the last card";
        }
        List().AddPlayer(spare->Clone());
    }
}

/// A roster as a card reads it: every place, in order.
struct RosterPlaces {
    eTeam team = eTeam::None;
    std::vector<std::tuple<int, int, eZarvoTeamPosition>> fielders;
    std::vector<std::pair<int, int>> staff;
    std::optional<std::vector<int>> reserves;
    std::vector<std::vector<int>> lists;

    bool operator==(const RosterPlaces&) const = default;
};

RosterPlaces PlacesOf(const TeamRoster& roster) {
    RosterPlaces places{.team = roster.Team(),
                        .reserves = roster.Reserves(),
                        .lists = {roster.Minors(), roster.Dl_7Day(), roster.Dl_10Day(), roster.Dl_60Day()}};
    for (const ZarvoTeam::LineupEntry& entry : roster.Fielders()) {
        places.fielders.emplace_back(entry.PlayerId, entry.LineupPosition, entry.ZarvoPosition);
    }
    for (const ZarvoTeam::PitcherInfo& info : roster.Pitchers()) {
        places.staff.emplace_back(info.PlayerId, info.RotationPosition);
    }
    return places;
}

// A roster refilled for a club's next game is the roster made anew for it, whatever the last game's fix-ups and
// changes did to it, from a roster of either size to one of either size, with reserves or without.
TEST_F(KeptClubPlayersTest, ARefilledRosterIsTheRosterMadeAnew) {
    struct Refill {
        std::string_view what;
        eTeam from;
        int fromSize;
        eTeam to;
        int toSize;
    };
    const std::vector<Refill> refills = {
        {"the same club", kClub, kFullRosterSize, kClub, kFullRosterSize},
        {"another club", kClub, kFullRosterSize, eTeam::KNG, kFullRosterSize},
        {"a full roster to a classic one", kClub, kFullRosterSize, eTeam::KNG, kClassicRosterSize},
        {"a classic roster to a full one", eTeam::KNG, kClassicRosterSize, kClub, kFullRosterSize},
    };
    for (const Refill& refill : refills) {
        SCOPED_TRACE(refill.what);
        const auto club = [](eTeam team) { return Database().GetZarvoTeam(team, eRosterType::Original); };
        const auto roster = club(refill.from)->GetRosterData(true, eHandedness::Right, refill.fromSize);
        roster->FixFieldersInBullpen();
        roster->FixPitchersOnBench();
        roster->Fielders().pop_back();
        roster->Pitchers().emplace_back(7, 3);

        club(refill.to)->FillRosterData(*roster, false, eHandedness::Left, refill.toSize);
        EXPECT_EQ(PlacesOf(*roster),
                  PlacesOf(*club(refill.to)->GetRosterData(false, eHandedness::Left, refill.toSize)));
    }
}

}  // namespace

}  // namespace game
