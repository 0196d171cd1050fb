#include <gtest/gtest.h>

#include <memory>

#include "engine/core/lifetime/trackable.h"
#include "game/localization/ui_localization.h"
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

}  // namespace
}  // namespace game
