/*
 * Gives static access to the match's camera flights by kind, so that callers need neither the
 * manager's instance nor the list. The kind is the index into splines.
 */
#pragma once

#include <utility>
#include <vector>

#include "framework/core/singleton.h"
#include "game/camera/spline/camera_spline.h"

namespace game {

/// Holds one spline of each kind. Without a manager, or for a kind that it lacks, the calls answer null or false.
class CameraSplineManager : public framework::ManagerSingleton<CameraSplineManager> {
    ENGINE_DESCRIBED(CameraSplineManager);

public:
    // The values are list positions: Intro is 0 and ClosePlayFirstBase is 1. A kind put in between
    // shifts those after it, and the splines in the data would have to move with them.
    ENGINE_NESTED_ENUM(eCameraSplineType, None = -1, Intro, ClosePlayFirstBase, ClosePlaySecondBase, ClosePlayThirdBase,
                       ClosePlayHomeBase, LowBallFielding, LeftOutfieldToInfield, RightOutfieldToInfield,
                       LowBallFieldingLeft, LowBallFieldingRight, PostMovieHomerun, PostMovieGrandSlam, PitcherReaction,
                       HomeRunFirstBase, HomeRunThirdBase, IntroLeftSide, IntroRightSide, HRDIntro, HRDIntroLeftSide,
                       HRDIntroRightSide);

    const std::vector<engine::Ref<CameraSpline>>& Splines() const { return splines; }

    static CameraSpline* Get(eCameraSplineType kind);
    static bool Play(eCameraSplineType kind, engine::Camera* camera);
    static void StopAllSplines();

    // The handler is tied to the spline, not to one flight, and is dropped if there is no such
    // spline.
    template <class Listener, class Handler>
    static bool RegisterSplineEvent(eCameraSplineType kind, Listener* listener, Handler handler) {
        CameraSpline* spline = Get(kind);
        if (spline != nullptr) {
            spline->OnSplineEnd.Add(listener, std::move(handler));
        }
        return spline != nullptr;
    }

private:
    std::vector<engine::Ref<CameraSpline>> splines;
};

}  // namespace game
