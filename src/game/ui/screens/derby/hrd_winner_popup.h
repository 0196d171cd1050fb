#pragma once

#include <string>

#include "engine/core/data/described.h"
#include "engine/core/lifetime/ref.h"
#include "game/data/teams/team.h"
#include "game/ui/popups/popup_ui_view.h"

namespace engine {
class Label;
class Node;
class Picture;
class Sprite;
}  // namespace engine

namespace game {

class MatchTeamColor;
struct DerbyTeamData;
struct DerbyTurnResult;

/// One finalist as the winner popup shows him, on a winner's or a loser's panel.
struct DerbyPlayerResults {
    ENGINE_DESCRIBED(DerbyPlayerResults);

public:
    engine::Ref<engine::Node> panel;
    engine::Ref<engine::Label> team;
    engine::Ref<engine::Sprite> logo;
    /// The emblem of the finalist's league, faint behind his panel.
    engine::Ref<engine::Picture> leagueWatermark;
    engine::Ref<engine::Label> name;
    engine::Ref<engine::Picture> photo;
    engine::Ref<engine::Label> numberOfHRs;
    engine::Ref<engine::Label> longestHR;
    engine::Ref<MatchTeamColor> colorTeam;
    /// Pieces of a winner's panel in his club's colours: its main, highlight, team-select dark and light ones. A
    /// loser's panel keeps the colours of its template.
    engine::Ref<engine::Sprite> colorTeamDefault;
    engine::Ref<engine::Sprite> colorTeamHighlight;
    engine::Ref<engine::Sprite> colorTeamselectDark;
    engine::Ref<engine::Sprite> colorTeamselectLight;
    engine::Ref<engine::Label> controller;
    /// Written by the template alone.
    engine::Ref<engine::Label> descriptorTag;
    engine::Ref<engine::Node> tokenPlayer;
    engine::Ref<engine::Label> uniqueID;
    engine::Ref<engine::Node> tokenCPU;

    void Fill(const DerbyTeamData& contestant, const DerbyTurnResult& totals, int homeRunsInFinal,
              const std::string& pathToAssets);
    /// Gives the colour sprites that are set the colours of the club.
    void TintForTeam(eTeam team);
};

/// The popup that crowns the champion: both finalists side by side.
class HRD_WinnerPopupUIView : public PopupUIView {
public:
    void OnControllerLostDialogDisplayed(Device lostDevice, bool isShown) override {}
    /// Fills the popup from the derby's final; false when the derby has gone.
    bool Fill();

    DerbyPlayerResults player1Win;
    DerbyPlayerResults player1Lose;
    DerbyPlayerResults player2Win;
    DerbyPlayerResults player2Lose;
    /// The folder of the high-resolution club and league emblems.
    std::string pathToAssets = "TeamSpecific/HighResTeamIcons/";

private:
    ENGINE_DESCRIBED(HRD_WinnerPopupUIView);
};

/// Closes the winner popup on a confirm; BACK does nothing.
class HRD_WinnerPopupUIController : public PopupUIController {
public:
    static constexpr std::string_view _userIcon = "[user]";

    void Init(UIElement* element, framework::GFContextComponent* component, UIScreenView* screenView) override;
    bool HandleSelectInput(UIElement* element, Device device, UIInputType type, UIInputState state) override;
    bool HandleBackInput(UIElement* element, Device device, UIInputType type, UIInputState state) override;
    /// A click on the popup's continue prompt.
    void OnContinue();

private:
    ENGINE_DESCRIBED(HRD_WinnerPopupUIController);

    void OnStart() override;
};

}  // namespace game
