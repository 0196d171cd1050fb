/*
 * Fills and shows an event banner, with an optional timer that takes it down.
 * UpdateViewBaseOnModel clears what is up, writes the texts, stores the timing settings and, if
 * asked, calls SetEventVisible, which can also be called later to show the prepared banner.
 * SetEventVisible starts the timer and, for some banner types, brings up the swing timing on
 * eventLightBG as well. HideEvent and HideAllEvents stop the timer.
 */
#include "game/ui/screens/hud/hud_events_view.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/lifetime/routine.h"
#include "engine/core/text/text_format.h"
#include "engine/scene/node.h"
#include "engine/ui/text/label.h"
#include "game/localization/ui_localization.h"
#include "game/ui/screens/hud/hud_records.h"
#include "game/ui/screens/screen_helpers.h"
#include "game/ui/widgets/segment_ui_view.h"

namespace game {

namespace {

int WidthOf(const engine::Label* label) {
    return label != nullptr ? label->Width() : 0;
}

/// A banner that lacks a label or a root is centred on what it has.
void CentreLabels(const EventPanel& panel, bool hasUnit) {
    // A wider label1 raises the offset by half the difference, and a unit lowers it by half its
    // own width. Widths of 100, 60 and 30 give 20 - 15 = 5, the same for both roots.
    const int offset = (WidthOf(panel.label1) - WidthOf(panel.label2)) / 2 - (hasUnit ? WidthOf(panel.label3) / 2 : 0);
    for (engine::Node* root : {panel.leftRoot, panel.rightRoot}) {
        if (root != nullptr) {
            root->SetLocalPosition({offset, root->LocalPosition().y, root->LocalPosition().z});
        }
    }
}

}  // namespace

ENGINE_TYPE(EventPanel) {
    ENGINE_FIELD(type);
    ENGINE_FIELD(panel);
    ENGINE_FIELD(label1);
    ENGINE_FIELD(label2);
    ENGINE_FIELD(label3);
    ENGINE_FIELD(leftRoot);
    ENGINE_FIELD(rightRoot);
}

ENGINE_TYPE(HUDEventsView, SegmentUIView) {
    ENGINE_FIELD(eventBase);
    ENGINE_FIELD(eventLong);
    ENGINE_FIELD(eventLightBG);
    ENGINE_FIELD(eventTwoLabels);
    ENGINE_FIELD(eventPitchSpeed);
}

const EventPanel* HUDEventsView::PanelFor(eEventPanelType type) const {
    switch (type) {
        case eEventPanelType::LabelValue:
            return &eventPitchSpeed;
        case eEventPanelType::LabelLabel:
            return &eventTwoLabels;
        case eEventPanelType::LabelTeamBG:
            return &eventBase;
        case eEventPanelType::Label:
            return &eventLightBG;
        case eEventPanelType::LabelLong:
            return &eventLong;
        // None lands here; the callers take null as nothing to show.
        default:
            return nullptr;
    }
}

// Null data leaves the current banner alone, while any other data takes it down, even when its
// type has no panel.
void HUDEventsView::UpdateViewBaseOnModel(std::shared_ptr<HUDEventsDataInformation> data) {
    if (!data) {
        return;
    }
    HideAllEvents();
    const EventPanelContent& content = data->content;
    const EventPanel* panel = PanelFor(content.type);
    if (panel == nullptr || !panel->label1) {
        return;
    }
    const bool hasValue = content.type == eEventPanelType::LabelValue;
    SetLabel(panel->label1, UILocalization::GetEventMessage(content.msg1));
    if (hasValue) {
        SetLabel(panel->label2, engine::FormatText(content.format, content.value));
    }
    if (content.msg2 != UILocalization::LocalizedMessage::None) {
        // A value sits in label2, which moves the second message to label3 as its unit.
        SetLabel(hasValue ? panel->label3 : panel->label2, UILocalization::GetEventMessage(content.msg2));
    }
    // Centring reads the label widths, so it has to follow the texts.
    if (hasValue || content.type == eEventPanelType::LabelLabel) {
        CentreLabels(*panel, hasValue);
    }

    // Stored before SetEventVisible, which reads autoHide and showSwingTimingCode at once and
    // starts the routine that reads timeTillAutoHide.
    autoHide = data->autoHide;
    timeTillAutoHide = data->timeTillAutoHide;
    showSwingTimingCode = data->showSwingTimingCode;
    if (data->showImmediately) {
        SetEventVisible(content.type, true);
    }
}

void HUDEventsView::SetEventVisible(eEventPanelType eventTypeToShow, bool show) {
    const EventPanel* panel = PanelFor(eventTypeToShow);
    // Nothing would take down a banner that was put up while the HUD is away.
    if (panel == nullptr || !panel->panel || (show && !GetNode().IsActiveInHierarchy())) {
        return;
    }
    SetShown(panel->panel, show);
    // The swing timing borrows eventLightBG, the panel of Label itself, so running this for Label
    // would overwrite or hide that banner.
    if (eventTypeToShow != eEventPanelType::LabelLabel && eventTypeToShow != eEventPanelType::Label) {
        ShowSwingTiming(show);
    }
    if (show && autoHide) {
        currentPanelType = eventTypeToShow;
        // The old timer is stopped first, or it would run out early on the new banner.
        _autoHideRoutine.Stop();
        _autoHideRoutine = StartRoutine(AutoHide());
    }
}

// Any code but early or late hides the light panel, even when show is true.
void HUDEventsView::ShowSwingTiming(bool show) const {
    const bool isLate = showSwingTimingCode == SwingTimingCode::kLate;
    const bool hasTiming = show && (isLate || showSwingTimingCode == SwingTimingCode::kEarly);
    if (hasTiming) {
        SetLabel(eventLightBG.label1, isLate ? UILocalization::kLate() : UILocalization::kEarly());
    }
    SetShown(eventLightBG.panel, hasTiming);
}

engine::Routine HUDEventsView::AutoHide() {
    co_await engine::RealSeconds(timeTillAutoHide);
    HideEvent(currentPanelType);
}

void HUDEventsView::HideEvent(eEventPanelType type) {
    SetEventVisible(type, false);
    _autoHideRoutine.Stop();
    currentPanelType = eEventPanelType::None;
}

void HUDEventsView::HideAllEvents() {
    for (const EventPanel* panel : {&eventBase, &eventLong, &eventLightBG, &eventTwoLabels, &eventPitchSpeed}) {
        SetShown(panel->panel, false);
    }
    _autoHideRoutine.Stop();
    currentPanelType = eEventPanelType::None;
}

}  // namespace game
