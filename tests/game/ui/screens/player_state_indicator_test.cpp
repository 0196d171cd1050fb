/*
 * Drives an indicator made of two plates, one inviting a player to join and one showing whether he
 * is still choosing or ready. The fixture builds both plates from a JSON template and lets one
 * frame run before each test. The tests then check where the buttons are placed, which plate is
 * active, and when a change of the ready state becomes visible.
 */
#include <gtest/gtest.h>

#include "engine/assets/template.h"
#include "engine/core/data/json.h"
#include "engine/core/data/value_type.h"
#include "engine/core/text/text_format.h"
#include "engine/core/text/unicode.h"
#include "engine/scene/node.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_table.h"
#include "engine/ui/widgets/sprite.h"
#include "game/ui/screens/preparation/widgets/player_status_displays.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// The plates that invite a second player to join and then show whether he is still choosing his club.
class PlayerStateIndicators : public EngineTest {
protected:
    // Parts are given by path, such as "Joined/Caption", because both plates have children of the
    // same names.
    PlayerStateIndicators() {
        engine::ReadContext context("indicator");
        _template.Read(engine::Json::Parse(R"({
          "type": "Template", "name": "Indicator",
          "components": [{"type": "PlayerStateIndicator", "_playerJoinedObj": "Joined",
                          "_playerNotJoinedObj": "NotJoined", "_playerJoinedLabel": "Joined/Caption",
                          "_playerJoinedBacking": "Joined/Backing", "_playerJoinedInputSprite": "Joined/Button",
                          "_playerNotJoinedLabel": "NotJoined/Caption",
                          "_playerNotJoinedInputSprite": "NotJoined/Button"}],
          "children": [
            {"name": "Joined", "children": [
              {"name": "Caption", "components": [{"type": "Label"}]},
              {"name": "Backing", "components": [{"type": "Sprite"}]},
              {"name": "Button", "components": [{"type": "Sprite"}]}
            ]},
            {"name": "NotJoined", "children": [
              {"name": "Caption", "components": [{"type": "Label"}]},
              {"name": "Button", "components": [{"type": "Sprite"}]}
            ]}
          ]
        })"),
                       context);
        root = _template.Instantiate();
        indicator = root->GetComponent<PlayerStateIndicator>();
        RunFrame();
    }

    // The path must name a node of the template, as the result is dereferenced at once.
    engine::Node& Part(const char* path) const { return *root->Find(path); }
    engine::Label& Caption(const char* plate) const {
        return *Part(plate).Find("Caption")->GetComponent<engine::Label>();
    }

    engine::Node* root = nullptr;
    PlayerStateIndicator* indicator = nullptr;

private:
    engine::Template _template;
};

TEST_F(PlayerStateIndicators, EachButtonStandsBesideItsCaptionAtWholeUnitsKeepingItsHeightAndDepth) {
    for (const char* plate : {"Joined", "NotJoined"}) {
        // An odd width and a fractional position both have something to lose in rounding. With
        // exact halves the join button would stand at 10.7 + 25.5 + 27 = 63.2 instead of 62.
        Caption(plate).SetSize({51.0f, 20.0f});
        Caption(plate).GetNode().SetLocalPosition({10.7f, 4.0f, 0.0f});
        Part(plate).Find("Button")->SetLocalPosition({0.0f, -3.0f, 2.0f});
    }
    indicator->PositionIcons();

    // Half of 51 is 25 in whole units, and the caption's 10.7 counts as 10.
    const struct {
        // The join button goes to the right of its caption, 10 + 25 + 27 = 62, and the joined
        // button to the left, 10 - 25 - 2 = -17.
        const char* plate;
        float x;
    } kPlaces[] = {{"NotJoined", 10 + 25 + 27}, {"Joined", 10 - 25 - 2}};
    for (const auto& [plate, x] : kPlaces) {
        const engine::Vec3 button = Part(plate).Find("Button")->LocalPosition();
        EXPECT_FLOAT_EQ(button.x, x) << plate;
        EXPECT_FLOAT_EQ(button.y, -3.0f) << plate;
        EXPECT_FLOAT_EQ(button.z, 2.0f) << plate;
    }
}

TEST_F(PlayerStateIndicators, TheJoinPlateInvitesWithItsButtonAndGivesWayToTheJoinedPlate) {
    EXPECT_EQ(Caption("NotJoined").Text(), engine::ToUpper(engine::FormatText(engine::Localize("P2Join"), "{0}")));
    indicator->SetPlayerJoined(false);
    EXPECT_TRUE(Part("NotJoined").IsActive());
    EXPECT_FALSE(Part("Joined").IsActive());
    // Setup also takes the ready state. Setting it to ready must not bring up the joined plate
    // while nobody has joined.
    indicator->Setup(true);
    indicator->SetPlayerJoined(false);
    EXPECT_TRUE(Part("NotJoined").IsActive()) << "whatever the ready state";
    indicator->SetPlayerJoined(true);
    EXPECT_FALSE(Part("NotJoined").IsActive());
    EXPECT_TRUE(Part("Joined").IsActive());
}

TEST_F(PlayerStateIndicators, ReadyHidesTheButtonAndChangesCaptionAndBackingAtTheEndOfTheFrameWhileShown) {
    const auto backing = [this] { return Part("Joined/Backing").GetComponent<engine::Sprite>()->SpriteName(); };
    // Caption, button and backing have to change together: choosing shows the button with the
    // selected backing, ready hides it and uses the ready backing.
    const auto isChoosing = [&](bool choosing) {
        EXPECT_EQ(Caption("Joined").Text(),
                  engine::ToUpper(engine::Localize(choosing ? "SelectTeamLabel" : "ReadyLabel")));
        EXPECT_EQ(Part("Joined/Button").IsActive(), choosing);
        EXPECT_EQ(backing(), choosing ? "MainButtonSelected" : "MainButtonReady");
    };
    // Setup takes effect at once; no frame runs before the check.
    indicator->Setup(false);
    isChoosing(true);

    // While the indicator is active a new ready state waits for the end of the frame, so the old
    // backing is still there right after the call.
    indicator->SetPlayerReady(true);
    EXPECT_EQ(backing(), "MainButtonSelected") << "not before the frame ends";
    RunFrame();
    isChoosing(false);

    // With the root inactive there is no waiting: the look must be right straight after the call,
    // without another frame.
    root->SetActive(false);
    indicator->SetPlayerReady(false);
    isChoosing(true);
}

}  // namespace
}  // namespace game
