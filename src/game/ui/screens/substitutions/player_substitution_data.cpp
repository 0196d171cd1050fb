/*
 * Builds the rows of a substitution list from the lineup card of the side that the kind of
 * substitution belongs to. Candidates collects the men, marks each as available or used, looks up
 * his place on the staff and his innings, and then filters or sorts. The grouping in GroupOf
 * serves twice: it orders the pitchers, and for the other kinds it decides which men are listed at
 * all. Nothing is kept between calls, so a list shows the card as it stood when it was built.
 */
#include "game/ui/screens/substitutions/player_substitution_data.h"

#include <algorithm>

#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/data/players/positions.h"
#include "game/data/stats/player_stats.h"
#include "game/data/teams/team_roster.h"
#include "game/data/teams/zarvo_team.h"
#include "game/match/ball_game_model.h"
#include "game/match/lineup/lineup_card.h"
#include "game/match/scoring/records/team_side.h"
#include "game/match/setup/game_setup.h"
#include "game/ui/screens/screen_helpers.h"

namespace game {

namespace {

using Candidate = PlayerSubstitutionData;

// Batters come as two runs, those available first and those already taken out behind them.
// Candidates does not sort batters, so this order is the one shown.
LineupCard::Players CandidateSource(PlayerSubtitutionType kind, const LineupCard& card) {
    if (kind == PlayerSubtitutionType::Pitcher) {
        return card.AllPitchers();
    }
    if (kind != PlayerSubtitutionType::Batter) {
        return card.AllBenchPlayers();
    }
    LineupCard::Players players = card.GetAvailableBatters();
    std::ranges::copy(card.GetSubbedBatters(), std::back_inserter(players));
    return players;
}

// Fielders and runners are checked against the available batters too, so a man on the bench who is
// missing from that list is marked as used.
bool IsStillAvailable(PlayerSubtitutionType kind, const LineupCard& card, int playerId) {
    if (kind == PlayerSubtitutionType::Pitcher) {
        return std::ranges::count(card.GetAvailablePitchers(), playerId, &ZarvoTeam::PitcherInfo::PlayerId) > 0;
    }
    return std::ranges::count(card.GetAvailableBatters(), playerId, &PlayerData::Id) > 0;
}

// The order of the enumerators is the order on the screen, as Candidates compares them with <.
enum class BullpenGroup { Closer, Reliever, Starter, Used };

// The order of the tests matters: a used closer or starter counts as used and drops to the end. A
// man who is no pitcher by nature is put with the relievers whatever his state, which lets him
// through the filter in Candidates.
BullpenGroup GroupOf(const Candidate& row) {
    if (!ZarvoTeamPositionExt::IsPitcher(row.Data->NaturalPosition())) {
        return BullpenGroup::Reliever;
    }
    if (row.State == Candidate::ePlayerState::Used) {
        return BullpenGroup::Used;
    }
    if (row.IsInRotation()) {
        return BullpenGroup::Starter;
    }
    return row.PitcherRotation == ZarvoTeam::kCloserPitcherRotationPosition ? BullpenGroup::Closer
                                                                            : BullpenGroup::Reliever;
}

}  // namespace

TeamSide PlayerSubstitutionData::SideOf(PlayerSubtitutionType kind) {
    return kind == PlayerSubtitutionType::Pitcher || kind == PlayerSubtitutionType::Fielder ? Match().GetDefenseSide()
                                                                                            : Match().GetOffenseSide();
}

// Slots count from 1, so the default of -1, left on a man who is not on the staff, falls outside.
bool PlayerSubstitutionData::IsInRotation() const {
    return PitcherRotation >= 1 && PitcherRotation <= ZarvoTeam::kPitchersInRotation;
}

// Innings are negated so that an ascending comparison puts the most first: 40 innings give -40,
// which comes before -12. The id comes last and keeps the order fixed between men of the same
// name.
bool PlayerSubstitutionData::SortsBefore(const PlayerSubstitutionData& other) const {
    const auto key = [](const Candidate& row) {
        return std::tuple(-row.InningsPitchedCurrentYear, row.Data->LastName(), row.Data->FirstName(), row.Data->Id());
    };
    return key(*this) < key(other);
}

std::vector<PlayerSubstitutionData> PlayerSubstitutionData::Candidates(PlayerSubtitutionType kind,
                                                                       const SubstitutionRequest& request) {
    const TeamSide side = SideOf(kind);
    const LineupCard& card = *Setup().GetLineupCard(side);
    const std::shared_ptr<PlayerData> onTheMound = card.GetCurrentPitcherData();
    std::vector<Candidate> rows;
    for (const std::shared_ptr<PlayerData>& player : CandidateSource(kind, card)) {
        const bool isAvailable = IsStillAvailable(kind, card, player->Id());
        // The man now pitching is left out once he no longer counts as available; otherwise he
        // would be listed as used. With nobody on the mound the test is skipped.
        if (!isAvailable && onTheMound && onTheMound->Id() == player->Id()) {
            continue;
        }
        // A batting position of -1 makes ShowsBatting false, so a pitcher's row shows pitching
        // figures even if the request carries a batting position.
        Candidate row{.Side = side,
                      .Data = player,
                      .State = isAvailable ? ePlayerState::Available : ePlayerState::Used,
                      .IsBatter = kind == PlayerSubtitutionType::Batter,
                      .BattingPosition = kind == PlayerSubtitutionType::Pitcher ? -1 : request.BatterPosition};
        // Every man of the staff is looked up, relievers too: a closer kept as a reliever still leads the list,
        // and the bullpen ranks by the innings each has thrown.
        for (const ZarvoTeam::PitcherInfo& entry : card.TeamRosterData()->Pitchers()) {
            if (entry.PlayerId == player->Id()) {
                row.PitcherRotation = entry.RotationPosition;
                // A man without figures of his own, as a newly made player, has thrown no innings yet.
                const std::shared_ptr<PlayerStats> season = PlayerDataManager::Instance()->GetPlayerStats(player->Id());
                // Part innings are dropped: at three outs to an inning, 200 outs count as 66. Men
                // whose whole innings are equal are then ordered by name.
                row.InningsPitchedCurrentYear =
                    season ? season->GetTotalStat(eStats::OutsRecorded) / BallGameModel::kOutPerInningSide : 0;
            }
        }
        // To bat, field or run, a pitcher is offered only if he is unused, outside the rotation
        // and not the closer.
        if (kind == PlayerSubtitutionType::Pitcher || GroupOf(row) == BullpenGroup::Reliever) {
            rows.push_back(std::move(row));
        }
    }
    if (kind == PlayerSubtitutionType::Pitcher) {
        // Two starters never compare as before one another, so the stable sort leaves them in the
        // order of the card.
        std::ranges::stable_sort(rows, [](const Candidate& a, const Candidate& b) {
            return GroupOf(a) != GroupOf(b) ? GroupOf(a) < GroupOf(b)
                                            : GroupOf(a) != BullpenGroup::Starter && a.SortsBefore(b);
        });
    }
    return rows;
}

}  // namespace game
