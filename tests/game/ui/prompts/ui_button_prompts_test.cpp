#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/project_paths.h"
#include "engine/assets/template.h"
#include "engine/render/materials/image.h"
#include "engine/scene/node.h"
#include "engine/ui/text/label.h"
#include "engine/ui/widget.h"
#include "engine/ui/widgets/sprite.h"
#include "game/ui/prompts/prompts_manager.h"
#include "game/ui/selection/focus_activation.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// A menu's prompt row over a pool of six prompts, with an atlas whose cancel picture is 120 pixels wide.
class PromptRow : public ContentTest {
protected:
    PromptRow() {
        // The captions are measured in the game's own text face.
        const engine::Path fonts = DataFolder() / "resources" / "UI" / "Fonts";
        std::filesystem::create_directories(fonts);
        std::filesystem::copy_file(project::BuildFolder() / "data" / "resources" / "UI" / "Fonts" / kFont,
                                   fonts / kFont);
        WriteResource("UI/Theme.json",
                      fmt::format(R"({{"type": "Theme", "fonts": {{"Body": {{"regular": "UI/Fonts/{}"}}}},
          "symbolFont": "Body"}})",
                                  kFont));
        engine::Image(256, 64).SavePng(DataFolder() / "resources" / "prompts.png");
        WriteResource("prompts.json", R"({"type": "Atlas", "texture": "prompts.png",
          "sprites": {"button_1": [0, 0, 60, 60], "button_2": [64, 0, 120, 60]}})");
        std::string pool;
        std::string names;
        for (int index = 0; index < kPoolSize; ++index) {
            names += fmt::format(R"({}"Prompt{}")", index == 0 ? "" : ", ", index);
            pool += fmt::format(R"({}{{"name": "Prompt{}", "children": [
              {{"name": "Icon", "components": [{{"type": "Sprite", "size": [18, 18]}}]}},
              {{"name": "Text", "position": [40, 0, 0], "components": [{{"type": "Label"}}]}},
              {{"name": "PromptButton", "active": false,
                "components": [{{"type": "HitArea"}}, {{"type": "SetInFocusAndActivate"}}]}}]}})",
                                index == 0 ? "" : ",", index);
        }
        WriteResource("row.json", fmt::format(R"({{
          "type": "Template", "name": "Menu",
          "children": [
            {{"name": "Background", "components": [{{"type": "Sprite", "size": [100, 40]}}]}},
            {{"name": "Prompts", "position": [5, 0, 7], "components": [{{"type": "UIButtonPrompts",
              "_promptAtlas": "prompts.json", "_primaryBackground": "/Background", "_deltaBetweenButtonPrompts": 10,
              "_prompts": [{}]}}],
             "children": [{}]}}
          ]
        }})",
                                              names, pool));
        root = engine::InstantiateTemplate("row.json");
        row = root->Find("Prompts")->GetComponent<UIButtonPrompts>();
    }

    engine::Node& Prompt(int index) const { return *root->Find(fmt::format("Prompts/Prompt{}", index)); }
    engine::Sprite& Icon(int index) const { return *Prompt(index).Find("Icon")->GetComponent<engine::Sprite>(); }
    float BoundsWidth(int index) const { return engine::WidgetBounds(Prompt(index), Prompt(index)).Size().x; }
    float BackgroundWidth() const { return root->Find("Background")->GetComponent<engine::Sprite>()->Size().x; }

    static constexpr int kPoolSize = 6;
    static constexpr const char* kFont = "ZarvoSans-Regular.ttf";
    engine::Node* root = nullptr;
    UIButtonPrompts* row = nullptr;
};

TEST_F(PromptRow, TheRowStretchesItsBackgroundAroundItsPromptsAndStandsThemSideBySide) {
    for (int index = 0; index < kPoolSize; ++index) {
        EXPECT_FALSE(Prompt(index).IsActive()) << "the pool starts put away";
    }
    EXPECT_EQ(root->LocalPosition(), engine::Vec3(5.0f, -540.0f, 7.0f));

    const float iconY = Icon(0).GetNode().LocalPosition().y;
    row->Add(PromptType::eB_Button, "Back");
    ASSERT_EQ(row->Count(), 1);
    EXPECT_TRUE(Prompt(0).IsActive());
    EXPECT_EQ(Icon(0).SpriteName(), "button_2");
    EXPECT_EQ(Icon(0).Size(), engine::Vec2(54.0f, 36.0f)) << "a picture wider than 100 pixels is half as wide again";
    EXPECT_FLOAT_EQ(Icon(0).GetNode().LocalPosition().y, iconY + 9.0f);
    EXPECT_GT(BoundsWidth(0), 54.0f) << "the caption is part of the prompt";
    EXPECT_FLOAT_EQ(BackgroundWidth(), std::trunc(60.0f + BoundsWidth(0)));
    const float left = root->Find("Background")->GetComponent<engine::Sprite>()->LocalRect().min.x;
    EXPECT_FLOAT_EQ(Prompt(0).LocalPosition().x, left + 30.0f);
    EXPECT_FLOAT_EQ(Prompt(0).LocalPosition().y, 11.0f);
    const engine::Node& button = *Prompt(0).Find("PromptButton");
    EXPECT_TRUE(button.IsActive());
    EXPECT_EQ(button.GetComponent<SetInFocusAndActivate>()->InputsToFake.front(),
              UIFocusController::GenericInputs::Back)
        << "a tap on it goes back";

    row->Add(PromptType::eA_Button, "Select");
    EXPECT_EQ(Icon(1).Size(), engine::Vec2(36.0f, 36.0f));
    EXPECT_FLOAT_EQ(BackgroundWidth(), std::trunc(60.0f + BoundsWidth(0) + BoundsWidth(1) + 10.0f));
    EXPECT_FLOAT_EQ(Prompt(1).LocalPosition().x, Prompt(0).LocalPosition().x + BoundsWidth(0) + 10.0f);
}

TEST_F(PromptRow, APromptPastThePoolIsRefusedAndARemovedOneLeavesItsPlaceToTheNext) {
    for (int index = 0; index < kPoolSize; ++index) {
        row->Add(PromptType::eA_Button, "Select");
    }
    row->Add(PromptType::eB_Button, "Back");
    EXPECT_EQ(row->Count(), kPoolSize);

    row->RemoveAllPrompts();
    row->Add(PromptType::eA_Button, "Select");
    row->Add(PromptType::eB_Button, "Back");
    row->Remove(0);
    EXPECT_FALSE(Prompt(0).IsActive());
    EXPECT_EQ(row->Count(), 1);
    // The next prompt takes the pool's entry by the row's length: the one still shown.
    row->Add(PromptType::eX_Button, "Action");
    EXPECT_EQ(row->Count(), 2);
    EXPECT_FALSE(Prompt(0).IsActive());
    EXPECT_EQ(Icon(1).SpriteName(), "button_3");
}

TEST_F(PromptRow, TheSecondRowTakesThePoolPastTheFirstFourAndGivesItsIconsBackAtTheirSmallSize) {
    const float iconY = Icon(4).GetNode().LocalPosition().y;
    row->Add2(PromptType::eB_Button, "Back");
    EXPECT_TRUE(Prompt(4).IsActive());
    EXPECT_EQ(Icon(4).Size(), engine::Vec2(54.0f, 36.0f));
    row->Add2(PromptType::eA_Button, "Select");
    row->Add2(PromptType::eA_Button, "Select");
    EXPECT_TRUE(Prompt(5).IsActive());
    EXPECT_EQ(row->Count(), 0);

    row->RemoveAllPrompts2();
    EXPECT_FALSE(Prompt(4).IsActive());
    EXPECT_FALSE(Prompt(5).IsActive());
    EXPECT_EQ(Icon(4).Size(), engine::Vec2(18.0f, 18.0f));
    EXPECT_FLOAT_EQ(Icon(4).GetNode().LocalPosition().y, iconY);
}

}  // namespace
}  // namespace game
