/*
 * Answers tier, platform and mesh-merging questions from the run's one `Choice`, read afresh on
 * each call.
 */
#include "game/boot/records/graphics_quality.h"

namespace game {

bool GraphicsQuality::IsMobileLowQuality() {
    return currentQualitySettingsType() == eQualitySettingsType::MobileLow;
}

bool GraphicsQuality::IsMobileQuality() {
    return IsMobileLowQuality() || currentQualitySettingsType() == eQualitySettingsType::MobileHigh;
}

bool GraphicsQuality::IsMobilePlatform() {
    return Chosen().currentPlatform == BuildPlatform::PhoneB || Chosen().currentPlatform == BuildPlatform::PhoneA;
}

// The lowest tier overrides the stored mode without changing it: with MergeToSingleMesh stored,
// MobileLow gives Disabled and MobileHigh gives MergeToSingleMesh.
GraphicsQuality::eMergeSkinnedMeshesMode GraphicsQuality::mergeSkinnedMeshesMode() {
    return IsMobileLowQuality() ? eMergeSkinnedMeshesMode::Disabled : Chosen().mergeSkinnedMeshesMode;
}

}  // namespace game
