/*
 * Builds the lists of bundle paths that rosters need: player pictures for each team first, then
 * the team info. Original rosters use shipped files named by path, while the others use entries
 * inside stored archives on the roster device. The one piece of state is a global flag that limits
 * how often a disallowed roster is logged.
 */
#include "game/platform/downloads/bundle_utils.h"

#include <utility>

#include "engine/core/global.h"
#include "framework/core/log.h"
#include "game/data/teams/team_extension.h"
#include "game/match/setup/game_setup.h"
#include "game/platform/downloads/download_tasks.h"
#include "game/platform/downloads/roster_info.h"

namespace game {

namespace {

/// Whether a match has already been told that it may not use the downloaded roster; it is told once until the roster
/// is allowed again.
struct DisallowedRosterNotice {
    bool isReported = false;
};

// Gives all stored entries the same storage flag and device. Only isShared varies: false for the
// team info, true for the pictures.
framework::BundlePath EntryOfStoredArchive(std::string archive, std::string entry, bool isShared) {
    return {std::move(archive), std::move(entry), /*loadFromGlobalStorage=*/true,
            GameContentAcessibilityManager::Instance().GetRosterDeviceID(), isShared};
}

}  // namespace

framework::BundlePath BundleUtils::GetUpdatedRosterTeamInfo(const RosterInfo& rosterInfo) {
    return EntryOfStoredArchive(rosterInfo.rosterFileName, rosterInfo.bundleRelativePath, false);
}

framework::BundlePath BundleUtils::GetTeamPlayerPicturesBundlePath(eTeam team, eRosterType rosterType) {
    if (rosterType == eRosterType::Original) {
        return "TeamAssets/OriginalTeams/OriginalPPictures_" + eTeamExtension::GetCodeName(team) + ".pak3d";
    }
    // This only logs; the path is built and returned whatever the answer.
    framework::Log::Warning(GameContentAcessibilityManager::Instance().IsUpdatedRosterAllowed(),
                            "GetTeamPlayerPicturesBundlePath() ! IsUpdatedRosterAllowed");
    return EntryOfStoredArchive(RosterServerTypeExt::GetPictureFileNameOnServer(team),
                                RosterServerTypeExt::GetPictureVersionFileNameOnServer(team), true);
}

BundleUtils::Bundles BundleUtils::GetAllRosterAssetBundles(eRosterType rosterType) {
    Bundles bundles;
    // Casts each index to eTeam, so the team values must run from 0 to kTeamCount - 1 without
    // gaps.
    for (int team = 0; team < kTeamCount; ++team) {
        bundles.push_back(GetTeamPlayerPicturesBundlePath(static_cast<eTeam>(team), rosterType));
    }
    // A roster type that is neither of these two gets pictures only.
    if (rosterType == eRosterType::Current) {
        bundles.push_back(GetUpdatedRosterTeamInfo(RosterInfo::StandardRosterInfo()));
    } else if (rosterType == eRosterType::Original) {
        bundles.emplace_back(kOriginalTeamInfo);
    }
    return bundles;
}

BundleUtils::Bundles BundleUtils::GetRosterAssetsBundles(eRosterType homeRosterType, eRosterType awayRosterType) {
    const GameSetup& setup = GameSetup::Current();
    Bundles bundles{GetTeamPlayerPicturesBundlePath(setup.GetTeam(TeamSide::Home), homeRosterType),
                    GetTeamPlayerPicturesBundlePath(setup.GetTeam(TeamSide::Away), awayRosterType)};
    // One side is enough, and two add the file once. An Original home against a Current away gives
    // two picture paths, the original info and, if allowed, the updated info.
    if (homeRosterType == eRosterType::Original || awayRosterType == eRosterType::Original) {
        bundles.emplace_back(kOriginalTeamInfo);
    }
    if (homeRosterType == eRosterType::Current || awayRosterType == eRosterType::Current) {
        bool& isReported = engine::Global<DisallowedRosterNotice>().isReported;
        if (GameContentAcessibilityManager::Instance().IsUpdatedRosterAllowed()) {
            isReported = false;
            bundles.push_back(GetUpdatedRosterTeamInfo(RosterInfo::StandardRosterInfo()));
        } else if (!std::exchange(isReported, true)) {
            framework::Log::Error("! IsUpdatedRosterAllowed");
        }
    }
    return bundles;
}

}  // namespace game
