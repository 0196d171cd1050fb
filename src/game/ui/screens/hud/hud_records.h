/*
 * Holds the plain data that passes from the HUD's models to its views. A model owns one record,
 * changes it in place and has the view draw it, so the records themselves hold almost no logic.
 * Their default values matter: they are what a model starts from when it is given no first record,
 * and what stays on a card when a figure is missing.
 */
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/data/enum.h"
#include "game/localization/ui_localization.h"
#include "game/save/options.h"
#include "game/ui/models/model.h"

namespace engine {
class Texture;
}  // namespace engine

namespace game {

// What the segments of the HUD show. Their models fill these records and their views draw them.

ENGINE_ENUM(eScorePanelState, Unknown, Default, StrikeOut, Bases);
// `None` is -1, so the kinds that can be shown count from 0.
ENGINE_ENUM(eEventPanelType, None = -1, LabelValue, LabelLabel, LabelTeamBG, Label, LabelLong);

/// How the batter missed, for the banner of a strike.
struct SwingTimingCode {
    // Not shown and none are different codes: -1 is the default of an event, 0 is a code in its
    // own right.
    static constexpr int kNotShown = -1;
    static constexpr int kNone = 0;
    static constexpr int kEarly = 1;
    static constexpr int kLate = 2;
    static constexpr int kInside = 3;
    static constexpr int kOutside = 4;
};

struct HUDScorePanelTeamDataInformation {
    std::string teamName;
    int score = 0;
};

struct HUDScorePanelDataInformation {
    int strikeCounts = 0;
    int ballCounts = 0;
    float pitchSpeed = 0.0f;
    std::string pitchSpeedDisplayText;
    int inning = 0;
    /// True for the arrow that points up, which the match sets in the top half.
    ModelData::TrueFalseEmpty homeTeamAtBat = ModelData::TrueFalseEmpty::False;
    int outs = 0;
    bool runnerOnFirstBase = false;
    bool runnerOnSecondBase = false;
    bool runnerOnThirdBase = false;
    // A record starts in `Default`; in a change to the score panel, `Unknown` stands for no new
    // state.
    eScorePanelState currentState = eScorePanelState::Default;
    HUDScorePanelTeamDataInformation homeTeam;
    HUDScorePanelTeamDataInformation awayTeam;
};

struct HUDScoreboardTeamDataInformation {
    std::string teamName;
    int score = 0;
    std::vector<int> inningRuns;
    int errors = 0;
    int hits = 0;
    std::string teamRecord;
};

struct HUDScoreboardBatterDataInformation {
    std::string lastName;
    std::shared_ptr<engine::Texture> portrait;
    int hits = 0;
    int atBats = 0;
};

struct HUDScoreboardPitcherDataInformation {
    std::string WinLoseSaveRecord;
    std::string positionText;
    std::string firstName;
    std::string lastName;
    int strikeOutCount = 0;
    std::shared_ptr<engine::Texture> portrait;
};

struct HUDScoreboardDataInformation {
    int intoInning = 0;
    bool homeTeamAtBat = false;
    HUDScoreboardTeamDataInformation homeTeam;
    HUDScoreboardTeamDataInformation awayTeam;
    // Always three entries; one that is not filled has an empty name and no portrait.
    std::array<HUDScoreboardBatterDataInformation, 3> nextBatters;
    HUDScoreboardPitcherDataInformation winPitcher;
    HUDScoreboardPitcherDataInformation losePitcher;
    HUDScoreboardPitcherDataInformation savePitcher;
    bool isEndOfGame = false;
    bool isHomeTeamWinner = false;
    bool showWinLossRecord = false;
    bool savePitcherUsed = false;
    bool savePitcherIsWinner = false;
};

struct EventPanelContent {
    // Content made without arguments has type `None` and no messages.
    eEventPanelType type = eEventPanelType::None;
    UILocalization::LocalizedMessage msg1 = UILocalization::LocalizedMessage::None;
    UILocalization::LocalizedMessage msg2 = UILocalization::LocalizedMessage::None;
    int value = 0;
    // The default puts the first argument out as it is.
    std::string format = "{0}";
};

struct HUDEventsDataInformation {
    EventPanelContent content;
    bool showImmediately = false;
    bool autoHide = false;
    float timeTillAutoHide = 0.0f;
    int showSwingTimingCode = SwingTimingCode::kNotShown;
};

struct HUDCalloutsPlayerDisplayInformation {
    // Negative, because 0 is a real stamina: a tired pitcher must not be taken for one without a
    // value.
    static constexpr float kNotApplicable = -1.0f;

    // Both names are needed, so a record reset to its defaults counts as nobody, and clearing a
    // callout is enough to have a runner's plate hidden at the next update.
    bool HasNames() const { return !firstName.empty() && !lastName.empty(); }

    std::string firstName;
    std::string lastName;
    float currentStamina = kNotApplicable;
    float maxstamina = kNotApplicable;
    float runnerSpeed = kNotApplicable;
};

struct HUDCalloutsDataInformation {
    HUDCalloutsPlayerDisplayInformation firstBasePlayerCallout;
    HUDCalloutsPlayerDisplayInformation secondBasePlayerCallout;
    HUDCalloutsPlayerDisplayInformation thirdBasePlayerCallout;
    HUDCalloutsPlayerDisplayInformation pitcherPlayerCallout;
    /// The main user bats.
    bool isOffense = false;
    /// The fielding side's scheme, whose keys the pick-offs show.
    eFielderControlScheme defenseScheme = eFielderControlScheme::Classic;
};

struct HUDCurrentBatterInformation {
    // `Replace` in the model compares with this and draws nothing when the card is unchanged.
    // Being defaulted, it takes in new fields by itself. Portraits are compared by pointer, so the
    // same picture in another texture object counts as a change.
    bool operator==(const HUDCurrentBatterInformation&) const = default;

    std::string fullName;
    std::string position;
    // Counts from 0; the view adds 1.
    int batterIndex = 0;
    // The record shares ownership of the texture, which it gives up when the model's `UnloadAsset`
    // resets the pointer.
    std::shared_ptr<engine::Texture> portrait;
    bool useTodaysStats = false;
    std::string battingAverage = ".000";
    int SB = 0;
    int HR = 0;
    /// Names the season that the figures are from.
    std::string lastSeasonStats;
    std::string todayStats;
};

struct HUDCurrentPitcherInformation {
    // The stamina takes part in the comparison too, so a card with the stamina left at 0 differs
    // from one that has it.
    bool operator==(const HUDCurrentPitcherInformation&) const = default;

    std::string fullName;
    std::string position;
    std::string initial;
    std::shared_ptr<engine::Texture> portrait;
    std::string ERA = "0.00";
    int strikeOuts = 0;
    std::string WHIP = "0.00";
    // A maximum of 0 means no stamina is known yet, and the view divides only by a maximum above
    // 0.
    float maxStamina = 0.0f;
    float currentStamina = 0.0f;
};

struct MHUDControlsDataInformation {
    enum class DisplayState {
        // Set to -1 so that `HIDE_ALL`, the state a record starts in, is 0.
        NONE = -1,
        HIDE_ALL,
        PITCHING,
        BATTING,
        RUNNING,
        FIELDING_AUTO_NO_BALL,
        FIELDING_ASSISTED_NO_BALL,
        FIELDING_MANUAL_NO_BALL,
        FIELDING_AUTO_WITH_BALL,
        FIELDING_ASSISTED_WITH_BALL_CUTOFF,
        FIELDING_ASSISTED_WITH_BALL_NO_CUTOFF,
        FIELDING_MANUAL_WITH_BALL_CUTOFF,
        FIELDING_MANUAL_WITH_BALL_NO_CUTOFF
    };

    DisplayState currentState = DisplayState::HIDE_ALL;
};

}  // namespace game
