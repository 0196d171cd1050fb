#pragma once

#include <string>

#include "game/data/players/positions.h"
#include "game/ui/theming/match_team_color.h"
#include "game/ui/widgets/display_widgets.h"
#include "game/ui/widgets/segment_ui_view.h"

namespace engine {
class Label;
class Picture;
}  // namespace engine

namespace game {

class PlayerData;
class PlayerStats;

/// Which line of statistics a panel shows; `Natural` goes by the player's own position.
ENGINE_ENUM(eStatType, Pitching, Batting, Natural);

/// A segment whose coloured parts all follow one team.
class TeamColoredSegment : public SegmentUIView {
public:
    void ChangeColorTheme(eTeam newTeamColor) const;
    void ChangeColorTheme(MatchTeamColor::UIColorSource newSource) const;

private:
    ENGINE_DESCRIBED(TeamColoredSegment);
};

/// The card of the highlighted player: portrait, name, a short line of statistics and his vital statistics.
class PlayerInfoPanelSidePanelVariables : public TeamColoredSegment {
public:
    /// What a drawing of the card depends on: the same again draws nothing.
    struct Shown {
        int playerId = -1;
        eListSide listSide = eListSide::None;
        eStatType statType = eStatType::Natural;
        eTeam team = eTeam::None;
        eZarvoTeamPosition position = eZarvoTeamPosition::None;
        bool disableTeamPlayerStats = false;
        int year = -1;

        bool operator==(const Shown&) const = default;
    };

    /// Does nothing for null, and when nothing has changed since the last drawing. `position` is the one he fills in
    /// the list.
    void UpdateAndRedraw(const PlayerData* playerData, eListSide listSide, eStatType statType, eTeam teamOverride,
                         eZarvoTeamPosition position, bool disableTeamPlayerStats = false, int year = -1);
    /// What the card was last drawn with.
    const Shown& LastShown() const { return _shown; }
    void UpdateWithStartingPitcherData(const PlayerData& playerData) const;
    void DisplayTeamLogo(const std::string& teamAbbreviation) const;
    /// From now on the card dresses him for the club it is drawn for, the club he plays for in the coming or the
    /// running match, rather than for the club his record names.
    void DressForTheClubHePlaysFor() { _dressesForClubPlayedFor = true; }

    void OnCreate() override;

private:
    ENGINE_DESCRIBED(PlayerInfoPanelSidePanelVariables);

    void ShowPortrait(const PlayerData& player, eListSide listSide, eTeam club) const;
    /// The batting figures, and the pitching ones with `withPitching`.
    void ShowStatistics(const PlayerStats& stats, bool withPitching) const;

    engine::Ref<engine::Picture> _playerPicture;
    engine::Ref<engine::Picture> _teamPicture;
    engine::Ref<engine::Label> _fullName;
    engine::Ref<engine::Label> _playerNumber;
    engine::Ref<engine::Label> _pitcherPosition;
    engine::Ref<engine::Label> _playerPosition;
    engine::Ref<engine::Label> _earnedRunAverageValue;
    engine::Ref<engine::Label> _strikeOutsValue;
    engine::Ref<engine::Label> _whipValue;
    engine::Ref<engine::Label> _battingAverageValue;
    engine::Ref<engine::Label> _homeRunsValue;
    engine::Ref<engine::Label> _runsBattedInValue;
    engine::Ref<engine::Label> _stolenBasesValue;
    engine::Ref<engine::Label> _startingPitcherStatsValue;
    engine::Ref<engine::Label> _startingPitcherHandednessValue;
    engine::Ref<engine::Label> _vitalStats;
    engine::Ref<engine::Label> _playerHandednessValue;
    engine::Ref<engine::Node> _playerStats;
    engine::Ref<engine::Node> _pitcherStats;
    engine::Ref<engine::Node> _startingPitcherStats;
    engine::Ref<engine::Node> _outOfPositionNotice;
    std::string _spacer = " [444444]/[-] ";
    Shown _shown;
    bool _dressesForClubPlayedFor = false;
};

/// A player's vital statistics, each in a label of its own.
class PlayerInfoPanelJustifiedVitalStatsVariables : public engine::Component {
public:
    void UpdateWithPlayerData(const PlayerData& playerData) const;

private:
    ENGINE_DESCRIBED(PlayerInfoPanelJustifiedVitalStatsVariables);

    engine::Ref<engine::Label> _birthplaceLabel;
    engine::Ref<engine::Label> _heightWeightLabel;
    engine::Ref<engine::Label> _pitcherHandednessLabel;
    engine::Ref<engine::Label> _playerHandednessLabel;
    engine::Ref<engine::Label> _secondPositionLabel;
    engine::Ref<engine::Label> _birthplaceValue;
    engine::Ref<engine::Label> _heightValue;
    engine::Ref<engine::Label> _weightValue;
    engine::Ref<engine::Label> _heightWeightValue;
    engine::Ref<engine::Label> _secondPositionValue;
    engine::Ref<engine::Label> _pitcherHandednessValue;
    engine::Ref<engine::Label> _playerHandednessValue;
    engine::Ref<engine::Node> _justifiedPitcher;
    engine::Ref<engine::Node> _justifiedPlayer;
};

/// The next starter of the user's or of the computer's club in a season.
class PitcherPanel : public Observer {
public:
    ENGINE_NESTED_ENUM(ePlayerType, Human, Computer);

    void Notify() override;

private:
    ENGINE_DESCRIBED(PitcherPanel);

    std::vector<engine::Ref<engine::Label>> _labelsToLocalize;
    engine::Ref<engine::Label> _handedness;
    engine::Ref<engine::Label> _name;
    engine::Ref<engine::Label> _winsAndLosses;
    engine::Ref<engine::Label> _earnedRunAverage;
    ePlayerType _playerType = ePlayerType::Human;
    engine::Ref<engine::Sprite> _teamColorSprite;
    engine::Ref<engine::Picture> _pitcherHeadImage;
};

class PlayerInfoPanelBadgeVariables : public engine::Component {
public:
    engine::Ref<engine::Picture> BadgeTeamPicture;
    engine::Ref<engine::Sprite> BadgeTintedBottom;

private:
    ENGINE_DESCRIBED(PlayerInfoPanelBadgeVariables);
};

/// A shape that the side panel on the same node tints for its player's team.
class PlayerInfoPanelColoredLayerVariables : public engine::Component {
public:
    engine::Ref<engine::Sprite> ColorSquare;

private:
    ENGINE_DESCRIBED(PlayerInfoPanelColoredLayerVariables);
};

}  // namespace game
