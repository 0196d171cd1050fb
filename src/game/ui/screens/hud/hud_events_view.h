/*
 * Declares the HUD's event banners: EventPanel bundles the nodes and labels of one layout, and
 * HUDEventsView keeps five of them, fills the one that suits the incoming data and can hide it
 * again after a delay.
 */
#pragma once

#include <memory>

#include "engine/core/data/described.h"
#include "engine/core/lifetime/ref.h"
#include "engine/core/lifetime/routine.h"
#include "game/ui/screens/hud/hud_records.h"
#include "game/ui/widgets/segment_ui_view.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace game {

struct EventPanel {
    ENGINE_DESCRIBED(EventPanel);

    eEventPanelType type = eEventPanelType::None;
    engine::Ref<engine::Node> panel;
    // UpdateViewBaseOnModel neither fills nor shows a panel without this label.
    engine::Ref<engine::Label> label1;
    engine::Ref<engine::Label> label2;
    // Holds the unit after a value; LabelLabel does not use it.
    engine::Ref<engine::Label> label3;
    engine::Ref<engine::Node> leftRoot;
    engine::Ref<engine::Node> rightRoot;
};

/// The banners that call a pitch or a play, one at a time.
class HUDEventsView : public SegmentUIView {
public:
    void UpdateViewBaseOnModel(std::shared_ptr<HUDEventsDataInformation> data);
    void SetEventVisible(eEventPanelType eventTypeToShow, bool show);
    void HideEvent(eEventPanelType type);
    void HideAllEvents();

    void OnDisable() override { HideAllEvents(); }

    EventPanel eventBase;
    EventPanel eventLong;
    EventPanel eventLightBG;
    EventPanel eventTwoLabels;
    EventPanel eventPitchSpeed;

private:
    ENGINE_DESCRIBED(HUDEventsView);

    const EventPanel* PanelFor(eEventPanelType type) const;
    void ShowSwingTiming(bool show) const;
    engine::Routine AutoHide();

    float timeTillAutoHide = 0.0f;
    bool autoHide = false;
    int showSwingTimingCode = SwingTimingCode::kNotShown;
    // The banner that the running timer will take down; it stays None for one shown without a
    // timer.
    eEventPanelType currentPanelType = eEventPanelType::None;
    engine::RoutineHandle _autoHideRoutine;
};

}  // namespace game
