/*
 * Checks components that set the colour of a widget from that of another, and one that recolours a
 * list of labels. Each test sets up the source and the references first and then runs frames, for
 * the components do their work in the frames. Much of the care goes to alpha: the RGB kinds must
 * leave the widget its own, and the RGBA blend must mix it too. The last test leaves widgets and
 * references out.
 */
#include "game/ui/helpers/color_helpers.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/data/registry.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "engine/ui/widgets/sprite.h"
#include "support/engine_test.h"

namespace game {
namespace {

using WidgetColors = EngineTest;

// Compares channel by channel with a small tolerance, as the blends are sums of rounded floats.
void ExpectColor(const engine::Color& actual, const engine::Color& expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f);
    EXPECT_NEAR(actual.g, expected.g, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
    EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

TEST_F(WidgetColors, ABlendMixesItsColourWithTheSourcesAndOnlyTheFourChannelKindTouchesAlpha) {
    // The widget's own alpha differs from the other two, so the result tells whose alpha was used.
    const engine::Color own{0.0f, 0.0f, 0.0f, 0.25f};
    const engine::Color mixed{0.2f, 0.4f, 0.6f, 0.8f};
    const engine::Color source{1.0f, 0.0f, 0.2f, 0.4f};
    struct Case {
        bool blendsAlpha;
        float blend;
        engine::Color expected;
    };
    // A blend of 0 gives the component's colour and 1 the source's. Halfway, red is (0.2 + 1.0) /
    // 2 = 0.6, green (0.4 + 0.0) / 2 = 0.2 and blue (0.6 + 0.2) / 2 = 0.4. Alpha becomes (0.8 +
    // 0.4) / 2 = 0.6 for the four-channel kind and stays 0.25 for the other.
    const Case cases[] = {
        {false, 0.0f, mixed.WithAlpha(0.25f)},
        {false, 1.0f, source.WithAlpha(0.25f)},
        {false, 0.5f, {0.6f, 0.2f, 0.4f, 0.25f}},
        {true, 0.5f, {0.6f, 0.2f, 0.4f, 0.6f}},
    };
    engine::Sprite& followed = *engine::CreateNode("Source")->AddComponent<engine::Sprite>();
    followed.SetColor(source);
    for (const Case& one : cases) {
        SCOPED_TRACE(testing::Message() << one.blendsAlpha << " " << one.blend);
        engine::Node& node = *engine::CreateNode("Blended");
        node.AddComponent<engine::Sprite>()->SetColor(own);
        // Both kinds can be held by one reference because the four-channel blend derives from the
        // three-channel one.
        BlendWidgetRGB& blend =
            one.blendsAlpha ? *node.AddComponent<BlendWidgetRGBA>() : *node.AddComponent<BlendWidgetRGB>();
        blend.color = mixed;
        blend.blend = one.blend;
        blend.source = &followed;
        RunFrames(1);
        ExpectColor(node.GetComponent<engine::Sprite>()->GetColor(), one.expected);
    }
}

TEST_F(WidgetColors, ACopyOfAHueKeepsItsOwnTransparencyAndFollowsTheSourceAfterwards) {
    engine::Sprite& followed = *engine::CreateNode("Source")->AddComponent<engine::Sprite>();
    followed.SetColor({0.1f, 0.2f, 0.3f, 1.0f});
    engine::Node& node = *engine::CreateNode("Copy");
    engine::Sprite& own = *node.AddComponent<engine::Sprite>();
    own.SetColor({1.0f, 1.0f, 1.0f, 0.5f});
    node.AddComponent<TakeWidgetRGB>()->source = &followed;
    RunFrames(1);
    ExpectColor(own.GetColor(), {0.1f, 0.2f, 0.3f, 0.5f});

    // An alpha of 0 in the source would make the copy vanish if it were taken along.
    followed.SetColor({0.9f, 0.8f, 0.7f, 0.0f});
    RunFrames(1);
    ExpectColor(own.GetColor(), {0.9f, 0.8f, 0.7f, 0.5f});
}

// A template may leave a reference out, or the object it named may be gone: the component waits, and nothing is
// thrown frame after frame.
TEST_F(WidgetColors, MissingWidgetsAndReferencesLeaveTheComponentsIdle) {
    engine::Sprite& followed = *engine::CreateNode("Source")->AddComponent<engine::Sprite>();
    // These components have a source but no widget of their own to colour.
    engine::Node& bare = *engine::CreateNode("NoWidget");
    bare.AddComponent<TakeWidgetRGBA>()->source = &followed;
    bare.AddComponent<BlendWidgetRGB>()->source = &followed;

    // Left as it was added, with none of its references set.
    engine::CreateNode("ButtonLabel")->AddComponent<VexaButtonFontFixer>();

    engine::Node& gone = *engine::CreateNode("Gone");
    engine::Node& kept = *engine::CreateNode("Kept");
    VexaFontColorFixer& fixer = *engine::CreateNode("Labels")->AddComponent<VexaFontColorFixer>();
    // The label that will go is listed first, so the kept one gets its colour only if the fixer
    // passes over the gap.
    engine::Reflected::Of(fixer)
        .FindField("LabelsToChange")
        .Set(std::vector<engine::Ref<engine::Label>>{gone.AddComponent<engine::Label>(),
                                                     kept.AddComponent<engine::Label>()});
    engine::DestroyNow(&gone);

    // More than one frame, since a failure could also come on a later one.
    RunFrames(3);
    // Without a highlight state named, the default colour.
    ExpectColor(kept.GetComponent<engine::Label>()->GetColor(), {103.0f, 103.0f, 103.0f, 256.0f});
}

}  // namespace
}  // namespace game
