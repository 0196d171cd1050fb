#pragma once

#include <memory>
#include <string>

#include "engine/core/lifetime/ref.h"
#include "engine/core/lifetime/routine.h"
#include "engine/core/lifetime/subscriptions.h"
#include "engine/scene/component.h"
#include "game/match/camera_mode.h"
#include "game/match/scoring/records/team_side.h"
#include "game/match/types/match_enums.h"
#include "game/ui/screens/hud/hud_models.h"
#include "game/ui/widgets/segment_ui_view.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

struct HUDHomeRunScoreboardDataInformation {
    /// As the match stands now.
    static HUDHomeRunScoreboardDataInformation FromMatch();

    bool isHomeTeamOnOffense = false;
    std::string homeTeamName;
    std::string awayTeamName;
    int offenseTeamScoreBeforeHR = 0;
    int homeTeamScore = 0;
    int awayTeamScore = 0;
};

class HUDHomeRunScoreboardModel : public HUDSegmentModel<HUDHomeRunScoreboardDataInformation> {
public:
    using HUDSegmentModel::HUDSegmentModel;
    using HUDSegmentModel::UpdateModel;

    void UpdateModel() {
        *Record() = HUDHomeRunScoreboardDataInformation::FromMatch();
        RaiseChanged();
    }
};

/// A board on which the batting side's score flips to its new value. The visitors are on the left.
class HomeRunScoreLabels : public SegmentUIView {
protected:
    void ShowScores(const HUDHomeRunScoreboardDataInformation& data) const;

private:
    ENGINE_DESCRIBED(HomeRunScoreLabels);

    engine::Ref<engine::Label> _leftTeamScore;
    engine::Ref<engine::Label> _leftTeamScoreIncreased;
    engine::Ref<engine::Label> _rightTeamScore;
    engine::Ref<engine::Label> _rightTeamScoreIncreased;
    engine::Ref<engine::Label> _leftTeamName;
    engine::Ref<engine::Label> _rightTeamName;
};

/// The last picture of the home-run sequence. It stays up after the sequence, until the match has something to show.
class HUD_HomerunScoreboardView : public HomeRunScoreLabels {
public:
    void UpdateViewBaseOnModel(std::shared_ptr<HUDHomeRunScoreboardDataInformation> data);
    /// The events of its clips.
    void CloseView();
    void DestroyScoreboard();

private:
    ENGINE_DESCRIBED(HUD_HomerunScoreboardView);

    void CloseScoreboardOnFinalScoreboard(CameraMode mode);
    void CloseScoreboardOnReset(bool newHalfInning, bool newBatter);
    void CloseVideoIfGameEnding(TeamSide winningSide, eForfeitType forfeitType);
    engine::Routine PlaySoundLater();

    /// The wait between the scoreboard's showing and its sound.
    float delayBeforePlaySound = 1.0f;
    bool hasPlayedSound = false;
    /// The handlers that its showing and closing add, for as long as it lives.
    engine::Subscriptions _subscriptions;
};

/// A board for a cutscene to carry, which fills itself when it appears.
class HomerunScoreboard : public HomeRunScoreLabels {
public:
    void CloseView();
    void OnEnable() override;

private:
    ENGINE_DESCRIBED(HomerunScoreboard);
};

/// Passes a cutscene's events on to the sequence.
class CutsceneAnimationCallback : public engine::Component {
public:
    void OnCutsceneAnimation(int clip);

private:
    ENGINE_DESCRIBED(CutsceneAnimationCallback);
};

}  // namespace game
