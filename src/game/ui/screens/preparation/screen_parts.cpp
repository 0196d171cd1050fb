#include "game/ui/screens/preparation/screen_parts.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/assets/palette.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/team_colors.h"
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

namespace {
// Even an accent that reads well is lightened by this much, so that all clubs' captions look alike.
constexpr float kLightening = 0.3f;
constexpr float kLighteningStep = 0.05f;
constexpr float kLeastTextContrast = 4.5f;
// The gauges' captions are small capitals in a saturated hue: a red that only just reaches the least contrast of text
// still blurs into the navy at that size, so they ask for the contrast of small text.
constexpr float kLeastCaptionContrast = 7.0f;

float LinearChannel(float channel) {
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

float Luminance(const engine::Color& color) {
    return 0.2126f * LinearChannel(color.r) + 0.7152f * LinearChannel(color.g) + 0.0722f * LinearChannel(color.b);
}
}  // namespace

float ContrastRatio(const engine::Color& first, const engine::Color& second) {
    const auto [darker, lighter] = std::minmax(Luminance(first), Luminance(second));
    return (lighter + 0.05f) / (darker + 0.05f);
}

namespace {
engine::Color LightenedUntilReadable(const engine::Color& color, float leastLightening, float leastContrast) {
    const engine::Color panel = engine::PaletteColor("panel");
    for (float lightening = leastLightening; lightening < 1.0f; lightening += kLighteningStep) {
        const engine::Color lighter = engine::Lerp(color, engine::kWhite, lightening);
        if (ContrastRatio(lighter, panel) >= leastContrast) {
            return lighter;
        }
    }
    return engine::kWhite;
}
}  // namespace

engine::Color ReadableOnPanel(const engine::Color& color) {
    return LightenedUntilReadable(color, kLightening, kLeastTextContrast);
}

engine::Color AccentOnPanel(const engine::Color& color) {
    return LightenedUntilReadable(color, 0.0f, kLeastCaptionContrast);
}

engine::Color ReadableAccent(eTeam team) {
    return ReadableOnPanel(SimulationDataManager::Instance()->TeamColors()->Of(team).UITeamselectAccent());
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
