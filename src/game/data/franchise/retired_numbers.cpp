/*
 * Checks uniform numbers against the retired lists and finds a number for a player to wear.
 * FindFreeNumber only reads `inUse`, so a caller numbering several players must add each result
 * before asking for the next.
 */
#include "game/data/franchise/retired_numbers.h"

#include <algorithm>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/random.h"

namespace game {

namespace {

constexpr int kNumberDraws = 1000;

}  // namespace

ENGINE_TYPE(ZarvoRetiredPlayerNumbers, engine::Asset) {
    ENGINE_FIELD(_teamList);
}

bool ZarvoRetiredPlayerNumbers::IsPlayerNumberRetired(eTeam teamId, int number) const {
    // Several entries for the same club count together, along with those of team None.
    return std::ranges::any_of(_teamList, [&](const TeamRetiredNumbers& entry) {
        return (entry.TeamId() == eTeam::None || entry.TeamId() == teamId) &&
               std::ranges::find(entry.RetiredNumbers(), number) != entry.RetiredNumbers().end();
    });
}

int ZarvoRetiredPlayerNumbers::FindFreeNumber(eTeam teamId, const std::set<int>& inUse,
                                              std::optional<int> current) const {
    const auto isFree = [&](int number) { return !IsPlayerNumberRetired(teamId, number) && !inUse.contains(number); };
    if (current && isFree(*current)) {
        return *current;
    }
    int number = current.value_or(0);
    // The limit ends the search when nothing is free; the caller then gets a number that is taken.
    for (int draw = 0; draw < kNumberDraws; ++draw) {
        // The upper end is one past the highest number, so that 99 can be drawn too.
        number = engine::PlayRandom().Range(0, kHighestNumber + 1);
        if (isFree(number)) {
            break;
        }
    }
    return number;
}

}  // namespace game
