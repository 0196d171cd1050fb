#pragma once

#include <vector>

#include "framework/io/bundle_path.h"
#include "game/boot/build_platform.h"
#include "game/data/roster_type.h"
#include "game/data/team.h"

namespace game {

/// Names the bundles, shipped or downloaded, that a screen or a level needs.
class BundleUtils {
public:
    using Bundles = std::vector<framework::BundlePath>;

    static constexpr const char* kOriginalTeamInfo = "TeamAssets/OriginalTeams/OriginalTeamInfo.pak3d";

    static Bundles GetPersistentAssetsBundles() { return {"PersistentAssets/PersistentAssets.pak3d"}; }
    static Bundles GetMainMenuBundles() { return {}; }
    static Bundles GetInGameAssetsBundles(eRosterType /*homeRosterType*/, eRosterType /*awayRosterType*/) { return {}; }

    /// Content is built once, for the phone, and every platform uses that.
    static BuildPlatform PlatformToBuildTarget(BuildPlatform /*platform*/) { return BuildPlatform::Android; }
};

}  // namespace game
