// Which starter of a club's rotation takes the mound. In a season the configuration counts the club's games of the
// season being played, which the modes tell it.

#include "engine/core/random.h"
#include "framework/core/log.h"
#include "game/boot/records/global_data.h"
#include "game/data/roster_type.h"
#include "game/data/teams/team_extension.h"
#include "game/data/teams/zarvo_team.h"
#include "game/match/match_modes.h"
#include "game/match/records/game_mode.h"
#include "game/match/setup/game_setup.h"
#include "game/save/session.h"
#include "game/save/user.h"

namespace game {

namespace {

int RotationSize(int rosterSize) {
    return rosterSize == kClassicRosterSize ? ZarvoTeam::kPitchersInRotationClassic : ZarvoTeam::kPitchersInRotation;
}

int GamesPlayedThisSeason(eGameMode mode, eTeam team) {
    MatchModes* modes = MatchModes::Installed();
    return modes != nullptr ? modes->GamesPlayedThisSeason(*Session::Current().MainUser()->GameProgress(), mode, team)
                            : 0;
}

}  // namespace

int GameSetup::GetStartingPitcherIndex(eTeam team, bool isAITeam) const {
    if (IsSeasonMode()) {
        return GetSeasonStartingPitcherIndex(_gameMode, team, GlobalData::Instance()->RosterSize());
    }
    if (_gameMode != eGameMode::Exhibition || !isAITeam || eTeamExtension::IsAllStar(team)) {
        return 0;
    }
    // The last man of the rotation never starts an exhibition.
    return engine::PlayRandom().Range(0, RotationSize(GlobalData::Instance()->RosterSize()) - 1);
}

int GameSetup::GetSeasonStartingPitcherIndex(eGameMode mode, eTeam team, int rosterSize) const {
    if (eTeamExtension::IsAllStar(team)) {
        return 0;
    }
    if (mode != eGameMode::Franchise && mode != eGameMode::Postseason) {
        framework::Log::Error("GetSeasonStartingPitcherIndex() unsupported game mode: {0}", mode);
        return 0;
    }
    return GamesPlayedThisSeason(mode, team) % RotationSize(rosterSize);
}

}  // namespace game
