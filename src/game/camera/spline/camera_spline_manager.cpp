/*
 * Finds the spline of a kind in the manager's list and starts or stops flights. Play relies on Get
 * for the checks of manager and range.
 */
#include "game/camera/spline/camera_spline_manager.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/render/camera.h"

namespace game {

ENGINE_TYPE(CameraSplineManager, engine::Component) {
    ENGINE_FIELD(splines);
}

CameraSpline* CameraSplineManager::Get(eCameraSplineType kind) {
    const int index = static_cast<int>(kind);
    // The signed size lets None, which is -1, fail the range test like any other index outside the
    // list; with three splines, index 3 gives null.
    return IsValid() && index >= 0 && index < std::ssize(Instance()->splines) ? Instance()->splines[index].Get()
                                                                              : nullptr;
}

bool CameraSplineManager::Play(eCameraSplineType kind, engine::Camera* camera) {
    CameraSpline* spline = Get(kind);
    if (spline != nullptr) {
        // The camera is set first because the flight moves whatever m_Camera holds.
        spline->m_Camera = camera;
        spline->RunBezier();
    }
    return spline != nullptr;
}

void CameraSplineManager::StopAllSplines() {
    if (IsValid()) {
        // A kind whose flight is gone has nothing to stop, and the flights after it still must be.
        for (const engine::Ref<CameraSpline>& spline : Instance()->splines) {
            if (spline) {
                spline->Stop();
            }
        }
    }
}

}  // namespace game
