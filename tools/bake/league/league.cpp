/*
 * Builds the whole league in the constructor from three JSON files and one seed. Clubs are drawn
 * first, then free agents, then the special teams, which are either picked from the clubs' players
 * or drawn anew as alumni. FillActiveRoster lays out each of these squads and asks a callback for
 * every player, so that creating and selecting share one roster shape. Squads hold plain pointers
 * into the deque of athletes, and a player picked for a special team is the same object as in his
 * club.
 */
#include "bake/league/league.h"

#include <algorithm>
#include <set>

#include "bake/generator.h"

namespace bake {
namespace {

using namespace game;

// A misspelt position stops the bake with an exception that names it.
eZarvoTeamPosition PositionNamed(const std::string& name) {
    const auto position = engine::ParseEnum<eZarvoTeamPosition>(name);
    if (!position) {
        throw std::runtime_error("league.json has an unknown position: " + name);
    }
    return *position;
}

/// Moves the names' stream away from the players' own.
constexpr uint64_t kNameSeedOffset = 7919;

}  // namespace

// The factory keeps references to _random and _origins, so both must be declared before it in the
// class. A seed of 100 gives the names' stream 8019.
League::League(Context& context)
    : _shape(context.ReadJson("league/league.json")),
      _origins(context.ReadJson("league/origins.json")),
      _teams(context.ReadJson("clubs/clubs.json")),
      _random(_shape["seed"].AsInt()),
      _factory(_random, _origins, static_cast<uint64_t>(_shape["seed"].AsInt()) + kNameSeedOffset) {
    // The clubs must come first: SelectBest reads them from the front of _squads, and a squad's
    // index is its team.
    for (int club = 0; club < kClubCount; ++club) {
        _squads.push_back(CreateClub(_teams["teams"].At(club)));
    }
    // Without this the free agents would also have to avoid the surnames of the last club.
    _factory.BeginSquad();
    for (Athlete* freeAgent : AddMany(_shape["freeAgents"], "freeAgent")) {
        freeAgent->values.playerType = ePlayerDataType::FreeAgent;
        --freeAgent->values.lastYearInLeague;
    }

    // The special teams, in team order: all-stars, the game's own, the derby's, the postseason's, legends and classics.
    _squads.push_back(SelectBest("American", &Athlete::Worth));
    _squads.push_back(SelectBest("National", &Athlete::Worth));
    _squads.push_back(SelectBest("", &Athlete::Worth));
    // Here pitchers are chosen by control and batters by power, but FillActiveRoster still orders
    // the chosen pitchers by Worth.
    _squads.push_back(
        SelectBest("", [](const Athlete* one) { return one->IsPitcher() ? one->talent.control : one->talent.power; }));
    _squads.push_back(SelectBest("", &Athlete::Worth));
    for (const char* years : {"legendYears", "legendYears", "classicYears", "classicYears"}) {
        _squads.push_back(CreateAlumni(_shape[years]));
    }
}

// The returned pointer stays valid as more athletes are added, because a deque does not move its
// elements when it grows at the end; a vector would.
Athlete* League::Add(eZarvoTeamPosition position, std::string_view group, float qualityBonus, int year) {
    return &_athletes.emplace_back(_factory.Create(position, _shape["groups"][group], qualityBonus, year));
}

std::vector<Athlete*> League::AddMany(const engine::Json& counts, std::string_view group) {
    std::vector<Athlete*> added;
    for (const auto& [position, count] : counts.Members()) {
        for (int index = 0; index < count.AsInt(); ++index) {
            added.push_back(Add(PositionNamed(position), group, 0.0f, _shape["year"].AsInt()));
        }
    }
    return added;
}

// Asks for players in a fixed order: regulars, one extra bat at a random position, bench,
// rotation, bullpen. A source that hands out the best first thus serves the regulars before the
// bench.
Squad League::FillActiveRoster(const Source& source) {
    const engine::Json& club = _shape["club"];
    Squad squad;
    for (const engine::Json& position : club["regular"].Items()) {
        squad.regulars.push_back(source(PositionNamed(position.AsString()), "regular"));
    }
    squad.regulars.push_back(source(PositionNamed(_random.Pick(club["extraBat"].Items()).AsString()), "regular"));
    for (const engine::Json& position : club["bench"].Items()) {
        squad.bench.push_back(source(PositionNamed(position.AsString()), "bench"));
    }

    for (const auto& [group, position] : {std::pair{"rotation", eZarvoTeamPosition::StartingPitcher},
                                          std::pair{"bullpen", eZarvoTeamPosition::ReliefPitcher}}) {
        std::vector<Athlete*> pitchers(club[group].AsInt());
        std::ranges::generate(pitchers, [&] { return source(position, group); });
        // Each group is sorted by itself, so the best starter stands first and the best reliever
        // comes right after the rotation. Ties keep the order in which they were drawn.
        std::ranges::stable_sort(pitchers, std::greater(), &Athlete::Worth);
        squad.pitchers.insert(squad.pitchers.end(), pitchers.begin(), pitchers.end());
    }
    return squad;
}

// The quality bonus reaches the active roster alone; reserves and minors are made by AddMany with
// a bonus of 0.
Squad League::CreateClub(const engine::Json& row) {
    const float qualityBonus = row["strength"].AsFloat() * _shape["qualityPerStrength"].AsFloat();
    _factory.BeginSquad();
    Squad club = FillActiveRoster([&](eZarvoTeamPosition position, std::string_view group) {
        return Add(position, group, qualityBonus, _shape["year"].AsInt());
    });
    club.reserves = AddMany(_shape["club"]["reserve"], "reserve");
    // The minors join the squad after this loop, so it does not mark them.
    for (Athlete* athlete : club.Everyone()) {
        athlete->hasOwnPortrait = true;
    }
    club.minors = AddMany(_shape["club"]["minors"], "minors");
    for (Athlete* athlete : club.Everyone()) {
        athlete->values.team = static_cast<eTeam>(row["value"].AsInt());
    }
    // This is the best reliever as long as the rotation in league.json has kPitchersInRotation
    // pitchers.
    club.pitchers.at(ZarvoTeam::kPitchersInRotation)->isCloser = true;
    GiveNumbers(club);
    GiveSignatureStyles(club, row["code"].AsString());
    return club;
}

Squad League::CreateAlumni(const engine::Json& years) {
    _factory.BeginSquad();
    const Squad squad = FillActiveRoster([&](eZarvoTeamPosition position, std::string_view) {
        // Both years are included: 1950 and 1959 draw from Range(1950, 1960). Each player gets a
        // last year of his own, and his type follows from it.
        const int lastYear = _random.Range(years.At(0).AsInt(), years.At(1).AsInt() + 1);
        Athlete* athlete = Add(position, "alumni", 0.0f, lastYear);
        athlete->values.playerType = PlayerDataTypeExt::GetAlumniTypeForYear(lastYear);
        return athlete;
    });
    squad.pitchers.at(ZarvoTeam::kPitchersInRotation)->isCloser = true;
    GiveNumbers(squad);
    return squad;
}

// Picks from the clubs' regulars and pitchers; an empty league name admits every club. The players
// keep the numbers of their clubs, as GiveNumbers is not called here.
Squad League::SelectBest(std::string_view league, const std::function<float(const Athlete*)>& merit) {
    std::vector<Athlete*> candidates;
    for (int club = 0; club < kClubCount; ++club) {
        if (league.empty() || _teams["teams"].At(club)["league"].AsString() == league) {
            candidates.insert(candidates.end(), _squads[club].regulars.begin(), _squads[club].regulars.end());
            candidates.insert(candidates.end(), _squads[club].pitchers.begin(), _squads[club].pitchers.end());
        }
    }
    std::ranges::stable_sort(candidates, std::greater(), merit);
    return FillActiveRoster([&](eZarvoTeamPosition position, std::string_view) {
        const auto best =
            std::ranges::find(candidates, position, [](Athlete* one) { return one->values.naturalPosition; });
        // When no candidate is left for the position, at() throws before erase could be given the
        // end iterator. Erasing keeps a player from being picked twice for one squad.
        Athlete* selected = candidates.at(best - candidates.begin());
        candidates.erase(best);
        return selected;
    });
}

void League::GiveSignatureStyles(Squad& club, const std::string& code) {
    if (const engine::Json* id = _shape["signatureBatters"].Find(code)) {
        // The new id replaces the one from the factory, so this must run before any record is made
        // from the athlete. A club without an entry is left as it is.
        PlayerData::Values& star = std::ranges::max(club.regulars, {}, &Athlete::Worth)->values;
        star.id = id->AsInt();
        star.battingStance = eBattingStance::Signature;
    }
    if (const engine::Json* id = _shape["signaturePitchers"].Find(code)) {
        PlayerData::Values& ace = club.pitchers.front()->values;
        ace.id = id->AsInt();
        ace.pitchingArmSlot = ePitchingArmSlot::Signature;
    }
}

void League::GiveNumbers(const Squad& squad) {
    std::set<int> taken;
    for (Athlete* athlete : squad.Everyone()) {
        // Those who come first get low numbers; pitchers wear higher ones.
        const int lowest = athlete->IsPitcher() ? 14 : 1;
        // The range grows with the numbers taken: the first batter draws from 1 to 31, one who
        // follows 20 others from 1 to 61. It grows faster than it fills until the cap of 99, so
        // the loop below finds a free number in any squad of up to 86.
        const int highest = std::min(99, lowest + 30 + 3 * static_cast<int>(taken.size()) / 2);
        do {
            athlete->values.number = _random.Range(lowest, highest + 1);
        } while (!taken.insert(athlete->values.number).second);
    }
}

}  // namespace bake
