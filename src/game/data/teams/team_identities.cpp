/*
 * Turns the JSON table of teams into the team records and into the colours of the interface. Both
 * readers go through TeamRows, which checks the order first, and both take a row's three colours
 * through TeamPalette. ReadTeamsInfo fills a set of values for each row, lets ReadUniforms add the
 * uniforms, and then moves the values into a shared record. Names that match no enum value and
 * colours that do not parse raise exceptions, so neither reader returns a partly read table.
 */
#include "game/data/teams/team_identities.h"

#include <stdexcept>

#include "engine/core/data/json.h"

namespace game {
namespace {

constexpr engine::Color kInterfaceNavy = engine::Color::FromRgb(0x0B1B33);
// Serves both as the target for lightened shades and as the accent of last resort.
constexpr engine::Color kClothWhite = engine::Color::FromRgb(0xF5F7FA);
/// Below this a colour is lost against the interface's navy.
constexpr float kLeastVisibleBrightness = 0.33f;
constexpr float kPrimaryCrowdShare = 0.62f;

template <typename E>
E RequireEnum(const std::string& name) {
    // The flag has to allow a difference in case: ReadUniforms looks up the same word as
    // `HRB_home` in `eUniform` and as `Home` in `eUniformType`.
    const std::optional<E> value = engine::ParseEnum<E>(name, true);
    if (!value) {
        throw std::runtime_error("The table of teams has an unknown name: " + name);
    }
    return *value;
}

struct TeamPalette {
    explicit TeamPalette(const engine::Json& row)
        : primary(engine::Color::Parse(row["primary"].AsString()).value()),
          secondary(engine::Color::Parse(row["secondary"].AsString()).value()),
          accent(engine::Color::Parse(row["accent"].AsString()).value()) {}

    engine::Color primary;
    engine::Color secondary;
    engine::Color accent;
};

// A weighted brightness in which green counts most. With channels from 0 to 1, pure green gives
// 0.587 and shows, while pure red gives 0.299 and pure blue 0.114, and both fail. A colour exactly
// at the limit passes.
bool ShowsOnNavy(engine::Color color) {
    return 0.299f * color.r + 0.587f * color.g + 0.114f * color.b >= kLeastVisibleBrightness;
}

// Every kind of uniform gets the same look from the palette; only `UniformType` differs.
VexaUniformTeamData UniformLook(eUniformType type, const TeamPalette& palette) {
    return {.UniformType = type,
            .Color0 = palette.primary,
            .Color1 = palette.secondary,
            .Color2 = palette.accent,
            .NumTopLeft = true,
            .IsGlossy = true,
            .HelmetBaseColor = palette.primary,
            .HelmetFrontColor = palette.primary,
            .HelmetBillColor = palette.secondary,
            .UnderShirtColor = palette.primary,
            .Belt = true};
}

void ReadUniforms(const engine::Json& row, VexaTeamInfo::Values& team) {
    // Makes the list present even when the row names no uniforms, so the loop can append to it.
    team.uniformData.emplace();
    for (const engine::Json& kind : row["uniforms"].Items()) {
        const auto uniform = RequireEnum<eUniform>(team.abbreviation + "_" + kind.AsString());
        const auto type = RequireEnum<eUniformType>(kind.AsString());
        team.uniformData->push_back(UniformLook(type, TeamPalette(row)));
        // A home uniform also fills the away slot, so a team with no away kind wears its home
        // uniform there. A later away entry replaces it, which means that home has to come before
        // away in the row.
        if (type == eUniformType::Home) {
            team.homeUniform = uniform;
            team.awayUniform = uniform;
        } else if (type == eUniformType::Away) {
            team.awayUniform = uniform;
        } else {
            team.alternateUniforms.push_back(uniform);
        }
    }
}

// Checks that row n holds team value n for the first `kTeamCount` rows. A shorter table makes `at`
// throw std::out_of_range.
const std::vector<engine::Json>& TeamRows(const engine::Json& table) {
    const std::vector<engine::Json>& rows = table["teams"].Items();
    for (int index = 0; index < kTeamCount; ++index) {
        if (rows.at(index)["value"].AsInt() != index) {
            throw std::runtime_error("The table of teams is out of order at row " + std::to_string(index));
        }
    }
    return rows;
}

}  // namespace

VexaTeamsInfo ReadTeamsInfo(const engine::Json& table) {
    std::vector<std::shared_ptr<VexaTeamInfo>> records;
    for (const engine::Json& row : TeamRows(table)) {
        const std::string& code = row["code"].AsString();
        // Without `parkOf` the stadium is looked up by the team's own code, so `eStadium` must
        // have a value of that name. `place` serves as both the city and the newspaper name.
        VexaTeamInfo::Values team{.id = static_cast<eTeam>(row["value"].AsInt()),
                                  .name = row["nickname"].AsString(),
                                  .newsPaperName = row["place"].AsString(),
                                  .city = row["place"].AsString(),
                                  .abbreviation = code,
                                  .shortName = row.Get("short", ""),
                                  .league = RequireEnum<eLeague>(row["league"].AsString()),
                                  .division = RequireEnum<eDivision>(row["division"].AsString()),
                                  .stadium = RequireEnum<eStadium>(row.Get("parkOf", code.c_str())),
                                  .stadiumName = row["park"].AsString(),
                                  .color = TeamPalette(row).primary};
        // Has to come after the abbreviation is set, since the uniform names are built from it,
        // and before the values are moved into the record.
        ReadUniforms(row, team);
        records.push_back(std::make_shared<VexaTeamInfo>(std::move(team)));
    }
    VexaTeamsInfo teams;
    teams.Init(std::move(records));
    return teams;
}

TeamColorsContext ReadTeamColors(const engine::Json& table) {
    std::vector<UITeamColor> teams;
    for (const engine::Json& row : TeamRows(table)) {
        const TeamPalette palette(row);
        // The secondary colour if it can be seen on navy, otherwise the accent, whether or not
        // that can be seen.
        const engine::Color highlight = ShowsOnNavy(palette.secondary) ? palette.secondary : palette.accent;

        // This reference holds only until the next emplace_back, so it must not be kept beyond the
        // iteration.
        UITeamColor& colors = teams.emplace_back(row["value"].AsInt());
        colors.teamName = row["code"].AsString();
        colors.SetPrimaryColor(palette.primary);
        colors.SetSecondaryColor(palette.secondary);
        colors.SetTint1Color(palette.primary);
        colors.SetTint2Color(engine::Lerp(palette.primary, kClothWhite, 0.35f));
        colors.SetTint3Color(engine::Lerp(palette.primary, kInterfaceNavy, 0.15f));
        colors.SetUIPrimaryColor(palette.primary);
        colors.SetUIHighlightColor(highlight);
        colors.SetUITeamselectDark(engine::Lerp(palette.primary, kInterfaceNavy, 0.55f));
        colors.SetUITeamselectLight(engine::Lerp(palette.primary, kClothWhite, 0.1f));
        // Tests the highlight again because the accent was taken unchecked. With a pure blue
        // secondary (0.114) and a pure red accent (0.299), the highlight is red but this colour
        // becomes white.
        colors.SetUITeamselectAccent(ShowsOnNavy(highlight) ? highlight : kClothWhite);
        colors.SetCrowdColor0(palette.primary);
        colors.SetCrowdColor1(palette.secondary);
        colors.SetCrowdColorRatio(kPrimaryCrowdShare);
    }
    return TeamColorsContext(std::move(teams));
}

}  // namespace game
