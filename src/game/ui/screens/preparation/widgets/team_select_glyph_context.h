#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "framework/core/device.h"
#include "game/match/scoring/records/team_side.h"

namespace engine {
class Atlas;
class Label;
class Sprite;
}  // namespace engine

namespace game {

/// The small signs round one side's reel: its arrows, its home or away sign, the user's name and the random button.
/// A template's controls drive it.
class TeamSelectGlyphContext : public engine::Component {
public:
    game::TeamSide TeamSide() const { return _teamSide; }
    void SetTeamSide(game::TeamSide side);
    /// The home or away sign is being pressed.
    bool IsAnimating() const { return _isAnimating; }

    /// At the end of the frame, unless the node is inactive.
    void SetTeamSelectGlyphsActive(bool isActive);
    void SetMultiplayerGlyphsActive(framework::Device device) const;
    void SetMultiplayerGlyphsActive(std::string name) const;
    void SetMultiplayerGlyphsInactive() const;
    /// Puts the signs of the choice of club aside, and brings them back as they were. While they are aside the arrows
    /// step through the uniforms.
    void SetUniformSelectGylphsActive(bool isActive);
    void SetUniformLabel(std::string text) const;
    void SetSelectLabel(std::string text) const;
    void SetPlatformAtlas(const std::shared_ptr<engine::Atlas>& atlas) const;

    void ToggleSide(bool sidePressed);
    void OnIndicatorPressed(bool sidePressed);
    void OnScrollUpClicked();
    void OnScrollDownClicked();
    void OnScrollUpUniformClicked() { ScrollUp(); }
    void OnScrollDownUniformClicked() { ScrollDown(); }
    void OnHomeAwayToggled();
    void OnRandomizeTeam() {}

    void HideTeamSelectArrows();
    void HideHomeAndAwayArrows() { _sideObj->SetActive(false); }
    void HideHomeAndAwayBox() { _homeAwayObj->SetActive(false); }
    void DisableHomeAwayButton();
    void HideRandomizeButton();
    void DisableSideToggle() { _sideToggleButton->SetActive(false); }

    void OnStart() override;

private:
    ENGINE_DESCRIBED(TeamSelectGlyphContext);

    void ScrollUp();
    void ScrollDown();
    void BindArrowClicks(const char* up, const char* down);
    engine::Routine ColorAtEndOfFrame(bool isActive);
    void ApplyColors(bool isActive) const;
    engine::Routine Bounce(engine::Ref<engine::Node> node, float scale);
    engine::Routine PressIndicator();

    engine::Ref<engine::Label> _sideText;
    engine::Ref<engine::Label> _uniformTypeLabel;
    engine::Ref<engine::Label> _mpGTLabel;
    engine::Ref<engine::Label> _uniformSelectLabel;
    engine::Ref<engine::Label> _randomizeBtnLabel;
    engine::Ref<engine::Sprite> _upArrow;
    engine::Ref<engine::Sprite> _downArrow;
    engine::Ref<engine::Sprite> _uniformSelectPrompt;
    engine::Ref<engine::Sprite> _playerTag;
    engine::Ref<engine::Node> _uniformObj;
    engine::Ref<engine::Node> _mpGTBacking;
    engine::Ref<engine::Node> _homeAwayObj;
    engine::Ref<engine::Node> _sideObj;
    engine::Ref<engine::Node> _sideToggleButton;
    engine::Ref<engine::Node> _randomizeBtn;
    game::TeamSide _teamSide = game::TeamSide::None;
    bool _isAnimating = false;
    std::vector<std::pair<engine::Ref<engine::Node>, bool>> _previouslyActive;
};

}  // namespace game
