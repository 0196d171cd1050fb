/*
 * Puts the callouts view on a bare node, wires to it just the labels, sprites and nodes a test
 * looks at, and hands it data records directly, with no model between. Each update redraws from
 * the record it is given, so a test changes the record, sends it again and reads the nodes. The
 * first fixture covers the pick-off prompts, the second the name plates with their speed and
 * stamina bars.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/lifetime/ref.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "engine/ui/widgets/sprite.h"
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
        // Wired in base order, which is also the order in which Prompts() lists them.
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
            // A prompt that is switched off reads as an empty string, so one comparison covers
            // both its text and whether it is up.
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

    // Comes after Modern on purpose: the labels began with this text, so only a view that puts it
    // back can pass here.
    data->defenseScheme = eFielderControlScheme::Classic;
    callouts.UpdateViewBaseOnModel(data);
    EXPECT_EQ(Prompts(), (std::vector<std::string>{"[pickoff]", "[pickoff]", "[pickoff]"}));

    // The batting side steals instead.
    data->isOffense = true;
    // The scheme is still Classic, so it is the batting side alone that takes the prompts down.
    // The record is the same object changed in place, and the view has to read it afresh.
    callouts.UpdateViewBaseOnModel(data);
    EXPECT_EQ(Prompts(), (std::vector<std::string>{"", "", ""}));
}

/// The name plates over the runner on first and over the pitcher.
class HudCalloutPlates : public EngineTest {
protected:
    // The other bases and the pick-off prompts stay unwired, so an update has to work with those
    // parts unset.
    HudCalloutPlates() : callouts(*engine::CreateNode("Callouts")->AddComponent<HUDCalloutsView>()) {
        engine::Node& root = callouts.GetNode();
        callouts.calloutFirstBaseRunner = engine::CreateNode("FirstPlate", &root);
        // Name and speed hang below the plate's node, so switching that off hides both. The
        // pitcher's parts sit directly under the root.
        callouts.calloutFirstBaseRunnerName =
            engine::CreateNode("Name", callouts.calloutFirstBaseRunner)->AddComponent<engine::Label>();
        callouts.calloutFirstBaseRunnerSpeed =
            engine::CreateNode("Speed", callouts.calloutFirstBaseRunner)->AddComponent<engine::Sprite>();
        callouts.calloutPitcherName = engine::CreateNode("PitcherName", &root)->AddComponent<engine::Label>();
        callouts.calloutPitcherStamina = engine::CreateNode("Stamina", &root)->AddComponent<engine::Sprite>();
    }

    // Sets the names alone; speed and stamina keep the record's defaults until a test fills them
    // in.
    static HUDCalloutsPlayerDisplayInformation Player(std::string first, std::string last) {
        HUDCalloutsPlayerDisplayInformation player;
        player.firstName = std::move(first);
        player.lastName = std::move(last);
        return player;
    }

    HUDCalloutsView& callouts;
};

TEST_F(HudCalloutPlates, ARunnerIsNamedByHisInitialWithHisSpeedAndAPlateWithoutBothNamesIsTakenDown) {
    auto data = std::make_shared<HUDCalloutsDataInformation>();
    data->firstBasePlayerCallout = Player("Dario", "Quell");
    data->firstBasePlayerCallout.runnerSpeed = 66.0f;
    callouts.UpdateViewBaseOnModel(data);
    EXPECT_TRUE(callouts.calloutFirstBaseRunner->IsActive());
    EXPECT_EQ(callouts.calloutFirstBaseRunnerName->Text(), "D. Quell");
    // The speed bar is full at 99, so 66 fills two thirds of it.
    EXPECT_NEAR(callouts.calloutFirstBaseRunnerSpeed->FillAmount(), 66.0f / 99.0f, 1e-6f);

    // One missing name is enough to take the plate down, even with the other present.
    data->firstBasePlayerCallout = Player("Dario", "");
    callouts.UpdateViewBaseOnModel(data);
    EXPECT_FALSE(callouts.calloutFirstBaseRunner->IsActive());
    EXPECT_EQ(callouts.calloutFirstBaseRunnerName->Text(), "D. Quell") << "a plate taken down is not written";
}

TEST_F(HudCalloutPlates, APitcherWhoseStaminaIsNotKnownShowsAFullBar) {
    struct Case {
        float current;
        float most;
        float fill;
    };
    // 30 of 120 fills a quarter. A -1 on either side stands for not known and gives a full bar;
    // plain division would make 30 of -1 come out as -30.
    for (const Case& each : {Case{30.0f, 120.0f, 0.25f}, Case{-1.0f, 120.0f, 1.0f}, Case{30.0f, -1.0f, 1.0f}}) {
        auto data = std::make_shared<HUDCalloutsDataInformation>();
        data->pitcherPlayerCallout = Player("Oren", "Balsi");
        data->pitcherPlayerCallout.currentStamina = each.current;
        data->pitcherPlayerCallout.maxstamina = each.most;
        callouts.UpdateViewBaseOnModel(data);
        // The pitcher's name follows the same initial-and-surname form and is written whether or
        // not the stamina is known.
        EXPECT_EQ(callouts.calloutPitcherName->Text(), "O. Balsi");
        EXPECT_NEAR(callouts.calloutPitcherStamina->FillAmount(), each.fill, 1e-6f)
            << each.current << " of " << each.most;
    }
}

}  // namespace
}  // namespace game
