#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/data/teams/team.h"
#include "game/match/records/game_mode.h"
#include "game/ui/framework/views/menu_ui_view.h"

namespace engine {
class Label;
class Picture;
class Sprite;
}  // namespace engine

namespace game {

class GradientSprite;
class PopupUIView;
class StatsPageController;

/// The base of the screens on which a team is picked from a reel of logos.
class TeamSelectBaseVariables : public MenuUIView {
public:
    using Teams = std::vector<eTeam>;

    /// One side's widgets and its reel. Logo i lies in slot (i + scrollOffset) mod count; slot 0 is the middle.
    struct singleTeam {
        ENGINE_DESCRIBED(singleTeam);

        int Count() const { return static_cast<int>(listItems.size()); }
        int SlotOf(int logo) const { return (logo + scrollOffset) % Count(); }

        engine::Ref<engine::Node> button;
        engine::Ref<engine::Node> scrollContainer;
        engine::Ref<engine::Node> TeamLogo;
        engine::Ref<engine::Picture> leagueWatermark;
        engine::Ref<engine::Label> teamName;
        engine::Ref<engine::Label> teamLocation;
        engine::Ref<GradientSprite> BGColor;
        engine::Ref<engine::Sprite> BGBorder;
        engine::Ref<engine::Sprite> RefColor;
        engine::Ref<engine::Sprite> RefHighlightColor;
        engine::Ref<engine::Sprite> RefUIColor;
        engine::Ref<engine::Node> Arrow_Up;
        engine::Ref<engine::Node> Arrow_Down;
        engine::Ref<engine::Node> StatPanel;
        std::vector<engine::Ref<StatsPageController>> statsPages;

        int selection = 0;
        engine::Ref<engine::Node> logoContainer;
        PlayingUser player = PlayingUser::Player1;
        std::vector<engine::Ref<engine::Node>> listItems;
        std::vector<float> listYPositions;
        int scrollOffset = 0;
        /// The logos have arrived at their slots.
        bool stepSnap = true;
        /// The selection has changed and has not been painted yet.
        bool stepDirty = false;
    };

    static int GetTeamColorIndex(const Teams& teamID, int selection);
    /// -1 for a team that is not in the list.
    static int IndexOf(const Teams& teamID, eTeam team);

    void PopulateLogos(singleTeam& p, const Teams& teamID) const;
    /// Up brings the previous team to the middle, down the next; both wrap.
    static void UpdateTeamSelection(singleTeam& p, UIInputState state);
    /// Once a frame.
    void UpdateLogoPositions(singleTeam& p) const;
    virtual void UpdateSelectionInfo(singleTeam& p, const Teams& teamID, bool firstUpdate);
    /// An index outside the list changes nothing.
    virtual void SetToTeam(singleTeam& p, int t, const Teams& teamID);

    // The page that both sides share, and one side's own. The second side may be null.
    virtual void ToggleStatsPanelPage(singleTeam& player1, singleTeam* player2);
    virtual void ToggleStatsPanelPage(singleTeam& player, int pID);
    virtual void SetStatsPanelPage(int page, singleTeam& player1, singleTeam* player2, bool withSound);
    virtual void SetStatsPanelPage(int page, singleTeam& player, int pID);

    /// False when it was the favourite already.
    bool SetFavoriteTeam(eTeam team, Device device) const;
    static void SetDefaultTeamSelectGameOptions();

    /// For a screen to subscribe when it opens a popup.
    virtual void OnPopupCurrentViewChanged(PopupUIView* value);
    virtual void HandlePopupClosed() {}

    void OnDestroy() override;

protected:
    std::array<int, 2> _statsPage{};

private:
    ENGINE_DESCRIBED(TeamSelectBaseVariables);

    void PaintWatermark(engine::Picture& watermark, eTeam team, const engine::Color& color) const;

    /// The height between neighbouring logos of a club reel, in interface units.
    float distanceBetweenItems = 550.0f;
    /// The share of its way that a logo goes in a frame.
    float scrollSpeed = 0.3f;
    /// Nearer its slot than this, in interface units, a reel snaps to it.
    float scrollThreshold = 150.0f;
    /// The scale of the logos while a reel moves.
    float logoScrollScale = 0.6f;
    std::string pathToLogos = "TeamSpecific/HighResTeamLogos/";
    /// How many pages of statistics a club panel turns through.
    int _statsPageCount = 2;
    /// The online peer hears a reel's highlight too.
    bool _syncSound = true;
};

}  // namespace game
