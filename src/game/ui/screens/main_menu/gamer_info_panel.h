#pragma once

#include <array>
#include <initializer_list>
#include <memory>
#include <string>

#include "game/ui/widgets/segment_ui_view.h"

namespace engine {
class Animator;
class Label;
class Picture;
class Texture;
class Widget;
}  // namespace engine

namespace game {

class User;

/// The widgets of one player in the header.
struct GamerInfo {
    ENGINE_DESCRIBED(GamerInfo);

    engine::Ref<engine::Label> Tag;
    engine::Ref<engine::Picture> Picture;
};

/// The overlay's header that names the local players, at the right end of the prompt bar. It belongs to the menus:
/// while a loading screen or a match is up, or the loading icon takes its corner, it steps aside, and it comes back
/// with them.
class GamerInfoPanel : public SegmentUIView {
public:
    ENGINE_NESTED_ENUM(eAnimation, Init, show, SinglePlayer, showTwoPlayer, TwoPlayer, hide, hideTwoPlayer);

    void ShowGamerInfo();
    void HideGamerInfo();
    void RefreshGamerInfo();
    void SecondPlayerJoined(const User* user);
    void SecondPlayerLeft();
    void SetOpponentGamerTag();

    /// A picture that the platform has fetched is shown from the next frame on.
    void OnLoadedImageP1(std::shared_ptr<engine::Texture> texture) { _waitingPictures[0] = std::move(texture); }
    void OnLoadedImageP2(std::shared_ptr<engine::Texture> texture) { _waitingPictures[1] = std::move(texture); }
    /// Fetches the second player's picture from the web; a missing or damaged one leaves the picture as it is.
    engine::Routine GetTextureFromURI(std::string url);
    /// The picture of a slot now.
    const std::shared_ptr<engine::Texture>& Picture(int index) const;

    void OnCreate() override;
    void OnStart() override { StartRoutine(Initialize()); }
    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(GamerInfoPanel);

    static bool ShowsTwoPlayers();
    bool IsSteppingAside();
    bool IsCrowdedByPrompts() const;
    bool IsIn(std::initializer_list<eAnimation> states) const;
    void Play(eAnimation state);
    void UpdateGamerInfo(int index, const User* user);
    engine::Routine Initialize();
    void HandleNewAddUser(User& user, bool isMainUser);
    void HandleSessionReady();
    bool HandleStartInput(UIElement* element, Device device, UIInputType type, UIInputState state);

    std::array<GamerInfo, 2> _gamerInfo;
    std::array<std::shared_ptr<engine::Texture>, 2> _waitingPictures;
    engine::Ref<engine::Node> _viewInfoBar;
    engine::Ref<engine::Animator> _animator;
    std::shared_ptr<engine::Texture> _defaultLogo;
    engine::Ref<engine::Widget> _pill;
    bool _isCrowded = false;
    float _nextPromptCheck = 0.0f;
};

}  // namespace game
