#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"

namespace engine {
class RandomStream;
}  // namespace engine

namespace game {

/// The first and last names of the players born in one country.
class PlayerNamesSet {
    ENGINE_DESCRIBED(PlayerNamesSet);

public:
    const std::string& Category() const { return _category; }
    void SetCategory(std::string country) { _category = std::move(country); }
    std::vector<std::string>& FirstNames() { return _firstNames; }
    std::vector<std::string>& LastNames() { return _lastNames; }
    /// Empty for an empty list.
    std::string GetRandomFirstName(engine::RandomStream& random) const;
    std::string GetRandomLastName(engine::RandomStream& random) const;

private:
    std::string _category;
    std::vector<std::string> _firstNames;
    std::vector<std::string> _lastNames;
};

/// The names from which a franchise names the players that it makes, by country of birth.
class ZarvoPlayerNames : public engine::Asset {
    ENGINE_DESCRIBED(ZarvoPlayerNames);

public:
    std::vector<PlayerNamesSet>& NamesSetList() { return _namesSetList; }
    const std::vector<PlayerNamesSet>& NamesSetList() const { return _namesSetList; }
    /// Null when there is none.
    const PlayerNamesSet* GetRandomNameSet(engine::RandomStream& random) const;
    /// That of the country, or any.
    const PlayerNamesSet* GetNameSet(const std::string& country, engine::RandomStream& random) const;

private:
    std::vector<PlayerNamesSet> _namesSetList;
};

}  // namespace game
