#pragma once

#include <array>

#include "engine/scene/component.h"
#include "game/match/records/game_mode.h"
#include "game/ui/framework/views/ui_screen_view.h"
#include "game/ui/theming/match_team_color.h"
#include "game/ui/widgets/segment_ui_view.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

/// The script of the loading screen's template: its panels, and the tips that take turns on it.
class LoadingVariables : public engine::Component {
    ENGINE_DESCRIBED(LoadingVariables);

public:
    static constexpr int kNumTips = 20;

    void ShowTips();
    void SetNextTipsText();
    static void RandomizeTips();
    static std::string GetLocalizedTipsTitle(int index);
    static std::string GetLocalizedTipsBody(int index);

    void OnUpdate() override;

    engine::Ref<engine::Node> InitPanel;
    engine::Ref<engine::Node> LogoPanel;
    engine::Ref<engine::Node> ControllerTipPanel;
    engine::Ref<engine::Node> TipPanel;
    /// In the order of LoadingView::Controls. Each shows the keys or buttons of the device that was last used.
    std::vector<engine::Ref<engine::Node>> ControlCharts;

private:
    engine::Ref<engine::Label> TipsTextTitle;
    engine::Ref<engine::Label> TipsText;
    /// How long each tip stays up, in seconds of real time.
    float TipsRotationTime = 0.0f;
    float _nextActionTime = 0.0f;
    bool _showTips = false;
};

/// Covers the game while it loads: with the logo at boot, and later with a tip or a chart of controls.
class LoadingView : public UIScreenView {
    ENGINE_DESCRIBED(LoadingView);

public:
    enum class Controls { eBatting, ePitching, eBaserunning, eFielding, Count };

    static constexpr float kAltLoadScreenChance = 0.5f;

    void ResolveAssets() override;
    void Show() override;
    void Hide() override;
    void Destroy() override;

    /// Tells the online opponent the main user's name.
    void SetGamerTag();
    void SetPlayerGamerTag(PlayingUser /*playingUser*/, const std::string& /*name*/) {}

private:
    void HidePanels() const;
    void ShowTips() const;
    void ShowChart(Controls controls) const;

    engine::Ref<LoadingVariables> _menuVariables;
};

/// A part of a loading screen in a club's colours.
class LoadingDataSegment : public SegmentUIView {
    ENGINE_DESCRIBED(LoadingDataSegment);

public:
    void ChangeColorTheme(MatchTeamColor::UIColorSource newSource) const;
};

/// Counts dots on the label beside it.
class LoadingDotDotDot : public engine::Component {
    ENGINE_DESCRIBED(LoadingDotDotDot);

public:
    void OnEnable() override;

private:
    engine::Routine CountDots();
};

}  // namespace game
