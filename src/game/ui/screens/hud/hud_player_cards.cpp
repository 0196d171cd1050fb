/*
 * Builds the records behind the HUD's cards of the current batter and pitcher from the running
 * match. Both builders first have a set of figures picked by game mode, together with a tag that
 * names their season, and then turn them into card texts; without figures the record's own
 * defaults stand. The same choice also serves callers who want season totals with today's game in
 * them. The lookups go through the global match and setup and, in postseason and franchise, the
 * main user's progress, so these must be in place before a card is built.
 */
#include "game/ui/screens/hud/hud_player_cards.h"

#include <fmt/core.h>
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <utility>

#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/data/players/positions.h"
#include "game/data/stats/player_stats.h"
#include "game/data/stats/team_player_stats.h"
#include "game/data/teams/team.h"
#include "game/data/teams/team_assets.h"
#include "game/data/teams/team_extension.h"
#include "game/localization/ui_localization.h"
#include "game/match/ball_game_model.h"
#include "game/match/lineup/lineup_card.h"
#include "game/match/lineup/lineup_entries.h"
#include "game/match/records/game_mode.h"
#include "game/match/scoring/records/team_side.h"
#include "game/match/setup/game_setup.h"
#include "game/save/game_progress.h"
#include "game/save/user.h"
#include "game/season/franchise/franchise.h"
#include "game/season/postseason/postseason.h"
#include "game/season/season.h"
#include "game/ui/framework/controllers/ui_session.h"
#include "game/ui/screens/hud/hud_component.h"
#include "game/ui/screens/hud/hud_records.h"
#include "game/ui/screens/screen_helpers.h"

namespace game {

namespace {

constexpr int kMostItemsInTodaysLine = 2;

/// The text of one kind of figure, kept with the value that it was written for: the cards are built again at every play
/// reset, and almost always show the same figures. The value is compared bit for bit, so -0 and NaN are written anew.
class FigureText {
public:
    // `write` runs only when the value differs from the last one: 0.275 twice in a row is
    // formatted once. The text behind the returned reference changes at the next new value, so the
    // callers below return a copy of it.
    template <class Write>
    const std::string& Of(float value, Write write) {
        const auto bits = std::bit_cast<std::uint32_t>(value);
        // The empty optional makes the first call write even for 0.0, whose bits are all zero.
        if (!_bits || *_bits != bits) {
            _text = write();
            _bits = bits;
        }
        return _text;
    }

private:
    std::optional<std::uint32_t> _bits;
    std::string _text;
};

std::string AverageText(const PlayerStats& stats) {
    // Each kind of figure has a cache of its own, shared by all players, because equal values can
    // need different texts: an average of zero reads .000 on the card, an earned run average of
    // zero 0.00.
    static FigureText text;
    return text.Of(stats.GetAVG(), [&stats] { return stats.GetAVGasString(); });
}

std::string EarnedRunAverageText(const PlayerStats& stats) {
    static FigureText text;
    return text.Of(stats.GetERA(), [&stats] { return stats.GetERAasString(); });
}

std::string WalksAndHitsText(const PlayerStats& stats) {
    static FigureText text;
    return text.Of(stats.GetWHIP(), [&stats] { return stats.GetWHIPasString(); });
}

// The stats are null when no record was found for the player. The tag is localized text, and empty
// for a franchise player without a club.
struct ChosenStats {
    std::shared_ptr<PlayerStats> stats;
    std::string seasonTag;
};

/// The player for whom figures are chosen.
struct CardSubject {
    // Held by reference, so a subject must not outlive the player's data; the ones made below last
    // no longer than one call.
    const PlayerData& player;
    TeamSide side;
    /// The counter of his games in this role.
    eStats games;

    // The games counter doubles as the role. A subject has to be made with `BatterGames` or
    // `PitcherGames`, as anything but the first is treated as a pitcher.
    bool IsBatter() const { return games == eStats::BatterGames; }

    // Null counts as not played, and so does a record with games in the other role only.
    bool HasPlayed(const std::shared_ptr<PlayerStats>& stats) const { return stats && stats->GetTotalStat(games) > 0; }

    std::shared_ptr<PlayerStats> Season() const { return PlayerDataManager::Instance()->GetPlayerStats(player.Id()); }

    /// The regular season's figures, which `Season` no longer gives once the postseason is on.
    std::shared_ptr<PlayerStats> RegularSeason() const {
        return PlayerDataManager::Instance()->GetPlayerStatsRegularSeason(player.Id());
    }
};

// Adds the running game to a season's figures. The sum is made on a copy: the cards are built
// again and again, and adding to the season's own record would count the same game each time. With
// 20 home runs before today and 1 today, the copy says 21. `stats` must not be null where the copy
// is made.
std::shared_ptr<PlayerStats> WithToday(const CardSubject& subject, const std::shared_ptr<PlayerStats>& stats) {
    // A batter in an All-Star team gets his figures back without this game, while a pitcher there
    // still has it added.
    if (subject.IsBatter() && eTeamExtension::IsAllStar(Setup().GetTeam(subject.side))) {
        return stats;
    }
    const std::shared_ptr<PlayerStats> sum = stats->CopyCounters();
    sum->UpdatePlayerStats(*Setup().GetTeamPlayerStats(subject.side)->GetPlayerStatsRecord(subject.player.Id()),
                           eStatUpdateMode::eBoth);
    return sum;
}

/// The postseason's own figures count from the second game of the division series on; before, the regular season's
/// are shown.
ChosenStats PostseasonFigures(const CardSubject& subject, Postseason& postseason) {
    // No series for the user counts as too early. Beyond the division series the level alone
    // decides, which relies on the order of the values in `ePostseasonLevel`.
    const auto series = postseason.GetUserSeries();
    const bool isLateEnough =
        series && (series->Level() > ePostseasonLevel::DivisionSeries ||
                   (series->Level() == ePostseasonLevel::DivisionSeries && series->GamesPlayed() > 0));
    const std::shared_ptr<PlayerStats> stats =
        isLateEnough ? postseason.GetPlayerStatsByPlayerId(subject.player.Id()) : nullptr;
    // Even late enough, a player without a postseason game in this role falls through to his
    // regular season, and today's game is not added to that.
    if (subject.HasPlayed(stats)) {
        return {WithToday(subject, stats), UILocalization::kPostSeasonTitle()};
    }
    return {subject.RegularSeason(), UILocalization::kSeasonLabel()};
}

// The data source is a setting of the shared manager, so it is switched for one lookup and set
// back before anything else reads from it. It goes back to `Franchise`, whatever it was before, so
// this belongs to franchise mode only. The fallback comes after the switch and therefore reads the
// franchise's own figures.
std::shared_ptr<PlayerStats> ShippedFigures(const CardSubject& subject) {
    PlayerDataManager::Instance()->SetDataSource(eDataSource::Default);
    const std::shared_ptr<PlayerStats> shipped = subject.Season();
    PlayerDataManager::Instance()->SetDataSource(eDataSource::Franchise);
    return shipped ? shipped : subject.Season();
}

ChosenStats FranchiseFigures(const CardSubject& subject, Franchise& franchise) {
    // An All-Star team is not the player's club, so his own team takes its place for the lookup of
    // last year's figures.
    const eTeam playingFor = Setup().GetTeam(subject.side);
    const eTeam club = eTeamExtension::IsAllStar(playingFor) ? subject.player.Team() : playingFor;
    if (club == eTeam::None) {
        return {subject.Season(), {}};
    }
    // This test has to come before the next one: a player with games in the completed season would
    // pass that too, and never get his postseason figures.
    if (franchise.CurrentSeason()->Completed()) {
        return PostseasonFigures(subject, *franchise.CurrentSeason()->Postseason());
    }
    if (subject.HasPlayed(subject.Season())) {
        return {WithToday(subject, subject.Season()), UILocalization::kSeasonLabel()};
    }
    // With fewer than 2 seasons played, the sum below would give a year before `kCurrentYear`, so
    // batters get the figures of the default data source instead, and pitchers those of the
    // franchise.
    if (franchise.SeasonsPlayed() < 2) {
        return {subject.IsBatter() ? ShippedFigures(subject) : subject.Season(), UILocalization::kLastSeason()};
    }
    // 2 seasons played ask for `kCurrentYear` itself, 3 for the year after it. A club without a
    // record for that year gives null stats.
    const auto lastYear =
        franchise.GetYearlyTeamPlayerStatsForTeam(club, Franchise::kCurrentYear + franchise.SeasonsPlayed() - 2);
    return {lastYear ? lastYear->GetPlayerStatsRecord(subject.player.Id()) : nullptr, UILocalization::kLastSeason()};
}

ChosenStats ChooseFigures(const CardSubject& subject) {
    switch (Setup().GameMode()) {
        case eGameMode::Postseason:
            return PostseasonFigures(subject, *UISession::MainUser()->GameProgress()->StandalonePostseason());
        case eGameMode::Franchise:
            return FranchiseFigures(subject, *UISession::MainUser()->GameProgress()->Franchise());
        default:
            // Outside the two modes above, the figures are shown without today's game.
            return {subject.Season(), UILocalization::kLastSeason()};
    }
}

}  // namespace

std::shared_ptr<PlayerStats> HUDPlayerCards::SeasonFigures(const PlayerData& player, TeamSide side, bool asBatter) {
    const CardSubject subject{player, side, asBatter ? eStats::BatterGames : eStats::PitcherGames};
    const ChosenStats chosen = ChooseFigures(subject);
    // Last season's figures are replaced by this season's with today's game added. The localized
    // tag is the only sign of them, so its text has to differ from the other tags. Outside
    // postseason and franchise the tag is the one for last season, so there the replacement always
    // happens.
    return chosen.seasonTag == UILocalization::kLastSeason() ? WithToday(subject, subject.Season()) : chosen.stats;
}

std::string HUDPlayerCards::TodaysLine(const PlayerStats& game) {
    using enum HUDComponent::eBattingStatPriority;
    struct Item {
        HUDComponent::eBattingStatPriority priority;
        eStats stat;
        UILocalization::Text name;
    };
    static constexpr Item kByPriority[] = {{HomeRun, eStats::HomeRuns, UILocalization::kBatterStatsHr},
                                           {RBI, eStats::RunsBattedIn, UILocalization::kPlayerStatsRunsBattedIn},
                                           {Triple, eStats::Triples, UILocalization::kPlayerStatsTriples},
                                           {Double, eStats::Doubles, UILocalization::kPlayerStatsDoubles},
                                           {Run, eStats::Runs, UILocalization::kPlayerStatsRuns},
                                           {SB, eStats::StolenBases, UILocalization::kPlayerStatsStolenBases},
                                           {HBP, eStats::HitByPitch, UILocalization::kBatterStatsHBP},
                                           {BB, eStats::Walks, UILocalization::kPlayerStatsBaseOnBalls},
                                           {SO, eStats::StrikeOuts, UILocalization::kPlayerStatsStrikeOut}};
    // Each row stands at the place of its own priority.
    static_assert(std::size(kByPriority) == static_cast<std::size_t>(Count));
    // An item's address gives its index, which must equal the value of its priority; two swapped
    // rows stop the build.
    static_assert(std::ranges::all_of(kByPriority, [](const Item& item) {
        return &item - kByPriority == static_cast<std::ptrdiff_t>(item.priority);
    }));

    std::string line = fmt::format("{} - {}", game.GetTotalStat(eStats::Hits), game.GetTotalStat(eStats::AtBats));
    int items = 0;
    // With 2 hits in 3 at-bats, 1 home run, 3 runs batted in and 1 run, the home run and the 3
    // runs batted in are written. The run would be dropped even if there were room, as the home
    // run implies it.
    for (const auto& [priority, stat, name] : kByPriority) {
        const int count = game.GetTotalStat(stat);
        // Each home run brings a run and a run batted in that go without saying.
        const int implied =
            stat == eStats::RunsBattedIn || stat == eStats::Runs ? game.GetTotalStat(eStats::HomeRuns) : 0;
        // `items` grows only for a figure that passes the first test, so zero or implied ones take
        // up no place. A figure that passes is written in full: 3 runs batted in with 1 home run
        // say 3, not 2.
        if (count > implied && items++ < kMostItemsInTodaysLine) {
            line += count == 1 ? fmt::format(" | {}", name()) : fmt::format(" | {} {}", count, name());
        }
    }
    return line;
}

HUDCurrentBatterInformation HUDPlayerCards::Batter() {
    const std::shared_ptr<BatterEntry> entry = Match().GetCurrentBatterEntry();
    const TeamSide side = Match().GetOffenseSide();
    const ChosenStats chosen = ChooseFigures({*entry->PlayerData(), side, eStats::BatterGames});

    HUDCurrentBatterInformation card;
    card.fullName = InitialAndLastName(*entry->PlayerData());
    card.batterIndex = Match().GetTeamBatterIndex(side);
    // The index of the batter in the order also finds his place in the field, so both must come
    // from the same side's lineup.
    card.position =
        ZarvoTeamPositionExt::GetPositionShortName(Match().GetOffenseLineup()->FieldPositions().at(card.batterIndex));
    card.portrait = TeamAssets::GetPlayerPictureFor(entry->PlayerId(), Setup().GetTeam(side));
    card.lastSeasonStats = chosen.seasonTag;
    // Without figures the card keeps an average of .000, no home runs and no stolen bases.
    if (chosen.stats) {
        card.battingAverage = AverageText(*chosen.stats);
        card.HR = chosen.stats->GetTotalStat(eStats::HomeRuns);
        card.SB = chosen.stats->GetTotalStat(eStats::StolenBases);
    }
    // During his first at-bat there is nothing to tell of today, and the line stays empty.
    card.useTodaysStats = !entry->FirstAtBat;
    if (card.useTodaysStats) {
        card.todayStats = TodaysLine(*Setup().GetTeamPlayerStats(side)->GetPlayerStatsRecord(entry->PlayerId()));
    }
    return card;
}

// Stamina is not filled in here; the model keeps its own when it takes over the card.
HUDCurrentPitcherInformation HUDPlayerCards::Pitcher() {
    const PlayerData& player = *Match().GetCurrentPitcher();
    HUDCurrentPitcherInformation card;
    card.fullName = InitialAndLastName(player);
    // This is his natural position, whereas the batter's card names the one he has in this lineup.
    card.position = ZarvoTeamPositionExt::GetPositionShortName(player.NaturalPosition());
    card.portrait = TeamAssets::GetPlayerPictureFor(player.Id(), Setup().GetTeam(Match().GetDefenseSide()));
    if (const std::shared_ptr<PlayerStats> stats =
            ChooseFigures({player, Match().GetDefenseSide(), eStats::PitcherGames}).stats) {
        card.ERA = EarnedRunAverageText(*stats);
        card.WHIP = WalksAndHitsText(*stats);
        // Season modes read the total of the strikeouts, the others the `eNormal` counter alone.
        card.strikeOuts = Setup().IsSeasonMode() ? stats->GetTotalStat(eStats::StrikeOutsThrown)
                                                 : stats->GetStat(eStats::StrikeOutsThrown, eStatUpdateMode::eNormal);
    }
    return card;
}

}  // namespace game
