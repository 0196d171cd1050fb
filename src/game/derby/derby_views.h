#pragma once

#include <functional>
#include <vector>

#include "engine/core/data/enum.h"
#include "engine/core/lifetime/ref.h"
#include "game/derby/derby_data.h"

namespace engine {
class Node;
}  // namespace engine

namespace game {

class DerbyHitInfoData;
class DerbyInputManager;

/// Where the derby's camera stands: behind the batter, at one of five spots round the park, or on its intro flight.
ENGINE_ENUM(DerbyCameraState, Batting, PositionOne, PositionTwo, PositionThree, PositionFour, PositionFive, HRDIntro,
            FollowBall);

/// The screens a derby shows between and during turns. The derby's screens implement it and hand themselves to the
/// derby manager when they are created; the derby asks them for screens and waits for their answers.
class IDerbyScreens {
public:
    /// Called with no argument once a screen is done.
    using Done = std::function<void()>;

    ENGINE_NESTED_ENUM(Screen, StartOfMatch, EndOfMatch);

    virtual ~IDerbyScreens() = default;

    /// False when nothing will be shown and no callback will come.
    virtual bool ShowDerbyBracketUI(Done onClosed, Done onInitialized, int controllerIndex) = 0;
    virtual bool ShowUI(Done onDone, Screen screen) = 0;
    virtual bool ProcessNextTurnResult(DerbyTurnIncrementResult result, Done onDone) = 0;
    virtual void SendSimulatedResultsToBracketScreen(const std::vector<DerbyTurnResult>& results) = 0;
    virtual void ShowInGameHUD() = 0;
    virtual void HideInGameHUD() = 0;
    virtual void ShowHitResultUI(const DerbyHitInfoData& hit) = 0;
    virtual void HideHitResultUI() = 0;
    /// Calls `onReady` at the first frame, this one included, in which no hit overlay is on screen.
    virtual void NotifyOnReady(Done onReady) = 0;
    virtual void HideCurrentUIIfAny() = 0;
    virtual void SetInputManager(DerbyInputManager* inputManager) = 0;
    virtual bool SkipFinalBracketScreen() const = 0;
    virtual void SetSkipFinalBracketScreen(bool skip) = 0;
    /// Whether the derby screen now shown is one over which a lost controller keeps the game paused: the replay menu,
    /// the leaderboard, the bracket, the match-up, the match result or the winner popup.
    virtual bool IsShowingResultScreen() const = 0;
    /// The object of the coordinator, which the derby destroys when it is left.
    virtual engine::Node* ScreensNode() = 0;
};

/// The derby's camera, as the derby's rules see it.
class IDerbyCamera {
public:
    virtual ~IDerbyCamera() = default;

    virtual DerbyCameraState CurrentState() const = 0;
    virtual DerbyCameraState PreviousState() const = 0;
    /// Null asks for the batting view.
    virtual void SetCameraPositionForBallTrajectory(const DerbyHitInfoData* hit) = 0;
    virtual void SetFlareBlockColliders(bool enableRunnerColliders) = 0;
    /// Switches the derby's camera off, some time after the derby has been left.
    virtual void SwitchOff() = 0;
};

}  // namespace game
