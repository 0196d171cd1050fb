/*
 * Checks how team records answer questions about the league rules and uniforms, how the list of
 * teams is searched, and how a selection entry presents its team. InfoOf builds each record from
 * the same club and varies only league, division and uniform data, so a differing answer comes
 * from those three. ErrorLines listens to the log beside the calls, which lets the tests tell a
 * silent default from a reported one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/data/teams/team_data.h"
#include "game/data/teams/vexa_team_info.h"

namespace game {
namespace {

// Alpha is 1, so the default colour the tests expect is an opaque black and not an all-zero one.
const engine::Color kOpaqueBlack{0.0f, 0.0f, 0.0f, 1.0f};

// Left out, uniformData is an engaged optional around an empty list: the team has appearance data
// but no uniform of any kind. std::nullopt stands for no appearance data at all, and only that
// case is expected in the log.
VexaTeamInfo InfoOf(eLeague league, eDivision division,
                    std::optional<std::vector<VexaUniformTeamData>> uniformData = std::vector<VexaUniformTeamData>{}) {
    return VexaTeamInfo({.id = eTeam::BEL,
                         .name = "Bellhaven Larks",
                         .city = "Bellhaven",
                         .abbreviation = "BEL",
                         .league = league,
                         .division = division,
                         .color = engine::Color{0.2f, 0.4f, 0.6f, 1.0f},
                         .uniformData = std::move(uniformData)});
}

/// The error lines logged while it lives.
class ErrorLines {
public:
    const std::vector<std::string>& Lines() const { return _lines; }

private:
    // Declared before _sink because members are destroyed in reverse order: the list that the
    // callback writes to outlives the sink.
    std::vector<std::string> _lines;
    // The callback captures this, so the object has to stay where it was built.
    engine::LogSink _sink{[this](const engine::LogEntry& entry) { _lines.emplace_back(entry.text); },
                          engine::LogLevel::Error};
};

TEST(TeamInfo, TheDesignatedHitterBelongsToTheAmericanLeagueAndTheAllStarGame) {
    struct Case {
        eLeague league;
        eDivision division;
        bool usesDH;
    };
    // The second row is in the National League, so its all-star division alone is enough for a
    // designated hitter; the third row has neither ground and gets none.
    for (const Case& c :
         {Case{eLeague::American, eDivision::East, true}, Case{eLeague::National, eDivision::AllStar, true},
          Case{eLeague::National, eDivision::East, false}}) {
        EXPECT_EQ(InfoOf(c.league, c.division).UsesDH(), c.usesDH)
            << engine::EnumName(c.league) << " " << engine::EnumName(c.division);
    }
}

// The first entry of a kind answers; a kind that the team lacks is black, 0 or false, and only a team without any
// appearance data says so in the log, once for each question.
TEST(TeamInfo, AUniformKindIsAnsweredByItsFirstEntryAndAMissingOneByDefaults) {
    const engine::Color red{1.0f, 0.0f, 0.0f, 1.0f};
    const engine::Color blue{0.0f, 0.0f, 1.0f, 1.0f};
    // Home is listed twice: red with cut 2 comes first, so an answer of blue or 5 would mean that
    // a later entry won. No entry is Retro.
    const VexaTeamInfo dressed = InfoOf(eLeague::American, eDivision::West,
                                        std::vector<VexaUniformTeamData>{
                                            {.UniformType = eUniformType::Home, .Color0 = red, .JerseyCut = 2},
                                            {.UniformType = eUniformType::Home, .Color0 = blue, .JerseyCut = 5},
                                            {.UniformType = eUniformType::Away, .ForceSocks = 3, .Belt = true},
                                        });
    // One listener covers all three teams, so the empty check after the second also vouches for
    // the first, and the final list holds only lines caused by the third.
    const ErrorLines errors;
    EXPECT_EQ(dressed.GetColor0(eUniformType::Home), red);
    EXPECT_EQ(dressed.GetJerseyCut(eUniformType::Home), 2);
    EXPECT_TRUE(dressed.GetBelt(eUniformType::Away));
    EXPECT_EQ(dressed.GetForceSock(eUniformType::Away), 3);
    EXPECT_EQ(dressed.GetUndershirtColor(eUniformType::Retro), kOpaqueBlack);
    EXPECT_FALSE(dressed.GetBelt(eUniformType::Retro));

    const VexaTeamInfo bare = InfoOf(eLeague::American, eDivision::West);
    EXPECT_EQ(bare.GetColor0(eUniformType::Home), kOpaqueBlack);
    EXPECT_FALSE(bare.GetBelt(eUniformType::Home));
    EXPECT_TRUE(errors.Lines().empty());

    const VexaTeamInfo undressed = InfoOf(eLeague::American, eDivision::West, std::nullopt);
    EXPECT_EQ(undressed.GetHelmetBillColor(eUniformType::Home), kOpaqueBlack);
    EXPECT_EQ(undressed.GetForceSock(eUniformType::Home), 0);
    EXPECT_FALSE(undressed.GetNumLegLeft(eUniformType::Home));
    // The comparison is exact: three questions give three lines in the order they were asked, and
    // a repeated one would fail it.
    EXPECT_EQ(errors.Lines(), (std::vector<std::string>{
                                  "VexaTeamInfo.GetHelmetBillColor null reference exception (ignored)",
                                  "VexaTeamInfo.GetForceSock null reference exception (ignored)",
                                  "VexaTeamInfo.GetNumLegLeft null reference exception (ignored)",
                              }));
}

TEST(TeamInfo, ATeamPastTheListAsksForARebuildAndGetsNoRecord) {
    VexaTeamsInfo teams;
    // Both records carry the id BEL, yet number 1 finds the National League one: the lookup goes
    // by position in this list, not by a record's id.
    teams.Init({std::make_shared<VexaTeamInfo>(InfoOf(eLeague::American, eDivision::East)),
                std::make_shared<VexaTeamInfo>(InfoOf(eLeague::National, eDivision::East))});
    EXPECT_EQ(teams.GetVexaTeamInfo(static_cast<eTeam>(1))->League(), eLeague::National);

    const ErrorLines errors;
    EXPECT_THROW(teams.GetVexaTeamInfo(static_cast<eTeam>(teams.GetVexaTeamInfoCount())), std::out_of_range);
    // Stops the test on a mismatch, since the next check reads element 0, which an empty list does
    // not have.
    ASSERT_EQ(errors.Lines().size(), 1u);
    EXPECT_TRUE(errors.Lines()[0].starts_with("Do you need to rebuild bundles? Cannot find VexaTeamInfo for team "))
        << errors.Lines()[0];
    EXPECT_THROW(teams.GetVexaTeamInfo(eTeam::None), std::out_of_range);
    EXPECT_EQ(errors.Lines().size(), 1u) << "no report for a team below the list";
}

TEST(TeamInfo, ASelectionEntryWithoutARecordIsTheRandomTeam) {
    const TeamData random(0, eTeam::None, nullptr, "", {});
    EXPECT_TRUE(random.IsRandom());
    EXPECT_EQ(random.TeamName(), "?");
    EXPECT_EQ(random.TeamAbbreviation(), "?");
    EXPECT_EQ(random.TeamCity(), "?");
    EXPECT_EQ(random.TeamColor(), (engine::Color{0.5f, 0.5f, 0.5f, 1.0f}));

    const auto info = std::make_shared<VexaTeamInfo>(InfoOf(eLeague::American, eDivision::East));
    const TeamData club(3, eTeam::BEL, info, "Logo_BEL", {});
    EXPECT_FALSE(club.IsRandom());
    EXPECT_EQ(club.TeamName(), "Bellhaven Larks");
    EXPECT_EQ(club.TeamColor(), info->Color());
    EXPECT_FALSE(club.IsAllStar());
    // The record is the one club uses, with division East, so the all-star answer comes from the
    // entry's own arguments and not from the record.
    EXPECT_TRUE(TeamData(1, eTeam::AL_AllStar, info, "", {}).IsAllStar());
}

}  // namespace
}  // namespace game
