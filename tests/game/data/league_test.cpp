/*
 * Checks the teams, players, rosters, ratings and portraits that the game ships, through the calls
 * that read and change them. Rosters and clubs come from Database() and players from Players(); a
 * test then changes a roster, a clone or a copy and compares the outcome with what was shipped.
 * MatchRoster and ExpectPlayable serve the roster tests, and PlaceChanges supplies one list of
 * changes to both the test of a club's marks and that of its saved bytes. The roster size and the
 * ratings are shared by the whole program, so the tests that change them put them back before they
 * end.
 */
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/text/unicode.h"
#include "engine/render/materials/texture.h"
#include "game/boot/records/global_data.h"
#include "game/data/franchise/player_progress.h"
#include "game/data/players/player_id_table.h"
#include "game/data/players/zarvo_player_attributes_list.h"
#include "game/data/players/zarvo_player_list.h"
#include "game/data/roster/complete_roster_data.h"
#include "game/data/stats/player_stats.h"
#include "game/data/stats/player_stats_list.h"
#include "game/data/stats/team_player_stats.h"
#include "game/data/teams/team_assets.h"
#include "game/data/teams/team_extension.h"
#include "game/data/teams/team_roster.h"
#include "game/data/teams/vexa_team_info.h"
#include "game/data/teams/zarvo_team.h"
#include "game/localization/ui_localization.h"
#include "game/save/format/record_file.h"
#include "game/ui/models/team_model.h"
#include "support/game/database_test.h"

namespace game {
namespace {

// Gives the tests a roster for a match and a check that such a roster can be played.
class ShippedLeague : public DatabaseTest {
protected:
    // Each call gives a roster apart from those of earlier calls: one test cuts its roster down to
    // two fielders and still reads the third from a new one.
    static std::shared_ptr<TeamRoster> MatchRoster(eTeam team, bool useDH = true, eHandedness hand = eHandedness::Right,
                                                   int size = kFullRosterSize) {
        return Database().GetZarvoTeam(team, eRosterType::Original)->GetRosterData(useDH, hand, size);
    }

    // A roster can be played when its first slots cover as many different positions as a team
    // needs, when the pitcher bats exactly if there is no designated hitter, and when each player
    // in it is known and gets one record.
    static void ExpectPlayable(const TeamRoster& roster, bool useDH, int size) {
        // A set, so two fielders at one position leave it short of kRequiredFielders.
        std::set<eOffensePosition> roles;
        for (int slot = 0; slot < ZarvoTeam::kRequiredFielders; ++slot) {
            roles.insert(
                ZarvoTeamPositionExt::GetStartingOffensivePosition(roster.Fielders().at(slot).ZarvoPosition, useDH));
        }
        EXPECT_EQ(roles.size(), ZarvoTeam::kRequiredFielders);
        EXPECT_FALSE(roles.contains(eOffensePosition::None));
        // Index 8 is the ninth place in the order. It holds the placeholder for the pitcher's turn
        // without a designated hitter, and a real batter with one.
        EXPECT_EQ(roster.Fielders()[8].PlayerId == ZarvoTeam::kPitcherBatterEntryId, !useDH);

        TeamPlayerStats stats(0);
        stats.InitLineupStats(roster.Team(), roster, eRosterType::Original, useDH);
        std::set<int> ids;
        for (const auto& record : stats.PlayerStatRecords()) {
            ids.insert(record->Id());
            // Must stop here for an unknown id, since the next check reads through the pointer.
            ASSERT_TRUE(Players().GetPlayerData(record->Id()));
            // Only a club's players have to name it as their team; for the all-stars and the other
            // special teams this is not asked.
            if (eTeamExtension::IsRegular(roster.Team())) {
                EXPECT_EQ(Players().GetPlayerData(record->Id())->Team(), roster.Team());
            }
        }
        // The set drops repeats, so a player with two records makes the sum fail. Minor leaguers
        // and reserves come on top of size, and a roster without a reserve list adds 0.
        EXPECT_EQ(ids.size(), size + roster.Minors().size() + (roster.Reserves() ? roster.Reserves()->size() : 0));
    }
};

// The eight variants are two roster sizes, with and without a designated hitter, each against two
// hands.
TEST_F(ShippedLeague, EveryTeamCanPlayInAllEightVariants) {
    for (int value = 0; value < kTeamCount; ++value) {
        const auto team = static_cast<eTeam>(value);
        SCOPED_TRACE(engine::EnumName(team));
        for (const int size : {kClassicRosterSize, kFullRosterSize}) {
            for (const bool useDH : {false, true}) {
                ExpectPlayable(*MatchRoster(team, useDH, eHandedness::Left, size), useDH, size);
                ExpectPlayable(*MatchRoster(team, useDH, eHandedness::Right, size), useDH, size);
            }
        }
        const auto ratings = TeamModelData::GetTeamStats(team);
        EXPECT_EQ(ratings.size(), 6u);
        // Both bounds are exclusive: a rating of exactly 40 or 99 fails as well.
        for (const auto& [stat, rating] : ratings) {
            EXPECT_TRUE(rating > 40.0f && rating < 99.0f) << engine::EnumName(stat) << " " << rating;
        }
    }
}

// The same names are held in two places, in the code and in the database. Whoever renames a team
// in one of them has to follow in the other.
TEST_F(ShippedLeague, TheBuiltInNamesAgreeWithTheDatabase) {
    for (const eTeam team : eTeamExtension::GetAllTeams()) {
        const auto info = Database().GetVexaTeamInfo(team);
        EXPECT_EQ(eTeamExtension::GetCodeName(team), info->Abbreviation());
        EXPECT_EQ(eTeamExtension::GetTeamName(team), info->Name());
        EXPECT_EQ(eTeamExtension::GetTeamLocation(team), info->City());
        // Each uniform offered must lead back to the team that offers it, so no two of these teams
        // may list the same one.
        for (const UniformSelectionData& choice : eTeamExtension::GetUniformMenuData(team)) {
            EXPECT_EQ(eTeamExtension::GetTeamFromUniform(choice.Uniform), team);
        }
    }
    EXPECT_EQ(LeagueExt::GetDivisionTeams(eLeague::National, eDivision::West).size(), 5u);
    // The sort index counts the clubs only: the first club has 0, and an all-star team has no
    // place, which -1 says.
    EXPECT_EQ(eTeamExtension::GetTeamFromSortIndex(0), eTeam::OKH);
    EXPECT_EQ(eTeamExtension::GetSortIndexFromTeam(eTeam::AL_AllStar), -1);
}

// The classes of team values, the lists that menus and seasons walk and the codes that asset names are built from.
TEST_F(ShippedLeague, TeamValuesFallIntoTheirSetsListsAndCodes) {
    struct Case {
        int value;
        bool valid;
        bool club;
        bool allStar;
        bool legends;
    };
    // The values lie on both sides of each boundary: 0 and 29 end the clubs, 30 and 31 are the
    // all-stars, 32 to 34 belong to nothing. Value 39 counts as a legends team without being
    // valid, so IsLegends alone does not show that a team can be used.
    for (const Case& c :
         {Case{-1, false, false, false, false}, Case{0, true, true, false, false}, Case{29, true, true, false, false},
          Case{30, true, false, true, false}, Case{31, true, false, true, false}, Case{32, false, false, false, false},
          Case{33, false, false, false, false}, Case{34, false, false, false, false},
          Case{35, true, false, false, true}, Case{38, true, false, false, true}, Case{39, false, false, false, true},
          Case{40, false, false, false, false}}) {
        const auto team = static_cast<eTeam>(c.value);
        SCOPED_TRACE(c.value);
        EXPECT_EQ(eTeamExtension::IsValid(team), c.valid);
        EXPECT_EQ(eTeamExtension::IsRegular(team), c.club);
        EXPECT_EQ(eTeamExtension::IsAllStar(team), c.allStar);
        EXPECT_EQ(eTeamExtension::IsLegends(team), c.legends);
    }

    // The order matters: the full ordered list must carry these six behind the clubs exactly as
    // they stand here.
    const std::vector<eTeam> specials = {eTeam::AL_AllStar, eTeam::NL_AllStar,  eTeam::AL_Legends,
                                         eTeam::NL_Legends, eTeam::AL_Classics, eTeam::NL_Classics};
    const eTeamExtension::Teams& all = eTeamExtension::GetAllTeams();
    // 36 teams are the 30 clubs and the six special ones.
    ASSERT_EQ(all.size(), 36u);
    EXPECT_TRUE(std::ranges::is_sorted(all));
    EXPECT_TRUE(std::ranges::all_of(all, eTeamExtension::IsValid));
    const eTeamExtension::Teams& byName = eTeamExtension::GetAllNormalTeamsOrdered();
    ASSERT_EQ(byName.size(), 30u);
    // The clubs go by their names in the database, compared with TextLess, and not by their enum
    // values.
    EXPECT_TRUE(std::ranges::is_sorted(byName, engine::TextLess(),
                                       [](eTeam club) { return Database().GetVexaTeamInfo(club)->Name(); }));
    eTeamExtension::Teams allByName = byName;
    allByName.insert(allByName.end(), specials.begin(), specials.end());
    EXPECT_EQ(eTeamExtension::GetAllTeamsOrdered(), allByName);
    EXPECT_EQ(eTeamExtension::GetAllNormalTeamsOrderedPlusZarvo().back(), eTeam::Zarvo);
    EXPECT_EQ(eTeamExtension::GetAllNormalTeamsPlusZarvo().back(), eTeam::Zarvo);
    // From index to team and back must give the same index for each club, so no two clubs can
    // share a place.
    for (int index = 0; index < kClubCount; ++index) {
        EXPECT_EQ(eTeamExtension::GetSortIndexFromTeam(eTeamExtension::GetTeamFromSortIndex(index)), index);
    }
    // One past the last club and one before the first give None.
    EXPECT_EQ(eTeamExtension::GetTeamFromSortIndex(30), eTeam::None);
    EXPECT_EQ(eTeamExtension::GetTeamFromSortIndex(-1), eTeam::None);

    // None has an empty code of its own, whereas values outside the known teams, such as 39 and
    // -5, read the code of value 0.
    EXPECT_EQ(eTeamExtension::GetCodeName(eTeam::None), "");
    EXPECT_EQ(eTeamExtension::GetCodeName(static_cast<eTeam>(39)), eTeamExtension::GetCodeName(eTeam{}));
    EXPECT_EQ(eTeamExtension::GetCodeName(static_cast<eTeam>(-5)), eTeamExtension::GetCodeName(eTeam{}));
    EXPECT_EQ(eTeamExtension::GetTeamFromCodeName("POS"), eTeam::Postseason);
    EXPECT_EQ(eTeamExtension::GetTeamFromCodeName("pos"), eTeam::None) << "codes are compared exactly";
    EXPECT_EQ(eTeamExtension::GetTeamFromUniform(eUniform::AL_away), eTeam::AL_AllStar);
    EXPECT_EQ(eTeamExtension::GetTeamFromUniform(eUniform::LEG03_home), eTeam::AL_Classics);
    EXPECT_EQ(eTeamExtension::GetTeamFromUniform(eUniform::Vexa_home), eTeam::Zarvo);
    EXPECT_EQ(eTeamExtension::GetTeamFromUniform(eUniform::Count), eTeam::None);

    // A team that no season holds reads the league of the default club.
    EXPECT_EQ(eTeamExtension::GetLeague(eTeam::Zarvo), eTeamExtension::GetLeague(eTeamExtension::DefaultP1Team()));
    EXPECT_EQ(eTeamExtension::GetLeague(eTeam::NL_AllStar), eLeague::National);
    EXPECT_EQ(eTeamExtension::CorrespondingAllStar(eTeam::NL_Legends), eTeam::NL_AllStar);
    EXPECT_TRUE(LeagueExt::UsesDH(eLeague::American));
    EXPECT_FALSE(LeagueExt::UsesDH(eLeague::National));
}

// The third alternate of a club, fifth in its menu, is its retro uniform; the other alternates carry the plain label.
TEST_F(ShippedLeague, AClubsUniformMenuNamesItsHomeAwayAlternatesAndRetroUniform) {
    const eTeam club = eTeamExtension::GetAllNormalTeams().front();
    const auto info = Database().GetVexaTeamInfo(club);
    // The labels below reach the third alternate, so a first club with fewer could not be checked.
    ASSERT_GE(info->AlternateUniforms().size(), 3u);
    const std::vector<UniformSelectionData> menu = eTeamExtension::GetUniformMenuData(club);
    // Home and away come first, so alternate n (from 0) is entry n + 2, and the third alternate is
    // entry 4.
    ASSERT_EQ(menu.size(), 2 + info->AlternateUniforms().size());
    std::vector<std::string> labels;
    for (std::size_t entry = 0; entry < menu.size(); ++entry) {
        // An entry's id is its index in the menu, so the two must stay in step when entries are
        // added or moved.
        EXPECT_EQ(menu[entry].Id, static_cast<int>(entry));
        labels.push_back(menu[entry].Label);
    }
    EXPECT_EQ(menu[0].Uniform, info->HomeUniform());
    EXPECT_EQ(menu[2].Uniform, info->AlternateUniforms()[0]);
    const std::string alternate = UILocalization::kAlternateUniformLabel();
    EXPECT_EQ(std::vector(labels.begin(), labels.begin() + 5),
              (std::vector<std::string>{UILocalization::kHomeUniformLabel(), UILocalization::kAwayUniformLabel(),
                                        alternate, alternate, UILocalization::kRetroUniformLabel()}));
    EXPECT_EQ(eTeamExtension::GetUniformMenuData(eTeam::Derby).size(),
              eTeamExtension::GetUniformMenuData(eTeamExtension::DefaultP1Team()).size())
        << "a team without uniforms of its own offers the default club's";
}

// The score bug and the offer to continue a match print a team by a few capitals, as a club's code reads; the
// legends and classics keep the codes that name their assets and print a name of their own.
TEST_F(ShippedLeague, EveryTeamPrintsAShortNameOfAFewCapitalsAndNoTwoTeamsPrintTheSame) {
    // Names already met. The insert below fails on a repeat, which is how two teams with one short
    // name are caught.
    std::set<std::string> printed;
    for (const eTeam team : eTeamExtension::GetAllTeams()) {
        const std::string& shortName = Database().GetVexaTeamInfo(team)->ShortName();
        SCOPED_TRACE(engine::EnumName(team));
        EXPECT_TRUE(shortName.size() >= 2 && shortName.size() <= 4) << shortName;
        // Compares with A to Z directly, which depends on no locale and refuses digits. A code
        // such as LEG02 is thus no short name, for its digits as well as for its five characters.
        EXPECT_TRUE(std::ranges::all_of(shortName, [](char letter) { return letter >= 'A' && letter <= 'Z'; }))
            << shortName;
        EXPECT_TRUE(printed.insert(shortName).second) << shortName;
        if (eTeamExtension::IsRegular(team) || eTeamExtension::IsAllStar(team)) {
            EXPECT_EQ(shortName, Database().GetVexaTeamInfo(team)->Abbreviation());
        }
    }
    EXPECT_EQ(Database().GetVexaTeamInfo(eTeam::NL_Legends)->Abbreviation(), "LEG02");
}

TEST_F(ShippedLeague, NoClubHoldsTwoPlayersOfOneSurnameAndFewSurnamesRepeat) {
    // Surnames are first gathered by club and then counted over the clubs. The first pass catches
    // namesakes within a club, the second those on different ones.
    std::map<eTeam, std::set<std::string>> surnamesOfClub;
    std::map<std::string, int> clubsOfSurname;
    int players = 0;
    for (const auto& player : Database().PlayerList()->GetRawList()) {
        if (!eTeamExtension::IsRegular(player->Team())) {
            continue;
        }
        ++players;
        EXPECT_TRUE(surnamesOfClub[player->Team()].insert(player->LastName()).second)
            << engine::EnumName(player->Team()) << " has two players named " << player->LastName();
    }
    for (const auto& [club, surnames] : surnamesOfClub) {
        for (const std::string& surname : surnames) {
            ++clubsOfSurname[surname];
        }
    }
    // Guards the checks below against a list that is empty or only partly loaded, on which they
    // would pass without looking at much.
    ASSERT_GT(players, 30 * ZarvoTeam::kRequiredFielders);
    int repeated = 0;
    for (const auto& [surname, clubs] : clubsOfSurname) {
        // A surname may be on two clubs but not on three, and shared surnames must stay below a
        // twentieth of the players: of 1000 players 49 may be shared, 50 may not.
        EXPECT_LE(clubs, 2) << surname;
        repeated += clubs > 1 ? 1 : 0;
    }
    EXPECT_LT(repeated * 20, players) << repeated << " surnames are on more than one club";
}

TEST_F(ShippedLeague, EveryPlayerIsCompleteAndLastSeasonLooksLikeBaseball) {
    PlayerStats league;
    for (const auto& player : Database().PlayerList()->GetRawList()) {
        const int id = player->Id();
        // Each player is asked about as a relief pitcher, fielders included, because the pitching
        // ratings of every one are read below.
        ASSERT_TRUE(Database().ZarvoPlayerAttributesList()->HasValidAttributes(id, eZarvoTeamPosition::ReliefPitcher));
        ASSERT_TRUE(engine::FindResource<engine::Texture>(PortraitPaths::LookAlikePicture(player->StoredValues())));
        const auto pitching = Players().GetPlayerPitchingAttributes(id);
        // The smallest of the four is tested, so each of these pitch bounds must lie above zero.
        ASSERT_GT(std::min({pitching->PitchSlowProbabilityUpper(), pitching->PitchMediumProbabilityUpper(),
                            pitching->PitchFastProbabilityUpper(), pitching->PitchCurveProbabilityUpper()}),
                  0.0f);
        // Players of other types must be complete too, but their careers stay out of the league's
        // figures.
        if (player->PlayerType() == ePlayerDataType::Standard) {
            league.AppendCareer(*Players().GetPlayerStats(id));
        }
    }
    // All careers are gathered into one record before the averages are taken, so a player with few
    // appearances weighs little. The bands run from 0.235 to 0.265 for AVG, 0.68 to 0.78 for OPS
    // and 3.7 to 4.7 for ERA.
    EXPECT_NEAR(league.GetAVG(), 0.25f, 0.015f);
    EXPECT_NEAR(league.GetOPS(), 0.73f, 0.05f);
    EXPECT_NEAR(league.GetERA(), 4.2f, 0.5f);
}

TEST_F(ShippedLeague, AClubHoldsAPlayerWhereverItsRosterRulesLookForHimAndASetOfPlayersIsAskedTheSame) {
    const auto club = Database().GetZarvoTeam(eTeam{5}, eRosterType::Original)->Clone();
    // One man of each place of the full roster goes on a disabled list of its own, so that every place holds someone.
    auto roster = club->GetCompleteRosterData(kFullRosterSize);
    const int starter = roster->Pitchers().front().PlayerId;
    const int minorLeaguer = roster->Minors().front();
    const int reserve = roster->Reserves()->front();
    // The three are added to the lists without being taken from their old places, so each now
    // stands in two.
    roster->DL_7Day().push_back(starter);
    roster->DL_10Day().push_back(minorLeaguer);
    roster->DL_60Day().push_back(reserve);
    club->UpdateRosterData(kFullRosterSize, *roster);

    // A pitcher of another club: the game knows him, but this club must not hold him anywhere.
    const auto otherClub = Database().GetZarvoTeam(eTeam{6}, eRosterType::Original);
    const int stranger = otherClub->GetCompleteRosterData(kFullRosterSize)->Pitchers().front().PlayerId;
    for (const int size : {kClassicRosterSize, kFullRosterSize}) {
        // Each known player is asked for twice, alone and as a set of one. Both questions must
        // agree, so a rule added to HoldsOnRoster has to reach HoldsAnyOnRoster too.
        const std::vector<int> ids = Players().GetAllPlayerIds();
        int held = 0;
        for (const int id : ids) {
            const std::vector<int> one = {id};
            PlayerIdSet set;
            set.Assign(one);
            EXPECT_EQ(club->HoldsAnyOnRoster(set, size), club->HoldsOnRoster(id, size)) << id << " of " << size;
            held += club->HoldsOnRoster(id, size) ? 1 : 0;
        }
        // A set makes it harmless if PlayersOnRoster names somebody twice, as may happen to the
        // three with two places.
        std::set<int> listed;
        for (const int id : club->PlayersOnRoster(size)) {
            listed.insert(id);
        }
        // The third way to ask: a player is listed exactly when HoldsOnRoster says that he is
        // held. A listing that left out an injured list would fail here.
        for (const int id : ids) {
            EXPECT_EQ(listed.contains(id), club->HoldsOnRoster(id, size)) << id << " listed of " << size;
        }
        EXPECT_TRUE(listed.contains(reserve) && listed.contains(starter) && listed.contains(minorLeaguer));
        EXPECT_GT(held, size) << "the minors count as well";
        for (const int id : {starter, minorLeaguer, reserve}) {
            EXPECT_TRUE(club->HoldsOnRoster(id, size)) << id;
        }
        PlayerIdSet strangers;
        const std::vector<int> absent = {stranger, -100, -1000};
        strangers.Assign(absent);
        EXPECT_FALSE(club->HoldsAnyOnRoster(strangers, size));
        // One held player is enough, even between two whom the club does not have.
        const std::vector<int> withOne = {stranger, reserve, -100};
        strangers.Assign(withOne);
        EXPECT_TRUE(club->HoldsAnyOnRoster(strangers, size));
    }
}

/// Each member that may change a club's places, applied to a club of the shipped league.
std::vector<std::pair<const char*, std::function<void(ZarvoTeam&)>>> PlaceChanges(const ZarvoTeam& shipped) {
    const int starter = shipped.GetCompleteRosterData(kFullRosterSize)->Pitchers().front().PlayerId;
    const std::shared_ptr<CompleteRosterData> roster = shipped.GetCompleteRosterData(kFullRosterSize);
    // Entries left at their defaults: where the new fielder would play does not matter here, only
    // that he is added.
    const std::array<ZarvoTeam::LineupData, 4> anywhere{};
    // The callbacks hold the roster by shared pointer and the rest by value, so the list stays
    // usable after this call. Two tests walk it, so a new member of ZarvoTeam that can change
    // places belongs here and is then checked for both its mark and its saved bytes.
    return {
        {"roster data", [roster](ZarvoTeam& club) { club.UpdateRosterData(kFullRosterSize, *roster); }},
        {"classic roster data", [roster](ZarvoTeam& club) { club.UpdateRosterData(kClassicRosterSize, *roster); }},
        {"a replaced player", [starter](ZarvoTeam& club) { club.ReplacePlayer(starter, -100); }},
        {"a pitcher", [](ZarvoTeam& club) { club.AddPitcher(-100, 1); }},
        {"a fielder", [anywhere](ZarvoTeam& club) { club.AddActiveFielder(-100, anywhere); }},
        {"a minor leaguer", [](ZarvoTeam& club) { club.AddMinorLeaguePlayer(-100); }},
        {"a reserve", [](ZarvoTeam& club) { club.AddReservePlayer(-100); }},
        {"lineups prepared", [](ZarvoTeam& club) { club.PrepareLineups(); }},
        {"the peer's staff",
         [starter](ZarvoTeam& club) { club.UpdatePitchersFromOnlineData(std::to_string(starter)); }},
        {"the minors handed out", [](ZarvoTeam& club) { club.MinorLeaguePlayers().push_back(-100); }},
        {"the reserves handed out", [](ZarvoTeam& club) { club.ReservePlayers().push_back(-100); }},
        {"the classic staff handed out", [](ZarvoTeam& club) { club.ClassicPitcherList().emplace_back(-100, 1); }},
        {"the full staff handed out", [](ZarvoTeam& club) { club.FullPitcherList().emplace_back(-100, 1); }},
    };
}

// A mark stands for the places that a club held when it was read. A member that hands out a
// changeable list must renew it at that moment, because the club cannot see what is done through
// the list afterwards.
TEST_F(ShippedLeague, EveryMemberThatMayChangeAClubsPlacesGivesItANewMarkAndReadingOrCopyingKeepsIt) {
    const auto shipped = Database().GetZarvoTeam(eTeam{5}, eRosterType::Original);
    const int starter = shipped->GetCompleteRosterData(kFullRosterSize)->Pitchers().front().PlayerId;
    const auto roster = shipped->GetCompleteRosterData(kFullRosterSize);
    const auto changes = PlaceChanges(*shipped);
    const std::uint64_t shippedMark = shipped->PlacesMark();
    // Holds every mark met so far, so each change must give one that neither the shipped club nor
    // an earlier copy has had. Writing back the roster that the club already holds counts as a
    // change too.
    std::set<std::uint64_t> marks = {shippedMark};
    for (const auto& [name, change] : changes) {
        // A fresh copy for each change, so that no change builds on the one before.
        ZarvoTeam club = *shipped;
        EXPECT_EQ(club.PlacesMark(), shipped->PlacesMark()) << "a copy holds the same places";
        change(club);
        EXPECT_TRUE(marks.insert(club.PlacesMark()).second) << name;
        // The change was made to a copy and must not reach the club it was copied from.
        EXPECT_EQ(shipped->PlacesMark(), shippedMark) << name;
    }

    ZarvoTeam club = *shipped;
    const std::uint64_t before = club.PlacesMark();
    // The const reference picks the overloads that only read. Called on club itself, the same
    // names would hand out changeable lists and give it a new mark, and the comparison below would
    // fail.
    const ZarvoTeam& reader = club;
    EXPECT_FALSE(reader.ReservePlayers().empty());
    EXPECT_FALSE(reader.FullPitcherList().empty());
    EXPECT_FALSE(reader.ClassicPitcherList().empty());
    EXPECT_FALSE(reader.MinorLeaguePlayers().empty());
    EXPECT_TRUE(reader.HoldsOnRoster(starter, kFullRosterSize));
    EXPECT_FALSE(reader.PlayersOnRoster(kFullRosterSize).empty());
    EXPECT_EQ(reader.GetCompleteRosterData(kFullRosterSize)->Pitchers().size(), roster->Pitchers().size());
    EXPECT_EQ(club.PlacesMark(), before) << "reading";
    EXPECT_EQ(club.Clone()->PlacesMark(), before) << "a clone holds the same places";

    // The places go with a move; the club left behind, emptied, is marked anew.
    ZarvoTeam moved = std::move(club);
    EXPECT_EQ(moved.PlacesMark(), before);
    EXPECT_NE(club.PlacesMark(), before);
    // Assigning back carries the mark home along with the places. Now moved is the emptied one,
    // and it is marked anew in its turn.
    club = std::move(moved);
    EXPECT_EQ(club.PlacesMark(), before);
    EXPECT_NE(moved.PlacesMark(), before);
}

// A save copies a club unchanged since the file's last save from there: after any change, and after a copy or a move,
// it writes the bytes that a save from nothing would.
TEST_F(ShippedLeague, AClubSavedAgainAfterEachChangeHasTheBytesOfAFreshSave) {
    const auto shipped = Database().GetZarvoTeam(eTeam{5}, eRosterType::Original);
    auto changes = PlaceChanges(*shipped);
    // Adds the cases that PlaceChanges does not cover: no change at all, a new id, a move that
    // empties the club and an assignment that replaces it whole.
    changes.insert(changes.end(),
                   {
                       {"nothing", [](ZarvoTeam&) {}},
                       {"its id", [](ZarvoTeam& club) { club.FixupTeamId(eTeam{6}); }},
                       {"a move away", [](ZarvoTeam& club) { const ZarvoTeam gone = std::move(club); }},
                       {"a copy of another club put in its place",
                        [](ZarvoTeam& club) { club = *Database().GetZarvoTeam(eTeam{7}, eRosterType::Original); }},
                   });
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        ZarvoTeam club = *shipped;
        // Keeps what the last save wrote. It lives outside saveAgain because the second save has
        // to find the records of the first.
        EncodedRecords earlier;
        // Encodes with the earlier records at hand and lets them adopt the new buffer only when it
        // is complete. The buffer is shared with earlier, so the caller gets a copy of the bytes.
        const auto saveAgain = [&] {
            auto bytes = std::make_shared<std::vector<std::uint8_t>>();
            EncodeRecord(&club, Version(), *bytes, &earlier);
            earlier.Adopt(bytes);
            return *bytes;
        };
        saveAgain();
        // Without a stamp the next save would have nothing to copy from, and equal bytes would say
        // nothing about copying.
        ASSERT_NE(club.SavedMark()->Stamp(), 0u) << "the next save may copy the club";
        change(club);
        std::vector<std::uint8_t> fresh;
        // No earlier records are passed, so these bytes are written from the club as it now
        // stands. They are the measure for the save that may copy.
        EncodeRecord(&club, Version(), fresh);
        EXPECT_EQ(saveAgain(), fresh);
    }
}

TEST_F(ShippedLeague, ALineupFromThePeerIsTakenWholeOrNotAtAll) {
    const auto roster = MatchRoster(eTeam::KNG);
    // Reads both texts, positions and ids, so a lineup that was taken only in part would show in
    // the comparison.
    const auto lineupText = [&] {
        std::pair<std::string, std::string> text;
        roster->ConvertLineupToOnlineData(text.first, text.second);
        return text;
    };
    const auto before = lineupText();
    const std::string one = std::to_string(roster->Fielders().at(0).PlayerId);
    const std::string two = one + "," + std::to_string(roster->Fielders().at(1).PlayerId);
    // The broken texts in turn: a position that is no number, two positions for one player, a
    // number that is no position, a player nobody knows, the same player twice, and nothing at
    // all. In several of them the first entry is sound, so a lineup changed while reading would be
    // caught.
    for (const auto& [positions, ids] : {std::pair<std::string, std::string>{"1,x", two},
                                         {"1,9", one},
                                         {"1,44", two},
                                         {"1,9", one + ",777777"},
                                         {"1,9", one + "," + one},
                                         {"", ""}}) {
        EXPECT_THROW(roster->UpdateLineupFromOnlineData(positions, ids), std::invalid_argument);
        EXPECT_EQ(lineupText(), before);
    }
    // The two entries replace the whole lineup: the ids read back are these two and no others. The
    // third player used below must therefore come from a new roster.
    roster->UpdateLineupFromOnlineData("1,9", two);
    EXPECT_EQ(lineupText().second, two);

    // Each entry takes its batting slot from its place in the texts, and the bench that was there goes.
    const std::string three = two + "," + std::to_string(MatchRoster(eTeam::KNG)->Fielders().at(2).PlayerId);
    // Puts one man on the bench first; otherwise an empty bench after the update would prove
    // nothing.
    roster->Reserves() = TeamRoster::Ids{roster->Pitchers().back().PlayerId};
    roster->UpdateLineupFromOnlineData("1,2,3", three);
    ASSERT_EQ(roster->Fielders().size(), 3u);
    // In these texts 1 is the catcher, 2 first base and 3 second base, which is not the numbering
    // of a score sheet, where 1 is the pitcher.
    const eZarvoTeamPosition kSent[] = {eZarvoTeamPosition::Catcher, eZarvoTeamPosition::FirstBase,
                                        eZarvoTeamPosition::SecondBase};
    for (int slot = 0; slot < 3; ++slot) {
        // Batting slots count from 1, so the entry at index 0 has slot 1.
        EXPECT_EQ(roster->Fielders()[slot].LineupPosition, slot + 1);
        EXPECT_EQ(roster->Fielders()[slot].ZarvoPosition, kSent[slot]);
    }
    EXPECT_TRUE(roster->Reserves()->empty());
    EXPECT_EQ(lineupText(), std::make_pair(std::string("1,2,3"), three)) << "no comma after the last entry";
}

TEST_F(ShippedLeague, AStaffFromThePeerKeepsItsOrderWithSlotsCountedFromNoughtAndABrokenOneLeavesTheStaffAlone) {
    const auto club = Database().GetZarvoTeam(eTeam::KNG, eRosterType::Original)->Clone();
    const auto ids = [](const std::vector<ZarvoTeam::PitcherInfo>& staff) {
        std::vector<int> found;
        std::ranges::transform(staff, std::back_inserter(found), &ZarvoTeam::PitcherInfo::PlayerId);
        return found;
    };
    // The texts to and from the peer follow the roster size set for the whole program. Each pass
    // sets its own, and the size found here goes back at the end.
    const int modesSize = GlobalData::Instance()->RosterSize();
    for (const int size : {kClassicRosterSize, kFullRosterSize}) {
        SCOPED_TRACE(size);
        GlobalData::Instance()->SetRosterSize(size);
        // A reference to the list that the update changes, so each later ids(staff) reads the
        // staff as it then stands.
        const auto& staff = size == kClassicRosterSize ? club->ClassicPitcherList() : club->FullPitcherList();
        const std::vector<int> before = ids(staff);
        const std::string text = club->ConvertPitchersToOnlineData();
        ASSERT_FALSE(text.empty());
        EXPECT_NE(text.back(), ',');

        // The reverse of the club's own order, so an update that did nothing or put the staff back
        // in the shipped order would not pass.
        std::vector<int> reversed(before.rbegin(), before.rend());
        std::string reversedText;
        for (const int id : reversed) {
            reversedText += (reversedText.empty() ? "" : ",") + std::to_string(id);
        }
        club->UpdatePitchersFromOnlineData(reversedText);
        EXPECT_EQ(ids(staff), reversed);
        // Rotation slots are plain indices from 0, unlike the batting slots of a lineup, which
        // count from 1.
        for (int slot = 0; slot < std::ssize(staff); ++slot) {
            EXPECT_EQ(staff[slot].RotationPosition, slot);
        }

        // In the last two texts 12 is read before the fault is met. The staff must still be the
        // reversed one, neither emptied nor begun anew with 12.
        for (const std::string_view broken : {"", "12,x", "12,,13"}) {
            EXPECT_THROW(club->UpdatePitchersFromOnlineData(broken), std::invalid_argument) << broken;
            EXPECT_EQ(ids(staff), reversed) << broken;
        }
    }
    GlobalData::Instance()->SetRosterSize(modesSize);
}

TEST_F(ShippedLeague, RepairsPutPlayersBackAmongTheirOwnKind) {
    const auto roster = MatchRoster(eTeam::KNG);
    const int fielder = roster->Fielders().back().PlayerId;
    const int reliever = roster->Pitchers().back().PlayerId;
    // Only the ids change hands, so each list now holds one man of the other kind. The two repairs
    // together must bring both back to exactly the places that they had.
    std::swap(roster->Fielders().back().PlayerId, roster->Pitchers().back().PlayerId);
    roster->FixFieldersInBullpen();
    roster->FixPitchersOnBench();
    EXPECT_EQ(roster->Fielders().back().PlayerId, fielder);
    EXPECT_EQ(roster->Pitchers().back().PlayerId, reliever);
}

TEST_F(ShippedLeague, AGamesRecordsStartFromTheStaminaAsItStandsWhenTheGameIsSetUp) {
    const auto roster = MatchRoster(eTeam::KNG);
    const int starter = roster->Pitchers().front().PlayerId;
    // A minor leaguer who is a pitcher by nature, since the test compares staminas and needs one
    // for somebody outside the staff.
    const auto minorPitcher = std::ranges::find_if(roster->Minors(), [](int id) {
        return ZarvoTeamPositionExt::IsPitcher(Players().GetPlayerData(id)->NaturalPosition());
    });
    ASSERT_NE(minorPitcher, roster->Minors().end());
    ZarvoPlayerAttributesList& ratings = *Database().ZarvoPlayerAttributesList();
    const auto shipped = ratings.GetPitchingAttributes(starter);
    const float stamina = shipped->Stamina();
    const float minorStamina = ratings.GetPitchingAttributes(*minorPitcher)->Stamina();
    // Builds new stats for each question, so an answer that lags behind cannot come from an
    // earlier record of the same object.
    const auto startingStamina = [&](int playerId) {
        TeamPlayerStats stats(0);
        stats.InitLineupStats(roster->Team(), *roster, eRosterType::Original, true);
        return stats.GetPlayerStatsRecord(playerId)->MaxStamina();
    };
    EXPECT_EQ(startingStamina(starter), stamina);
    EXPECT_EQ(startingStamina(*minorPitcher), minorStamina);

    // A career that scales his ratings, then a new year of it, then none again.
    const auto career = std::make_shared<PlayerProgress>(starter);
    career->SetAttributeModifier(eAttributes::Stamina, 0.5f);
    // The career is attached to the ratings object that the list already holds. The list itself
    // gets no call, so nothing may rely on being told of such a change.
    shipped->SetProgress(career);
    EXPECT_EQ(startingStamina(starter), stamina * 0.5f);
    // The new factor replaces the old one and is applied to the shipped stamina: a quarter of it,
    // not a quarter of the half.
    career->SetAttributeModifier(eAttributes::Stamina, 0.25f);
    EXPECT_EQ(startingStamina(starter), stamina * 0.25f);
    shipped->SetProgress(nullptr);
    EXPECT_EQ(startingStamina(starter), stamina);

    // Other ratings in his place, then his own again.
    const auto other = std::make_shared<PitchingAttributes>(*ratings.GetPitchingAttributes(*minorPitcher));
    // A copy of the minor leaguer's ratings under the starter's id, so adding it takes the
    // starter's entry and leaves the minor leaguer's own alone.
    other->SetId(starter);
    ratings.AddPitchingAttributes(other);
    EXPECT_EQ(startingStamina(starter), minorStamina);
    ratings.AddPitchingAttributes(shipped);
    EXPECT_EQ(startingStamina(starter), stamina);
    EXPECT_EQ(startingStamina(*minorPitcher), minorStamina);

    // The list given the whole contents of another, which no addition to it announces, and then its own again.
    const ZarvoPlayerAttributesList asShipped = ratings;
    ZarvoPlayerAttributesList swapped = ratings;
    // Adding to the copy must leave the ratings in use alone: the starter still begins with his
    // shipped stamina, and only the assignment that follows brings in the other.
    swapped.AddPitchingAttributes(other);
    EXPECT_EQ(startingStamina(starter), stamina);
    ratings = swapped;
    EXPECT_EQ(startingStamina(starter), minorStamina);
    ratings = asShipped;
    EXPECT_EQ(startingStamina(starter), stamina);

    // The staff in another order, then another man in a place: each stamina follows its man, not his place.
    const auto expectStaffStaminas = [&](std::string_view staff) {
        TeamPlayerStats stats(0);
        stats.InitLineupStats(roster->Team(), *roster, eRosterType::Original, true);
        for (const ZarvoTeam::PitcherInfo& pitcher : roster->Pitchers()) {
            EXPECT_EQ(stats.GetPlayerStatsRecord(pitcher.PlayerId)->MaxStamina(),
                      ratings.GetPitchingAttributes(pitcher.PlayerId)->Stamina())
                << staff << ", pitcher " << pitcher.PlayerId;
        }
    };
    // The first call, before anything is moved, shows that the comparison holds for the shipped
    // order. The later ones then test only what was changed.
    expectStaffStaminas("as shipped");
    std::ranges::reverse(roster->Pitchers());
    expectStaffStaminas("in the reverse order");
    // After the reversal the starter, who was first, stands last, so this puts the minor leaguer
    // in his place.
    roster->Pitchers().back().PlayerId = *minorPitcher;
    expectStaffStaminas("with a minor leaguer in the starter's place");
}

// A club's records of a game lie in the order of its roster: the batters, the staff from the slot after the last
// batter's, then the reserves, the three injured lists and the minor leaguers. Slots past those keep what they held.
TEST_F(ShippedLeague, AGamesRecordsLieInTheOrderOfTheRosterAndLeaveLaterSlotsAlone) {
    // Players of another club fill the bench, the injured lists and the minors, so none of them
    // can also be a batter or pitcher of the club under test. Seven are needed: two reserves,
    // three injured and two minor leaguers.
    const std::vector<int> others = Players().GetPlayerIdsByTeam(eTeam::SOL);
    ASSERT_GE(others.size(), 7u);
    for (const bool useDH : {false, true}) {
        SCOPED_TRACE(useDH ? "with the designated hitter" : "without it");
        const auto shipped = MatchRoster(eTeam::KNG, useDH);
        // The constructor takes the minor leaguers before the injured lists, whereas the records
        // put them last. That is why others[5] and others[6] stand second here and at the end of
        // the expected ids.
        const TeamRoster roster(eTeam::KNG, shipped->Fielders(), shipped->Pitchers(),
                                TeamRoster::Ids{others[0], others[1]}, {others[5], others[6]}, {others[2]}, {others[3]},
                                {others[4]});
        std::vector<int> expected;
        for (const ZarvoTeam::LineupEntry& entry : roster.Fielders()) {
            // The placeholder marks the pitcher's turn at bat and is no player, so it gets no
            // record. The pitcher himself has his among the staff.
            if (entry.PlayerId != ZarvoTeam::kPitcherBatterEntryId) {
                expected.push_back(entry.PlayerId);
            }
        }
        // With n entries in the batting order the staff begins at slot n with a designated hitter
        // and at n - 1 without one.
        const std::size_t firstPitcherSlot = roster.Fielders().size() - (useDH ? 0 : 1);
        ASSERT_EQ(expected.size(), firstPitcherSlot) << "the pitcher's place in the order is his placeholder";
        for (const ZarvoTeam::PitcherInfo& pitcher : roster.Pitchers()) {
            expected.push_back(pitcher.PlayerId);
        }
        expected.insert(expected.end(), {others[0], others[1], others[2], others[3], others[4], others[5], others[6]});

        constexpr int kEarlierId = 100000;
        TeamPlayerStats stats(0);
        // Fills all the slots that the roster will need and two more. The first must be
        // overwritten, the last two must survive.
        for (std::size_t slot = 0; slot < expected.size() + 2; ++slot) {
            auto earlier = std::make_shared<PlayerStats>();
            earlier->InitRecord(kEarlierId + static_cast<int>(slot), 0.0f);
            stats.AddPlayer(earlier);
        }
        stats.InitLineupStats(eTeam::KNG, roster, eRosterType::Original, useDH);
        std::vector<int> ids;
        for (const auto& record : stats.PlayerStatRecords()) {
            ids.push_back(record->Id());
        }
        // The two surplus records keep their ids. With 40 records for the roster they are 100040
        // and 100041: the first is worked out from the size before it is added, the second from
        // the first.
        expected.push_back(kEarlierId + static_cast<int>(expected.size()));
        expected.push_back(expected.back() + 1);
        EXPECT_EQ(ids, expected);
        EXPECT_EQ(stats.TeamId(), eTeam::KNG);
    }
}

// A player back from the disabled list is fully rested; only one who was not is told of.
TEST_F(ShippedLeague, APlayerBackFromTheDisabledListIsFullyRestedAndOnlyATiredOneIsTold) {
    const std::vector<int> ids = Players().GetPlayerIdsByTeam(eTeam::KNG);
    ASSERT_GE(ids.size(), 2u);
    const std::shared_ptr<PlayerData> tired = Players().GetPlayerData(ids[0]);
    const std::shared_ptr<PlayerData> rested = Players().GetPlayerData(ids[1]);
    TeamPlayerStats stats(0);
    // Both have a full stamina of 90, but the first is saved at 40 and the second already at 90,
    // so only one of them has anything to regain.
    for (const auto& [player, saved] : {std::pair{tired, 40.0f}, std::pair{rested, 90.0f}}) {
        auto record = std::make_shared<PlayerStats>();
        record->InitRecord(player->Id(), 90.0f);
        record->SetSavedStamina(saved);
        stats.AddPlayer(record);
    }
    std::vector<std::string> told;
    {
        // Keeps only lines with this prefix, so whatever else is logged meanwhile does not count.
        // The inner block ends the sink before the lines are looked at.
        const engine::LogSink sink([&told](const engine::LogEntry& entry) {
            if (entry.text.starts_with("UpdatePlayersBackFromDL")) {
                told.emplace_back(entry.text);
            }
        });
        stats.UpdatePlayersBackFromDL(std::vector{tired, rested});
    }
    ASSERT_EQ(told.size(), 1u);
    EXPECT_TRUE(told[0].starts_with("UpdatePlayersBackFromDL: SavedStamina 40 -> 90 ")) << told[0];
    for (const auto& player : {tired, rested}) {
        EXPECT_EQ(stats.GetPlayerStatsRecord(player->Id())->SavedStamina(), 90.0f);
    }
}

// A season's record is set up with the stamina of a pitcher by nature and with none for anybody else; a player the
// list lacks is refused.
TEST_F(ShippedLeague, ASeasonRecordStartsWithAPitchersStaminaAndNoneForAFielder) {
    const std::vector<int> ids = Players().GetPlayerIdsByTeam(eTeam::KNG);
    const auto isPitcher = [](int id) {
        return ZarvoTeamPositionExt::IsPitcher(Players().GetPlayerData(id)->NaturalPosition());
    };
    // One pitcher and one fielder of the same club. Both must be found before either iterator is
    // read.
    const auto pitcher = std::ranges::find_if(ids, isPitcher);
    const auto fielder = std::ranges::find_if_not(ids, isPitcher);
    ASSERT_NE(pitcher, ids.end());
    ASSERT_NE(fielder, ids.end());
    const float stamina = Database().ZarvoPlayerAttributesList()->GetPitchingAttributes(*pitcher)->Stamina();
    // A pitcher without stamina could not be told from a fielder, so the comparison needs a value
    // above zero.
    ASSERT_GT(stamina, 0.0f);

    PlayerStatsList season;
    for (const int id : {*pitcher, *fielder}) {
        auto record = std::make_shared<PlayerStats>();
        // Each record starts with a stamina of 1 and three hits, so one that the set-up left alone
        // would show: the fielder must end with 0 for both.
        record->InitRecord(id, 1.0f);
        record->UpdatePlayerStat(eStats::Hits, eStatUpdateMode::eNormal, 3);
        season.AddPlayer(record);
        season.InitPlayerStatsRecord(id, *Players().GetPlayerData(id));
    }
    EXPECT_EQ(season.GetPlayerStatsRecord(*pitcher)->MaxStamina(), stamina);
    EXPECT_EQ(season.GetPlayerStatsRecord(*fielder)->MaxStamina(), 0.0f);
    EXPECT_EQ(season.GetPlayerStatsRecord(*fielder)->GetStat(eStats::Hits, eStatUpdateMode::eNormal), 0)
        << "the record starts afresh";

    // Only two players are on the list, so this id is not. The fielder's data is sound, which
    // leaves the id as the reason for the refusal.
    const int stranger = ids.back() + 100000;
    // Caught by hand because the text of the exception is checked as well as its type. Without the
    // failure in the try block a call that threw nothing would pass.
    try {
        season.InitPlayerStatsRecord(stranger, *Players().GetPlayerData(*fielder));
        ADD_FAILURE() << "a player without a record is refused";
    } catch (const std::out_of_range& error) {
        EXPECT_EQ(std::string(error.what()), "Unable to find PlayerStats for id: " + std::to_string(stranger));
    }
}

// A team's dump lists each slot of a player the game knows, by slot, id, name and club; free slots and strangers are
// left out.
TEST_F(ShippedLeague, ATeamsDumpListsTheSlotsOfKnownPlayers) {
    const std::vector<int> ids = Players().GetPlayerIdsByTeam(eTeam::KNG);
    ASSERT_GE(ids.size(), 2u);
    constexpr int kStranger = 777777;
    // The test depends on this id being unknown. If a player ever got it, the dump would rightly
    // list three slots.
    ASSERT_EQ(Players().GetPlayerData(kStranger), nullptr);
    TeamPlayerStats team(1);
    // The stranger goes between the two known players, so that leaving him out makes a gap in the
    // slots.
    for (const int id : {ids[0], kStranger, ids[1]}) {
        auto record = std::make_shared<PlayerStats>();
        record->InitRecord(id, 0.0f);
        team.AddPlayer(record);
    }
    std::vector<std::string> lines;
    {
        const engine::LogSink sink([&lines](const engine::LogEntry& entry) { lines.emplace_back(entry.text); });
        team.Dump(eRosterType::Original);
    }
    // Builds the expected line from the player's own data, with the slot padded to two columns and
    // the id to six.
    const auto line = [](std::size_t slot, int id) {
        const auto player = Players().GetPlayerData(id);
        return fmt::format("  {:2} {:6} {} ({})", slot, id, player->DisplayName(), engine::EnumName(player->Team()));
    };
    // The second player keeps slot 2: the stranger's place is skipped, not closed up. The heading
    // reads None because these stats were not given a team.
    EXPECT_EQ(lines, (std::vector<std::string>{"PlayerStats team: None ", line(0, ids[0]), line(2, ids[1])}));
    EXPECT_EQ(team.ToString(), "None");
}

TEST_F(ShippedLeague, PortraitsAreShownByKindOfPlayerAndUnloadedWhenOffScreen) {
    // The side of the list gives the first portrait a place on screen; the second is asked for
    // without one and so is free to go.
    const auto held = TeamAssets::GetPlayerPicture(5, eListSide::Left);
    const auto passing = TeamAssets::GetPlayerPicture(1);
    EXPECT_EQ(held->Name(), "5");
    TeamAssets::UnloadUnusedPortraits();
    // The same picture comes back for 5, which was kept. For 1 it is another, because the pass
    // unloaded the old one and this call loaded it anew.
    EXPECT_EQ(TeamAssets::GetPlayerPicture(5), held);
    EXPECT_NE(TeamAssets::GetPlayerPicture(1), passing);

    const int legend = MatchRoster(eTeam::AL_Legends)->Pitchers().front().PlayerId;
    EXPECT_EQ(TeamAssets::GetPlayerPicture(legend)->Name(), "HeadAlumniLegend");
    EXPECT_EQ(TeamAssets::GetPlayerPicture(777777)->Name(), "ImageNotFound");

    const auto generated = Players().GetPlayerData(5)->Clone();
    // The id has to change before the player is added, or the list would be handed a second player
    // 5.
    generated->SetId(-100);
    Database().PlayerList()->AddPlayer(generated);
    EXPECT_TRUE(TeamAssets::GetPlayerPicture(-100)->Path().starts_with("PlayerHeads/Looks/"));
}

TEST_F(ShippedLeague, APortraitBundleIsLoadedOnceAndKeptWhileItIsShown) {
    // A reference to the live list of loaded pictures, so its size follows the calls below.
    const auto& loaded = TeamAssets::LoadedPictures();
    // Other tests may have left portraits loaded, and the exact counts below need an empty start.
    TeamAssets::UnloadPortraits();
    const auto first = TeamAssets::GetPlayerPicture(5, eListSide::Right);
    EXPECT_EQ(TeamAssets::GetPlayerPicture(5), first);
    // The second request for 5 added no record, so this one for player 1 makes two, in the order
    // in which they were first asked for.
    TeamAssets::GetPlayerPicture(1, 3);
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[0].id, 5);
    EXPECT_EQ(loaded[1].id, 1);

    // Player 7 has no place on screen, so the pass drops him at once, while 5 and 1 stay with
    // their countdowns at the full delay.
    TeamAssets::GetPlayerPicture(7);
    TeamAssets::UnloadUnusedPortraits();
    ASSERT_EQ(loaded.size(), 2u);
    for (const TeamAssets::LoadedPicture& record : loaded) {
        EXPECT_EQ(record.countdown, TeamAssets::BundleUnloadDelay) << record.id;
    }

    TeamAssets::UnloadPortraits();
    EXPECT_TRUE(loaded.empty());
}

// The eight numbered places hold what is shown in them, swapped as the bracket swaps its batters; a place off the
// bracket holds nothing, and a swap with such a place leaves every place as it was.
TEST_F(ShippedLeague, ANumberedPlaceKeepsItsPortraitLoadedAndTravelsWithASwap) {
    // Searches the records instead of asking for the picture, because GetPlayerPicture would load
    // a missing one and hide the answer.
    const auto isLoaded = [](int id) {
        return std::ranges::count(TeamAssets::LoadedPictures(), id, &TeamAssets::LoadedPicture::id) > 0;
    };
    TeamAssets::UnloadPortraits();
    // Slots 0 and 7 are the ends of the bracket and 8 is the first beyond it. Player 9 has a list
    // side instead of a numbered slot and must be kept just the same.
    TeamAssets::GetPlayerPicture(5, 0);
    TeamAssets::GetPlayerPicture(1, 7);
    TeamAssets::GetPlayerPicture(7, 8);
    TeamAssets::GetPlayerPicture(9, eListSide::Left);
    TeamAssets::UnloadUnusedPortraits();
    EXPECT_TRUE(isLoaded(5) && isLoaded(1) && isLoaded(9));
    EXPECT_FALSE(isLoaded(7)) << "slot 8 lies beyond the bracket";

    // 5 now stands in slot 7 and 1 in slot 0, which a new batter takes.
    TeamAssets::SwapPlayerPictures(0, 7);
    // Player 11 pushes out whoever stands in slot 0. Had the swap moved nothing, that would be 5
    // and not 1.
    TeamAssets::GetPlayerPicture(11, 0);
    TeamAssets::UnloadUnusedPortraits();
    EXPECT_TRUE(isLoaded(5));
    EXPECT_FALSE(isLoaded(1));

    // Each pair names slot 7 and one place off the bracket. If either swap emptied slot 7, player
    // 5 would go in the next pass.
    for (const auto& [first, second] : {std::pair{-1, 7}, std::pair{7, 8}}) {
        TeamAssets::SwapPlayerPictures(first, second);
    }
    // Player 13 takes the left side from 9, who then has no place. This also shows that the pass
    // below does unload, so that 5 is not kept for want of one.
    TeamAssets::GetPlayerPicture(13, eListSide::Left);
    TeamAssets::UnloadUnusedPortraits();
    EXPECT_TRUE(isLoaded(5)) << "slot 7 kept its batter";
    EXPECT_FALSE(isLoaded(9));
    TeamAssets::UnloadPortraits();
}

// Moving between menus and stadiums replaces the team art: the object it replaces goes without wiping the new one's,
// and each new object is wiped when the next move begins.
TEST_F(ShippedLeague, NewTeamArtReplacesTheOldWithoutLosingItsListsAndIsWipedAtTheNextMove) {
    TeamAssets::CreateTeamAssets(TeamAssets::kFrontEndTeamAssetFile);
    // This reference does not keep the object alive: it turns false once the object is gone, which
    // is checked after the next creation.
    const engine::Ref<TeamAssets> menus = TeamAssets::Instance();
    ASSERT_FALSE(menus->Teams().empty());

    // Deleting empties the lists but leaves the object standing, so it can still be read through
    // the reference. It goes only when another is created in its place.
    TeamAssets::DeleteTeamAssets();
    EXPECT_TRUE(menus->Teams().empty());
    TeamAssets::CreateTeamAssets(TeamAssets::kBackEndTeamAssetFile);
    EXPECT_FALSE(menus);
    ASSERT_TRUE(TeamAssets::IsValid());
    EXPECT_EQ(TeamAssets::Instance()->Teams().size(), static_cast<std::size_t>(kTeamCount));

    // Here no DeleteTeamAssets comes before, so the object replaced still has its full lists when
    // it goes.
    TeamAssets::CreateTeamAssets(TeamAssets::kFrontEndTeamAssetFile);
    EXPECT_FALSE(TeamAssets::Instance()->Teams().empty()) << "replacing an object that was never wiped";
    // The wipe must reach the object now in use, which stays available through Instance() with
    // empty lists.
    TeamAssets::DeleteTeamAssets();
    EXPECT_TRUE(TeamAssets::Instance()->Teams().empty());
}

}  // namespace
}  // namespace game
