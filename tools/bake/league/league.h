#pragma once

#include <deque>
#include <functional>

#include "bake/league/athlete_factory.h"
#include "bake/league/squad.h"

namespace bake {

class Context;

/// Every player and team of the invented league. The same content gives the same league, in whichever generator.
class League {
public:
    explicit League(Context& context);
    League(const League&) = delete;

    const std::deque<Athlete>& Athletes() const { return _athletes; }
    /// Indexed by team.
    const std::vector<Squad>& Squads() const { return _squads; }
    const engine::Json& Teams() const { return _teams; }
    const engine::Json& Origins() const { return _origins; }
    engine::RandomStream& Random() { return _random; }

private:
    /// Supplies the next player of a squad for a position and a group of league.json.
    using Source = std::function<Athlete*(game::eZarvoTeamPosition, std::string_view group)>;

    Athlete* Add(game::eZarvoTeamPosition position, std::string_view group, float qualityBonus, int year);
    std::vector<Athlete*> AddMany(const engine::Json& counts, std::string_view group);
    Squad FillActiveRoster(const Source& source);
    Squad CreateClub(const engine::Json& row);
    Squad CreateAlumni(const engine::Json& years);
    Squad SelectBest(std::string_view league, const std::function<float(const Athlete*)>& merit);
    void GiveSignatureStyles(Squad& club, const std::string& code);
    void GiveNumbers(const Squad& squad);

    const engine::Json _shape;
    const engine::Json _origins;
    const engine::Json _teams;
    engine::RandomStream _random;
    AthleteFactory _factory;
    std::deque<Athlete> _athletes;
    std::vector<Squad> _squads;
};

}  // namespace bake
