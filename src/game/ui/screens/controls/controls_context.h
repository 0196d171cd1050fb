/*
 * Declares the component that drives the controls screen and the two contexts that carry it, which
 * differ in their base class. Between Enter and Leave the component holds the view and at most one
 * open segment for each of two players. SELECT toggles the segment of the player who pressed it,
 * and a change made there raises the flag that decides whether SaveSettings does anything.
 */
#pragma once

#include "game/ui/framework/controllers/screen_contexts.h"
#include "game/ui/screens/controls/controls_view.h"
#include "game/ui/screens/online/multiplayer_listener_components.h"
#include "game/ui/screens/settings/ranked_timer_relay.h"

namespace game {

/// Opens and closes each local player's choice of control scheme, and saves what they choose.
class ControlsComponent : public MultiplayerManagerCallbackListenerComponent {
public:
    ControlsComponent();

    Device GetDevice() override;

protected:
    framework::GFAsyncTaskPtr Enter(std::uint32_t actionTaskUid) override;
    framework::GFAsyncTaskPtr Leave(std::uint32_t actionTaskUid) override;

private:
    using Segment = ControlsMenuUserControlPopupSegmentView;

    bool HandleSelectInput(UIElement* element, Device device, UIInputType type, UIInputState state);
    // Takes the segment by reference, since its being null or not chooses between opening and
    // closing, and the new state is written back to it.
    void TogglePanel(const ControlsVariables::PlayerPanel& player, engine::Ref<Segment>& segment, Device device);
    Segment* CreateControlPopupSegment(engine::Node* anchor, Device device);
    void SaveSettings() const;

    bool _aSettingHasChanged = false;
    /// Each is null while its panel is closed.
    engine::Ref<Segment> p1ControlSegement;
    engine::Ref<Segment> p2ControlSegement;
    engine::Ref<ControlsView> View;
    RankedTimerRelay _rankedTimer;
};

class ControlsContext : public MainMenuScreenContext {
public:
    ControlsContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName, UIScreenID uiScreenId);
};

class ControlsInGameContext : public ScreenContext {
public:
    ControlsInGameContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName, UIScreenID uiScreenId);
};

}  // namespace game
