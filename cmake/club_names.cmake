# The codes and names of the teams, which the game knows before its database is loaded, come from the table of teams
# in content/clubs/clubs.json: this writes them into build/<preset>/generated/team_names.cpp, a source of game_data.
# CMake runs again whenever the table changes, and the file is rewritten only when a row does.

set(club_table ${CMAKE_SOURCE_DIR}/content/clubs/clubs.json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${club_table})
file(READ ${club_table} club_json)
string(JSON club_count LENGTH "${club_json}" teams)
math(EXPR club_last "${club_count} - 1")

set(club_rows "")
foreach(index RANGE 0 ${club_last})
    string(JSON club_value GET "${club_json}" teams ${index} value)
    if(NOT club_value EQUAL index)
        message(FATAL_ERROR "${club_table}: team ${index} has the value ${club_value}; the teams go in the order of their values")
    endif()
    set(club_cells)
    foreach(key code nickname place)
        string(JSON cell GET "${club_json}" teams ${index} ${key})
        string(REPLACE "\\" "\\\\" cell "${cell}")
        string(REPLACE "\"" "\\\"" cell "${cell}")
        list(APPEND club_cells "\"${cell}\"")
    endforeach()
    list(JOIN club_cells ", " club_cells)
    string(APPEND club_rows "    {${club_cells}},\n")
endforeach()

set(club_source ${CMAKE_BINARY_DIR}/generated/team_names.cpp)
file(CONFIGURE OUTPUT ${club_source} @ONLY CONTENT [[
// Written by cmake/club_names.cmake from content/clubs/clubs.json: each team's code, nickname and place.
#include "game/data/teams/team_names.h"

namespace game {
namespace {

constexpr TeamNames kRows[] = {
@club_rows@};
static_assert(std::size(kRows) == kTeamCount, "content/clubs/clubs.json has a row for each team");

}  // namespace

const std::array<TeamNames, kTeamCount> kTeamNames = std::to_array(kRows);

}  // namespace game
]])
target_sources(game_data PRIVATE ${club_source})
