/*
 * Switches the on-screen controls to suit the current play and puts runners on the minimap.
 * ControlsOf turns a display state into a set of bits, and each bit then shows or hides one panel
 * or button, with the minimap bits passed on to HUDMinimapView. OnUpdate works beside that path:
 * inside the batting and pitching panels it polls the match for occupied bases and shows only the
 * buttons that apply. Runner markers are made on demand and handed out one per runner.
 */
#include "game/ui/screens/hud/hud_controls_view.h"

#include <algorithm>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/widgets/sprite.h"
#include "game/match/scoring/records/base_type.h"
#include "game/running/runner.h"
#include "game/ui/screens/hud/hud_models.h"
#include "game/ui/screens/hud/hud_records.h"
#include "game/ui/screens/hud/hud_trackers.h"
#include "game/ui/screens/screen_helpers.h"
#include "game/ui/widgets/segment_ui_view.h"

namespace game {

namespace {

constexpr float kLockedPauseButtonAlpha = 0.5f;

// Each value is a single bit, so a state's controls can be joined with | and tested one by one
// with &. kStick | kThrowing | kMinimap, for example, is 1 + 16 + 128 = 145.
enum ControlBit {
    kStick = 1,
    kRunning = 2,
    kBatting = 4,
    kPitching = 8,
    kThrowing = 16,
    kCutoff = 32,
    kSwitchFielder = 64,
    kMinimap = 128
};

int ControlsOf(MHUDControlsDataInformation::DisplayState state) {
    using enum MHUDControlsDataInformation::DisplayState;
    switch (state) {
        case PITCHING:
            return kStick | kPitching;
        case BATTING:
            return kStick | kBatting;
        case RUNNING:
            return kRunning | kMinimap;
        case FIELDING_AUTO_NO_BALL:
        case FIELDING_ASSISTED_NO_BALL:
        case FIELDING_AUTO_WITH_BALL:
            return kMinimap;
        case FIELDING_MANUAL_NO_BALL:
            return kStick | kSwitchFielder | kMinimap;
        case FIELDING_ASSISTED_WITH_BALL_CUTOFF:
        case FIELDING_MANUAL_WITH_BALL_CUTOFF:
            return kStick | kThrowing | kCutoff | kMinimap;
        case FIELDING_ASSISTED_WITH_BALL_NO_CUTOFF:
        case FIELDING_MANUAL_WITH_BALL_NO_CUTOFF:
            return kStick | kThrowing | kMinimap;
        // HIDE_ALL ends up here, and zero hides every control.
        default:
            return 0;
    }
}

}  // namespace

ENGINE_TYPE(HUDMinimapView, SegmentUIView) {
    ENGINE_FIELD(baseLocations);
    ENGINE_FIELD(basesRoot);
    ENGINE_FIELD(buttonSwitchFielder);
    ENGINE_FIELD(baserunnerTemplate);
}

ENGINE_TYPE(M_HUDControlsView, SegmentUIView) {
    ENGINE_FIELD(virtualStick);
    ENGINE_FIELD(panelBaserunning);
    ENGINE_FIELD(panelBatting);
    ENGINE_FIELD(panelPitching);
    ENGINE_FIELD(panelThrowing);
    ENGINE_FIELD(buttonCutoff);
    ENGINE_FIELD(minimapAnchorParent);
    ENGINE_FIELD(buttonPause);
}

void HUDMinimapView::SetMinimapVisible(bool isVisible, bool switchFielder) const {
    SetShown(this, isVisible);
    SetShown(buttonSwitchFielder, switchFielder);
}

// Makes one marker per base location. The loop counts what is already there, so a repeated call
// adds nothing unless baseLocations has grown. A marker with a null runner is a free one, which is
// what TrackNewRunner looks for.
void HUDMinimapView::CreateTrackers() {
    while (runnerTrackers.size() < baseLocations.size()) {
        UIRunnerTracker* tracker = engine::Instantiate(*baserunnerTemplate, basesRoot);
        tracker->SetUiBasePositions(baseLocations);
        tracker->SetRunner(nullptr);
        runnerTrackers.emplace_back(tracker);
    }
}

void HUDMinimapView::TrackNewRunner(Runner* runner) {
    // The first batter comes up before the map has ever been shown.
    CreateTrackers();
    // One search serves both questions: null finds a free marker, a runner finds the marker he
    // already has.
    const auto trackerOf = [this](const Runner* wanted) {
        return std::ranges::find_if(runnerTrackers,
                                    [wanted](const auto& tracker) { return tracker->Runner() == wanted; });
    };
    // A runner who already has a marker gets no second one, and a null runner changes nothing.
    if (const auto free = trackerOf(nullptr);
        trackerOf(runner) == runnerTrackers.end() && free != runnerTrackers.end()) {
        (*free)->SetRunner(runner);
    }
}

// The range check relies on HIDE_ALL being the lowest state and
// FIELDING_MANUAL_WITH_BALL_NO_CUTOFF the highest, so a state added outside them would be ignored
// here.
void M_HUDControlsView::UpdateViewBaseOnModel(std::shared_ptr<MHUDControlsDataInformation> data) {
    using enum MHUDControlsDataInformation::DisplayState;
    // No state, or one that we do not know, leaves the controls of the last.
    if (!data || data->currentState < HIDE_ALL || data->currentState > FIELDING_MANUAL_WITH_BALL_NO_CUTOFF) {
        return;
    }
    const auto has = [controls = ControlsOf(data->currentState)](ControlBit bit) { return (controls & bit) != 0; };
    SetShown(virtualStick, has(kStick));
    SetShown(panelBaserunning, has(kRunning));
    SetShown(panelBatting, has(kBatting));
    SetShown(panelPitching, has(kPitching));
    SetShown(panelThrowing, has(kThrowing));
    SetShown(buttonCutoff, has(kCutoff));
    // Looked up once and kept; while nothing is found, the next update tries again.
    if (!minimapView && minimapAnchorParent) {
        minimapView = minimapAnchorParent->GetComponentInChildren<HUDMinimapView>(true);
    }
    if (minimapView) {
        minimapView->SetMinimapVisible(has(kMinimap), has(kSwitchFielder));
    }
}

void M_HUDControlsView::OnUpdate() {
    // A steal or a pick-off needs a runner on the base that the button stands for.
    ShowForOccupiedBases(panelBatting.Get(), "Steal", {"AdvanceSecond", "AdvanceThird", "AdvanceHome"});
    ShowForOccupiedBases(panelPitching.Get(), "Pickoff", {"PickOffFirst", "PickOffSecond", "PickOffThird"});
}

void M_HUDControlsView::ShowForOccupiedBases(const engine::Node* panel, std::string_view group,
                                             const std::array<std::string_view, 3>& buttonsByBase) {
    // Activity is tested on the panel, not on the group. The group is switched off below when the
    // bases are empty, and a test on it would keep it from coming back.
    engine::Node* buttons = panel != nullptr && panel->IsActiveInHierarchy() ? panel->FindDescendant(group) : nullptr;
    if (buttons == nullptr) {
        return;
    }
    constexpr std::array kBases{eBaseType::ke_FirstBase, eBaseType::ke_SecondBase, eBaseType::ke_ThirdBase};
    bool anyRunner = false;
    // Both arrays run from first base to third. With a runner on second alone, the Steal group
    // shows AdvanceThird, hides the other two and stays up itself.
    for (std::size_t base = 0; base < kBases.size(); ++base) {
        const bool isOccupied = HUDScorePanelModel::HasRunnerOn(kBases[base]);
        if (engine::Node* button = buttons->FindDescendant(buttonsByBase[base])) {
            button->SetActive(isOccupied);
        }
        anyRunner |= isOccupied;
    }
    buttons->SetActive(anyRunner);
}

void M_HUDControlsView::SetPauseButtonVisibility(bool isPauseAllowed) const {
    if (buttonPause) {
        buttonPause->SetAlpha(isPauseAllowed ? 1.0f : kLockedPauseButtonAlpha);
    }
}

}  // namespace game
