#include "bake/generator.h"

namespace bake {

// Boot insists on these bundles. What they stand for ships among the resources, so each lists no assets.
BAKE_GENERATOR(boot) {
    for (const char* bundle : {"PersistentAssets/PersistentAssets.pak3d",
                               "TeamAssets/OriginalTeams/OriginalTeamInfo.pak3d", "commonshaders", "beardtextures"}) {
        context.WriteToBundle(bundle, "__mainAsset__.json", R"({"type": "AssetBundleContent", "Content": []})");
    }
}

}  // namespace bake
