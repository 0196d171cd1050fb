/*
 * Builds a playable postseason from the clubs that hold each league's slots. The data is either
 * drawn at random by SetupRandom or handed straight to SetupPS, where both paths meet. SetupPS
 * seeds the bracket, dates its rounds, and then plays games up to the user's next one, so seeding
 * and dating must both come before any simulation. The slot tables have a row for each league,
 * indexed by LeagueExt::ToInt, and a column for each postseason slot.
 */
#include <algorithm>

#include "engine/core/random.h"
#include "framework/core/log.h"
#include "game/boot/records/global_data.h"
#include "game/data/player_data_manager.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/team_extension.h"
#include "game/match/setup/game_setup.h"
#include "game/season/franchise/franchise.h"
#include "game/season/postseason/postseason.h"
#include "game/season/records/schedule/schedule_utils.h"
#include "game/season/records/schedule/vexa_schedule.h"

namespace game {

namespace {

// The slots below this one belong to division winners. SeedBracket uses it both as the end of
// those slots and as the start of the wild cards.
constexpr int kFirstWildCardSlot = PostseasonSlotExt::ToInt(ePostseasonSlot::WildCard1);
constexpr int kSecondWildCardSlot = PostseasonSlotExt::ToInt(ePostseasonSlot::WildCard2);

// Erasing the drawn club keeps it from filling a second slot. The list must not be empty.
eTeam TakeRandomClub(std::vector<eTeam>& clubs, engine::RandomStream& random) {
    const eTeam club = random.Pick(clubs);
    std::erase(clubs, club);
    return club;
}

}  // namespace

// The user's club is struck from its division before the draw, so it never wins the division and
// always enters as its league's first wild card. With three divisions of five clubs, that league
// leaves 14 - 3 = 11 clubs for the second wild card, while the other league draws both from 15 - 3
// = 12.
void Postseason::GenerateRandomPostseasonParameters(eTeam userTeam, eLeague& allStarGameWinner,
                                                    PostseasonSlots<eTeam>& postseasonSlotWinners,
                                                    PostseasonSlots<float>& teamsWinPercentages,
                                                    engine::RandomStream& random) {
    allStarGameWinner = random.Chance(0.5f) ? eLeague::American : eLeague::National;

    for (const eLeague league : kBothLeagues) {
        const auto fill = [&](int slot, eTeam club) {
            postseasonSlotWinners[LeagueExt::ToInt(league)][slot] = club;
            // Drawn without regard to the slot, so a wild card can have a better percentage than a
            // division winner.
            teamsWinPercentages[LeagueExt::ToInt(league)][slot] = static_cast<float>(random.NextDouble());
        };

        std::vector<eTeam> remaining;
        for (const eDivision division : kClubDivisions) {
            std::vector<eTeam> clubs = LeagueExt::GetDivisionTeams(league, division);
            std::erase(clubs, userTeam);
            fill(PostseasonSlotExt::ToInt(DivisionExt::GetPostseasonSlot(division)), TakeRandomClub(clubs, random));
            // The winner has already left the list, so only clubs without a slot go on to the
            // wild-card draw.
            remaining.insert(remaining.end(), clubs.begin(), clubs.end());
        }
        fill(kFirstWildCardSlot,
             league == eTeamExtension::GetLeague(userTeam) ? userTeam : TakeRandomClub(remaining, random));
        fill(kSecondWildCardSlot, TakeRandomClub(remaining, random));
    }
}

engine::Routine Postseason::SetupRandom(eTeam userTeam, int rosterSize, eRosterType rosterType) {
    engine::RandomStream random(engine::FreshSeed());
    eLeague allStarGameWinner = eLeague::None;
    PostseasonSlots<eTeam> winners{};
    PostseasonSlots<float> percentages{};
    GenerateRandomPostseasonParameters(userTeam, allStarGameWinner, winners, percentages, random);
    GlobalData::Instance()->SetShouldCreatePostSeasonData(true);

    // The stored games have no dates until they are given a year.
    const ScheduledGames& games =
        *SimulationDataManager::Instance()->VexaSchedule()->GetLeagueSchedule(eSeasonType::Full);
    // The list is const but holds shared pointers, so this dates the stored games themselves. It
    // must precede the search for the last game day below.
    ScheduleUtils::SetLeagueScheduleYear(games, Franchise::kCurrentYear);

    co_await SetupPS(userTeam, allStarGameWinner, winners, percentages, rosterSize, rosterType,
                     GlobalData::kDefaultMaxPlayersPerTeam, ScheduleUtils::GetLastRegularSeasonGameDay(games), nullptr);
    // Waits for the setup to finish, since that may already have played games.
    RecalculateTimeOfNextGame();
}

// The slot tables are taken by value, so the coroutine holds its own copies while it is suspended.
engine::Routine Postseason::SetupPS(eTeam userTeam, eLeague allStarGameWinner,
                                    PostseasonSlots<eTeam> postseasonSlotWinners,
                                    PostseasonSlots<float> teamsWinPercentages, int rosterSize, eRosterType rosterType,
                                    int maxPlayersPerTeam, engine::DateTime lastRegularSeasonGameDay,
                                    const ZarvoPlayerInjuryList* regularSeasonInjuries) {
    _maxPlayersPerTeam = maxPlayersPerTeam;
    Clear();
    _rosterType = rosterType;

    const bool isStandAlone = GameSetup::Current().GameMode() == eGameMode::Postseason;
    PlayerDataManager::Instance()->SetDataSource(isStandAlone ? eDataSource::StandalonePostseason
                                                              : eDataSource::Franchise);
    PlayerDataManager::Instance()->SetRosterType(rosterType);
    InitStats();
    InitInjuries(regularSeasonInjuries);

    _userTeam = userTeam;
    _allStarGameWinner = allStarGameWinner;
    _rosterSize = rosterSize;
    SeedBracket(postseasonSlotWinners, teamsWinPercentages);
    DateBracket(lastRegularSeasonGameDay);

    // Without a series of the user's there is nothing to stop at, so the bracket is played out.
    // The steps below dereference that series and must not be reached.
    if (IsUserEliminated()) {
        co_await SimulateWholeBracket();
        co_return;
    }

    const auto userSeries = GetUserSeries();
    // A user in a division series with 0 games played gets the wild cards finished and the
    // division series left unstarted.
    co_await SimulateUpTo(userSeries->Level(), userSeries->GamesPlayed());
    if (userSeries->Level() == ePostseasonLevel::WildCardSeries) {
        const eLeague otherLeague = userSeries->League() == eLeague::American ? eLeague::National : eLeague::American;
        const auto otherGame = GetSeries(otherLeague, ePostseasonLevel::WildCardSeries, 0);
        // The call above stops at the user's own round, so with 0 games played there it leaves the
        // other league's wild card unplayed too.
        if (!otherGame->IsComplete()) {
            framework::Log::Info("Postseason.Setup() user is in WC, so forcing sim of other league's WC");
            co_await otherGame->SimulateNextGame(*this);
        }
    }
}

void Postseason::SeedBracket(const PostseasonSlots<eTeam>& winners, const PostseasonSlots<float>& percentages) {
    for (const eLeague league : kBothLeagues) {
        const int row = LeagueExt::ToInt(league);
        const auto& clubs = winners[row];
        for (std::size_t slot = 0; slot < clubs.size(); ++slot) {
            // Stored for both leagues before any seeding, because the entries sorted below compare
            // clubs through this postseason.
            _teamsWinPercentages.at(engine::ToInt(clubs[slot])) = percentages[row][slot];
        }
        // One flat list serves both leagues: row 0 fills the first kWildCardPerLeague places and
        // row 1 the next.
        std::copy_n(clubs.begin() + kFirstWildCardSlot, kWildCardPerLeague,
                    _wildCardTeams.begin() + row * kWildCardPerLeague);
    }

    for (const eLeague league : kBothLeagues) {
        const auto& clubs = winners[LeagueExt::ToInt(league)];
        const auto wildCardGame = GetSeries(league, ePostseasonLevel::WildCardSeries, 0);
        wildCardGame->SetHomeFieldAdvantageTeam(clubs[kFirstWildCardSlot]);
        wildCardGame->SetOtherTeam(clubs[kSecondWildCardSlot]);

        std::vector<PostseasonTeamEntry> seeds;
        for (int slot = 0; slot < kFirstWildCardSlot; ++slot) {
            seeds.emplace_back(*this, ePostseasonLevel::DivisionSeries, clubs[slot]);
        }
        // Best claim first. The code below reads three seeds, so there must be at least three
        // division winners.
        std::ranges::sort(seeds, [](const auto& first, const auto& second) { return first.CompareTo(second) > 0; });
        // For seeds A, B and C, A waits in series 0 and B has home field against C in series 1.
        // A's opponent stays open until the wild card has a winner, which
        // PostseasonSeries::Initialize puts in.
        GetSeries(league, ePostseasonLevel::DivisionSeries, 0)->SetHomeFieldAdvantageTeam(seeds[0].Team());
        GetSeries(league, ePostseasonLevel::DivisionSeries, 1)->SetHomeFieldAdvantageTeam(seeds[1].Team());
        GetSeries(league, ePostseasonLevel::DivisionSeries, 1)->SetOtherTeam(seeds[2].Team());
    }
}

void Postseason::DateBracket(engine::DateTime lastRegularSeasonGameDay) {
    // In each round the National League starts a day after the American, and a day off separates the rounds.
    const auto firstDay = [](engine::DateTime after, eLeague league) {
        return after.AddDays(1 + LeagueExt::ToInt(league));
    };

    engine::DateTime divisionSeriesOver;
    for (const eLeague league : kBothLeagues) {
        const engine::DateTime wildCardOver = GetSeries(league, ePostseasonLevel::WildCardSeries, 0)
                                                  ->SetGameDays(firstDay(lastRegularSeasonGameDay, league));
        for (const int number : {0, 1}) {
            const auto series = GetSeries(league, ePostseasonLevel::DivisionSeries, number);
            // SetGameDays already gives the day after the last possible game, so one more day
            // makes the day off. A single wild-card game on day 1 gives day 2, and the division
            // series starts on day 3.
            divisionSeriesOver = std::max(divisionSeriesOver, series->SetGameDays(wildCardOver.AddDays(1)));
        }
    }

    engine::DateTime championshipsOver;
    for (const eLeague league : kBothLeagues) {
        const auto series = GetSeries(league, ePostseasonLevel::ChampionshipSeries, 0);
        // Both leagues count from the later end of all division series, which is why this needs a
        // loop of its own.
        championshipsOver = std::max(championshipsOver, series->SetGameDays(firstDay(divisionSeriesOver, league)));
    }
    // The argument does real work: this call is what dates the final series, so it must stay even
    // if the message goes.
    framework::Log::Info("The postseason is over by {0}", _vexaSeries->SetGameDays(championshipsOver.AddDays(1)));
}

}  // namespace game
