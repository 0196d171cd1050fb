/*
 * Declares the two HUD score views and the widget references they write to, together with a
 * component that holds the references of another board. Callers pass a shared record to
 * UpdateViewBaseOnModel, and the private Show methods spread it over the widgets. The views hold
 * references to widgets and no game data, so what is on screen is the result of the last update,
 * apart from ResetOuts and the animations that TriggerAnim starts.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/core/lifetime/ref.h"
#include "engine/scene/component.h"
#include "game/ui/widgets/segment_ui_view.h"

namespace engine {
// Names are enough here, since the members below only refer to these classes; code that calls into
// them has to include their own headers.
class Animator;
class Label;
class Node;
class Picture;
class Sprite;
}  // namespace engine

namespace game {

struct HUDScorePanelDataInformation;
struct HUDScoreboardDataInformation;
class PostGamePitcherPanel;
class UIObjectTracker;

/// The score bug.
class HUDScorePanelView : public SegmentUIView {
public:
    // NONE is accepted by TriggerAnim and fires nothing.
    enum class SCORE_PANEL_ANIM_PARAMS { NONE, PANEL_IN, PANEL_OUT, PITCH_SPEED_IN, BOX_ICONS_OUT };
    // Has to equal the layer's name in the animator, because IsBoxIconsAnimPlaying looks the layer
    // up by this text.
    static constexpr const char* LAYER_BOX_ICONS_NAME = "Box";

    void UpdateViewBaseOnModel(std::shared_ptr<HUDScorePanelDataInformation> data);
    void TriggerAnim(SCORE_PANEL_ANIM_PARAMS anim) const;
    bool IsBoxIconsAnimPlaying() const;

    // Clears the out marks without a data record and leaves the rest of the panel alone. The next
    // update sets them again from the record's outs.
    void ResetOuts() const { ShowOuts(0); }

    engine::Ref<engine::Label> awayTeamName;
    engine::Ref<engine::Label> awayTeamScore;
    engine::Ref<engine::Label> homeTeamName;
    engine::Ref<engine::Label> homeTeamScore;
    engine::Ref<engine::Label> pitchSpeed;
    engine::Ref<engine::Label> inningNumber;
    engine::Ref<engine::Label> inningOrdinalSuffix;
    engine::Ref<engine::Label> count;
    engine::Ref<engine::Sprite> runner1st;
    engine::Ref<engine::Sprite> runner2nd;
    engine::Ref<engine::Sprite> runner3rd;
    // Shown when at least one base is occupied and no strike-out is on display.
    engine::Ref<engine::Sprite> runnerBG;
    // Fills the space of the bases when they are all empty and no strike-out is on display.
    engine::Ref<engine::Sprite> VexaLogo;
    engine::Ref<engine::Sprite> strikeOutGraphic;
    engine::Ref<engine::Sprite> inningArrow;
    engine::Ref<engine::Node> out1st;
    engine::Ref<engine::Node> out2nd;
    engine::Ref<engine::Node> out3rd;
    engine::Ref<engine::Animator> panelAnimator;
    engine::Ref<UIObjectTracker> offScreenUITracker;

private:
    ENGINE_DESCRIBED(HUDScorePanelView);

    void ShowBases(const HUDScorePanelDataInformation& data) const;
    void ShowOuts(int outs) const;
};

// One card for a coming batter. The board holds three of them by value and fills them in the order
// of the record's nextBatters.
struct BatterUpNext {
    ENGINE_DESCRIBED(BatterUpNext);

    engine::Ref<engine::Label> Name;
    engine::Ref<engine::Label> HitsAtBatRatio;
    engine::Ref<engine::Picture> Photo;
};

/// The line score between two half innings and after the game.
class HUDScoreboardView : public SegmentUIView {
public:
    // The width of the window of innings. The label lists may be shorter; labels beyond this count
    // are never written.
    static constexpr int kInningColumns = 9;

    void UpdateViewBaseOnModel(std::shared_ptr<HUDScoreboardDataInformation> data);

    engine::Ref<engine::Label> awayTeamName;
    engine::Ref<engine::Label> awayTeamScore;
    // Gets the same number as awayTeamScore, as do the home team's two labels.
    engine::Ref<engine::Label> awayTeamRuns;
    engine::Ref<engine::Label> awayTeamHits;
    engine::Ref<engine::Label> awayTeamErrors;
    // Shown only after the game, and then only if the record asks for win-loss records.
    engine::Ref<engine::Label> awayTeamRecord;
    engine::Ref<engine::Label> homeTeamName;
    engine::Ref<engine::Label> homeTeamScore;
    engine::Ref<engine::Label> homeTeamRuns;
    engine::Ref<engine::Label> homeTeamHits;
    engine::Ref<engine::Label> homeTeamErrors;
    engine::Ref<engine::Label> homeTeamRecord;
    // Index 0 is the first inning in the window, which is not always inning 1: at inning 12 it
    // stands for inning 4. The three lists must run in the same order for headers and cells to
    // line up.
    std::vector<engine::Ref<engine::Label>> awayTeamInnings;
    std::vector<engine::Ref<engine::Label>> homeTeamInnings;
    std::vector<engine::Ref<engine::Label>> inningHeaders;
    // Exactly one of this and finalCenterVisual is on after an update, chosen by isEndOfGame.
    engine::Ref<engine::Node> versusCenterVisual;
    engine::Ref<engine::Node> finalCenterVisual;
    engine::Ref<engine::Node> nextBatterPanel;
    engine::Ref<engine::Node> endingPitcherPanel;
    BatterUpNext nextBatter1;
    BatterUpNext nextBatter2;
    BatterUpNext nextBatter3;
    // Hidden with its suffix and arrow once the game is over.
    engine::Ref<engine::Label> nextInning;
    engine::Ref<engine::Label> nextInningOrdinal;
    engine::Ref<engine::Sprite> nextInningArrow;
    // After the game this and homePitcher show the winning and losing pitchers on their own sides;
    // of the two save panels, at most the winning side's is shown.
    engine::Ref<PostGamePitcherPanel> awayPitcher;
    engine::Ref<PostGamePitcherPanel> awaySavePitcher;
    engine::Ref<PostGamePitcherPanel> homeSavePitcher;
    engine::Ref<PostGamePitcherPanel> homePitcher;
    engine::Ref<engine::Animator> scoreboardAnimator;
    /// The prompt that leads on from the final score.
    engine::Ref<engine::Node> continuePrompt;

private:
    ENGINE_DESCRIBED(HUDScoreboardView);

    void ShowTotals(const HUDScoreboardDataInformation& data) const;
    void ShowInnings(const HUDScoreboardDataInformation& data) const;
    void ShowCentre(const HUDScoreboardDataInformation& data) const;
    // Called only for a finished game, since it takes the winner from the record.
    void ShowPitchers(const HUDScoreboardDataInformation& data) const;
};

/// The references of a second line-score board, which content may fill.
class HUD_Scoreboard : public engine::Component {
public:
    engine::Ref<engine::Label> awayTeamName;
    engine::Ref<engine::Label> awayTeamScore;
    engine::Ref<engine::Label> awayTeamRuns;
    engine::Ref<engine::Label> awayTeamHits;
    engine::Ref<engine::Label> awayTeamErrors;
    engine::Ref<engine::Label> homeTeamName;
    engine::Ref<engine::Label> homeTeamScore;
    engine::Ref<engine::Label> homeTeamRuns;
    engine::Ref<engine::Label> homeTeamHits;
    engine::Ref<engine::Label> homeTeamErrors;
    engine::Ref<engine::Label> nextInning;
    engine::Ref<engine::Label> nextInningOrdinal;
    engine::Ref<engine::Label> final;
    std::vector<engine::Ref<engine::Label>> awayTeamInnings;
    std::vector<engine::Ref<engine::Label>> homeTeamInnings;
    std::vector<engine::Ref<engine::Label>> inningHeaders;
    engine::Ref<engine::Sprite> nextInningArrow;
    engine::Ref<engine::Node> nextBatterPanel;
    engine::Ref<engine::Node> endingPitcherPanel;

private:
    ENGINE_DESCRIBED(HUD_Scoreboard);
};

}  // namespace game
