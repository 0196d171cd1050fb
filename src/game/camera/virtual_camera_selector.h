#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/lifetime/subscriptions.h"
#include "engine/scene/component.h"
#include "game/camera/ball_game_model_abstraction.h"
#include "game/camera/camera_focus.h"
#include "game/camera/shot_constants.h"
#include "game/match/camera_mode.h"

namespace engine {
class Animator;
class TargetGroup;
class VirtualCamera;
}  // namespace engine

namespace game {

class BallGameModel;
class IntroCutsceneCamera;

/// Carries out each camera mode: gives its virtual cameras their targets and the offset that suits the play, and fires
/// the triggers by which the rig's animator picks one. It also follows a throw from the thrower to the receiver.
class VirtualCameraSelector : public engine::Component {
    ENGINE_DESCRIBED(VirtualCameraSelector);

public:
    struct VirtualCameraProperty {
        ENGINE_DESCRIBED(VirtualCameraProperty);

        engine::Ref<engine::VirtualCamera> m_VirtualCam;
        std::string m_BoolCondition;  ///< The trigger to fire, if any.
        /// Whom the camera follows.
        eFocus m_Follow = eFocus::None;
        /// Whom it looks at.
        eFocus m_LookAt = eFocus::None;
        /// The mode in which this camera is chosen.
        CameraMode cameraMode = CameraMode::Fielding;
    };

    /// The player to frame while no fielder has been named by a play.
    int currentFielderId = 0;

    void Initialize(CameraMode mode, CameraMode previousMode, bool forcedRPC);

    /// The mode last applied, where a pop-up behind the lines makes `Fielding` into `PopFoul`.
    CameraMode CurrentState() const { return currentState; }

    std::vector<const VirtualCameraProperty*> GetPropertiesForMode(CameraMode mode) const;
    const VirtualCameraProperty* GetPropertyForMode(CameraMode mode) const;
    void SetupFollow(const VirtualCameraProperty& property);
    void SetupLookAt(const VirtualCameraProperty& property);

    /// Where the camera stands, from what it follows: behind it as the ball flies, and above.
    engine::Vec3 GetOffsetForCurrentPlay(CameraMode mode);
    static engine::Vec3 GetCurrentOffset(const FieldingCameraConstants& constants);
    static engine::Vec3 GetCurrentOffset(const SharedNoDoubterCameraConstants& constants, engine::Vec3 orientation);
    /// How far a fielding shot moves off the foul line that the ball flies along, by the angle of its first bounce
    /// from the centre line.
    static engine::Vec3 LineShift(const SharedFieldingCameraConstants& shared, engine::Vec3 heading, float angle);
    FieldingCameraConstants& GetInfieldCameraConstants() const;
    static void SetOffsetForCurrentCamera(engine::VirtualCamera& virtualCamera, engine::Vec3 offset);

    engine::Node* GetFielderFromCurrentId() const;
    void ResetBooleans();

    void OnCreate() override;
    void OnLateUpdate() override;

private:
    CameraMode RefineFieldingMode();
    void StartCutAwayShot();
    void ApplyProperty(const VirtualCameraProperty& property, int index, CameraMode mode, CameraMode previousMode);
    engine::Node* TargetOf(eFocus focus) const;
    engine::Node* FramedFielder() const;
    void SetGroupMember(std::size_t index, engine::Node* target);

    bool IsInfieldPlay(engine::Vec3 bounce) const;
    engine::Vec3 NoDoubterOffset(engine::Vec3 heading, float angle) const;
    FieldingCameraConstants& OrientFieldingShot(engine::Vec3 heading, engine::Vec3 bounce, float angle);

    void OnBallThrownAttempt(Fielder* thrower, Fielder* receiver, eThrowType throwType, float catchTime);
    engine::Routine WaitAndCallOnBallCaught(float catchTime, engine::Ref<Fielder> receiver);
    void OnBallCaught(Fielder* fielder);
    void OnPlayReset(bool newHalfInning, bool newBatter);
    void OnBestCatcherChanged();
    void OnBallHasTouchedGround();
    void OnRestoreInProgressGame() { currentState = CameraMode::Bat; }

    engine::Ref<IntroCutsceneCamera> introCutScene;
    engine::Vec3 currentPlayOffset{0.0f};
    std::shared_ptr<FieldingCameraConstants> _overthrowCameraConstants;
    std::shared_ptr<FieldingCameraConstants> _outfieldCameraConstants;
    std::shared_ptr<FieldingCameraConstants> _infieldMultiRunnerCameraConstants;
    std::shared_ptr<FieldingCameraConstants> _infieldSingleRunnerCameraConstants;
    std::shared_ptr<SharedFieldingCameraConstants> _sharedFieldingCameraConstants;
    std::shared_ptr<FieldingCameraConstants> _foulCameraConstants;
    std::shared_ptr<SharedNoDoubterCameraConstants> _noDoubterCameraConstants;
    engine::Ref<engine::TargetGroup> _fieldingCamTargetGroup;
    engine::Ref<engine::Node> _FlyBallLandingSpotLocator;
    std::vector<VirtualCameraProperty> properties;
    std::vector<VirtualCameraProperty> noDoubterCutCams;
    /// The match that this serves.
    BallGameModel& Match() const { return *_match; }

    engine::Ref<BallGameModel> _match;
    BallGameModelAbstraction _model;
    engine::Ref<engine::Animator> m_Animator;
    engine::Ref<Fielder> currentFielder;

    /// The share of a throw's flight after which the camera goes to the receiver.
    float throwTimeCameraSwitchRatio = 0.8f;
    CameraMode currentState = CameraMode::Bat;

    /// The foul shot framed a pop-up, so the next shot that follows the ball works its offset out anew.
    bool orientationResetNeeded = false;

    /// A shot of a throw or of a fielder who takes it, with the offset last written to it, and the offset that the
    /// wall left it from the place it last followed.
    struct ShotKeptInsideThePark {
        engine::Ref<engine::VirtualCamera> shot;
        engine::Vec3 offset{0.0f};
        /// Where the followed node stood when `keptOffset` was worked out; the wall never moves, so the same place
        /// and offset give the same answer. Empty until the first frame, and again whenever the offset is rewritten.
        std::optional<engine::Vec3> measuredFrom;
        engine::Vec3 keptOffset{0.0f};
    };
    /// Every frame these shots are drawn in front of the wall from wherever the ball or the fielder has got to.
    std::vector<ShotKeptInsideThePark> _shotsKeptInsideThePark;
    /// The shots that the brains may track next, kept from frame to frame so that asking takes nothing from the heap.
    std::vector<const engine::VirtualCamera*> _trackedShots;
    /// Keeps `shot` in front of the wall from now on, from the offset just written to it.
    void KeepInsideThePark(engine::VirtualCamera& shot);
    /// For as long as it lives.
    engine::Subscriptions _matchEvents;
};

}  // namespace game
