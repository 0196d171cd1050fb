#include <gtest/gtest.h>

#include <memory>

#include "engine/core/lifetime/trackable.h"
#include "game/localization/ui_localization.h"
#include "game/save/options.h"
#include "game/ui/screens/hud/hud_models.h"
#include "game/ui/screens/hud/hud_records.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// Takes the place of the message segment, and counts how often a message would be put up.
class MessageShowings : public engine::Trackable {
public:
    void UpdateViewBaseOnModel(std::shared_ptr<HUDEventsDataInformation> data) { ++count; }

    int count = 0;
};

using Msg = UILocalization::LocalizedMessage;

class HudEventsModel : public EngineTest {
protected:
    HudEventsModel() : model(&showings, false) {}

    MessageShowings showings;
    HUDEventsModel model;
};

// A message without a panel or without its first line is ignored and leaves the last one standing; any other message
// is put up every time it is sent, even when it is the one already shown.
TEST_F(HudEventsModel, AnEmptyMessageIsIgnoredAndTheSameMessageIsShownAgain) {
    const EventPanelContent strike{.type = eEventPanelType::Label, .msg1 = Msg::MilesPerHour};

    struct Case {
        const char* what;
        EventPanelContent content;
        bool shown;
    };
    const Case cases[] = {
        {"a message", strike, true},
        {"the same message", strike, true},
        {"no first line", {.type = eEventPanelType::LabelLabel, .msg1 = Msg::None, .msg2 = Msg::MilesPerHour}, false},
        {"no panel", {.type = eEventPanelType::None, .msg1 = Msg::MilesPerHour}, false},
    };
    for (const Case& each : cases) {
        const int before = showings.count;
        model.UpdateModel(each.content, true, true, 2.5f, -1);
        EXPECT_EQ(showings.count - before, each.shown ? 1 : 0) << each.what;
        EXPECT_EQ(model.Record()->content.type, eEventPanelType::Label) << each.what << ": the shown message stays";
    }
    EXPECT_TRUE(model.Record()->autoHide);
    EXPECT_FLOAT_EQ(model.Record()->timeTillAutoHide, 2.5f);
}

// A record that is not there is refused: the message that stands stays, and nothing is drawn.
TEST_F(HudEventsModel, AMissingRecordLeavesTheShownMessage) {
    model.UpdateModel({.type = eEventPanelType::Label, .msg1 = Msg::MilesPerHour}, true, false, 1.0f, -1);
    const int before = showings.count;
    model.UpdateModel(std::shared_ptr<HUDEventsDataInformation>());
    ASSERT_NE(model.Record(), nullptr);
    EXPECT_EQ(model.Record()->content.msg1, Msg::MilesPerHour);
    EXPECT_EQ(showings.count, before);

    auto next = std::make_shared<HUDEventsDataInformation>();
    next->content = {.type = eEventPanelType::LabelLong, .msg1 = Msg::MilesPerHour};
    model.UpdateModel(next);
    EXPECT_EQ(model.Record(), next);
    EXPECT_EQ(showings.count, before + 1);
}

/// Takes the place of the callouts segment.
class CalloutDrawings : public engine::Trackable {
public:
    void UpdateViewBaseOnModel(std::shared_ptr<HUDCalloutsDataInformation> data) { ++count; }

    int count = 0;
};

class HudCalloutsModel : public EngineTest {
protected:
    HudCalloutsModel() : model(&drawings, false) {}

    CalloutDrawings drawings;
    HUDCalloutsModel model;
};

// Clearing the callouts forgets the runners and the pitcher but not who bats or the fielders' scheme, and draws
// nothing; a missing record is refused.
TEST_F(HudCalloutsModel, ClearingEmptiesTheNamesAndKeepsTheSidesAndAMissingRecordIsRefused) {
    auto shown = std::make_shared<HUDCalloutsDataInformation>();
    const HUDCalloutsPlayerDisplayInformation someone{"Ona", "Quell", 40.0f, 80.0f, -1.0f};
    shown->firstBasePlayerCallout = {"Tav", "Rinn", -1.0f, -1.0f, 72.0f};
    shown->secondBasePlayerCallout = someone;
    shown->thirdBasePlayerCallout = someone;
    shown->pitcherPlayerCallout = someone;
    shown->isOffense = true;
    shown->defenseScheme = eFielderControlScheme::Modern;
    model.UpdateModel(shown);
    ASSERT_EQ(drawings.count, 1);

    model.UpdateModel(std::shared_ptr<HUDCalloutsDataInformation>());
    ASSERT_EQ(model.Record(), shown);

    model.ClearAllCallouts();
    for (const HUDCalloutsPlayerDisplayInformation* callout :
         {&shown->firstBasePlayerCallout, &shown->secondBasePlayerCallout, &shown->thirdBasePlayerCallout,
          &shown->pitcherPlayerCallout}) {
        EXPECT_FALSE(callout->HasNames());
        EXPECT_EQ(callout->runnerSpeed, HUDCalloutsPlayerDisplayInformation::kNotApplicable);
        EXPECT_EQ(callout->currentStamina, HUDCalloutsPlayerDisplayInformation::kNotApplicable);
        EXPECT_EQ(callout->maxstamina, HUDCalloutsPlayerDisplayInformation::kNotApplicable);
    }
    EXPECT_TRUE(shown->isOffense);
    EXPECT_EQ(shown->defenseScheme, eFielderControlScheme::Modern);
    EXPECT_EQ(drawings.count, 1);
}

}  // namespace
}  // namespace game
