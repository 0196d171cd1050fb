#pragma once

#include <vector>

#include "framework/io/bundle_path.h"
#include "game/boot/records/build_platform.h"
#include "game/data/roster_type.h"
#include "game/data/teams/team.h"

namespace game {

struct RosterInfo;

/// Names the bundles, shipped or downloaded, that a screen or a level needs.
class BundleUtils {
public:
    using Bundles = std::vector<framework::BundlePath>;

    static constexpr const char* kOriginalTeamInfo = "TeamAssets/OriginalTeams/OriginalTeamInfo.pak3d";

    static Bundles GetPersistentAssetsBundles() { return {"PersistentAssets/PersistentAssets.pak3d"}; }
    static Bundles GetMainMenuBundles() { return {}; }
    static Bundles GetInGameAssetsBundles(eRosterType /*homeRosterType*/, eRosterType /*awayRosterType*/) { return {}; }

    static framework::BundlePath GetUpdatedRosterTeamInfo(const RosterInfo& rosterInfo);
    static framework::BundlePath GetTeamPlayerPicturesBundlePath(eTeam team, eRosterType rosterType);
    static framework::BundlePath GetTeamRosterAssetBundle(eTeam team) {
        return GetTeamPlayerPicturesBundlePath(team, eRosterType::Current);
    }
    static Bundles GetAllRosterAssetBundles(eRosterType rosterType);
    static Bundles GetRosterAssetsBundles(eRosterType homeRosterType, eRosterType awayRosterType);

    /// Content is built once, for the phone, and every platform uses that.
    static BuildPlatform PlatformToBuildTarget(BuildPlatform /*platform*/) { return BuildPlatform::PhoneA; }
};

}  // namespace game
