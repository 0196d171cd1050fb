#pragma once

#include <string>

namespace game {

class VexaTeamInfo;

/// Names a club's division in the loaded language. A club that is neither in the East nor the Central is in the West.
namespace LocalizeDivisionAndLeague {

std::string GetLocalizedDivisionAndLeague(const VexaTeamInfo& userTeamInfo);
std::string GetLocalizedAmericanDivision(const VexaTeamInfo& userTeamInfo);
std::string GetLocalizedNationalDivision(const VexaTeamInfo& userTeamInfo);

}  // namespace LocalizeDivisionAndLeague
}  // namespace game
