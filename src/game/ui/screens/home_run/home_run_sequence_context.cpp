/*
 * Runs the home-run sequence as a game-flow context. Entering pauses the simulation, listens to
 * the view's events, measures the hit and hands the figures to the view and the peer. While it
 * runs, input may skip ahead, and a skip that took effect is passed on as an RPC. Focus swaps the
 * HUD for the sequence's screen, and leaving brings the HUD back. The context asks to end when the
 * view reports completion, so a skip shortens the show without ending the context itself.
 */
#include "game/ui/screens/home_run/home_run_sequence_context.h"

#include <cmath>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "framework/async/gf_async_task.h"
#include "framework/context/gf_context_mgr.h"
#include "game/audio/video/video_manager.h"
#include "game/ball/trajectory/vozazezi_trajectory.h"
#include "game/ball/vozazezi.h"
#include "game/fielding/base.h"
#include "game/input/input_manager_abstraction_layer.h"
#include "game/input/input_utils.h"
#include "game/match/ball_game_model.h"
#include "game/match/scoring/records/base_type.h"
#include "game/match/simulation/simulation_manager.h"
#include "game/online/multiplayer_manager.h"
#include "game/ui/framework/elements/ui_event_id.h"
#include "game/ui/framework/elements/ui_input.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/framework/views/ui_screen_id.h"
#include "game/ui/framework/views/ui_screen_view.h"
#include "game/ui/screens/home_run/home_run_sequence_view.h"
#include "game/ui/screens/screen_helpers.h"

namespace game {

namespace {

constexpr float kFeetInAMetre = 3.28084f;
constexpr float kMostExitVelocityFlattery = 3.0f;

const auto kHomeRunSequenceEntry = GameFlowContextEntry::Of<HomeRunSequenceContext>(
    eGameFlowContext::eHomeRunSequenceContext, UIScreenID::eHomeRunSequence);

engine::Vec3 LandingPoint(const Vozazezi& ball) {
    // A ball that hit the foul pole is measured to where it was projected to come down, not along
    // the path it took.
    if (ball.IsFoulPoleHomeRun()) {
        return ball.ProjectedEndPoint();
    }
    const VozazeziTrajectory& path = *ball.Trajectory();
    // An infinite bounce time means that the path has no first bounce. No position can be taken at
    // that time, so the end of the path stands in for the landing point.
    return std::isinf(path.FirstBounceTime()) ? path.GetEndPosition() : path.GetPosition(path.FirstBounceTime());
}

void ShowScreenObject(UIScreenID screen, bool isShown) {
    // A screen that has not been built is passed over, so callers need not check for the HUD
    // first.
    if (const UIScreenView* view = UIScreenFactory::Get(screen)) {
        SetShown(view->UIObject(), isShown);
    }
}

}  // namespace

HomeRunSequenceContext::HomeRunSequenceContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName,
                                               UIScreenID uiScreenId)
    : ScreenContext(asyncTaskMgr, uiLayerName, uiScreenId) {
    AddScreenComponent<HomeRunSequenceComponent>();
}

Device HomeRunSequenceComponent::GetDevice() {
    const HomeRunSequenceView* view = UIScreenFactory::HomeRunSequenceViewInstance();
    return view != nullptr ? view->PrimaryDevice() : MainUserDevice();
}

framework::GFAsyncTaskPtr HomeRunSequenceComponent::Enter(std::uint32_t actionTaskUid) {
    SimulationManager::Instance()->SetPause(true);
    // The HUD has just lost the focus, which would dim the show.
    UIScreenView::SetCommonBackgroundVisibility(false);
    // The screen must have been created before the context enters, as the view is used directly
    // from here on.
    HomeRunSequenceView& view = *UIScreenFactory::HomeRunSequenceViewInstance();
    view.OnUIScreenViewEvent.Add(this, &HomeRunSequenceComponent::OnUICallback);
    if (const Vozazezi* ball = Match().Vozazezi(); ball != nullptr && ball->Trajectory()) {
        // This is the straight line from home plate to the landing point, with positions in
        // metres: 120 becomes about 393.7 feet.
        const float feet =
            engine::Distance(LandingPoint(*ball), Match().GetBase(eBaseType::ke_HomePlate)->GetNode().Position()) *
            kFeetInAMetre;
        // Up to 3 is added at random, so 100 may be shown as 101.7. The value is drawn once and
        // used for both the local view and the RPC; a draw on each device would give two different
        // figures for one hit.
        const float velocity = ball->hitExitVelocity + engine::CosmeticRandom().Range(0.0f, kMostExitVelocityFlattery);
        view.ShowDistanceLabel(true);
        view.SetHRStats(feet, ball->hitVerticalLaunchAngle, velocity);
        Match().SendServerToClientRPC("RPC_HomeRunSequenceView_SetHRStats", feet, ball->hitVerticalLaunchAngle,
                                      velocity);
    }
    // On the device that watches the match, the figures of the device that plays it may have come before the screen.
    view.ShowReceivedHRStats();
    return MultiplayerGlobalDataListenerComponent::Enter(actionTaskUid);
}

framework::GFAsyncTaskPtr HomeRunSequenceComponent::Leave(std::uint32_t actionTaskUid) {
    ShowScreenObject(UIScreenID::eHUD, true);
    return MultiplayerGlobalDataListenerComponent::Leave(actionTaskUid);
}

framework::GFAsyncTaskPtr HomeRunSequenceComponent::Unfocus(std::uint32_t actionTaskUid) {
    ShowScreenObject(UIScreenID::eHomeRunSequence, false);
    return MultiplayerGlobalDataListenerComponent::Unfocus(actionTaskUid);
}

framework::GFAsyncTaskPtr HomeRunSequenceComponent::Focus(std::uint32_t actionTaskUid) {
    ShowScreenObject(UIScreenID::eHUD, false);
    ShowScreenObject(UIScreenID::eHomeRunSequence, true);
    return DoneTask();
}

void HomeRunSequenceComponent::Run(float deltaTime) {
    MultiplayerGlobalDataListenerComponent::Run(deltaTime);
    HomeRunSequenceView* view = UIScreenFactory::HomeRunSequenceViewInstance();
    const InputManagerAbstractionLayer& input = *InputManagerAbstractionLayer::Instance();
    // A touch counts only once the clip has started, while the select button works throughout the
    // sequence.
    const bool touchesClip = input.singleTouch() && VideoManager::IsValid() && VideoManager::Instance()->PlayStarted();
    const bool skips = touchesClip || input.GetButtonUp(InputUtils::GetInputName(InputUtils::eInput::UI_Select, 0));
    // The skip happens inside this condition, so the input has to be tested before the call. The
    // call returns false once the board is up, and further presses then send no RPC.
    if (view != nullptr && skips && view->SkipHomeRunCutscene()) {
        MultiplayerManager::SendRPC("RPC_SkipHomeRunSequence");
    }
}

void HomeRunSequenceComponent::OnUICallback(UIEventID eventId, const std::any& obj) {
    // The view dispatches this event from its CloseView; its other events are ignored here.
    if (eventId == UIEventID::eHomeRunSequenceComplete) {
        ContextMgr().RequestContextEnd();
    }
}

}  // namespace game
