#pragma once

#include <set>
#include <string>

#include "bake/league/athlete.h"
#include "engine/core/data/json.h"

namespace bake {

/// Invents players, each with an id and a name of his own. No two players of one squad share a surname, and a surname
/// already in the league is taken again only when the country's list has no other left to offer.
class AthleteFactory {
public:
    /// Surnames are drawn from a stream of their own, so that a longer or shorter list of them leaves the players'
    /// ratings, faces and bodies as they were.
    AthleteFactory(engine::RandomStream& random, const engine::Json& origins, uint64_t nameSeed)
        : _random(random), _origins(origins), _nameRandom(nameSeed) {}

    /// The players made from now on make up a new squad.
    void BeginSquad() { _squadSurnames.clear(); }

    /// `group` is one of the groups of league.json; his age is taken in April of `year`.
    Athlete Create(game::eZarvoTeamPosition position, const engine::Json& group, float qualityBonus, int year);

private:
    const engine::Json& DrawCountry();
    void DrawName(game::PlayerData::Values& player, const engine::Json& country);
    std::string DrawSurname(const engine::Json& country);
    void DrawFace(game::PlayerData::Values& player, const engine::Json& country, int age);
    void DrawBody(game::PlayerData::Values& player, const Talent& talent);
    void DrawStyle(game::PlayerData::Values& player);
    void DrawPositionHistory(game::PlayerData::Values& player);
    void DrawEquipment(game::PlayerData::Values& player);
    std::string DrawGearColor();

    engine::RandomStream& _random;
    const engine::Json& _origins;
    engine::RandomStream _nameRandom;
    /// As first drawn, and as given.
    std::set<std::string> _usedNames;
    std::set<std::string> _usedFullNames;
    std::set<std::string> _leagueSurnames;
    std::set<std::string> _squadSurnames;
    int _nextId = 1;
};

}  // namespace bake
