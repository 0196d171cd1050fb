#pragma once

#include "engine/scene/component.h"
#include "game/ui/screens/rosters/rosters_player_data.h"

namespace engine {
class Label;
class Picture;
class Sprite;
}  // namespace engine

namespace game {

/// One row of a roster list. Its template has only the columns that its list needs.
class RosterRowInfo : public engine::Component {
public:
    /// The folder of the clubs' large logo pictures, named by the club's abbreviation in capitals.
    static constexpr std::string_view kTeamTexturePath = "TeamSpecific/HighResTeamIcons/";

    /// After a change to it, call `SetData` again.
    std::shared_ptr<RostersPlayerData> data;

    /// `pitcherInBattingLineup` shows a pitcher's batting columns.
    void SetData(std::shared_ptr<RostersPlayerData> dataToSet, bool isEvenRow, bool pitcherInBattingLineup = false);
    /// Shows a record, and keeps the row's shading.
    void Redraw(std::shared_ptr<RostersPlayerData> dataToSet) { SetData(std::move(dataToSet), _isEvenRow); }
    void SetVisibleGroups(bool isPitcher) const;
    void ResetLabels() const;
    /// Marks the row as the first half of a swap.
    void SetSwapping(bool isSwapping) const;
    /// Flashes a row whose position has just been exchanged.
    void PlaySwapped() const;
    /// A row whose record is not enabled can never be selected.
    void SetSelectable(bool isSelectable) const;

    /// Only a season tires its pitchers; outside one the bar is full.
    static float StaminaFill(const RostersPlayerData& record, bool isSeasonMode);

    void OnCreate() override;

private:
    ENGINE_DESCRIBED(RosterRowInfo);

    void ShowIdentity(bool isPitcher) const;
    void ShowLogo() const;
    void ShowBatting() const;
    void ShowPitching() const;

    engine::Ref<engine::Label> _lineupNumber;
    engine::Ref<engine::Label> _position;
    engine::Ref<engine::Label> _handedness;
    engine::Ref<engine::Label> _playerName;
    engine::Ref<engine::Label> _gamesPlayed;
    engine::Ref<engine::Label> _atBats;
    engine::Ref<engine::Label> _battingAverage;
    engine::Ref<engine::Label> _homeRuns;
    engine::Ref<engine::Label> _runsBattedIn;
    engine::Ref<engine::Label> _stolenBases;
    engine::Ref<engine::Label> _gamesPlayedPitcher;
    engine::Ref<engine::Label> _inningsPitched;
    engine::Ref<engine::Label> _earnedRunAverage;
    engine::Ref<engine::Label> _strikeOuts;
    engine::Ref<engine::Label> _walksHitsInningsPitched;
    engine::Ref<engine::Label> _injuryDesc;
    engine::Ref<engine::Sprite> _staminaBarSprite;
    engine::Ref<engine::Sprite> _staminaBarFrame;
    engine::Ref<engine::Sprite> _teamLogoSprite;
    engine::Ref<engine::Picture> _teamLogoTexture;
    engine::Ref<engine::Node> _outOfPositionIcon;
    engine::Ref<engine::Node> _injured;
    engine::Ref<engine::Node> _lightBackground;
    engine::Ref<engine::Node> _batterInfo;
    engine::Ref<engine::Node> _pitcherInfo;
    engine::Ref<engine::Node> _swapMark;
    engine::Ref<engine::Node> _separatorLine;
    bool _isEvenRow = false;
};

/// The titles above a roster list, for batters or for pitchers.
class ManageRosterStats : public engine::Component {
public:
    void SetPitcherOrBatterMode(bool isPitcherMode) const;

    void OnCreate() override;

private:
    ENGINE_DESCRIBED(ManageRosterStats);

    struct Title {
        engine::Label* label;
        const char* key;
        bool isForPitchers;
    };

    std::vector<Title> Titles() const;

    engine::Ref<engine::Label> _gamesPlayed;
    engine::Ref<engine::Label> _atBats;
    engine::Ref<engine::Label> _battingAverage;
    engine::Ref<engine::Label> _homeRuns;
    engine::Ref<engine::Label> _runsBattedIn;
    engine::Ref<engine::Label> _stolenBases;
    engine::Ref<engine::Label> _gamesPlayedPitcher;
    engine::Ref<engine::Label> _stamina;
    engine::Ref<engine::Label> _inningsPitched;
    engine::Ref<engine::Label> _earnedRunAverage;
    engine::Ref<engine::Label> _strikeOuts;
    engine::Ref<engine::Label> _walksHitsInningsPitched;
};

}  // namespace game
