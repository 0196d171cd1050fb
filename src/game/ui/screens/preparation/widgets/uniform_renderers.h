#pragma once

#include <functional>
#include <vector>

#include "game/data/teams/team_extension.h"
#include "game/match/scoring/records/team_side.h"
#include "game/ui/framework/views/menu_ui_view.h"
#include "game/ui/lists/ui_renderer.h"

namespace engine {
class Picture;
}

namespace game {

class UILabelDynamicBackground;

/// The entries of a club's uniform menu that a side may wear: all but the other side's standard one.
std::vector<UniformSelectionData> UniformsForSide(std::vector<UniformSelectionData> menu, bool isHome);
/// Where an entry of the whole menu stands among those.
int SidePositionOfUniform(int menuId);

/// One uniform as a name with a check mark.
class UIUniformRenderer : public UIRenderer<UniformSelectionData> {
public:
    UniformSelectionData Data;

    void SetData(const UniformSelectionData& entry) override;
    bool Selected() const { return _isSelected; }
    void SetSelected(bool isSelected);

private:
    ENGINE_DESCRIBED(UIUniformRenderer);

    /// The entry's picture, where the template shows one.
    engine::Ref<engine::Picture> _texture;
    engine::Ref<UILabelDynamicBackground> _dynamicLabel;
    engine::Ref<engine::Node> _check;
    bool _isSelected = false;
};

/// One uniform as a picture.
class UniformSelectRenderer : public UIRenderer<UniformSelectionData> {
public:
    /// The built-in folder of the uniform pictures, each named for its uniform.
    static constexpr std::string_view kUniformTexturePath = "Uniforms/";

    UniformSelectionData Data;
    engine::Ref<engine::Picture> UniformTexture;

    void SetData(const UniformSelectionData& entry) override { Data = entry; }
    void SetUniformTexture(eUniform uniform) const;
    void UnloadUniformTexture() const;

private:
    ENGINE_DESCRIBED(UniformSelectRenderer);
};

/// A window for touch screens with up to three uniforms of one club. Closing it reports the chosen one.
class MobileUniformMenu : public MenuUIView {
public:
    static constexpr int kUniformCount = 3;
    static constexpr engine::Vec3 kNormalScale{1.0f, 1.0f, 1.0f};
    static constexpr engine::Vec3 kSelectedScale{1.1f, 1.1f, 1.1f};
    /// The chosen entry stands out to the left of the others.
    static constexpr engine::Vec3 kSelectedOffset{-15.0f, 0.0f, 0.0f};
    static constexpr engine::Vec3 kRendererSpacing{0.0f, -133.0f, 0.0f};
    /// The alpha levels of a shown and of a faded entry.
    static constexpr float kFullAlpha = 1.0f;
    static constexpr float kLowAlpha = 0.1f;
    /// The render layer that an entry's window is drawn on.
    static constexpr int kTeamWindowLayer = 9;

    /// With the entry's id in the club's whole menu.
    engine::Event<int> OnUniformSelected;

    /// It opens on the entry with this id. A negative one keeps the last choice for the same club.
    void Show(TeamSide teamSide, eTeam team, int menuId);
    /// An index without an entry is ignored.
    void SetSelected(int index);
    void Hide();
    void UncheckAllUniform() const;
    void ResetScaleOnAllUniform() const;

    // For the template to bind: start takes the third uniform, the bumpers the first and the second.
    bool HandleStartInput(UIElement* element, Device device, UIInputType type, UIInputState state);
    bool HandleBumperLeftInput(UIElement* element, Device device, UIInputType type, UIInputState state);
    bool HandleBumperRightInput(UIElement* element, Device device, UIInputType type, UIInputState state);

    void OnCreate() override;
    void OnStart() override;

private:
    ENGINE_DESCRIBED(MobileUniformMenu);

    bool HandlePress(UIElement* element, Device device, UIInputType type, UIInputState state);
    bool SelectOnPress(UIInputState state, int index);

    engine::Ref<UIUniformRenderer> UniformRendererPrefab;
    engine::Ref<engine::Node> UniformSection;
    std::vector<engine::Ref<UIUniformRenderer>> _uniformRenderers;
    eTeam _team = eTeam::None;
    TeamSide _teamSide = TeamSide::None;
    /// Empty while the window is closed.
    std::vector<UniformSelectionData> _uniformsData;
    int _choosenUniformIndex = -1;
    int _indexOfUniformWhenEntered = 0;
};

}  // namespace game
