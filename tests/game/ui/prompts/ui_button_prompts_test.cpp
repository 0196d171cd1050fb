/*
 * Checks three ways of putting button prompts on screen, building the templates, atlas and font
 * they need in a data folder first. The first fixture fills a row from a fixed pool of nodes, the
 * second has a manager copy a touch template for each descriptor, and the third looks at a single
 * prompt and the back prompt copied from it. Each fixture writes its resources before it
 * instantiates its template, and the tests then work on the live nodes. Touch prompts get their
 * caps in a later frame, so those tests run a frame before they read sprite names.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/project_paths.h"
#include "engine/assets/template.h"
#include "engine/core/data/registry.h"
#include "engine/core/data/value_type.h"
#include "engine/render/materials/image.h"
#include "engine/scene/node.h"
#include "engine/ui/text/label.h"
#include "engine/ui/widget.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/sprite.h"
#include "game/localization/ui_localization.h"
#include "game/ui/prompts/button_prompt.h"
#include "game/ui/prompts/prompts_manager.h"
#include "game/ui/selection/focus_activation.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// A menu's prompt row over a pool of six prompts, with an atlas whose cancel picture is 120 pixels wide.
class PromptRow : public ContentTest {
protected:
    // The order matters: the font, theme, picture and atlas have to be on disk before the template
    // that draws on them is instantiated at the end.
    PromptRow() {
        // The captions are measured in the game's own text face.
        const engine::Path fonts = DataFolder() / "resources" / "UI" / "Fonts";
        std::filesystem::create_directories(fonts);
        std::filesystem::copy_file(project::BuildFolder() / "data" / "resources" / "UI" / "Fonts" / kFont,
                                   fonts / kFont);
        // The text goes through fmt, so a doubled brace stands for one brace in the JSON and a
        // single pair takes the font's file name.
        WriteResource("UI/Theme.json",
                      fmt::format(R"({{"type": "Theme", "fonts": {{"Body": {{"regular": "UI/Fonts/{}"}}}},
          "symbolFont": "Body"}})",
                                  kFont));
        engine::Image(256, 64).SavePng(DataFolder() / "resources" / "prompts.png");
        // Both pictures fit the 256 by 64 image: the second starts at x 64 and ends at 184. One is
        // narrower than 100 pixels and one wider, so the tests can reach both icon shapes.
        WriteResource("prompts.json", R"({"type": "Atlas", "texture": "prompts.png",
          "sprites": {"button_1": [0, 0, 60, 60], "button_2": [64, 0, 120, 60]}})");
        std::string pool;
        std::string names;
        // The list of names and the children are built from the same index, so entry 3 of _prompts
        // is the node Prompt3. The comma goes before each item but the first, which keeps the JSON
        // arrays valid.
        for (int index = 0; index < kPoolSize; ++index) {
            names += fmt::format(R"({}"Prompt{}")", index == 0 ? "" : ", ", index);
            pool += fmt::format(R"({}{{"name": "Prompt{}", "children": [
              {{"name": "Icon", "components": [{{"type": "Sprite", "size": [18, 18]}}]}},
              {{"name": "Text", "position": [40, 0, 0], "components": [{{"type": "Label"}}]}},
              {{"name": "PromptButton", "active": false,
                "components": [{{"type": "HitArea"}}, {{"type": "SetInFocusAndActivate"}}]}}]}})",
                                index == 0 ? "" : ",", index);
        }
        // Prompts stands at x 5 and z 7, two values that differ from zero and from each other, so
        // that a test can recognise them when they turn up on the root.
        WriteResource("row.json", fmt::format(R"({{
          "type": "Template", "name": "Menu",
          "children": [
            {{"name": "Background", "components": [{{"type": "Sprite", "size": [100, 40]}}]}},
            {{"name": "Prompts", "position": [5, 0, 7], "components": [{{"type": "UIButtonPrompts",
              "_promptAtlas": {{"_windows": "prompts.json"}}, "_primaryBackground": "/Background", "_deltaBetweenButtonPrompts": 10,
              "_prompts": [{}]}}],
             "children": [{}]}}
          ]
        }})",
                                              names, pool));
        root = engine::InstantiateTemplate("row.json");
        row = root->Find("Prompts")->GetComponent<UIButtonPrompts>();
    }

    // The index runs from 0 to kPoolSize - 1, matching the names given in the constructor.
    engine::Node& Prompt(int index) const { return *root->Find(fmt::format("Prompts/Prompt{}", index)); }
    engine::Sprite& Icon(int index) const { return *Prompt(index).Find("Icon")->GetComponent<engine::Sprite>(); }
    // Covers the icon and the caption together, so the result depends on the font. The tests
    // therefore compare with this measured width and do not write down a number.
    float BoundsWidth(int index) const { return engine::WidgetBounds(Prompt(index), Prompt(index)).Size().x; }
    float BackgroundWidth() const { return root->Find("Background")->GetComponent<engine::Sprite>()->Size().x; }

    // With six entries and a second row that starts at entry 4, that row has room for two prompts.
    static constexpr int kPoolSize = 6;
    static constexpr const char* kFont = "ZarvoSans-Regular.ttf";
    engine::Node* root = nullptr;
    UIButtonPrompts* row = nullptr;
};

TEST_F(PromptRow, TheRowStretchesItsBackgroundAroundItsPromptsAndStandsThemSideBySide) {
    for (int index = 0; index < kPoolSize; ++index) {
        EXPECT_FALSE(Prompt(index).IsActive()) << "the pool starts put away";
    }
    // It is the menu's root that moves, not the row: it takes x 5 and z 7 from the Prompts node,
    // while y becomes -540.
    EXPECT_EQ(root->LocalPosition(), engine::Vec3(5.0f, -540.0f, 7.0f));

    // Kept before the first Add, because Add moves the icon as well as resizing it.
    const float iconY = Icon(0).GetNode().LocalPosition().y;
    row->Add(PromptType::eB_Button, "Back");
    ASSERT_EQ(row->Count(), 1);
    EXPECT_TRUE(Prompt(0).IsActive());
    EXPECT_EQ(Icon(0).SpriteName(), "button_2");
    // The cancel picture is 120 wide, so the icon becomes 36 high and 36 * 1.5 = 54 wide. The
    // other picture is 60 wide and gives a plain 36 by 36 below.
    EXPECT_EQ(Icon(0).Size(), engine::Vec2(54.0f, 36.0f)) << "a picture wider than 100 pixels is half as wide again";
    // The icon rises by 9, half of what it gained in height: (36 - 18) / 2.
    EXPECT_FLOAT_EQ(Icon(0).GetNode().LocalPosition().y, iconY + 9.0f);
    EXPECT_GT(BoundsWidth(0), 54.0f) << "the caption is part of the prompt";
    // The background is the prompt's width plus 60, cut down to a whole number: a prompt 100.7
    // wide would give 160, not 161.
    EXPECT_FLOAT_EQ(BackgroundWidth(), std::trunc(60.0f + BoundsWidth(0)));
    // Read after Add, so this is the edge of the background already stretched. The prompt starts
    // 30 inside it, half of the 60 added to the width.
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
    // Two prompts add one gap of 10. With widths of 100 and 120.5 the sum is 60 + 220.5 + 10 =
    // 290.5, and the background is 290 wide.
    EXPECT_FLOAT_EQ(BackgroundWidth(), std::trunc(60.0f + BoundsWidth(0) + BoundsWidth(1) + 10.0f));
    // Positions follow from the neighbour: the second prompt begins where the first one's bounds
    // end, plus the gap.
    EXPECT_FLOAT_EQ(Prompt(1).LocalPosition().x, Prompt(0).LocalPosition().x + BoundsWidth(0) + 10.0f);
}

TEST_F(PromptRow, WithoutTheDesktopsAtlasAnIconKeepsTheSizeOfItsTemplate) {
    // Puts an empty value in the field by its template name, after the template was read. The icon
    // still gets its sprite name, but neither the size nor the height changes.
    engine::Reflected::Of(*row).FindField("_promptAtlas").Set(PlatformDependentAtlas{});
    const float iconY = Icon(0).GetNode().LocalPosition().y;
    row->Add(PromptType::eB_Button, "Back");
    EXPECT_EQ(Icon(0).SpriteName(), "button_2");
    EXPECT_EQ(Icon(0).Size(), engine::Vec2(18.0f, 18.0f));
    EXPECT_FLOAT_EQ(Icon(0).GetNode().LocalPosition().y, iconY);
}

TEST_F(PromptRow, APromptPastThePoolIsRefusedAndARemovedOneLeavesItsPlaceToTheNext) {
    for (int index = 0; index < kPoolSize; ++index) {
        row->Add(PromptType::eA_Button, "Select");
    }
    // The pool is full after six, so this seventh call changes nothing and does not throw; the
    // count stays at 6.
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

TEST_F(PromptRow, APooledPromptWithoutItsTouchAreaIsRefusedWithAnErrorAndNothingIsTaken) {
    // Renaming the node makes the lookup by name fail while the rest of the prompt stays whole, so
    // the error can only come from the missing touch area.
    Prompt(0).Find("PromptButton")->SetName("Elsewhere");
    EXPECT_THROW(row->Add(PromptType::eA_Button, "Select"), engine::ContentError);
    // The error must come before any state changes: a prompt counted or switched on first would
    // leave the row half filled after the throw.
    EXPECT_EQ(row->Count(), 0);
    EXPECT_FALSE(Prompt(0).IsActive());
}

TEST_F(PromptRow, TheSecondRowTakesThePoolPastTheFirstFourAndGivesItsIconsBackAtTheirSmallSize) {
    const float iconY = Icon(4).GetNode().LocalPosition().y;
    // Cleared so that the check below proves that Add2 itself hands the icon the prompt atlas;
    // otherwise an atlas set earlier could pass for it.
    Icon(4).SetAtlas(nullptr);
    row->Add2(PromptType::eB_Button, "Back");
    EXPECT_TRUE(Prompt(4).IsActive());
    EXPECT_EQ(Icon(4).GetAtlas(), row->PromptAtlas()) << "the second row's icons are drawn from the prompt atlas";
    EXPECT_EQ(Icon(4).Size(), engine::Vec2(54.0f, 36.0f));
    row->Add2(PromptType::eA_Button, "Select");
    // The third prompt has no entry left, since 4 + 2 is already the pool's size, and it is
    // dropped without an error.
    row->Add2(PromptType::eA_Button, "Select");
    EXPECT_TRUE(Prompt(5).IsActive());
    // Count speaks for the first row alone, so prompts in the second row leave it at zero.
    EXPECT_EQ(row->Count(), 0);

    row->RemoveAllPrompts2();
    EXPECT_FALSE(Prompt(4).IsActive());
    EXPECT_FALSE(Prompt(5).IsActive());
    // Removal undoes both changes that Add2 made to the icon, its size and its height. If the
    // height stayed, an icon used again would climb by 9 each time.
    EXPECT_EQ(Icon(4).Size(), engine::Vec2(18.0f, 18.0f));
    EXPECT_FLOAT_EQ(Icon(4).GetNode().LocalPosition().y, iconY);
}

/// The screen-wide row of touch prompts, over a template whose icon is 80 by 50, whose tap raises Action2 and whose
/// button has a held look for each place in the row.
class TouchPromptRow : public ContentTest {
protected:
    // Bar and Prefab both start inactive, so a test can see that setting the prompts shows the
    // bar. The template is written without fmt, which is why its braces are single here.
    TouchPromptRow() {
        const engine::Path fonts = DataFolder() / "resources" / "UI" / "Fonts";
        std::filesystem::create_directories(fonts);
        std::filesystem::copy_file(project::BuildFolder() / "data" / "resources" / "UI" / "Fonts" / kFont,
                                   fonts / kFont);
        WriteResource("UI/Theme.json",
                      fmt::format(R"({{"type": "Theme", "fonts": {{"Body": {{"regular": "UI/Fonts/{}"}}}},
          "symbolFont": "Body"}})",
                                  kFont));
        WriteResource("touch_row.json", R"({
          "type": "Template", "name": "Screen",
          "children": [
            {"name": "Bar", "active": false, "children": [
              {"name": "Background", "components": [{"type": "Sprite", "size": [100, 40]}]},
              {"name": "Container", "components": [{"type": "Widget"}]}]},
            {"name": "Prefab", "active": false, "components": [{"type": "MobileButtonPrompt",
              "_uiSpriteLeft": "left", "_uiSpriteLeftPressed": "left held", "_uiSpriteCenter": "centre",
              "_uiSpriteCenterPressed": "centre held", "_uiSpriteCenterAlone": "alone",
              "_uiSpriteCenterAlonePressed": "alone held"}],
             "children": [
              {"name": "icon", "components": [{"type": "Sprite", "size": [80, 50]}]},
              {"name": "Text", "position": [50, 0, 0], "components": [{"type": "Label"}]},
              {"name": "PromptButton", "components": [{"type": "HitArea"}, {"type": "Button"},
                {"type": "SetInFocusAndActivate", "InputsToFake": ["Action2"]}]}]},
            {"name": "Manager", "components": [{"type": "PromptsManager", "_consoleButtonPromptsBar": "/Bar",
              "_mobileButtonPromptPrefab": "/Prefab", "_consolePromptsContainer": "/Bar/Container",
              "_consolePrimaryBackground": "/Bar/Background", "_mobileDeltaBetweenButtonPrompts": 10}]}
          ]
        })");
        root = engine::InstantiateTemplate("touch_row.json");
        manager = root->Find("Manager")->GetComponent<PromptsManager>();
    }

    // Makes one descriptor node for each type and uses the type's own name as its text, so a test
    // can tell from a caption which descriptor a prompt came from.
    PromptsManager::Prompts Descriptors(const std::vector<PromptType>& types) const {
        PromptsManager::Prompts descriptors;
        for (const PromptType type : types) {
            descriptors.emplace_back(&engine::CreateNode("Descriptor")
                                          ->AddComponent<ButtonPrompt>()
                                          ->Init(type, std::string(engine::EnumName(type))));
        }
        return descriptors;
    }

    // Lists the container's children in their order, including prompts left from earlier calls; a
    // test that sets prompts more than once has to take the tail.
    std::vector<engine::Node*> Row() const { return root->Find("Bar/Container")->Children(); }
    static float BoundsWidth(const engine::Node& prompt) { return engine::WidgetBounds(prompt, prompt).Size().x; }
    engine::Sprite& Background() const { return *root->Find("Bar/Background")->GetComponent<engine::Sprite>(); }

    static constexpr const char* kFont = "ZarvoSans-Regular.ttf";
    engine::Node* root = nullptr;
    PromptsManager* manager = nullptr;
};

TEST_F(TouchPromptRow, ThePromptsStandSideBySideOnABackgroundStretchedToThemWithTheCapsOfTheirPlaces) {
    using GenericInputs = UIFocusController::GenericInputs;
    // The three lists run in parallel: entry i of the caps and of the inputs belongs to the prompt
    // at place i. A prompt alone has a cap of its own, and the last of several reuses the first
    // one's. The third input, Action2, is the one the template already carries.
    struct Case {
        std::vector<PromptType> types;
        std::vector<std::string> caps;
        std::vector<GenericInputs> inputs;
    };
    const Case cases[] = {
        {{PromptType::eB_Button}, {"alone"}, {GenericInputs::Back}},
        {{PromptType::eLB_Button, PromptType::eStart_Button, PromptType::eLT_Button},
         {"left", "centre", "left"},
         {GenericInputs::LeftBumper, GenericInputs::Start, GenericInputs::Action2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.types.size());
        manager->Mobile_Set(Descriptors(c.types));
        EXPECT_EQ(manager->Status, PromptsManager::PromptsBarStatus::Shown);
        EXPECT_TRUE(root->Find("Bar")->IsActive());
        EXPECT_EQ(root->Find("Bar")->LocalPosition(), PromptsManager::kPromptsBarShownPosition);
        // The caps are put on in a frame, not in Mobile_Set, so the sprite names read below need
        // this one to have run.
        RunFrame();

        // A later call leaves the earlier prompts where they are.
        const std::vector<engine::Node*> all = Row();
        // Stops the test before the subtraction below could step in front of the list's beginning.
        ASSERT_GE(all.size(), c.types.size());
        // The newest prompts are at the end. If the first case's prompt is still there when three
        // are added, the list has four entries and this takes entries 1 to 3.
        const std::vector<engine::Node*> row(all.end() - static_cast<std::ptrdiff_t>(c.types.size()), all.end());
        float widths = 0.0f;
        for (const engine::Node* prompt : row) {
            widths += BoundsWidth(*prompt);
        }
        // Here nothing is added around the prompts, unlike the pooled row with its 60: three
        // prompts give their widths plus 2 * 10, and one gives just its own width, cut to a whole
        // number.
        EXPECT_FLOAT_EQ(Background().Size().x, std::trunc(widths + 10.0f * static_cast<float>(row.size() - 1)));
        // The template's icon is 80 wide, so half of it is 40.
        EXPECT_FLOAT_EQ(row.front()->LocalPosition().x, Background().LocalRect().min.x + 40.0f)
            << "the first prompt stands half an icon inside the background's left edge";
        for (std::size_t i = 0; i < row.size(); ++i) {
            const auto& prompt = *row[i]->GetComponent<MobileButtonPrompt>();
            EXPECT_EQ(prompt.Sprite()->SpriteName(), c.caps[i]);
            EXPECT_EQ(prompt.TextField()->Text(), engine::EnumName(c.types[i]));
            EXPECT_EQ(row[i]->Find("PromptButton")->GetComponent<SetInFocusAndActivate>()->InputsToFake.front(),
                      c.inputs[i]);
            if (i > 0) {
                EXPECT_FLOAT_EQ(row[i]->LocalPosition().x,
                                row[i - 1]->LocalPosition().x + BoundsWidth(*row[i - 1]) + 10.0f);
            }
        }
    }
}

TEST_F(TouchPromptRow, ATemplateWithoutItsTouchAreaIsRefusedWithAnErrorBeforeAnyPromptIsMade) {
    // The name is changed on the template, not on a copy, so the check has to happen before the
    // first copy is made; the empty row below proves that order.
    root->Find("Prefab/PromptButton")->SetName("Elsewhere");
    EXPECT_THROW(manager->Mobile_Set(Descriptors({PromptType::eA_Button})), engine::ContentError);
    EXPECT_TRUE(Row().empty());
}

// The last prompt shows the first one's cap turned round, with its text turned back so that it still reads from left
// to right; each prompt stays unseen until the frame in which its cap is put on.
TEST_F(TouchPromptRow, TheLastPromptTurnsTheFirstCapRoundAndKeepsItsTextReadable) {
    // Select is passed first on purpose: the row must put the back prompt in front, so the order
    // of the nodes is not the order of the descriptors.
    manager->Mobile_Set(Descriptors({PromptType::eA_Button, PromptType::eB_Button}));
    const std::vector<engine::Node*> row = Row();
    ASSERT_EQ(row.size(), 2u);
    const auto& first = *row[0]->GetComponent<MobileButtonPrompt>();
    const auto& last = *row[1]->GetComponent<MobileButtonPrompt>();
    EXPECT_EQ(first.Type, PromptType::eB_Button) << "back comes first";
    // Read before a frame has run. Both the cap and the text are transparent, as the prompt would
    // otherwise be seen for a moment without the shape of its place.
    EXPECT_EQ(last.Sprite()->Alpha(), 0.0f);
    EXPECT_EQ(last.TextField()->Alpha(), 0.0f);
    RunFrame();

    EXPECT_EQ(last.Sprite()->Alpha(), 1.0f);
    EXPECT_EQ(last.TextField()->Alpha(), 1.0f);
    EXPECT_EQ(first.Sprite()->SpriteName(), "left");
    EXPECT_EQ(last.Sprite()->SpriteName(), "left");
    // Turning a node leaves small rounding errors in its axes, so the directions are compared
    // within a ten-thousandth and not for equality.
    const auto near = [](engine::Vec3 a, engine::Vec3 b) { return glm::length(a - b) < 1e-4f; };
    EXPECT_TRUE(near(first.GetNode().Forward(), engine::kForward));
    EXPECT_TRUE(near(last.GetNode().Forward(), -engine::kForward)) << "the cap faces the other way";
    EXPECT_TRUE(near(last.TextField()->GetNode().Forward(), engine::kForward)) << "the text is turned back";
    // Forward alone would also hold for text rolled upside down about that axis; checking Right as
    // well rules this out.
    EXPECT_TRUE(near(last.TextField()->GetNode().Right(), engine::kRight));
}

// While a finger holds a prompt its button shows the held look of the prompt's place, and lets go of it on release.
TEST_F(TouchPromptRow, AHeldPromptShowsTheHeldShapeOfItsPlace) {
    struct Case {
        std::vector<PromptType> types;
        std::vector<std::string> held;
    };
    // The second case already has the back prompt in front, so the row keeps this order and
    // held[i] belongs to types[i].
    const Case cases[] = {
        {{PromptType::eA_Button}, {"alone held"}},
        {{PromptType::eB_Button, PromptType::eA_Button, PromptType::eX_Button},
         {"left held", "centre held", "left held"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.types.size());
        manager->Mobile_Set(Descriptors(c.types));
        // Without this frame the name kept as normal below would be read before the prompt has its
        // cap.
        RunFrame();
        // A later call leaves the earlier prompts where they are.
        const std::vector<engine::Node*> all = Row();
        ASSERT_GE(all.size(), c.types.size());
        const std::vector<engine::Node*> row(all.end() - static_cast<std::ptrdiff_t>(c.types.size()), all.end());
        for (std::size_t i = 0; i < row.size(); ++i) {
            auto& prompt = *row[i]->GetComponent<MobileButtonPrompt>();
            ASSERT_TRUE(prompt.Button) << "the button is found under the prompt";
            // Taken from the prompt itself, so that release must bring back the cap of its own
            // place, whichever that is.
            const std::string normal = prompt.Sprite()->SpriteName();
            prompt.Button->OnPress(true);
            // The sprite is looked at after a frame has run, both here and after the release,
            // which leaves the button time to change its look.
            RunFrame();
            EXPECT_EQ(prompt.Sprite()->SpriteName(), c.held[i]);
            prompt.Button->OnPress(false);
            RunFrame();
            EXPECT_EQ(prompt.Sprite()->SpriteName(), normal);
        }
    }
}

TEST_F(TouchPromptRow, ATemplateWithoutAnIconIsRefusedWithAnError) {
    // The touch area is still there, so this reaches the check for the icon. The test asks only
    // for the error, not for the state of the row.
    root->Find("Prefab/icon")->SetName("Elsewhere");
    EXPECT_THROW(manager->Mobile_Set(Descriptors({PromptType::eA_Button})), engine::ContentError);
}

/// A prompt of a screen's own, whose template greys it while unusable, and a back prompt made from it.
class PromptWidget : public ContentTest {
protected:
    // The values are chosen to tell outcomes apart: a red icon and green text differ from the
    // white of a usable prompt, a 40 by 30 icon differs from its 120 by 60 picture, and the
    // container stands away from the origin.
    PromptWidget() {
        engine::Image(256, 64).SavePng(DataFolder() / "resources" / "prompts.png");
        WriteResource("prompts.json", R"({"type": "Atlas", "texture": "prompts.png",
          "sprites": {"button_2": [64, 0, 120, 60]}})");
        WriteResource("screen.json", R"({
          "type": "Template", "name": "Screen",
          "children": [
            {"name": "Prompt", "active": false, "components": [{"type": "ButtonPrompt", "_uiLabel": "/Prompt/Text",
              "_uiSprite": "/Prompt/Icon", "_inactiveTextColor": "#808080", "_inactiveSpriteColor": "#404040"}],
             "children": [
              {"name": "Icon", "components": [{"type": "Sprite", "atlas": "prompts.json", "sprite": "button_2",
                "size": [40, 30], "color": "#FF0000"}]},
              {"name": "Text", "position": [50, 0, 0], "components": [{"type": "Label", "size": [300, 20],
                "color": "#00FF00"}]}]},
            {"name": "Container", "position": [100, 50, 0], "components": [{"type": "Widget"}]},
            {"name": "Back", "components": [{"type": "BackPrompt", "promptContainer": "/Container",
              "buttonPromptPrefab": "/Prompt"}]}
          ]
        })");
        root = engine::InstantiateTemplate("screen.json");
    }

    engine::Node* root = nullptr;
};

TEST_F(PromptWidget, APromptIsAsLargeAsItsIconAndUsableOnlyChangesItsColours) {
    ButtonPrompt& prompt = *root->Find("Prompt")->GetComponent<ButtonPrompt>();
    EXPECT_EQ(prompt.Width(), 40.0f) << "the text is wider, but the icon decides";
    EXPECT_EQ(prompt.Height(), 30.0f);

    prompt.SetUsable(false);
    // Each colour is the inactive one from the template, channel by channel: 0x40 is 64, and 64 /
    // 255 is about 0.25. The alpha stays at 1, so the prompt is greyed and not faded.
    EXPECT_EQ(prompt.Sprite()->GetColor(), engine::Color(0x40 / 255.0f, 0x40 / 255.0f, 0x40 / 255.0f, 1.0f));
    EXPECT_EQ(prompt.TextField()->GetColor(), engine::Color(0x80 / 255.0f, 0x80 / 255.0f, 0x80 / 255.0f, 1.0f));
    prompt.SetUsable(true);
    EXPECT_EQ(prompt.Sprite()->GetColor(), engine::kWhite) << "not the red of the template";
    EXPECT_EQ(prompt.TextField()->GetColor(), engine::kWhite);

    // Only a touch prompt has caps to put on.
    prompt.SetSprite(ButtonPrompt::Position::Right);
    RunFrame();
    EXPECT_EQ(prompt.Sprite()->SpriteName(), "button_2");
    EXPECT_EQ(prompt.GetNode().LocalEulerAngles(), engine::Vec3(0.0f));
    EXPECT_EQ(prompt.Sprite()->Alpha(), 1.0f);
}

TEST_F(PromptWidget, ABackPromptIsACopyAtItsContainerWithTheBackTextAndTheIconsOwnSize) {
    // No frame has run since the template was instantiated, so the copy has to be made while that
    // happens.
    const std::vector<engine::Node*> made = root->Find("Container")->Children();
    ASSERT_EQ(made.size(), 1u);
    const ButtonPrompt& back = *made.front()->GetComponent<ButtonPrompt>();
    // The prompt it is copied from is inactive, so the copy has to be switched on separately.
    EXPECT_TRUE(back.GetNode().IsActive());
    EXPECT_EQ(back.GetNode().Position(), root->Find("Container")->Position());
    EXPECT_EQ(back.TextField()->Text(), UILocalization::kPromptBack());
    EXPECT_EQ(back.Type, PromptType::eB_Button);
    EXPECT_EQ(back.Sprite()->Size(), engine::Vec2(120.0f, 60.0f)) << "the picture's own size";
    // The resizing must touch the copy alone; the template keeps its 40 by 30 for whatever is made
    // from it next.
    EXPECT_EQ(root->Find("Prompt")->GetComponent<ButtonPrompt>()->Sprite()->Size(), engine::Vec2(40.0f, 30.0f));
}

}  // namespace
}  // namespace game
