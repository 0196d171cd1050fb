#pragma once

#include <set>
#include <string>

#include "bake/league/athlete.h"
#include "engine/core/data/json.h"

namespace bake {

/// Invents players, each with an id and a name of his own.
class AthleteFactory {
public:
    AthleteFactory(engine::RandomStream& random, const engine::Json& origins) : _random(random), _origins(origins) {}

    /// `group` is one of the groups of league.json; his age is taken in April of `year`.
    Athlete Create(game::eZarvoTeamPosition position, const engine::Json& group, float qualityBonus, int year);

private:
    const engine::Json& DrawCountry();
    void DrawName(game::PlayerData::Values& player, const engine::Json& country);
    void DrawFace(game::PlayerData::Values& player, const engine::Json& country, int age);
    void DrawBody(game::PlayerData::Values& player, const Talent& talent);
    void DrawStyle(game::PlayerData::Values& player);
    void DrawPositionHistory(game::PlayerData::Values& player);
    void DrawEquipment(game::PlayerData::Values& player);
    std::string DrawGearColor();

    engine::RandomStream& _random;
    const engine::Json& _origins;
    std::set<std::string> _usedNames;
    int _nextId = 1;
};

}  // namespace bake
