#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/data/enum.h"
#include "engine/core/log.h"
#include "game/boot/records/global_data.h"
#include "game/data/players/club_players.h"
#include "game/data/players/handedness.h"
#include "game/data/players/player_data.h"
#include "game/data/roster_type.h"
#include "game/data/stats/player_stats.h"
#include "game/data/stats/team_player_stats.h"
#include "game/data/teams/team.h"
#include "game/data/teams/team_roster.h"
#include "game/data/teams/zarvo_team.h"
#include "game/match/bench.h"
#include "game/match/lineup/lineup_card.h"
#include "game/match/lineup/lineup_entries.h"
#include "game/match/scoring/records/game_in_progress.h"
#include "game/match/scoring/records/simulation_results.h"
#include "game/match/scoring/records/team_side.h"
#include "game/save/format/record_fields.h"
#include "game/save/format/record_file.h"
#include "support/game/database_test.h"

namespace game {

namespace {

std::vector<int> IdsOf(const LineupCard::Players& players) {
    std::vector<int> ids;
    for (const auto& player : players) {
        ids.push_back(player->Id());
    }
    return ids;
}

class LineupCardTest : public DatabaseTest {
protected:
    LineupCardTest() { SignIn(); }

    static std::shared_ptr<LineupCard> NewCard(bool useDH) {
        const auto roster = Database()
                                .GetZarvoTeam(eTeam::HRB, eRosterType::Original)
                                ->GetRosterData(useDH, eHandedness::Right, GlobalData::Instance()->RosterSize());
        return std::make_shared<LineupCard>(useDH, eRosterType::Original, roster, TeamSide::Home, eTeam::HRB);
    }

    static void BringInPitcher(LineupCard& card) {
        card.ReplacePitcher(Players().GetPlayerData(card.Bullpen().front().PlayerId));
    }

    static int PitchersSlot(const LineupCard& card) {
        return card.GetPlayerBatterPosition(card.GetCurrentPitcherEntry()->PlayerId());
    }

    static std::shared_ptr<LineupCard> SaveAndLoad(const LineupCard& card) {
        GameInProgress saved;
        card.SaveForGameInProgress(saved.HomeTeamInfo);
        const auto loaded = DecodeRecord<GameInProgress>(EncodeRecord(saved));
        auto restored = NewCard(card.UseDesignatedHitter());
        restored->RestoreForGameInProgress(loaded->HomeTeamInfo);
        return restored;
    }
};

// The first nine take their places in the order, except a pitcher who does not bat; whoever bats nowhere goes to the
// bullpen if he pitches by trade, as a reliever, and to the bench if not. An entry for whoever pitches, or for a man
// the league does not know, puts nobody on the card; a position that names no place is logged.
TEST_F(LineupCardTest, ACardSharesTheRosterOutToTheOrderTheBullpenAndTheBench) {
    const auto withDH = std::make_shared<TeamRoster>(
        *Database()
             .GetZarvoTeam(eTeam::HRB, eRosterType::Original)
             ->GetRosterData(true, eHandedness::Right, GlobalData::Instance()->RosterSize()));
    auto& fielders = withDH->Fielders();
    auto& staff = withDH->Pitchers();
    ASSERT_GE(staff.size(), 2U);
    const int starter = staff.front().PlayerId;
    const int reliever = staff.back().PlayerId;
    staff.erase(staff.begin());
    staff.pop_back();
    const auto hitter =
        std::ranges::find(fielders, eZarvoTeamPosition::DesignatedHitter, &ZarvoTeam::LineupEntry::ZarvoPosition);
    ASSERT_NE(hitter, fielders.end());
    const int hitterPlace = static_cast<int>(hitter - fielders.begin());
    ASSERT_LT(hitterPlace, LineupCard::kBatterCount);
    *hitter = ZarvoTeam::LineupEntry(starter, hitter->LineupPosition, eZarvoTeamPosition::StartingPitcher);
    const auto benchMan = std::find_if(fielders.begin() + LineupCard::kBatterCount, fielders.end(), [](const auto& e) {
        return !ZarvoTeamPositionExt::IsPitcher(Players().GetPlayerData(e.PlayerId)->NaturalPosition());
    });
    ASSERT_NE(benchMan, fielders.end());
    const int benchId = benchMan->PlayerId;
    benchMan->ZarvoPosition = eZarvoTeamPosition::StartingPitcher;
    constexpr int kStrangersId = 987654;
    fielders.emplace_back(reliever, 20, eZarvoTeamPosition::ReliefPitcher);
    fielders.emplace_back(ZarvoTeam::kPitcherBatterEntryId, 21, eZarvoTeamPosition::StartingPitcher);
    fielders.emplace_back(kStrangersId, 22, static_cast<eZarvoTeamPosition>(40));
    const auto withoutDH = std::make_shared<TeamRoster>(*withDH);

    ExpectError("Invalid eZarvoTeamPosition in lineup! Team: HRB  Player: 987654) Null Null  lineupPosition: 22");
    const LineupCard card(true, eRosterType::Original, withDH, TeamSide::Home, eTeam::HRB);
    const auto bullpenRotation = [](const LineupCard& lineup, int id) {
        const auto found = std::ranges::find(lineup.Bullpen(), id, &ZarvoTeam::PitcherInfo::PlayerId);
        return found == lineup.Bullpen().end() ? -2 : found->RotationPosition;
    };
    const auto onBench = [](const LineupCard& lineup, int id) { return std::ranges::count(IdsOf(lineup.Bench()), id); };
    EXPECT_EQ(card.GetCurrentBatterEntry(hitterPlace), nullptr) << "a pitcher does not bat beside a designated hitter";
    EXPECT_EQ(card.GetPlayerBatterPosition(starter), -1);
    EXPECT_EQ(bullpenRotation(card, starter), ZarvoTeam::kReliefPitcherRotationPosition);
    EXPECT_EQ(bullpenRotation(card, reliever), ZarvoTeam::kReliefPitcherRotationPosition);
    EXPECT_EQ(std::ranges::count(IdsOf(card.AllPitchers()), starter), 1);
    EXPECT_EQ(onBench(card, benchId), 1) << "the designated hitter's card lets him sit";
    EXPECT_EQ(onBench(card, starter) + onBench(card, reliever), 0);
    EXPECT_EQ(card.GetPlayerEntryByPlayerId(kStrangersId), nullptr);
    EXPECT_EQ(card.Bench().size() + card.Bullpen().size(),
              withDH->Fielders().size() + withDH->Pitchers().size() - (LineupCard::kBatterCount - 1) - 2)
        << "all but the eight who bat, the entry for whoever pitches and the stranger";

    ExpectError("Player: 987654) Null Null");
    const LineupCard without(false, eRosterType::Original, withoutDH, TeamSide::Home, eTeam::HRB);
    EXPECT_EQ(onBench(without, benchId), 0) << "the pitcher's place is left for the man who comes in to pitch";
    EXPECT_EQ(bullpenRotation(without, starter), -2) << "nor does the starter listed in it sit in the bullpen";
    EXPECT_EQ(bullpenRotation(without, reliever), -2) << "a reliever's entry is one for the pitcher's place too";
}

// The debug listing of a card: the order as it stands and as it began, the bench, the pitcher and the closer, the
// bullpen's relievers and starters, and the men who have been replaced, each section after the first behind an empty
// line.
TEST_F(LineupCardTest, TheListingShowsTheOrderTheBenchTheBullpenAndWhoHasBeenReplaced) {
    const auto card = NewCard(true);
    BringInPitcher(*card);
    const auto starter = card->GetCurrentPitcherData();
    const auto replaced = card->GetCurrentBatterEntry(2)->PlayerData();
    const auto pinchHitter = card->Bench().front();
    card->ReplaceBatterFromBench(2, pinchHitter);
    BringInPitcher(*card);

    std::vector<std::string> lines;
    {
        const engine::LogSink sink(
            [&lines](const engine::LogEntry& entry) {
                if (entry.channel == "Info") {
                    lines.emplace_back(entry.text);
                }
            },
            engine::LogLevel::Info);
        card->Dump("After the sixth");
    }
    const auto at = [&lines](std::string_view heading) {
        return static_cast<int>(std::ranges::find(lines, heading) - lines.begin());
    };
    const auto line = [&lines](int index) { return index < std::ssize(lines) ? lines[index] : std::string("<none>"); };
    ASSERT_GE(lines.size(), 2U);
    EXPECT_EQ(lines[0], " --- After the sixth ---   ");
    EXPECT_EQ(lines[1], "Lineup: HRB  DH: True");
    const int order = at(" Batting order: ");
    EXPECT_EQ(order, 2);
    EXPECT_EQ(line(order + 3), fmt::format("  [2] {:>16} {}", engine::EnumName(card->GetZarvoPosForBattingPos(2)),
                                           pinchHitter->ToString()));
    const int before = at(" Batting order prior to any subs: ");
    EXPECT_EQ(before, order + LineupCard::kBatterCount + 2);
    EXPECT_EQ(line(before - 1), "");
    EXPECT_EQ(line(before + 3), fmt::format("  [2] {:>16} {}", engine::EnumName(card->GetZarvoPosForBattingPos(2)),
                                            replaced->ToString()));
    const int bench = at(" Batters available: ");
    EXPECT_EQ(bench, before + LineupCard::kBatterCount + 2);
    EXPECT_EQ(line(bench + 1), "  [0] " + card->Bench().front()->ToString());
    const int pitcher = at(" Pitcher: " + card->GetCurrentPitcherData()->ToString());
    EXPECT_EQ(pitcher, bench + static_cast<int>(card->Bench().size()) + 2);
    EXPECT_EQ(line(pitcher + 1), " Closer : " + card->GetCloserPitcher()->ToString());
    EXPECT_EQ(line(pitcher + 3), " Available Relief:");
    EXPECT_LT(at(" Available Relief:"), at(" Available Starters:"));
    const int batters = at(" Used Batters");
    ASSERT_LT(batters, std::ssize(lines));
    const eOffensePosition slot =
        ZarvoTeamPositionExt::GetStartingOffensivePosition(card->GetZarvoPosForBattingPos(2), true);
    EXPECT_EQ(line(batters + 1), fmt::format("  {}", engine::EnumName(slot)));
    EXPECT_EQ(line(batters + 2), "   " + replaced->ToString());
    const int pitchers = at(" Used Pitchers");
    EXPECT_EQ(line(pitchers - 1), "");
    EXPECT_EQ(line(pitchers + 1), "  [0] " + starter->ToString());
    EXPECT_EQ(pitchers + 3, std::ssize(lines));
    EXPECT_EQ(lines.back(), "");
}

TEST_F(LineupCardTest, ARelieverTakesTheSlotOfThePinchHitterWhoBattedForThePitcher) {
    const auto card = NewCard(false);
    BringInPitcher(*card);
    const int slot = PitchersSlot(*card);
    const auto pinchHitter = card->Bench().front();

    card->ReplaceBatterFromBench(slot, pinchHitter);
    EXPECT_TRUE(card->LastPitcherRemoved());
    EXPECT_TRUE(SaveAndLoad(*card)->LastPitcherRemoved());
    EXPECT_EQ(std::ranges::count(card->Bench(), pinchHitter), 0);

    BringInPitcher(*card);
    EXPECT_FALSE(card->LastPitcherRemoved());
    EXPECT_EQ(PitchersSlot(*card), slot);
    EXPECT_EQ(card->UsedBatters().at(static_cast<std::size_t>(eOffensePosition::PitcherOrDH)).size(), 3u);
}

// The line read without a share is the one shared at every place in the order and past it: before the pitcher comes
// in, after a pinch hitter, and after two fielders trade positions.
TEST_F(LineupCardTest, TheCurrentBattersLineWithoutAShareIsTheSharedOneAtEveryPlace) {
    const auto card = NewCard(false);
    const auto sameAtEveryPlace = [&](std::string_view when) {
        for (int place = -1; place <= LineupCard::kBatterCount; ++place) {
            EXPECT_EQ(card->CurrentBatterLine(place), card->GetCurrentBatterEntry(place).get()) << when << " " << place;
        }
    };
    sameAtEveryPlace("no pitcher yet");
    BringInPitcher(*card);
    ASSERT_NE(card->CurrentBatterLine(PitchersSlot(*card)), nullptr);
    card->ReplaceBatterFromBench(0, card->Bench().front());
    sameAtEveryPlace("a pinch hitter");
    card->SwitchPlayerFieldPositions(eZarvoTeamPosition::Catcher, eZarvoTeamPosition::FirstBase);
    sameAtEveryPlace("two fielders traded");
}

// A pitcher who comes in has his stamina on the card (outside a season, his most), shared with his place in the order;
// one brought in by a game that keeps the staminas in its records has none there.
TEST_F(LineupCardTest, APitcherComesInWithHisStaminaUnlessTheGameKeepsItInItsRecords) {
    const auto card = NewCard(false);
    const auto starter = Players().GetPlayerData(card->Bullpen().front().PlayerId);
    const auto reliever = Players().GetPlayerData(card->Bullpen().back().PlayerId);
    card->ReplacePitcher(starter);
    const auto entry = card->GetCurrentPitcherEntry();
    ASSERT_EQ(entry->PlayerId(), starter->Id());
    EXPECT_GT(entry->GameData()->Stamina(), 0.0f);
    EXPECT_EQ(entry->GameData()->Stamina(), entry->GameData()->MaxStamina());
    EXPECT_EQ(card->GetCurrentBatterEntry(PitchersSlot(*card))->GameData(), entry->GameData());

    card->ReplacePitcher(reliever, /*takesStamina=*/false);
    const auto next = card->GetCurrentPitcherEntry();
    ASSERT_EQ(next->PlayerId(), reliever->Id());
    EXPECT_EQ(next->GameData()->Stamina(), 0.0f);
    EXPECT_GT(next->GameData()->MaxStamina(), 0.0f);
    EXPECT_EQ(entry->GameData()->Stamina(), entry->GameData()->MaxStamina());
}

// The mound stands empty once the pitcher has been hit for, until a reliever comes in; with nobody left in the
// bullpen he may not be hit for at all, and the closer is no longer offered once he has pitched.
TEST_F(LineupCardTest, APitcherHitForLeavesTheMoundEmptyAndOneWithNobodyBehindHimMayNotBe) {
    const auto card = NewCard(false);
    BringInPitcher(*card);
    const auto starter = card->GetCurrentPitcherEntry();
    const int slot = PitchersSlot(*card);
    ASSERT_NE(card->GetCloserPitcher(), nullptr);
    EXPECT_EQ(card->GetCloserPitcherId(), card->GetCloserPitcher()->Id());
    card->ReplaceBatterFromBench(slot, card->Bench().front());
    EXPECT_EQ(card->GetCurrentPitcherEntry(), nullptr);
    EXPECT_EQ(card->GetCurrentFielderEntry(eDefensePosition::ke_Pitcher), nullptr);
    EXPECT_EQ(card->GetCurrentPitcherData(), nullptr);
    EXPECT_EQ(card->GetLastPitcherEntry(), starter);

    while (card->IsPitcherReplacementAllowed()) {
        BringInPitcher(*card);
    }
    EXPECT_EQ(card->GetCloserPitcher(), nullptr);
    EXPECT_EQ(card->GetCloserPitcherId(), -1);
    ASSERT_FALSE(card->Bench().empty());
    EXPECT_FALSE(card->IsBatterReplacementAllowed(slot));
    EXPECT_TRUE(card->IsBatterReplacementAllowed((slot + 1) % LineupCard::kBatterCount));
    EXPECT_EQ(card->GetSubbedPitchers().size(), card->UsedPitchers().size() - 1);
}

// Two fielders who trade positions keep their places in the order; a trade with himself, with a position off the
// field or with one that the card does not hold changes nothing.
TEST_F(LineupCardTest, TwoFieldersWhoTradePositionsKeepTheirPlacesInTheOrder) {
    const auto card = NewCard(true);
    BringInPitcher(*card);
    const auto placeOf = [&card](eZarvoTeamPosition position) {
        const auto found = std::ranges::find(card->FieldPositions(), position);
        return static_cast<int>(found - card->FieldPositions().begin());
    };
    const int catcherPlace = placeOf(eZarvoTeamPosition::Catcher);
    const int firstBasePlace = placeOf(eZarvoTeamPosition::FirstBase);
    const int catcher = card->GetCurrentBatterEntry(catcherPlace)->PlayerId();
    const int firstBaseman = card->GetCurrentBatterEntry(firstBasePlace)->PlayerId();

    card->SwitchPlayerFieldPositions(eZarvoTeamPosition::Catcher, eZarvoTeamPosition::FirstBase);
    EXPECT_EQ(card->GetPlayerBatterPosition(catcher), catcherPlace);
    EXPECT_EQ(card->GetPlayerBatterPosition(firstBaseman), firstBasePlace);
    EXPECT_EQ(card->GetZarvoPosForBattingPos(catcherPlace), eZarvoTeamPosition::FirstBase);
    EXPECT_EQ(card->GetCurrentFielderEntry(eDefensePosition::ke_Catcher)->PlayerId(), firstBaseman);
    EXPECT_EQ(card->GetCurrentFielderEntry(eDefensePosition::ke_FirstBase)->PlayerId(), catcher);

    const auto before = card->GetCurrentBattersInBattingOrder();
    const auto positions = card->FieldPositions();
    ExpectError("SwitchPlayerFieldPositions: Invalid positions");
    card->SwitchPlayerFieldPositions(eZarvoTeamPosition::Catcher, eZarvoTeamPosition::Catcher);
    card->SwitchPlayerFieldPositions(eZarvoTeamPosition::Catcher, eZarvoTeamPosition::DesignatedHitter);
    ExpectError("Failed to find StartingPitcher in _fieldPositions");
    card->SwitchPlayerFieldPositions(eZarvoTeamPosition::StartingPitcher, eZarvoTeamPosition::Catcher);
    EXPECT_EQ(card->GetCurrentBattersInBattingOrder(), before);
    EXPECT_EQ(card->FieldPositions(), positions);
    EXPECT_EQ(card->GetZarvoPosForBattingPos(-1), eZarvoTeamPosition::BenchPlayer);
    EXPECT_EQ(card->GetZarvoPosForBattingPos(LineupCard::kBatterCount), eZarvoTeamPosition::BenchPlayer);
}

// A place with nobody in it, the pitcher's before the starter comes in or that of a pitcher who does not bat, has
// nobody to give: the man who trades with it keeps his place in the order and the card stays whole.
TEST_F(LineupCardTest, AFielderWhoTradesWithAPlaceThatHasNobodyInItKeepsHisPlaceInTheOrder) {
    const auto placeOf = [](const LineupCard& card, eZarvoTeamPosition position) {
        const auto found = std::ranges::find(card.FieldPositions(), position);
        return static_cast<int>(found - card.FieldPositions().begin());
    };
    {
        SCOPED_TRACE("no designated hitter, no pitcher yet");
        const auto card = NewCard(false);
        const int catcherPlace = placeOf(*card, eZarvoTeamPosition::Catcher);
        const int catcher = card->GetCurrentBatterEntry(catcherPlace)->PlayerId();
        card->SwitchPlayerFieldPositions(eZarvoTeamPosition::StartingPitcher, eZarvoTeamPosition::Catcher);
        EXPECT_EQ(card->GetZarvoPosForBattingPos(catcherPlace), eZarvoTeamPosition::StartingPitcher);
        EXPECT_EQ(card->GetPlayerBatterPosition(catcher), catcherPlace);
        EXPECT_EQ(card->GetCurrentFielderEntry(eDefensePosition::ke_Catcher), nullptr);
    }
    {
        SCOPED_TRACE("a designated hitter and the starting pitcher among the first nine");
        auto roster = std::make_shared<TeamRoster>(
            *Database()
                 .GetZarvoTeam(eTeam::HRB, eRosterType::Original)
                 ->GetRosterData(true, eHandedness::Right, GlobalData::Instance()->RosterSize()));
        const auto hitter = std::ranges::find(roster->Fielders(), eZarvoTeamPosition::DesignatedHitter,
                                              &ZarvoTeam::LineupEntry::ZarvoPosition);
        ASSERT_NE(hitter, roster->Fielders().end());
        hitter->ZarvoPosition = eZarvoTeamPosition::StartingPitcher;
        LineupCard card(true, eRosterType::Original, roster, TeamSide::Home, eTeam::HRB);
        const int catcherPlace = placeOf(card, eZarvoTeamPosition::Catcher);
        const int catcher = card.GetCurrentBatterEntry(catcherPlace)->PlayerId();
        const auto batters = card.GetCurrentBatters();
        card.SwitchPlayerFieldPositions(eZarvoTeamPosition::Catcher, eZarvoTeamPosition::StartingPitcher);
        EXPECT_EQ(card.GetZarvoPosForBattingPos(catcherPlace), eZarvoTeamPosition::StartingPitcher);
        EXPECT_EQ(card.GetCurrentBatters(), batters)
            << "nobody changes his line when one side of the trade bats nowhere";
        EXPECT_EQ(card.GetCurrentFielderEntry(eDefensePosition::ke_Catcher)->PlayerId(), catcher);
    }
}

TEST_F(LineupCardTest, APitcherWhoseSideGaveUpTheDesignatedHitterIsStillOnTheMoundInAContinuedMatch) {
    const auto card = NewCard(true);
    BringInPitcher(*card);
    const int pitcher = card->GetCurrentPitcherEntry()->PlayerId();
    card->DisableDHPosition();
    ASSERT_FALSE(card->LastPitcherRemoved());

    const auto restored = SaveAndLoad(*card);
    EXPECT_FALSE(restored->LastPitcherRemoved());
    ASSERT_NE(restored->GetCurrentPitcherEntry(), nullptr);
    EXPECT_EQ(restored->GetCurrentPitcherEntry()->PlayerId(), pitcher);
}

TEST_F(LineupCardTest, ASavedCardKeepsSubstitutesPositionsFiguresAndStamina) {
    const auto card = NewCard(true);
    BringInPitcher(*card);
    card->IncreasePitchingStat(card->GetCurrentPitcherEntry().get(), PitchingResults::CumulativeStats::Out, 14);
    BringInPitcher(*card);
    card->GetCurrentPitcherEntry()->GameData()->SetStamina(7.5f);
    card->IncreaseBattingStat(*card->GetCurrentBatterEntry(2), BattingResults::CumulativeStats::Hit, 2);
    card->ReplaceBatterFromBench(2, card->Bench().front());
    card->SwitchPlayerFieldPositions(card->GetZarvoPosForBattingPos(0), card->GetZarvoPosForBattingPos(1));

    const auto restored = SaveAndLoad(*card);
    EXPECT_EQ(restored->GetCurrentBattersInBattingOrder(), card->GetCurrentBattersInBattingOrder());
    EXPECT_EQ(restored->FieldPositions(), card->FieldPositions());
    EXPECT_EQ(restored->Bench(), card->Bench());
    EXPECT_EQ(restored->Bullpen().size(), card->Bullpen().size());
    EXPECT_EQ(restored->GetTotalBattingResults().Hits(), 2);
    EXPECT_EQ(restored->GetFirstPitcherEntry()->PitchingResults.Outs(), 14);
    EXPECT_EQ(restored->GetCurrentPitcherEntry()->GameData()->Stamina(), 7.5f);
}

// The file is taken as it stands: a place without a player, or a designated hitter's place on a card that has none,
// is the pitcher's; a man of the saved bullpen whom the club no longer lists is left out and the others keep their
// order; a pitcher comes back with his stamina and his whole line though he has not thrown a pitch today, and his place
// in the order has a line of its own.
TEST_F(LineupCardTest, ARestoredCardTakesThePlacesBullpenAndPitchersOfTheFileAsTheyStand) {
    constexpr int kNoSuchPitcher = 987654;
    constexpr int kPitchingCounters = static_cast<int>(PitchingResults::CumulativeStats::Count);
    const auto card = NewCard(false);
    BringInPitcher(*card);
    const int pitchersPlace = PitchersSlot(*card);
    GameInProgress saved;
    GameInProgressTeamData& team = saved.HomeTeamInfo;
    card->SaveForGameInProgress(team);

    const int empty = (pitchersPlace + 1) % LineupCard::kBatterCount;
    const int hitter = (pitchersPlace + 2) % LineupCard::kBatterCount;
    team.BattingLineup[empty].PlayerId = ZarvoTeam::kPitcherBatterEntryId;
    team.BattingLineup[hitter].ZarvoPosition = eZarvoTeamPosition::DesignatedHitter;
    ASSERT_GE(team.Bullpen.size(), 2u);
    std::ranges::reverse(team.Bullpen);
    const std::vector<int> kept = team.Bullpen;
    team.Bullpen.insert(team.Bullpen.begin() + 1, kNoSuchPitcher);
    GameInProgressTeamData::UsedPitcherInfo& pitcher = team.UsedPitchers.front();
    pitcher.SavedStamina = 0.35f;
    for (int stat = 0; stat < kPitchingCounters; ++stat) {
        pitcher.PitchingStats.IncreaseStat(PitchingResults::CumulativeStats{stat}, stat + 1);
    }

    const auto restored = NewCard(false);
    restored->RestoreForGameInProgress(DecodeRecord<GameInProgress>(EncodeRecord(saved))->HomeTeamInfo);
    EXPECT_EQ(restored->FieldPositions().at(empty), eZarvoTeamPosition::StartingPitcher);
    EXPECT_EQ(restored->FieldPositions().at(hitter), eZarvoTeamPosition::StartingPitcher);
    std::vector<int> bullpen;
    for (const ZarvoTeam::PitcherInfo& info : restored->Bullpen()) {
        bullpen.push_back(info.PlayerId);
    }
    EXPECT_EQ(bullpen, kept);
    ASSERT_EQ(restored->UsedPitchers().size(), 1u);
    const auto& entry = restored->UsedPitchers().front();
    EXPECT_EQ(entry->GameData()->Stamina(), 0.35f);
    for (int stat = 0; stat < kPitchingCounters; ++stat) {
        EXPECT_EQ(entry->PitchingResults.GetCumulativeStat(PitchingResults::CumulativeStats{stat}), stat + 1) << stat;
    }
    EXPECT_NE(restored->GetCurrentBatterEntry(pitchersPlace)->GameData(), entry->GameData());
}

TEST_F(LineupCardTest, AContinuedMatchStillKnowsWhoHasBeenToThePlate) {
    using enum BattingResults::CumulativeStats;
    const auto card = NewCard(true);
    card->IncreaseBattingStat(*card->GetCurrentBatterEntry(0), AtBat, 1);
    card->IncreaseBattingStat(*card->GetCurrentBatterEntry(1), Walk, 1);
    card->IncreaseBattingStat(*card->GetCurrentBatterEntry(2), RunBattedIn, 1);

    const auto restored = SaveAndLoad(*card);
    for (const int slot : {0, 1, 2}) {
        EXPECT_FALSE(restored->GetCurrentBatterEntry(slot)->FirstAtBat) << slot;
    }
    EXPECT_TRUE(restored->GetCurrentBatterEntry(3)->FirstAtBat);
}

TEST_F(LineupCardTest, ALineupWrittenForADesignatedHitterLetsThePitcherBatInHisPlaceInAParkWithoutOne) {
    const auto roster = Database()
                            .GetZarvoTeam(eTeam::HRB, eRosterType::Original)
                            ->GetRosterData(true, eHandedness::Right, GlobalData::Instance()->RosterSize());
    const auto hitter = std::ranges::find(roster->Fielders(), eZarvoTeamPosition::DesignatedHitter,
                                          &ZarvoTeam::LineupEntry::ZarvoPosition);
    ASSERT_NE(hitter, roster->Fielders().end());
    const int hitterId = hitter->PlayerId;
    LineupCard card(false, eRosterType::Original, roster, TeamSide::Away, eTeam::HRB);
    BringInPitcher(card);

    for (int place = 0; place < LineupCard::kBatterCount; ++place) {
        ASSERT_NE(card.GetCurrentBatterEntry(place), nullptr) << place;
    }
    EXPECT_EQ(card.GetDHBatterPosition(), -1);
    EXPECT_EQ(card.GetZarvoPosForBattingPos(PitchersSlot(card)), eZarvoTeamPosition::StartingPitcher);
    EXPECT_TRUE(std::ranges::any_of(card.Bench(), [hitterId](const auto& player) { return player->Id() == hitterId; }));
}

TEST_F(LineupCardTest, ALineupBroughtBackAfterALessonHasABatterInEveryPlace) {
    // The side gives up its designated hitter during the lesson: his place is the pitcher's until the lineup is back.
    const auto withHitter = NewCard(true);
    BringInPitcher(*withHitter);
    const auto order = withHitter->GetCurrentBattersInBattingOrder();
    withHitter->SaveBlackboardData();
    withHitter->DisableDHPosition();
    withHitter->RestoreBlackboardData();
    EXPECT_TRUE(withHitter->UseDesignatedHitter());
    EXPECT_EQ(withHitter->GetCurrentBattersInBattingOrder(), order);
    EXPECT_EQ(std::ranges::count(withHitter->GetCurrentBattersInBattingOrder(), nullptr), 0);

    // The pitcher is hit for during the lesson: afterwards he is on the mound again.
    const auto withoutHitter = NewCard(false);
    BringInPitcher(*withoutHitter);
    withoutHitter->SaveBlackboardData();
    withoutHitter->ReplaceBatterFromBench(PitchersSlot(*withoutHitter), withoutHitter->Bench().front());
    ASSERT_TRUE(withoutHitter->LastPitcherRemoved());
    withoutHitter->RestoreBlackboardData();
    EXPECT_FALSE(withoutHitter->LastPitcherRemoved());
    EXPECT_NE(withoutHitter->GetCurrentPitcherEntry(), nullptr);
}

/// Who a card has where, by id, and how it stands.
struct CardState {
    std::vector<std::vector<int>> usedBatters;
    std::vector<int> usedPitchers;
    std::vector<int> bench;
    std::vector<int> bullpen;
    std::vector<int> allBench;
    std::vector<int> allPitchers;
    std::vector<eZarvoTeamPosition> positions;
    bool designatedHitter = false;
    bool pitcherRemoved = false;
    eTeam team = eTeam::None;
    TeamSide side = TeamSide::None;
    eRosterType rosterType = eRosterType::Original;
    int rosterPlayers = 0;

    bool operator==(const CardState&) const = default;
};

CardState StateOf(const LineupCard& card) {
    CardState state{.positions = card.FieldPositions(),
                    .designatedHitter = card.UseDesignatedHitter(),
                    .pitcherRemoved = card.LastPitcherRemoved(),
                    .team = card.Team(),
                    .side = card.TeamSide(),
                    .rosterType = card.RosterType(),
                    .rosterPlayers = static_cast<int>(card.TeamRosterData()->Fielders().size() +
                                                      card.TeamRosterData()->Pitchers().size())};
    for (const LineupCard::BatterHistory& history : card.UsedBatters()) {
        std::vector<int>& ids = state.usedBatters.emplace_back();
        for (const auto& entry : history) {
            ids.push_back(entry->PlayerId());
        }
    }
    for (const auto& entry : card.UsedPitchers()) {
        state.usedPitchers.push_back(entry->PlayerId());
    }
    state.bench = IdsOf(card.Bench());
    for (const ZarvoTeam::PitcherInfo& info : card.Bullpen()) {
        state.bullpen.push_back(info.PlayerId);
    }
    state.allBench = IdsOf(card.AllBenchPlayers());
    state.allPitchers = IdsOf(card.AllPitchers());
    return state;
}

// A card refilled for the next game is the card made anew for it, whatever the game before did to it: a lineup kept
// for a lesson, a pinch hitter, two fielders who traded positions, the designated hitter given up, a reliever hit
// for; and the two go on alike.
TEST_F(LineupCardTest, ARefilledCardIsTheCardMadeAnewWhateverTheGameBeforeDidToIt) {
    const auto rosterOf = [] {
        return Database()
            .GetZarvoTeam(eTeam::KNG, eRosterType::Original)
            ->GetRosterData(false, eHandedness::Left, GlobalData::Instance()->RosterSize());
    };
    const auto card = NewCard(true);
    BringInPitcher(*card);
    card->SaveBlackboardData();
    card->ReplaceBatterFromBench(0, card->Bench().front());
    card->SwitchPlayerFieldPositions(eZarvoTeamPosition::Catcher, eZarvoTeamPosition::FirstBase);
    card->DisableDHPosition();
    BringInPitcher(*card);
    card->ReplaceBatterFromBench(PitchersSlot(*card), card->Bench().front());
    ASSERT_TRUE(card->LastPitcherRemoved());

    ClubPlayers kept;
    card->Refill(false, eRosterType::Original, rosterOf(), TeamSide::Away, eTeam::KNG, kept);
    const auto fresh =
        std::make_shared<LineupCard>(false, eRosterType::Original, rosterOf(), TeamSide::Away, eTeam::KNG);
    EXPECT_EQ(StateOf(*card), StateOf(*fresh));
    BringInPitcher(*card);
    BringInPitcher(*fresh);
    card->ReplaceBatterFromBench(PitchersSlot(*card), card->Bench().front());
    fresh->ReplaceBatterFromBench(PitchersSlot(*fresh), fresh->Bench().front());
    EXPECT_EQ(StateOf(*card), StateOf(*fresh));
    card->RestoreBlackboardData();
    fresh->RestoreBlackboardData();
    EXPECT_EQ(StateOf(*card), StateOf(*fresh)) << "nothing of the game before is brought back";
}

/// The sum of a line's counters: none of them is counted when it is nought.
template <typename Results>
int CountedIn(const Results& results) {
    int total = 0;
    for (int stat = 0; stat < static_cast<int>(Results::CumulativeStats::Count); ++stat) {
        total += results.GetCumulativeStat(static_cast<typename Results::CumulativeStats>(stat));
    }
    return total;
}

// The next game's lines start with nothing counted, whatever the last game put on the lines that the card writes over;
// a line still held from the last game keeps what it had, with its game data, and is not on the new card; a pitcher who
// bats still shares his game data between his two lines, and comes in with the stamina of a fresh card's.
TEST_F(LineupCardTest, ARefilledCardsLinesStartEmptyAndALineStillHeldKeepsItsGame) {
    const auto rosterOf = [] {
        return Database()
            .GetZarvoTeam(eTeam::HRB, eRosterType::Original)
            ->GetRosterData(false, eHandedness::Right, GlobalData::Instance()->RosterSize());
    };
    const auto card = NewCard(false);
    for (int round = 0; round < 2; ++round) {
        BringInPitcher(*card);
        card->ReplaceBatterFromBench(1, card->Bench().front());
        for (const LineupCard::BatterHistory& history : card->UsedBatters()) {
            for (const auto& entry : history) {
                card->IncreaseBattingStat(*entry, BattingResults::CumulativeStats::Hit, 2);
                card->IncreaseFieldingStat(*entry, FieldingResults::CumulativeStats::Error, 1);
                entry->FirstAtBat = false;
            }
        }
        for (const auto& entry : card->UsedPitchers()) {
            card->IncreasePitchingStat(entry.get(), PitchingResults::CumulativeStats::Out, 3);
            entry->GameData()->SetStamina(1.0f);
        }
        const auto held = card->GetCurrentBatterEntry(3);
        const int heldId = held->PlayerId();
        // His batting line is let go and written over, and the game data that it shared with him is not.
        const auto heldPitcher = card->GetCurrentPitcherEntry();
        const int heldPitcherId = heldPitcher->PlayerId();

        ClubPlayers kept;
        card->Refill(false, eRosterType::Original, rosterOf(), TeamSide::Home, eTeam::HRB, kept);
        BringInPitcher(*card);
        const auto fresh = NewCard(false);
        BringInPitcher(*fresh);
        ASSERT_EQ(StateOf(*card), StateOf(*fresh)) << round;

        EXPECT_EQ(held->PlayerId(), heldId) << round;
        EXPECT_EQ(held->BattingResults.Hits(), 2) << round;
        EXPECT_FALSE(held->FirstAtBat) << round;
        EXPECT_EQ(heldPitcher->PlayerId(), heldPitcherId) << round;
        EXPECT_EQ(heldPitcher->GameData()->PlayerData()->Id(), heldPitcherId) << round;
        EXPECT_EQ(heldPitcher->GameData()->Stamina(), 1.0f) << round;
        EXPECT_EQ(heldPitcher->PitchingResults.Outs(), 3) << round;
        for (const LineupCard::BatterHistory& history : card->UsedBatters()) {
            for (const auto& entry : history) {
                EXPECT_NE(entry, held) << round;
                EXPECT_NE(entry->GameData(), heldPitcher->GameData()) << round;
                EXPECT_EQ(CountedIn(entry->BattingResults), 0) << round << " " << entry->PlayerId();
                EXPECT_EQ(entry->FieldingResults.Errors(), 0) << round << " " << entry->PlayerId();
                EXPECT_TRUE(entry->FirstAtBat) << round;
                EXPECT_EQ(entry->PlayerId(), entry->PlayerData()->Id()) << round;
            }
        }
        const auto pitcher = card->GetCurrentPitcherEntry();
        EXPECT_EQ(CountedIn(pitcher->PitchingResults), 0) << round;
        EXPECT_EQ(pitcher->FieldingResults.Errors(), 0) << round;
        EXPECT_EQ(pitcher->GameData()->Stamina(), fresh->GetCurrentPitcherEntry()->GameData()->Stamina()) << round;
        EXPECT_EQ(card->GetCurrentBatterEntry(PitchersSlot(*card))->GameData(), pitcher->GameData()) << round;
        card->Refill(false, eRosterType::Original, rosterOf(), TeamSide::Home, eTeam::HRB, kept);
    }
}

// A line answers for its player's id by itself, a pitcher who bats for himself is found in the order by it, and a line
// without a player names nobody on the card.
TEST_F(LineupCardTest, ALineNamesThePlayerItWasWrittenFor) {
    const auto card = NewCard(false);
    BringInPitcher(*card);
    const auto pitcher = card->GetCurrentPitcherEntry();
    ASSERT_TRUE(pitcher && pitcher->HasPlayer());
    EXPECT_EQ(pitcher->PlayerId(), pitcher->PlayerData()->Id());
    EXPECT_GE(card->GetPlayerBatterPosition(pitcher->PlayerId()), 0);
    const BatterEntry nobody(std::shared_ptr<PlayerData>{});
    EXPECT_FALSE(nobody.HasPlayer());
    for (const LineupCard::BatterHistory& history : card->UsedBatters()) {
        ASSERT_FALSE(history.empty());
        EXPECT_EQ(history.back()->PlayerId(), history.back()->PlayerData()->Id());
        EXPECT_NE(nobody.PlayerId(), history.back()->PlayerId());
    }
}

// A man taken off the bench, to bat or to pitch, leaves it and the others keep their order: on a card as made, on
// one refilled for the next game, on one brought back after a lesson and on one continued from a save.
TEST_F(LineupCardTest, AManTakenOffTheBenchLeavesItAndTheOthersKeepTheirOrder) {
    const auto rosterOf = [] {
        return Database()
            .GetZarvoTeam(eTeam::HRB, eRosterType::Original)
            ->GetRosterData(false, eHandedness::Right, GlobalData::Instance()->RosterSize());
    };
    ClubPlayers kept;
    const std::vector<std::pair<std::string_view, std::function<std::shared_ptr<LineupCard>()>>> cards = {
        {"made", [] { return NewCard(false); }},
        {"refilled",
         [&] {
             auto card = NewCard(false);
             BringInPitcher(*card);
             card->ReplaceBatterFromBench(1, card->Bench().front());
             card->Refill(false, eRosterType::Original, rosterOf(), TeamSide::Home, eTeam::HRB, kept);
             return card;
         }},
        {"after a lesson",
         [] {
             auto card = NewCard(false);
             card->SaveBlackboardData();
             card->ReplaceBatterFromBench(1, card->Bench().back());
             card->RestoreBlackboardData();
             return card;
         }},
        {"continued", [] { return SaveAndLoad(*NewCard(false)); }},
    };
    for (const auto& [how, makeCard] : cards) {
        for (const bool toTheMound : {false, true}) {
            SCOPED_TRACE(std::string(how) + (toTheMound ? " to the mound" : " to bat"));
            const auto card = makeCard();
            BringInPitcher(*card);
            ASSERT_GE(card->Bench().size(), 3u);
            std::vector<int> expected = IdsOf(card->Bench());
            const auto man = card->Bench()[1];
            expected.erase(expected.begin() + 1);
            if (toTheMound) {
                card->ReplacePitcher(man);
            } else {
                card->ReplaceBatterFromBench(2, man);
            }
            EXPECT_EQ(IdsOf(card->Bench()), expected);
            card->ReplaceBatterFromBench(3, card->Bench().front());
            expected.erase(expected.begin());
            EXPECT_EQ(IdsOf(card->Bench()), expected);
        }
    }
}

// The lines of a card and their game data outlive the card for whoever still holds them, and the lists copied off it
// for a lesson stay whole after it has gone.
TEST_F(LineupCardTest, LinesAndListsHeldPastTheirCardKeepWhatTheyHad) {
    auto card = NewCard(false);
    BringInPitcher(*card);
    card->ReplaceBatterFromBench(1, card->Bench().front());
    const auto batter = card->GetCurrentBatterEntry(1);
    card->IncreaseBattingStat(*batter, BattingResults::CumulativeStats::Hit, 2);
    const int batterId = batter->PlayerId();
    const auto pitcher = card->GetCurrentPitcherEntry();
    pitcher->GameData()->SetStamina(3.0f);
    const int pitcherId = pitcher->PlayerId();
    const auto& histories = card->UsedBatters();
    const auto his =
        std::ranges::find_if(histories, [&batter](const auto& history) { return history.back() == batter; });
    ASSERT_NE(his, histories.end());
    const LineupCard::BatterHistory place = *his;
    ASSERT_EQ(place.size(), 2u);
    const LineupCard::PitcherHistory pitchers = card->UsedPitchers();

    card.reset();
    EXPECT_EQ(batter->PlayerId(), batterId);
    EXPECT_EQ(batter->PlayerData()->Id(), batterId);
    EXPECT_EQ(batter->BattingResults.Hits(), 2);
    EXPECT_EQ(pitcher->PlayerId(), pitcherId);
    EXPECT_EQ(pitcher->GameData()->Stamina(), 3.0f);
    EXPECT_EQ(place.back(), batter);
    EXPECT_EQ(place.front()->PlayerId(), place.front()->PlayerData()->Id());
    EXPECT_EQ(pitchers.back(), pitcher);
}

// A reliever's game as the box score shows it: earned runs, outs recorded, and hits plus walks.
struct ReliefLine {
    int earnedRuns = 0;
    int outs = 0;
    int hitsAndWalks = 0;
};

struct ReliefCase {
    std::string_view name;
    std::vector<ReliefLine> relievers;  // in the order they came in; empty: only the starter pitched
    int winner;                         // index into relievers, -1 for none
};

// The win goes to the reliever with the lowest earned run average as shown, then the lowest walks plus hits per
// inning, then the one who came in first; a figure that reads "INF" never beats a number.
TEST_F(LineupCardTest, TheReliefWinnerHasTheBestShownAveragesOfTheGame) {
    const std::vector<ReliefCase> cases = {
        {"lower earned run average", {{1, 6, 0}, {1, 12, 0}}, 1},
        {"equal averages, fewer on base", {{0, 6, 3}, {0, 6, 2}}, 1},
        {"the same in both", {{0, 3, 1}, {0, 3, 1}}, 0},
        {"the first has no out", {{1, 0, 0}, {1, 3, 0}}, 1},
        {"the second has no out", {{1, 9, 0}, {1, 0, 0}}, 0},
        // 2.2547 and 2.25 both read 2.25, so the walks and hits decide.
        {"averages that read the same", {{1, 12, 8}, {40, 479, 0}}, 1},
        {"only the starter", {}, -1},
    };
    for (const ReliefCase& test : cases) {
        SCOPED_TRACE(test.name);
        const auto card = NewCard(false);
        BringInPitcher(*card);
        TeamPlayerStats stats;
        stats.InitLineupStats(eTeam::HRB, *card->TeamRosterData(), eRosterType::Original, false);
        for (const ReliefLine& line : test.relievers) {
            BringInPitcher(*card);
            const auto record = stats.GetPlayerStatsRecord(card->GetCurrentPitcherEntry()->PlayerId());
            record->SetPlayerStat(PlayerStats::eStats::EarnedRuns, eStatUpdateMode::eNormal, line.earnedRuns);
            record->SetPlayerStat(PlayerStats::eStats::OutsRecorded, eStatUpdateMode::eNormal, line.outs);
            record->SetPlayerStat(PlayerStats::eStats::HitsAgainst, eStatUpdateMode::eNormal, line.hitsAndWalks);
        }
        const auto winner = card->DetermineReliefWinnerForStarter(stats);
        if (test.winner < 0) {
            EXPECT_EQ(winner, nullptr);
        } else {
            EXPECT_EQ(winner, card->UsedPitchers().at(static_cast<std::size_t>(test.winner) + 1));
        }
    }
}

struct ThreeCounters : SimulationResults {
    static constexpr std::string_view kTypeName = BattingResults::kTypeName;
    ThreeCounters() : SimulationResults(3) {}
    explicit ThreeCounters(IBufferDeserializer& reader) : SimulationResults(3, reader) {}
};

TEST(SavedResultsTest, TooFewCountersFailTheLoad) {
    EXPECT_NO_THROW(DecodeRecord<BattingResults>(EncodeRecord(BattingResults())));
    EXPECT_ANY_THROW(DecodeRecord<BattingResults>(EncodeRecord(ThreeCounters())));
}

/// A batting line as a file holds it: the number of its counters, then each of them.
struct StoredCounters : IBufferSerializable {
    static constexpr std::string_view kTypeName = BattingResults::kTypeName;
    explicit StoredCounters(std::vector<int> counters) : counters(std::move(counters)) {}
    void SerializeToBuffer(IBufferSerializer& writer) const override {
        FieldWriter fields(writer);
        fields.List("a"_id, "b"_id, counters);
    }
    std::vector<int> counters;
};

// The counters are kept in the line itself, and a file holds them as a plain list: a line is written as that list,
// read back with its figures, and a list longer than any line is refused rather than read past the line's end.
TEST(SavedResultsTest, ALineIsStoredAsTheListOfItsCountersAndTooManyFailTheLoad) {
    BattingResults line;
    line.IncreaseStat(BattingResults::CumulativeStats::Hit, 2);
    line.IncreaseStat(BattingResults::CumulativeStats::StolenBase, 1);
    std::vector<int> counters(static_cast<std::size_t>(BattingResults::CumulativeStats::Count), 0);
    counters[static_cast<std::size_t>(BattingResults::CumulativeStats::Hit)] = 2;
    counters.back() = 1;
    EXPECT_EQ(EncodeRecord(line), EncodeRecord(StoredCounters(counters)));
    const auto loaded = DecodeRecord<BattingResults>(EncodeRecord(line));
    EXPECT_EQ(loaded->Hits(), 2);
    EXPECT_EQ(loaded->StolenBases(), 1);
    EXPECT_THROW(line.IncreaseStat(BattingResults::CumulativeStats::Count, 1), std::out_of_range);

    EXPECT_ANY_THROW(DecodeRecord<BattingResults>(EncodeRecord(StoredCounters(std::vector<int>(40, 1)))));
}

}  // namespace

}  // namespace game
