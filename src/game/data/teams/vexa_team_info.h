/*
 * Describes teams as fixed records and keeps them in a list indexed by team. A VexaTeamInfo takes
 * its Values once, at construction, and afterwards offers read access alone. Its per-uniform
 * getters look up a VexaUniformTeamData by type through one private helper. VexaTeamsInfo must be
 * given its records with Init before a lookup can succeed.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/data/teams/team.h"
#include "game/data/teams/uniform.h"

namespace game {

/// How one kind of a team's uniforms looks.
struct VexaUniformTeamData {
    // The key by which UniformData searches; with two entries of the same type, the first is used.
    // The fallback entry is built with designated initialisers, which must follow the declaration
    // order of these fields, so reordering them means reordering it too.
    eUniformType UniformType = eUniformType::None;
    engine::Color Color0;
    engine::Color Color1;
    engine::Color Color2;
    int JerseyCut = 0;
    bool NumTopLeft = false;
    bool NumTopRight = false;
    bool NumSleeveLeft = false;
    bool NumSleeveRight = false;
    bool NumLegLeft = false;
    bool IsGlossy = false;
    engine::Color HelmetBaseColor;
    engine::Color HelmetFrontColor;
    engine::Color HelmetBillColor;
    engine::Color UnderShirtColor;
    int ForceSocks = 0;
    bool Belt = false;
};

/// The fixed identity of a team: names, league, park, uniforms and colour.
class VexaTeamInfo {
public:
    static constexpr std::string_view kPlayerTexturesPath = "FullBodyTextures";

    struct Values {
        eTeam id = eTeam::None;
        std::string name;
        std::string newsPaperName;
        std::string city;
        std::string abbreviation;
        /// What the score bug and summaries print, where the code that names the team's assets reads like none.
        std::string shortName;
        eLeague league = eLeague::None;
        eDivision division = eDivision::None;
        eStadium stadium = eStadium::None;
        std::string stadiumName;
        eUniform homeUniform = eUniform::None;
        eUniform awayUniform = eUniform::None;
        std::vector<eUniform> alternateUniforms;
        engine::Color color;
        // Absent and empty differ: without a list, each appearance query logs an error, while an
        // empty list gives the same defaults without a log.
        std::optional<std::vector<VexaUniformTeamData>> uniformData;
    };

    // Takes the values by value and moves them in, so a caller that passes a temporary avoids
    // copying the strings and lists.
    explicit VexaTeamInfo(Values values) : _values(std::move(values)) {}

    eTeam Id() const { return _values.id; }
    const std::string& Name() const { return _values.name; }
    const std::string& NewsPaperName() const { return _values.newsPaperName; }
    const std::string& City() const { return _values.city; }
    const std::string& Abbreviation() const { return _values.abbreviation; }
    // Falls back to the abbreviation when no short name is given: with abbreviation "ABC" and an
    // empty shortName the result is "ABC". The reference points into this object and must not
    // outlive it.
    const std::string& ShortName() const {
        return _values.shortName.empty() ? _values.abbreviation : _values.shortName;
    }
    eLeague League() const { return _values.league; }
    eDivision Division() const { return _values.division; }
    eStadium Stadium() const { return _values.stadium; }
    const std::string& StadiumName() const { return _values.stadiumName; }
    eUniform HomeUniform() const { return _values.homeUniform; }
    eUniform AwayUniform() const { return _values.awayUniform; }
    const std::vector<eUniform>& AlternateUniforms() const { return _values.alternateUniforms; }
    engine::Color Color() const { return _values.color; }
    // The division test lets an all-star team use the designated hitter whatever its league is.
    bool UsesDH() const { return League() == eLeague::American || Division() == eDivision::AllStar; }
    std::string ToString() const;

    // Black, 0 or false for a kind of uniform that the team lacks.
    engine::Color GetColor0(eUniformType type) const;
    engine::Color GetColor1(eUniformType type) const;
    engine::Color GetColor2(eUniformType type) const;
    int GetJerseyCut(eUniformType type) const;
    bool GetNumTopLeft(eUniformType type) const;
    bool GetNumTopRight(eUniformType type) const;
    bool GetNumSleeveLeft(eUniformType type) const;
    bool GetNumSleeveRight(eUniformType type) const;
    bool GetNumLegLeft(eUniformType type) const;
    bool GetIsGlossy(eUniformType type) const;
    engine::Color GetHelmetBaseColor(eUniformType type) const;
    engine::Color GetHelmetFrontColor(eUniformType type) const;
    engine::Color GetHelmetBillColor(eUniformType type) const;
    engine::Color GetUndershirtColor(eUniformType type) const;
    int GetForceSock(eUniformType type) const;
    bool GetBelt(eUniformType type) const;

private:
    // Returns by value because the fallback entry is a local. `caller` serves the error log and
    // has no influence on the result.
    VexaUniformTeamData UniformData(eUniformType type, std::string_view caller) const;

    Values _values;
};

/// The identities of all teams, indexed by team.
class VexaTeamsInfo {
public:
    // Replaces the whole list. Each record must stand at the position equal to its eTeam value,
    // since lookup goes by position and does not compare Id().
    void Init(std::vector<std::shared_ptr<VexaTeamInfo>> teamInfo) { _teamInfo = std::move(teamInfo); }
    /// Throws `std::out_of_range` for a team without a record.
    std::shared_ptr<VexaTeamInfo> GetVexaTeamInfo(eTeam team) const;
    // Cast to int so that it can be compared with the signed index made from an eTeam.
    int GetVexaTeamInfoCount() const { return static_cast<int>(_teamInfo.size()); }

private:
    // Empty until Init, and a lookup in an empty list throws.
    std::vector<std::shared_ptr<VexaTeamInfo>> _teamInfo;
};

}  // namespace game
