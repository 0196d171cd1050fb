#pragma once

#include "engine/core/data/enum.h"
#include "engine/core/global.h"
#include "game/boot/records/build_platform.h"

namespace game {

/// The graphics tier that this device was given, and what a weak tier asks of whatever draws: fewer merged meshes,
/// simpler hair and materials, smaller name textures, no side-camera buttons on a narrow phone. The stadium's
/// `QualityManager` chooses the tier as the program starts and may change it; the figures, the camera and the screens
/// only read it.
class GraphicsQuality {
public:
    ENGINE_NESTED_ENUM(eQuality, Normal, High);
    ENGINE_NESTED_ENUM(eQualitySettingsType, MobileLow, MobileHigh, ConsoleC, ConsoleB, ConsoleBSlim, ConsoleBPro,
                       Count);
    ENGINE_NESTED_ENUM(eMergeSkinnedMeshesMode, Disabled, MergeSharedMaterials, MergeToSingleMesh);

    /// The run's choice.
    struct Choice {
        BuildPlatform currentPlatform = BuildPlatform::Windows;
        int forceBatterLodIndex = 0;
        bool removedMergedRenderers = true;
        bool isWidescreen = true;
        eMergeSkinnedMeshesMode mergeSkinnedMeshesMode = eMergeSkinnedMeshesMode::MergeToSingleMesh;

    private:
        friend class GraphicsQuality;
        friend class QualityManager;

        /// While no quality manager runs, the tier is only its default.
        bool isManaged = false;
        eQuality currentQualityLevel = eQuality::Normal;
        eQualitySettingsType currentQualitySettingsType = eQualitySettingsType::MobileLow;
    };

    static Choice& Chosen() { return engine::Global<Choice>(); }
    static bool IsManaged() { return Chosen().isManaged; }
    static eQuality currentQualityLevel() { return Chosen().currentQualityLevel; }
    static eQualitySettingsType currentQualitySettingsType() { return Chosen().currentQualitySettingsType; }
    static bool IsMobileLowQuality();
    static bool IsMobileQuality();
    static bool IsMobilePlatform();
    static eMergeSkinnedMeshesMode mergeSkinnedMeshesMode();
    static void SetMergeSkinnedMeshesMode(eMergeSkinnedMeshesMode mode) { Chosen().mergeSkinnedMeshesMode = mode; }
    static bool ShouldDisplayFirstOrThirdCamera() { return IsMobilePlatform() && !Chosen().isWidescreen; }
};

}  // namespace game
