#include "game/ui/screens/preparation/screen_parts.h"

#include "engine/animation/animator.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/team_colors.h"
#include "game/ui/widgets/segment_ui_view.h"

namespace game::ScreenParts {

void AddTitleBar(engine::Node* anchor, std::string_view titleKey, bool showMode) {
    if (anchor != nullptr) {
        SegmentUIViewManager::Instance()
            .Instantiate<TitleBarView>(eElementID::SegmentTitleBar, anchor)
            ->Init(titleKey, showMode);
    }
}

void AddSongBar(engine::Node* anchor) {
    if (anchor != nullptr) {
        SegmentUIViewManager::Instance().Instantiate(eElementID::SegmentSongBar, anchor, true);
    }
}

engine::Color ReadableAccent(eTeam team) {
    constexpr float kLightening = 0.3f;
    return engine::Lerp(SimulationDataManager::Instance()->TeamColors()->Of(team).UITeamselectAccent(), engine::kWhite,
                        kLightening);
}

void Play(const engine::Node* node, std::string_view state) {
    if (node == nullptr || !node->IsActiveInHierarchy()) {
        return;
    }
    if (auto* animator = node->GetComponent<engine::Animator>()) {
        animator->Play(state);
    }
}

}  // namespace game::ScreenParts
