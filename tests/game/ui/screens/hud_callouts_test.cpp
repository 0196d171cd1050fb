#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/lifetime/ref.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "game/save/options.h"
#include "game/ui/screens/hud/hud_player_views.h"
#include "game/ui/screens/hud/hud_records.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// The callouts over the bases, with the pick-off prompt beside each runner as the segment's template has it.
class HudCallouts : public EngineTest {
protected:
    HudCallouts() : callouts(*engine::CreateNode("Callouts")->AddComponent<HUDCalloutsView>()) {
        for (engine::Ref<engine::Node>* prompt : {&callouts.pickoff1st, &callouts.pickoff2nd, &callouts.pickoff3rd}) {
            engine::Node* node = engine::CreateNode("Pickoff", &callouts.GetNode());
            labels.push_back(node->AddComponent<engine::Label>());
            labels.back()->SetText("[pickoff]");
            *prompt = engine::Ref<engine::Node>(node);
        }
    }

    std::vector<std::string> Prompts() const {
        std::vector<std::string> texts;
        for (const engine::Label* label : labels) {
            texts.push_back(label->GetNode().IsActive() ? label->Text() : "");
        }
        return texts;
    }

    HUDCalloutsView& callouts;
    std::vector<engine::Label*> labels;
};

TEST_F(HudCallouts, ThePickOffPromptsShowTheKeysOfTheFieldersScheme) {
    auto data = std::make_shared<HUDCalloutsDataInformation>();
    data->defenseScheme = eFielderControlScheme::Modern;
    callouts.UpdateViewBaseOnModel(data);
    EXPECT_EQ(Prompts(), (std::vector<std::string>{"[throw_first]", "[throw_second]", "[throw_third]"}));

    data->defenseScheme = eFielderControlScheme::Classic;
    callouts.UpdateViewBaseOnModel(data);
    EXPECT_EQ(Prompts(), (std::vector<std::string>{"[pickoff]", "[pickoff]", "[pickoff]"}));

    // The batting side steals instead.
    data->isOffense = true;
    callouts.UpdateViewBaseOnModel(data);
    EXPECT_EQ(Prompts(), (std::vector<std::string>{"", "", ""}));
}

}  // namespace
}  // namespace game
