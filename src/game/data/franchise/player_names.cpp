/*
 * Draws random names and name sets from the stored lists, using the random stream that the caller
 * passes in. The sets are returned as pointers into the asset's own vector, so adding or removing
 * sets can leave such a pointer dangling.
 */
#include "game/data/franchise/player_names.h"

#include <algorithm>

#include "engine/core/data/registry.h"
#include "engine/core/random.h"

namespace game {

namespace {

std::string PickName(const std::vector<std::string>& names, engine::RandomStream& random) {
    // An empty list is answered without a draw, so the stream does not move on.
    return names.empty() ? std::string() : random.Pick(names);
}

}  // namespace

ENGINE_TYPE(PlayerNamesSet) {
    type.Field("Category", &PlayerNamesSet::_category);
    type.Field("FirstNames", &PlayerNamesSet::_firstNames);
    type.Field("LastNames", &PlayerNamesSet::_lastNames);
}

ENGINE_TYPE(ZarvoPlayerNames, engine::Asset) {
    type.Field("NamesSetList", &ZarvoPlayerNames::_namesSetList);
}

std::string PlayerNamesSet::GetRandomFirstName(engine::RandomStream& random) const {
    return PickName(_firstNames, random);
}

std::string PlayerNamesSet::GetRandomLastName(engine::RandomStream& random) const {
    return PickName(_lastNames, random);
}

const PlayerNamesSet* ZarvoPlayerNames::GetRandomNameSet(engine::RandomStream& random) const {
    return _namesSetList.empty() ? nullptr : &random.Pick(_namesSetList);
}

const PlayerNamesSet* ZarvoPlayerNames::GetNameSet(const std::string& country, engine::RandomStream& random) const {
    // The first set with exactly this country wins and takes no draw; only the fallback uses the
    // stream, and it gives null when there are no sets.
    const auto found = std::ranges::find(_namesSetList, country, &PlayerNamesSet::Category);
    return found != _namesSetList.end() ? &*found : GetRandomNameSet(random);
}

}  // namespace game
