/*
 * Checks three small widgets of the team select screen, each built from its own JSON template: a
 * logo's outline, a row of spotlights and the status shown during the search for an opponent. Each
 * test passes its JSON to Instantiate, takes the component from the returned root and calls it,
 * then reads the effect from child nodes found by name. No frame is run in between, so what is
 * expected has to happen within the call itself.
 */
#include <deque>
#include <string>
#include <vector>

#include "engine/assets/template.h"
#include "engine/core/data/json.h"
#include "engine/core/data/value_type.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_table.h"
#include "engine/ui/widgets/sprite.h"
#include "game/ui/screens/preparation/widgets/player_status_displays.h"
#include "game/ui/screens/preparation/widgets/team_panel.h"
#include "game/ui/screens/preparation/widgets/team_renderers.h"
#include "support/engine_test.h"

namespace game {
namespace {

class TeamSelectWidgets : public EngineTest {
protected:
    // Reads the template into a new element at the back of the deque and makes the nodes from that
    // element. A deque does not move its elements when it grows at the end, so an earlier template
    // keeps its address when a test makes another.
    engine::Node& Instantiate(const char* json) {
        engine::ReadContext context("team select widgets");
        _templates.emplace_back().Read(engine::Json::Parse(json), context);
        return *_templates.back().Instantiate();
    }

    /// Templates stay where they are made.
    std::deque<engine::Template> _templates;
};

// A logo that stops glowing keeps the tint of its club's outline, only faded out, so that it glows in that tint again.
TEST_F(TeamSelectWidgets, AnOutlineThatStopsGlowingKeepsItsTintAndOnlyFades) {
    engine::Node& logo = Instantiate(R"({
      "type": "Template", "name": "Logo",
      "components": [{"type": "TeamSelectRenderer", "TeamTexture": "Picture", "TeamOutline": "Outline"}],
      "children": [{"name": "Picture", "components": [{"type": "Picture"}]},
                   {"name": "Outline", "components": [{"type": "Picture"}]}]
    })");
    auto& outline = *logo.Find("Outline")->GetComponent<engine::Picture>();
    // The three channels differ, so a tint that was reset to white or black, or had its channels
    // mixed up, would show.
    outline.SetColor({0.8f, 0.1f, 0.2f, 1.0f});
    logo.GetComponent<TeamSelectRenderer>()->SetTeamGlowState(false);
    // Only the last component changes, from 1 to 0. The others are compared exactly, because they
    // are to be kept and not worked out again.
    EXPECT_EQ(outline.GetColor(), (engine::Color{0.8f, 0.1f, 0.2f, 0.0f}));
}

// The null stands between two real lights, so a loop that ended at the first gap would leave Right
// lit.
TEST_F(TeamSelectWidgets, TheSpotlightsGoOutAndMissingOnesAreSkipped) {
    engine::Node& panels = Instantiate(R"({
      "type": "Template", "name": "Panels",
      "components": [{"type": "TeamUniformPanels", "SpotLights": ["Left", null, "Right"]}],
      "children": [{"name": "Left"}, {"name": "Right"}]
    })");
    panels.GetComponent<TeamUniformPanels>()->DisableSpotsLight();
    EXPECT_FALSE(panels.Find("Left")->IsActive());
    EXPECT_FALSE(panels.Find("Right")->IsActive());
}

// Only a ranked search turns the wheel; a friendly one waits for a known opponent.
TEST_F(TeamSelectWidgets, TheSearchForAnOpponentSaysWhatItWaitsForAndEndsHidden) {
    engine::Node& display = Instantiate(R"({
      "type": "Template", "name": "Status",
      "components": [{"type": "TeamSelectMultiplayerStatusDisplay", "_statusOverlay": "Overlay",
                      "_loadingWheel": "Wheel", "_statusBacking": "Backing", "_statusLabel": "Text"}],
      "children": [{"name": "Overlay"}, {"name": "Wheel"},
                   {"name": "Backing", "components": [{"type": "Sprite"}]},
                   {"name": "Text", "components": [{"type": "Label"}]}]
    })");
    auto& status = *display.GetComponent<TeamSelectMultiplayerStatusDisplay>();
    // Lists the parts with the wheel last, so the ranked and the friendly search differ only in
    // the final value.
    const auto shown = [&display] {
        std::vector<bool> active;
        for (const char* part : {"Overlay", "Backing", "Text", "Wheel"}) {
            active.push_back(display.Find(part)->IsActive());
        }
        return active;
    };
    // Reads the label whether or not its node is shown, which the check after the search has ended
    // relies on.
    const auto text = [&display] { return display.Find("Text")->GetComponent<engine::Label>()->Text(); };

    status.SearchingFor_RankedOpponent();
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(text(), engine::Localize("Ranked_Searching"));

    // Follows the ranked search without a stop in between, so the wheel that was turning has to be
    // put away by this call.
    status.SearchingFor_FriendlyOpponent();
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true, false}));
    EXPECT_EQ(text(), engine::Localize("Friendly_WaitingForOpponent"));

    status.StopSearchingFor_Opponent();
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, false}));
    // Ending the search hides the label but leaves its last text in place; the next search writes
    // its own.
    EXPECT_EQ(text(), engine::Localize("Friendly_WaitingForOpponent"));
}

}  // namespace
}  // namespace game
