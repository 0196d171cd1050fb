/*
 * Selects or clicks buttons that are locked, open or hidden, and checks which interface sound is
 * playing and which animator state the button is in. Each test first lets the new buttons settle,
 * then silences all audio, so that what is heard afterwards comes from the selection or click.
 * Both tests use the same animator graph, whose Hover state is the sign of a highlight.
 */
#include "game/ui/helpers/button_animation.h"

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/audio/audio.h"
#include "engine/core/global.h"
#include "engine/scene/call.h"
#include "engine/scene/scene.h"
#include "engine/ui/input/hit_area.h"
#include "engine/ui/input/key_navigation.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/sprite.h"
#include "game/audio/ui_sound.h"
#include "game/ui/records/ui_config.h"
#include "game/ui/selection/ui_kit_extensions.h"
#include "probe/harness/bare_interface.h"
#include "probe/harness/harness.h"
#include "support/engine_test.h"

namespace game {
namespace {

using engine::Node;

class ButtonAnimation : public testing::Test, public probe::Harness {
protected:
    // The audio scripts are added after the bare interface has started; the tests ask UISound what
    // is playing, so they need them.
    ButtonAnimation() {
        probe::StartBareInterface(*this);
        engine::InstantiateTemplate("audio/audio_scripts.json");
    }
    ~ButtonAnimation() override { support::StopAndReport(*this); }

    /// A button of the season calendar's kind: its animator has the states of an enabled button only.
    Node& CalendarButton(bool isLocked) {
        // The state is set last, once the animator and the hover component are on the node, so a
        // locked button has the same parts as an open one and differs in its look alone.
        Node& button = *engine::CreateNode("Day", engine::FindWithTag(UITags::kMenuLayer));
        button.AddComponent<engine::Sprite>();
        button.AddComponent<engine::HitArea>();
        engine::Button& look = *button.AddComponent<engine::Button>();
        button.AddComponent<engine::KeyNavigation>();
        button.AddComponent<engine::Animator>()->SetGraph(
            engine::LoadAsset<engine::AnimatorGraph>("UI/hub/day_graph.json"));
        button.AddComponent<AnimateOnHover>();
        if (isLocked) {
            look.SetState(engine::ButtonLook::Disabled);
        }
        return button;
    }

    static bool IsHighlightHeard() {
        return UISound::IsPlaying(UISound::SoundType::eHighlight, UISound::SoundEvent::eGeneric);
    }

    static void Select(Node& node) { UIKitExtensions::SetSelectedObject(&node, Device::LocalPadDevice1); }
};

TEST_F(ButtonAnimation, ALockedButtonWithoutALockedHighlightStaysAsItIsAndSilentWhenSelected) {
    Node& locked = CalendarButton(true);
    Node& open = CalendarButton(false);
    RunSeconds(0.5f);

    // Cuts whatever sounded while the buttons were made, or it could pass for the highlight.
    engine::Global<engine::Audio>().StopAll(0.0f);
    Select(locked);
    RunFrames(3);
    EXPECT_FALSE(IsHighlightHeard());
    EXPECT_FALSE(locked.GetComponent<engine::Animator>()->CurrentState().IsName("Hover"));

    // The open button is the control: it shows that the same selection does sound and animate
    // where nothing is locked.
    Select(open);
    RunFrames(3);
    EXPECT_TRUE(IsHighlightHeard());
    const engine::Animator& animator = *open.GetComponent<engine::Animator>();
    // Three frames may be enough for the graph to have moved on from Hover to HoverIdle, so either
    // will do.
    EXPECT_TRUE(animator.CurrentState().IsName("Hover") || animator.CurrentState().IsName("HoverIdle"));
}

TEST_F(ButtonAnimation, ATapOnAButtonThatIsOffOrHiddenSoundsTheErrorAndPlaysNoState) {
    for (const bool isHidden : {false, true}) {
        SCOPED_TRACE(isHidden ? "hidden" : "locked");
        Node& parent = *engine::CreateNode("Panel", engine::FindWithTag(UITags::kMenuLayer));
        Node& button = *engine::CreateNode("Tile", &parent);
        button.AddComponent<engine::Sprite>();
        engine::Button& look = *button.AddComponent<engine::Button>();
        button.AddComponent<engine::Animator>()->SetGraph(
            engine::LoadAsset<engine::AnimatorGraph>("UI/hub/day_graph.json"));
        button.AddComponent<AnimateOnTouch>();
        RunSeconds(0.5f);
        if (isHidden) {
            // The parent is switched off and not the button, so the button is hidden only through
            // its place in the tree.
            parent.SetActive(false);
        } else {
            look.SetState(engine::ButtonLook::Disabled);
        }
        engine::Global<engine::Audio>().StopAll(0.0f);
        // Calls the handler by name, since a real tap could not land on a hidden button.
        engine::CallByName(button, "OnClick", {});
        EXPECT_TRUE(UISound::IsPlaying(UISound::SoundType::eError, UISound::SoundEvent::eGeneric));
        EXPECT_FALSE(IsHighlightHeard());
        EXPECT_FALSE(button.GetComponent<engine::Animator>()->CurrentState().IsName("Hover"));
        // Destroyed at once, so that the second round does not share the layer with the first
        // round's panel.
        engine::DestroyNow(&parent);
    }
}

}  // namespace
}  // namespace game
