#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "game/data/teams/team.h"
#include "game/localization/ui_localization.h"
#include "game/match/scoring/records/base_type.h"
#include "game/ui/models/segment_ui_model_base.h"
#include "game/ui/screens/hud/hud_records.h"

namespace game {

class GameStatistic;

/// The model of a HUD segment: it changes its record in place, and has its view draw the record again.
template <class T>
class HUDSegmentModel : public SegmentUIModelBase<T> {
public:
    template <class View>
    HUDSegmentModel(View* view, bool drawAtOnce, T first = {})
        : SegmentUIModelBase<T>(std::make_shared<T>(std::move(first)), view, &View::UpdateViewBaseOnModel, drawAtOnce) {
    }

protected:
    void RaiseChanged() { this->Data().modelProperty.OnValueChanged.Raise(this->Record()); }

    void Replace(const T& value) {
        if (*this->Record() != value) {
            *this->Record() = value;
            RaiseChanged();
        }
    }
};

/// The count, the outs, the inning, the bases and the score.
class HUDScorePanelModel : public HUDSegmentModel<HUDScorePanelDataInformation> {
public:
    static constexpr int kUiMaxStrikeCount = 2;
    static constexpr int kUiMaxBallCount = 3;

    /// What is left out stays as it is.
    struct Change {
        std::optional<bool> homeTeamAtBat{};
        std::optional<int> strikeCounts{};
        std::optional<int> ballCounts{};
        std::optional<float> pitchSpeed{};
        UILocalization::LocalizedMessage pitchSpeedMSG = UILocalization::LocalizedMessage::MilesPerHour;
        std::optional<int> inning{};
        std::optional<int> outs{};
        std::optional<eTeam> homeTeam{};
        std::optional<int> homeTeamScore{};
        std::optional<eTeam> awayTeam{};
        std::optional<int> awayTeamScore{};
        /// Any but `Unknown` also has the runners counted again.
        eScorePanelState newState = eScorePanelState::Unknown;
    };

    using HUDSegmentModel::HUDSegmentModel;
    using HUDSegmentModel::UpdateModel;
    void UpdateModel(const Change& change);

    static bool HasRunnerOn(eBaseType base);

private:
    eTeam homeTeamID = eTeam::Zarvo;
    eTeam awayTeamID = eTeam::Zarvo;
};

/// The line score, with the next batters or, after the game, the pitchers of record.
class HUDScoreBoardModel : public HUDSegmentModel<HUDScoreboardDataInformation> {
public:
    using HUDSegmentModel::HUDSegmentModel;
    using HUDSegmentModel::UpdateModel;
    void UpdateModel();

    static std::string GetOrdinalText(int innings);

private:
    void FillNextBatters();
    void FillPitchersOfRecord(const GameStatistic& game);
};

class HUDEventsModel : public HUDSegmentModel<HUDEventsDataInformation> {
public:
    using HUDSegmentModel::HUDSegmentModel;

    /// The view draws whatever record it is handed, so a missing one leaves the last message in place.
    void UpdateModel(std::shared_ptr<HUDEventsDataInformation> data) override {
        if (data) {
            HUDSegmentModel::UpdateModel(std::move(data));
        }
    }

    /// The same message is shown again; an empty one is ignored.
    void UpdateModel(const EventPanelContent& content, bool showImmediately, bool autoHide, float timeTillAutoHide,
                     int showSwingTimingCode);
};

class HUDCalloutsModel : public HUDSegmentModel<HUDCalloutsDataInformation> {
public:
    using HUDSegmentModel::HUDSegmentModel;

    /// A missing record leaves the callouts as they are.
    void UpdateModel(std::shared_ptr<HUDCalloutsDataInformation> data) override {
        if (data) {
            HUDSegmentModel::UpdateModel(std::move(data));
        }
    }

    void UpdateBaseRunnersCallouts();
    void UpdatePitcherCallout(bool updateView);

    /// Empties the names over the bases and the mound; who bats and the fielders' scheme stay, and nothing is drawn.
    void ClearAllCallouts() {
        HUDCalloutsDataInformation& data = *Record();
        data.firstBasePlayerCallout = {};
        data.secondBasePlayerCallout = {};
        data.thirdBasePlayerCallout = {};
        data.pitcherPlayerCallout = {};
    }
};

class HUDCurrentBatterModel : public HUDSegmentModel<HUDCurrentBatterInformation> {
public:
    using HUDSegmentModel::HUDSegmentModel;
    using HUDSegmentModel::UpdateModel;

    void UpdateModel(const HUDCurrentBatterInformation& batter) { Replace(batter); }

    bool UseTodaysStats() const { return Record()->useTodaysStats; }

    void UnloadAsset() { Record()->portrait.reset(); }
};

class HUDCurrentPitcherModel : public HUDSegmentModel<HUDCurrentPitcherInformation> {
public:
    using HUDSegmentModel::HUDSegmentModel;
    using HUDSegmentModel::UpdateModel;
    /// Leaves the stamina as it is.
    void UpdateModel(HUDCurrentPitcherInformation pitcher);
    void UpdateStamina(float maxStamina, float currentStamina);

    void UnloadAsset() { Record()->portrait.reset(); }
};

/// Which touch controls suit the main user's role at this moment.
class MHUDControlsModel : public HUDSegmentModel<MHUDControlsDataInformation> {
public:
    using DisplayState = MHUDControlsDataInformation::DisplayState;

    using HUDSegmentModel::HUDSegmentModel;
    using HUDSegmentModel::UpdateModel;
    void UpdateModel(bool isVisible, bool isShowingBattingPitching, bool isBallCaught, bool cutOffAvailable,
                     bool overthrown);

    DisplayState GetCurrentState() const { return Record()->currentState; }
};

}  // namespace game
