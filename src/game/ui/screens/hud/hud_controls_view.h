#pragma once

#include <array>
#include <string_view>

#include <memory>
#include <vector>

#include "engine/core/data/described.h"
#include "engine/core/lifetime/ref.h"
#include "game/ui/widgets/segment_ui_view.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace game {

struct MHUDControlsDataInformation;
class Runner;
class UIRunnerTracker;

/// The small diamond with a dot for each runner.
class HUDMinimapView : public SegmentUIView {
public:
    void SetMinimapVisible(bool isVisible, bool switchFielder) const;
    /// He gets no marker when all are taken.
    void TrackNewRunner(Runner* runner);

    /// By `eBaseType`.
    std::vector<engine::Ref<engine::Node>> baseLocations;
    engine::Ref<engine::Node> basesRoot;
    engine::Ref<engine::Node> buttonSwitchFielder;
    engine::Ref<UIRunnerTracker> baserunnerTemplate;

private:
    ENGINE_DESCRIBED(HUDMinimapView);

    void CreateTrackers();

    std::vector<engine::Ref<UIRunnerTracker>> runnerTrackers;
};

/// The controls for a finger or the mouse.
class M_HUDControlsView : public SegmentUIView {
public:
    void UpdateViewBaseOnModel(std::shared_ptr<MHUDControlsDataInformation> data);
    /// Only dims the button.
    void SetPauseButtonVisibility(bool isPauseAllowed) const;

    void OnUpdate() override;

    engine::Ref<engine::Node> virtualStick;
    engine::Ref<engine::Node> panelBaserunning;
    engine::Ref<engine::Node> panelBatting;
    engine::Ref<engine::Node> panelPitching;
    engine::Ref<engine::Node> panelThrowing;
    engine::Ref<engine::Node> buttonCutoff;
    engine::Ref<engine::Node> minimapAnchorParent;
    engine::Ref<engine::Sprite> buttonPause;

private:
    ENGINE_DESCRIBED(M_HUDControlsView);

    /// Shows the buttons of a group that stand for a base with a runner on it, and the group while one does.
    static void ShowForOccupiedBases(const engine::Node* panel, std::string_view group,
                                     const std::array<std::string_view, 3>& buttonsByBase);

    engine::Ref<HUDMinimapView> minimapView;
};

}  // namespace game
