/*
 * Turns a squad into a stored roster with four lineups: without and with a designated hitter, each
 * against right- and left-handed pitchers. Each lineup gets its own batting order, picked greedily
 * by talent. The places are gathered by player id first, because the roster is given a fielder
 * once, with all four rows. It is validated before it is handed out, and a bad one throws.
 */
#include "bake/league/squad.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace bake {
namespace {

using namespace game;

/// The best table-setter, the best hitter for contact, the best hitter, the most power, then the rest by merit.
std::vector<Athlete*> BattingOrder(std::vector<Athlete*> batters, eHandedness pitcherHand) {
    constexpr float kPlatoonPenalty = 5.0f;
    const auto merit = [pitcherHand](const Athlete* batter, std::size_t slot) {
        const Talent& talent = batter->talent;
        // Indexed by slot from 0. The weights of the first two blends add up to 1, so their scores
        // stay on the talents' scale beside the platoon penalty: contact 60, speed 80 and power 40
        // lead off with 24 + 60 - 6 = 78.
        const std::array topOfOrder{0.4f * talent.contact + 0.75f * talent.speed - 0.15f * talent.power,
                                    0.9f * talent.contact + 0.3f * talent.speed - 0.2f * talent.power, talent.Hitting(),
                                    talent.power};
        const float score = slot < topOfOrder.size() ? topOfOrder[slot] : talent.Hitting();
        return score - (batter->values.batSide == pitcherHand ? kPlatoonPenalty : 0.0f);
    };

    std::vector<Athlete*> order(batters.size());
    for (std::size_t pick = 0; pick < order.size(); ++pick) {
        // The third and fourth slots choose first, so the best hitter is not spent on leading off.
        // Both must exist, so a list that is not empty needs at least four batters.
        constexpr std::array<std::size_t, 4> kSlotsFilledFirst{2, 3, 0, 1};
        const std::size_t slot = pick < kSlotsFilledFirst.size() ? kSlotsFilledFirst[pick] : pick;
        const auto best =
            std::ranges::max_element(batters, {}, [&](const Athlete* batter) { return merit(batter, slot); });
        order[slot] = *best;
        batters.erase(best);
    }
    return order;
}

}  // namespace

std::shared_ptr<ZarvoTeam> Squad::ToRoster(eTeam team) const {
    constexpr int kLineups = 4;
    std::map<int, std::array<ZarvoTeam::LineupData, kLineups>> places;
    Athlete* const designatedHitter = regulars.back();
    for (int lineup = 0; lineup < kLineups; ++lineup) {
        const bool useDH = lineup >= 2;
        const eHandedness pitcherHand = lineup % 2 == 0 ? eHandedness::Right : eHandedness::Left;
        int order = 1;
        for (const Athlete* batter : BattingOrder({regulars.begin(), regulars.end() - (useDH ? 0 : 1)}, pitcherHand)) {
            const bool fields = batter != designatedHitter;
            places[batter->values.id][lineup] = {
                order++, fields ? batter->values.naturalPosition : eZarvoTeamPosition::DesignatedHitter};
        }
        // The numbers run on from the batters: after eight of them he is 9, and the bench starts
        // at 10 in all four lineups.
        if (!useDH) {
            places[designatedHitter->values.id][lineup] = {order++, eZarvoTeamPosition::BenchPlayer};
        }
        for (const Athlete* substitute : bench) {
            places[substitute->values.id][lineup] = {order++, eZarvoTeamPosition::BenchPlayer};
        }
    }

    auto roster = std::make_shared<ZarvoTeam>(team);
    for (const auto& [id, rows] : places) {
        roster->AddActiveFielder(id, rows);
    }
    for (int index = 0; index < std::ssize(pitchers); ++index) {
        roster->AddPitcher(pitchers[index]->values.id, index + 1);
    }
    for (const Athlete* reserve : reserves) {
        roster->AddReservePlayer(reserve->values.id);
    }
    for (const Athlete* prospect : minors) {
        roster->AddMinorLeaguePlayer(prospect->values.id);
    }
    roster->PrepareLineups();
    if (!roster->Validate(team)) {
        throw std::runtime_error("league.json gives " + roster->ToString() + " a roster that is not valid");
    }
    return roster;
}

std::vector<Athlete*> Squad::Everyone() const {
    std::vector<Athlete*> everyone;
    // Pointers, so that the vectors themselves are not copied into the list.
    for (const auto* group : {&regulars, &pitchers, &bench, &reserves, &minors}) {
        everyone.insert(everyone.end(), group->begin(), group->end());
    }
    return everyone;
}

}  // namespace bake
