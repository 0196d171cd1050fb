#pragma once

#include <optional>
#include <vector>

#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/ref.h"
#include "engine/core/lifetime/routine.h"
#include "engine/scene/component.h"
#include "game/camera/cutscene/timeline_clip_info.h"
#include "game/ui/framework/views/ui_screen_view.h"
#include "game/ui/screens/home_run/home_run_scoreboard.h"

namespace engine {
class Animator;
class Label;
class Node;
class Panel;
class Picture;
}  // namespace engine

namespace game {

/// The script of the home-run sequence's template.
class HomeRunSequenceVariables : public engine::Component {
public:
    enum eAnimationControllers { HRS2D };
    enum class eAnimationList { None = -1, Intro, Outro, RollText = 99 };

    engine::Event<eAnimationList> OnAnimationFinished;

    void OnAnimationCallback(int animationId) { OnAnimationFinished.Raise(static_cast<eAnimationList>(animationId)); }

    engine::Ref<engine::Node> statsContainer;
    engine::Ref<engine::Picture> portrait;
    engine::Ref<engine::Panel> portraitFlash;
    engine::Ref<engine::Label> playerName;
    engine::Ref<engine::Label> playerPosition;
    engine::Ref<engine::Label> distance;
    engine::Ref<engine::Label> exitVelocity;
    engine::Ref<engine::Label> launchAngle;
    engine::Ref<engine::Label> DistLabel;
    std::vector<engine::Ref<engine::Animator>> HomeRunSequenceAnimators;

private:
    ENGINE_DESCRIBED(HomeRunSequenceVariables);
};

/// The celebration of a home run: a clip, a cutscene with the figures of the hit, and the new score. The score is
/// shown once, and the play ended once, however often the user skips.
class HomeRunSequenceView : public UIScreenView {
public:
    void ResolveAssets() override;
    void Show() override;
    void Hide() override;
    void Focus() override;
    void Unfocus() override;

    /// Feet, degrees and miles an hour.
    void SetHRStats(float dist, float angle, float velocity);
    /// The figures of the hit as the device that plays the match sends them. They may come before this device has
    /// built its screen: they are kept for the show under way, and shown when its screen comes up.
    static void ReceiveHRStats(float dist, float angle, float velocity);
    /// Shows the figures that came for the batter at the plate, if any did.
    void ShowReceivedHRStats();
    /// A show begins: figures kept from an earlier one, whose screen never closed, belong to none that follows.
    static void ForgetReceivedHRStats();
    void ShowDistanceLabel(bool show);
    /// True when there was something left to skip.
    bool SkipHomeRunCutscene();
    void StopWaitForHomeRunVideo();
    void LaunchHomerunScoreboard();
    /// Plays the track that the simulating device has drawn; a negative one is drawn here.
    void PlayCutscene(CutsceneType type, int track, int batterId);
    void CloseView();
    void PlayAnim(int animationController, int animationType);
    void OnAnimationFinished(int clip);

    static void StopVideo();
    /// Ends the clip and the cutscene, and gives the players their heads back.
    static void StopShow();

private:
    ENGINE_DESCRIBED(HomeRunSequenceView);

    engine::Routine WaitForVideo(int batterId);
    void PlayTimelineCutscene(int batterId);

    engine::Ref<HomeRunSequenceVariables> _menuVariables;
    engine::Ref<HUD_HomerunScoreboardView> scoreboardView;
    std::optional<HUDHomeRunScoreboardModel> scoreboardModel;
    engine::RoutineHandle WaitForHomeRunVideo;
    bool _isClosed = false;
};

}  // namespace game
