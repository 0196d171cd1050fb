/*
 * Resolves platform-dependent assets and places templates in the scene. The two spawners differ in
 * when they run, on creation or on start, but both hand their template to SpawnBelow. Lookups by
 * path ask the resource streamer for a name without extension and pass on null when it has nothing
 * under it.
 */
#include "game/platform/platform_dependent_assets.h"

#include <fmt/format.h>

#include "engine/assets/template.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/value_type.h"
#include "engine/core/log.h"
#include "engine/render/materials/texture.h"
#include "engine/ui/drawing/atlas.h"

namespace game {

namespace {

void SpawnBelow(const std::shared_ptr<engine::Template>& original, engine::Node& parent) {
    if (!original) {
        // A scene that forgot this platform's template still loads; it only lacks the object.
        engine::LogWarning("The object to spawn below {} should not be null.", parent.Path());
        return;
    }
    // The pose is reset once the copy has its parent, so it sits exactly on the parent whatever
    // pose the template carries.
    original->Instantiate(&parent)->SetLocalPose(engine::kZero, engine::kNoRotation, engine::kOne);
}

}  // namespace

ENGINE_TYPE(PlatformDependentAtlas) {
    // The entries belong to the base template, so its helper registers them for each derived type.
    DescribeEntries(type);
}

ENGINE_TYPE(PlatformDependentTexture) {
    DescribeEntries(type);
}

ENGINE_TYPE(PlatformDependentSceneObject) {
    DescribeEntries(type);
}

ENGINE_TYPE(PlatformDependentStreamedObject) {
    ENGINE_FIELD(_mobile);
    ENGINE_FIELD(_phoneA);
}

ENGINE_TYPE(PlatformDependentAssetPath) {
    ENGINE_FIELD(_mobile);
    ENGINE_FIELD(_phoneA);
}

ENGINE_TYPE(PlatformSpecificSpawner, engine::Component) {
    ENGINE_FIELD(ObjectToSpawn);
}

ENGINE_TYPE(PlatformDependentStreamedObjectSpawner, engine::Component) {
    ENGINE_FIELD(ObjectToSpawn);
}

ePlatforms GetZarvoPlatform(BuildPlatform platform) {
    // Values are matched by their spelling, so renaming one in either enum changes the result. A
    // build platform with no namesake becomes PC.
    return engine::ParseEnum<ePlatforms>(engine::EnumName(platform)).value_or(ePlatforms::PC);
}

std::string PlatformDependentAssetPath::Path() const {
    // Only a missing phone path falls back to the mobile one; a path that is present but empty is
    // still used.
    const std::string file = _phoneA.value_or(_mobile);
    // "ui/logo.png" becomes "ui/logo". Without a dot, rfind gives npos and substr keeps the whole
    // text.
    return file.substr(0, file.rfind('.'));
}

std::shared_ptr<engine::Asset> PlatformDependentAssetPath::FindLoaded() const {
    const std::string path = Path();
    auto asset = framework::ResourceStreamer::Instance()->GetAsset(path);
    framework::Log::Warning(asset != nullptr, "{0} not loaded.", path);
    return asset;
}

void PlatformDependentAssetPath::ThrowWrongClass(const engine::Asset& asset, const std::type_info& wanted) const {
    // typeid on the reference gives the asset's actual class, so the message names what was really
    // loaded.
    throw engine::ContentError(
        fmt::format("{0} is a {1}, not a {2}", Path(), engine::ClassName(typeid(asset)), engine::ClassName(wanted)));
}

void PlatformSpecificSpawner::OnCreate() {
    SpawnBelow(ObjectToSpawn.Get(), GetNode());
}

void PlatformDependentStreamedObjectSpawner::OnStart() {
    // The template is null too when the streamed object is of another class; SpawnBelow then warns
    // and spawns nothing.
    SpawnBelow(ObjectToSpawn.Get<engine::Template>(), GetNode());
}

}  // namespace game
