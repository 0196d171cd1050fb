#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/scene/scene.h"
#include "game/ui/helpers/button_animation.h"
#include "game/ui/prompts/prompt_segment_view.h"
#include "game/ui/records/ui_config.h"
#include "probe/harness/bare_interface.h"
#include "probe/harness/harness.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// The states that code plays by name on the animator beside each kind of component. Where `whole` is false, an
/// animator may do without all of them (it moves something else), but not without some.
template <typename T>
void ExpectStates(const engine::Node& root, std::initializer_list<std::string_view> states, bool whole = true) {
    for (const T* component : root.GetComponentsInChildren<T>(true)) {
        const auto* animator = component->template GetComponent<engine::Animator>();
        const auto has = [animator](std::string_view state) {
            return animator->HasState(0, engine::AnimatorKey(state));
        };
        if (animator == nullptr || (!whole && std::ranges::none_of(states, has))) {
            continue;
        }
        for (const std::string_view state : states) {
            EXPECT_TRUE(has(state)) << component->GetNode().Path() << " lacks the state " << state;
        }
    }
}

/// The kit, the root's overlays, the touch layout and the popups. A screen needs the flow that leads to it, and comes
/// up in the screens' own tests.
bool IsInterfaceTemplate(const std::string& path) {
    const bool isInterface = path.starts_with("UI/") || path == "UIPrefabs/GenericPopupPrefab.json" ||
                             path == "UIPrefabs/SegmentPrompt.json";
    return isInterface && path.ends_with(".json") &&
           std::dynamic_pointer_cast<engine::Template>(engine::LoadAsset<engine::Asset>(path)) != nullptr;
}

class Templates : public testing::Test, public probe::Harness {
protected:
    Templates() { probe::StartBareInterface(*this); }
    ~Templates() override { support::StopAndReport(*this); }
};

TEST_F(Templates, EveryInterfaceTemplateComesUpHeadlessWithTheStatesItsCodePlays) {
    std::vector<std::string> paths;
    std::ranges::copy_if(engine::ResourcePaths(), std::back_inserter(paths), IsInterfaceTemplate);
    ASSERT_GT(paths.size(), 40u);
    engine::Node* const layer = engine::FindWithTag(UITags::kMenuLayer);
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        engine::Node* const node = engine::InstantiateTemplate(path, layer);
        ASSERT_NE(node, nullptr);
        RunFrames(3);
        ExpectStates<PromptSegmentView>(*node, {"Show", "Hide", "FastHide", "Lock", "Unlock", "Close"});
        ExpectStates<AnimateOnHover>(*node, {"Init", "Normal", "Hover", "HoverIdle"}, false);
        engine::Destroy(node);
        RunFrames(1);
    }
}

}  // namespace
}  // namespace game
