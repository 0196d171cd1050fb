#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/asset.h"
#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/subscriptions.h"
#include "game/ui/theming/team_follower.h"

namespace engine {
class Bundle;
class Picture;
class Texture;
}  // namespace engine

namespace game {

class MatchTeamColor;

/// The three pictures that dress the menus' background for one team, in a bundle of their own.
class MenuSkinData : public engine::Asset {
public:
    static std::string GetBundlePath(eTeam team);
    static std::string GetAssetName(eTeam team);
    static std::string GetAssetPath(eTeam team);

    std::shared_ptr<engine::Texture> Stadium;
    std::shared_ptr<engine::Texture> Stripe;
    std::shared_ptr<engine::Texture> Stripe2;

private:
    ENGINE_DESCRIBED(MenuSkinData);
};

/// Dresses the menus' background in the skin that the current screen asks for.
class MatchTeamBackground : public TeamFollower {
public:
    ENGINE_NESTED_ENUM(BGSkin, None = -1, Favorite, Postseason, Derby, HomeTeam, AwayTeam, Franchise, CurrentMode,
                       Generic);

    static engine::Event<bool>& ShowPostProcess();
    static engine::Event<>& UpdateGamertagColors();

    BGSkin currentSkin = BGSkin::Generic;

    /// A skin whose team does not exist now leaves the background as it is.
    void SetBackground(BGSkin skin);
    void AnimateBackground(BGSkin skin, bool forceChange, float delay);
    void SetBackgroundAssets(eTeam team);
    void ShowBackgroundExtras(bool activate);
    /// Only the main user's club is shown.
    void OnAddNewUser(User& user, bool isMainUser);
    eTeam SkinTeam() const { return MenuSkinTeam; }

    // The events of its clips.
    void BGTransition() const;
    void TurnOnPostProcessEffects() const { ShowPostProcess().Raise(true); }
    void TurnOffPostProcessEffects() const { ShowPostProcess().Raise(false); }
    void EventUpdateGamertagColors() const { UpdateGamertagColors().Raise(); }

    void OnEnable() override;
    void OnDisable() override;

protected:
    void Refresh() override { SetBackground(currentSkin); }

private:
    ENGINE_DESCRIBED(MatchTeamBackground);

    static std::optional<eTeam> TeamOfSkin(BGSkin skin);
    engine::Routine PlayTransition(float delay, std::optional<BGSkin> skinToSet);
    engine::Routine ChangeAssets(eTeam team);
    /// Leaves its result in `_skinLoaded`.
    engine::Routine LoadSkin(eTeam team);
    void ApplySkin(bool hasPostseasonStripes);

    engine::Ref<engine::Picture> BGStripe1;
    engine::Ref<engine::Picture> BGStripe2;
    engine::Ref<engine::Picture> BGStadium;
    std::vector<engine::Ref<MatchTeamColor>> objectsToRefresh;
    engine::Ref<engine::Node> Clouds;
    engine::Ref<engine::Node> OverlayFX;
    engine::Ref<engine::Node> particlesDust;
    std::shared_ptr<MenuSkinData> MenuSkin;
    std::shared_ptr<MenuSkinData> MenuSkinPostseason;
    eTeam MenuSkinTeam = eTeam::None;
    bool BusyLoadingSkin = false;
    std::string _skinPath;
    std::shared_ptr<engine::Bundle> _skinBundle;
    std::shared_ptr<MenuSkinData> _skinLoaded;
    /// A change of skin goes on while the background is hidden.
    engine::Trackable _loadHost;
    /// The handlers from OnEnable to OnDisable.
    engine::Subscriptions _subscriptions;
};

/// Asks, whenever its screen is shown, for that screen's skin.
class BackgroundEvent : public engine::Component {
public:
    using BGSkin = MatchTeamBackground::BGSkin;

    /// The skin, whether to set it even if it is the current one, and the delay.
    static engine::Event<BGSkin, bool, float>& NewMenuLoaded();
    /// Raises `NewMenuLoaded`; a skin asked for while no background listens, as while a match hides it, is kept for
    /// the background to take up when it is shown again.
    static void Ask(BGSkin skin, bool force, float delay);
    /// The skin last asked for while no background listened, if any; taking it clears it.
    static std::optional<BGSkin> TakeUnheard();

    BGSkin background = BGSkin::Favorite;
    /// The wait before the background changes to this screen's skin.
    float animationDelay = 0.25f;
    /// The background plays its change even when the skin stays the same.
    bool forceAnimation = false;

    void UpdateBGSkin(bool force) const { SetBGSkin(background, force); }
    void SetBGSkin(BGSkin skin, bool force) const { Ask(skin, force, 0.0f); }

    void OnEnable() override { Ask(background, forceAnimation, animationDelay); }

private:
    ENGINE_DESCRIBED(BackgroundEvent);
};

/// Has the menus' background go through its enabling again.
class UpdateTeamBackground : public engine::Component {
public:
    void UpdateBG() const;

private:
    ENGINE_DESCRIBED(UpdateTeamBackground);
};

}  // namespace game
