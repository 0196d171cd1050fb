/*
 * Plays the celebration of a home run from the clip to the new score. Showing the view starts the
 * clip and a routine which, after a wait and a multiplayer barrier, starts a timeline cutscene.
 * The cutscene's callback or a skip puts up the scoreboard, and closing the view stops the show,
 * restores the players and reports the end to the match and the context. The scoreboard's model
 * and the closed flag guard these steps, so a late or repeated call finds the work done and
 * returns. The received figures and the clip in front are kept in engine globals, because static
 * methods need them even without a view.
 */
#include "game/ui/screens/home_run/home_run_sequence_view.h"

#include <optional>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/audio/sound_clip.h"
#include "engine/core/data/enum.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/global.h"
#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/routine.h"
#include "engine/core/text/text_format.h"
#include "engine/core/text/unicode.h"
#include "engine/render/materials/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/text/label.h"
#include "engine/ui/widgets/panel.h"
#include "engine/ui/widgets/sprite.h"
#include "framework/core/log.h"
#include "game/audio/audio_scripts.h"
#include "game/audio/video/video_manager.h"
#include "game/boot/records/graphics_quality.h"
#include "game/camera/cutscene/timeline_clip_info.h"
#include "game/camera/cutscene/timeline_cutscene_manager.h"
#include "game/data/players/player_data.h"
#include "game/data/players/positions.h"
#include "game/data/teams/team_assets.h"
#include "game/localization/ui_localization.h"
#include "game/match/ball_game_model.h"
#include "game/match/scoring/at_bat.h"
#include "game/match/scoring/game_score.h"
#include "game/match/scoring/records/team_side.h"
#include "game/online/multiplayer_manager.h"
#include "game/running/runner.h"
#include "game/running/runner_collection.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/elements/ui_event_id.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/framework/views/ui_screen_view.h"
#include "game/ui/records/element_id.h"
#include "game/ui/screens/home_run/home_run_scoreboard.h"
#include "game/ui/screens/hud/hud_view.h"
#include "game/ui/screens/screen_helpers.h"
#include "game/ui/widgets/segment_ui_view.h"

namespace game {

namespace {

constexpr float kCutsceneDelay = 4.0f;
constexpr float kClipCameraDepth = 100.0f;
constexpr float kClipQuadDepth = 942.0f;
constexpr float kHiddenClipCameraDepth = -1.1f;
constexpr float kHiddenClipQuadDepth = -1.0f;
constexpr eDefensePosition kCutsceneFielders[] = {eDefensePosition::ke_Pitcher, eDefensePosition::ke_Catcher,
                                                  eDefensePosition::ke_FirstBase};

bool IsGrandSlam() {
    const RunnerCollection& runners = *Match().RunnerCollection();
    // Runners are counted in all three states, so one who scores or is put out between the calls
    // in Show and PlayTimelineCutscene still counts, and the clip and the cutscene agree on the
    // kind of home run.
    return runners.ActiveRunners().Count() + runners.BattedInRunners().Count() + runners.RetiredRunners().Count() >=
           kBaseCount;
}

bool PlaysClips() {
    // Show and WaitForVideo both ask this: without clips there is no home-run music and no wait
    // before the cutscene.
    return VideoManager::IsValid() && !GraphicsQuality::IsMobileLowQuality();
}

/// The figures of a hit that the peer has sent, with the batter they belong to.
struct ReceivedHitFigures {
    struct Figures {
        int batterId = 0;
        float dist = 0.0f;
        float angle = 0.0f;
        float velocity = 0.0f;
    };
    std::optional<Figures> figures;
};

std::optional<ReceivedHitFigures::Figures>& ReceivedFigures() {
    return engine::Global<ReceivedHitFigures>().figures;
}

/// The clip whose quad a show has brought in front of the field, until the clip is stopped.
struct ShownClip {
    std::optional<VideoClipName> clip;
};

std::optional<VideoClipName>& ClipInFront() {
    return engine::Global<ShownClip>().clip;
}

void ShowScoredRunners(bool areShown, int batterId) {
    for (Runner* runner : Match().RunnerCollection()->BattedInRunners()) {
        // The batter is left out, so he stays in view even when he is among the runners batted in.
        if (runner->PlayerData()->Id() != batterId) {
            runner->TogglePlayerVisibility(areShown);
        }
    }
}

}  // namespace

ENGINE_TYPE(HomeRunSequenceVariables, engine::Component) {
    ENGINE_FIELD(statsContainer);
    ENGINE_FIELD(portrait);
    ENGINE_FIELD(portraitFlash);
    ENGINE_FIELD(playerName);
    ENGINE_FIELD(playerPosition);
    ENGINE_FIELD(distance);
    ENGINE_FIELD(exitVelocity);
    ENGINE_FIELD(launchAngle);
    ENGINE_FIELD(DistLabel);
    ENGINE_FIELD(HomeRunSequenceAnimators);
    type.Method("OnAnimationCallback", &HomeRunSequenceVariables::OnAnimationCallback);
}

ENGINE_TYPE(HomeRunSequenceView, UIScreenView) {}

void HomeRunSequenceView::ResolveAssets() {
    _menuVariables = uiObject->GetComponent<HomeRunSequenceVariables>();
}

void HomeRunSequenceView::Show() {
    UIScreenView::Show();
    // Connecting to the server during the show ends the clip. CloseView removes this handler
    // again.
    MultiplayerManager::Get().onConnectedToServer.Add(this, [] { StopVideo(); });
    if (PlaysClips()) {
        const VideoClipName clip = IsGrandSlam() ? VideoClipName::Grandslam : VideoClipName::Homerun;
        AudioScripts::Instance()->MusicHomeRun->Play();
        VideoManager::delayPlay(clip);
        VideoManager::Instance()->SetDepth(kClipCameraDepth);
        VideoManager::Instance()->SetZPosition(kClipQuadDepth, clip);
        // Remembered so that the static StopVideo knows which clip's quad to push back.
        ClipInFront() = clip;
    }
    OnEntered();
    SetCommonBackgroundVisibility(false);
    // The batter's id is read once and carried through the wait, the barrier and the RPC, so those
    // steps do not depend on who is at bat by then.
    WaitForHomeRunVideo = engine::StartRoutine(*this, WaitForVideo(Match().CurrentAtBat()->Batter()->Id()));
}

void HomeRunSequenceView::Hide() {
    UIScreenView::Hide();
    OnLeft();
}

void HomeRunSequenceView::Focus() {
    UIScreenView::Focus();
    SetCommonBackgroundVisibility(false);
}

void HomeRunSequenceView::Unfocus() {
    UIScreenView::Unfocus();
    SetCommonBackgroundVisibility(true);
}

engine::Routine HomeRunSequenceView::WaitForVideo(int batterId) {
    if (PlaysClips()) {
        co_await engine::Seconds(kCutsceneDelay);
    }
    // The routine is over once the barrier is set, so stopping it can no longer hold back the
    // callback. A skip in that gap is caught by the model check in PlayCutscene.
    MultiplayerManager::NewBarrier(BarrierId::OnHomerunTimelinePlaying,
                                   engine::Bind(this, [this, batterId] { PlayTimelineCutscene(batterId); }));
}

void HomeRunSequenceView::PlayTimelineCutscene(int batterId) {
    // A dummy match draws no track. The device that does draw one sends the type, track and
    // batter, so that both play the same cutscene.
    if (Match().IsDummy()) {
        return;
    }
    const CutsceneType type = IsGrandSlam() ? CutsceneType::GSSequence : CutsceneType::HRSequence;
    const int track = TimelineCutsceneManager::Instance()->GetRandomTrackByType(type);
    PlayCutscene(type, track, batterId);
    MultiplayerManager::SendRPC("RPC_PlayHomeRunSequence", engine::ToInt(type), track, batterId);
}

void HomeRunSequenceView::PlayCutscene(CutsceneType type, int track, int batterId) {
    // A board that is already up means the sequence was skipped. A cutscene starting now, from the
    // barrier or a late RPC, would run beneath it.
    if (scoreboardModel) {
        return;
    }
    TimelineCutsceneManager::Instance()->Play(type, false,
                                              engine::Bind(this, &HomeRunSequenceView::LaunchHomerunScoreboard), track);
    Match().ToggleHeadCorrection(kCutsceneFielders, true, true);
    ShowScoredRunners(false, batterId);
    // The clip's quad stands in front of the field and would cover the cutscene if it were not
    // moved back here.
    StopVideo();
    // The close-ups that follow the clip look into the floodlights past the scorer of the home run.
    if (BallGameModel::IsFlareBlockingScene() && !Match().RunnerCollection()->Runners().empty()) {
        // The last runner in the list is taken as the scorer, and the check for an empty list is
        // what allows the call to back().
        Match().SetFlareBlockColliders(true, Match().RunnerCollection()->Runners().back().Get());
    }
    SetShown(_menuVariables->statsContainer, true);
}

void HomeRunSequenceView::SetHRStats(float dist, float angle, float velocity) {
    // Name, portrait and position come from the batter at the plate at the time of the call, so
    // the figures passed in must be his.
    const PlayerData& batter = *Match().GetCurrentBatter();
    const HomeRunSequenceVariables& panel = *_menuVariables;
    const std::shared_ptr<engine::Texture> portrait =
        TeamAssets::GetPlayerPictureFor(batter.Id(), Setup().GetTeam(Match().GetOffenseSide()));
    SetLabel(panel.playerName, batter.FirstName() + " " + batter.LastName());
    SetPicture(panel.portrait, portrait);
    if (panel.portraitFlash) {
        panel.portraitFlash->SetClipTexture(portrait);
    }
    SetLabel(panel.playerPosition, ZarvoTeamPositionExt::GetPositionShortName(batter.NaturalPosition()));
    // One decimal is kept here and two for the angle: 393.7008 reads "393.7" and 27.5 reads
    // "27.50". The 0 before the point keeps the leading zero of a figure such as 0.5.
    SetLabel(panel.distance,
             engine::FormatNumber(dist, "#0.0") + " " + engine::ToUpper(UILocalization::kFeetAbbreviation()));
    SetLabel(panel.launchAngle, engine::FormatNumber(angle, "#0.00") + "°");
    // The unit follows the figure directly, as in "95.3MPH".
    SetLabel(panel.exitVelocity, engine::FormatNumber(velocity, "#0.0") + UILocalization::kMilesPerHour());
}

void HomeRunSequenceView::ReceiveHRStats(float dist, float angle, float velocity) {
    // Figures that come after the show has ended belong to no show.
    if (!Match().IsHomeRunSequencePlaying()) {
        return;
    }
    // Stored before the view is looked up: if the screen is not there yet, the component shows the
    // figures on entering. A later message replaces an earlier one.
    ReceivedFigures() = {Match().GetCurrentBatter()->Id(), dist, angle, velocity};
    if (HomeRunSequenceView* view = UIScreenFactory::HomeRunSequenceViewInstance();
        view != nullptr && !view->_isClosed) {
        view->ShowReceivedHRStats();
    }
}

void HomeRunSequenceView::ShowReceivedHRStats() {
    const std::optional<ReceivedHitFigures::Figures>& received = ReceivedFigures();
    // The ids must match because SetHRStats labels the figures with the current batter's name, and
    // an earlier hitter's figures would appear under it.
    if (!received || received->batterId != Match().GetCurrentBatter()->Id()) {
        return;
    }
    ShowDistanceLabel(true);
    SetHRStats(received->dist, received->angle, received->velocity);
}

void HomeRunSequenceView::ForgetReceivedHRStats() {
    ReceivedFigures().reset();
}

void HomeRunSequenceView::ShowDistanceLabel(bool show) {
    _menuVariables->DistLabel->SetEnabled(show);
}

bool HomeRunSequenceView::SkipHomeRunCutscene() {
    // The model exists from the moment the board goes up, so a second skip changes nothing and
    // reports that nothing was left.
    if (scoreboardModel) {
        return false;
    }
    StopWaitForHomeRunVideo();
    LaunchHomerunScoreboard();
    return true;
}

void HomeRunSequenceView::StopWaitForHomeRunVideo() {
    // A skip while the clip plays keeps the cutscene from starting, and one during the cutscene lets it run on under
    // the board: the end of the sequence stops both.
    if (!WaitForHomeRunVideo.IsRunning()) {
        return;
    }
    WaitForHomeRunVideo.Stop();
    if (TimelineCutsceneManager::IsValid()) {
        TimelineCutsceneManager::Instance()->Stop();
    }
}

void HomeRunSequenceView::LaunchHomerunScoreboard() {
    // A skip and the cutscene's callback both lead here, and the first to come puts up the board.
    // The closed flag covers a callback that comes after CloseView, when a new board would have no
    // show to belong to.
    if (scoreboardModel || _isClosed) {
        return;
    }
    if (HUDView* hud = UIScreenFactory::HUDMenuViewInstance()) {
        // The HUD is hidden during the sequence, so its totals are brought up to date now and are
        // already right when Leave shows it again.
        for (const TeamSide side : kBothSides) {
            hud->SetTeamRunScore(Match().Score()->GetTotalTeamRuns(side), side == TeamSide::Home);
        }
    }
    SetShown(_menuVariables->statsContainer, false);
    scoreboardView =
        App::V().Segment().Instantiate<HUD_HomerunScoreboardView>(eElementID::HUD_SegmentHomeRunScoreboard, uiObject);
    // From here on the model also marks the board as shown. It has to be bound to the view before
    // UpdateModel, which fills the record from the match and raises the change that the board
    // draws from.
    scoreboardModel.emplace(scoreboardView.Get(), false);
    scoreboardModel->UpdateModel();
}

void HomeRunSequenceView::StopVideo() {
    if (VideoManager::IsValid()) {
        VideoManager::Instance()->SetDepth(kHiddenClipCameraDepth);
        // The exchange takes the remembered clip and clears it, so a second call moves no quad and
        // only repeats the depth change and the stop.
        if (const std::optional<VideoClipName> clip = std::exchange(ClipInFront(), std::nullopt)) {
            VideoManager::Instance()->SetZPosition(kHiddenClipQuadDepth, *clip);
        }
        VideoManager::StopVideo();
    }
}

void HomeRunSequenceView::StopShow() {
    StopVideo();
    if (TimelineCutsceneManager::IsValid()) {
        TimelineCutsceneManager::Instance()->Stop();
    }
    // The scoreboard can call this after the sequence has closed, when the match or its fielders
    // may be gone, so both are checked before use.
    if (BallGameModel::IsValid() && Match().FielderCollection()) {
        Match().ResetHeadJoints(kCutsceneFielders);
        // Undoes the head correction that PlayCutscene switched on. Both must name the same
        // fielders, or one would keep the cutscene's setting in play.
        Match().ToggleHeadCorrection(kCutsceneFielders, false, true);
    }
}

void HomeRunSequenceView::CloseView() {
    // The flag is set before anything else, so a call that comes while the view is closing, or
    // after it, returns at once and the play is not ended twice.
    if (std::exchange(_isClosed, true)) {
        return;
    }
    ReceivedFigures().reset();
    if (scoreboardView) {
        // The board was created under this view's object, which is about to be hidden. Moving it
        // up to the parent keeps it on screen after the sequence.
        scoreboardView->GetNode().SetParent(uiObject->Parent(), false);
    }
    StopShow();
    ShowScoredRunners(true, Match().CurrentAtBat()->Batter()->Id());
    MultiplayerManager::Get().onConnectedToServer.RemoveAll(this);
    AudioScripts::Instance()->MusicHomeRun->Stop();
    // The match is told first, then the event makes the component request the end of the context,
    // and the view hides last.
    Match().HomeRunCutsceneFinished();
    DispatchEvent(UIEventID::eHomeRunSequenceComplete, PrimaryDevice());
    Hide();
}

void HomeRunSequenceView::PlayAnim(int animationController, int animationType) {
    const auto& animators = _menuVariables->HomeRunSequenceAnimators;
    // The cast turns a negative index into a huge one, so a single comparison rejects both -1 and
    // an index past the end. The second test rejects an empty slot.
    if (static_cast<std::size_t>(animationController) < animators.size() && animators[animationController]) {
        PlayAnimation(animators[animationController], animationType);
    } else {
        // With nothing to play, the animation counts as finished, so a missing animator on the
        // outro still closes the view instead of leaving the sequence open.
        OnAnimationFinished(animationType);
    }
}

void HomeRunSequenceView::OnAnimationFinished(int clip) {
    using enum HomeRunSequenceVariables::eAnimationList;
    // Of the listed animations, Outro (1) closes the view and RollText (99) only logs; Intro (0)
    // and unlisted numbers do nothing.
    if (clip == engine::ToInt(RollText)) {
        framework::Log::Error("HomeRunSequenceView OnAnimationFinished RollText legacy functionality is now broken.");
    } else if (clip == engine::ToInt(Outro)) {
        CloseView();
    }
}

}  // namespace game
