#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "game/ui/models/model.h"
#include "game/ui/screens/rosters/player_info_panels.h"

namespace engine {
class Animator;
class Button;
class Widget;
}  // namespace engine

namespace game {

class RosterRowInfo;

/// The stretch of each rating that the graph shows, from its middle to its rim.
class AttributesPanelConstants : public engine::Asset {
public:
    static constexpr std::size_t kRatingCount = 10;

    struct Range {
        ENGINE_DESCRIBED(Range);

        /// The rating that puts a corner of the graph at its centre.
        float min = 10.0f;
        /// The rating that puts a corner of the graph at its rim.
        float max = 100.0f;
    };

    /// In the order of `AttributeDelta::eStatType`.
    std::array<Range, kRatingCount> ranges;

    float PowerMin() const { return ranges[0].min; }
    float PowerMax() const { return ranges[0].max; }
    float ContactMin() const { return ranges[1].min; }
    float ContactMax() const { return ranges[1].max; }
    float SpeedMin() const { return ranges[2].min; }
    float SpeedMax() const { return ranges[2].max; }
    float FieldingMin() const { return ranges[3].min; }
    float FieldingMax() const { return ranges[3].max; }
    float ArmMin() const { return ranges[4].min; }
    float ArmMax() const { return ranges[4].max; }
    float MaxStaminaMin() const { return ranges[5].min; }
    float MaxStaminaMax() const { return ranges[5].max; }
    float VelocityMin() const { return ranges[6].min; }
    float VelocityMax() const { return ranges[6].max; }
    float CurveMin() const { return ranges[7].min; }
    float CurveMax() const { return ranges[7].max; }
    float DropMin() const { return ranges[8].min; }
    float DropMax() const { return ranges[8].max; }
    float SpeedDiffMin() const { return ranges[9].min; }
    float SpeedDiffMax() const { return ranges[9].max; }

private:
    ENGINE_DESCRIBED(AttributesPanelConstants);
};

/// Shows how a rating has changed since a franchise's last season.
class AttributeDelta : public engine::Component {
public:
    ENGINE_NESTED_ENUM(eStatType, Offense_Power, Offense_Contact, Offense_Speed, Offense_Fielding, Offense_Arm,
                       Pitching_Stamina, Pitching_Velocity, Pitching_Curve, Pitching_Drop, Pitching_SpeedDiff);

    /// The animator's state for a change in percent.
    static std::string_view StateOf(float change);
    void UpdateData(int playerId) const;

private:
    ENGINE_DESCRIBED(AttributeDelta);

    eStatType AttributeType = eStatType::Offense_Power;
    engine::Ref<engine::Animator> AnimController;
    /// Kept with the template's indicator; the steps of the change are fixed.
    float MinThreshhold = 0.0f;
    float MaxThreshhold = 0.0f;
};

/// A batter's or a pitcher's five ratings, as a graph and as figures.
class AttributesPanelVariables : public engine::Component {
public:
    static constexpr std::size_t kNumAttributes = 5;

    /// The labels of one attribute; each is optional.
    struct labelSet {
        ENGINE_DESCRIBED(labelSet);

        /// The name written out.
        engine::Ref<engine::Label> fullName;
        /// The abbreviation at the graph's axis.
        engine::Ref<engine::Label> graphName;
        /// The abbreviation in the chart.
        engine::Ref<engine::Label> chartName;
        /// The rating itself, on a face that shows one.
        engine::Ref<engine::Label> value;
    };

    /// Null changes nothing.
    void UpdateAttributes(const PlayerData* playerData) const;
    /// Writes an attribute's name and its abbreviation into those labels of the set that exist.
    static void localizeAttributes(const labelSet& s, const std::string& full, const std::string& abbreviated);

    void OnStart() override;

private:
    ENGINE_DESCRIBED(AttributesPanelVariables);

    engine::Ref<Spidergraph> spiderGraph;
    /// The five axes of the graph, named after the batter's or the pitcher's attributes as the player shown is one.
    std::array<labelSet, kNumAttributes> _axes;
    /// The batter's and the pitcher's labels: the one group of the player shown is visible.
    engine::Ref<engine::Node> _batterAttributes;
    engine::Ref<engine::Node> _pitcherAttributes;
    std::vector<engine::Ref<AttributeDelta>> _attributeDeltas;
    labelSet power;
    labelSet contact;
    labelSet speed;
    labelSet fielding;
    labelSet arm;
    labelSet maxStamina;
    labelSet velocity;
    labelSet curve;
    labelSet drop;
    labelSet speedDiff;
};

/// A player's whole line for a season: fifteen titles, and his fifteen figures as a batter or as a pitcher.
class StatsPanelVariables : public engine::Component {
public:
    /// A year of -1 is the current season, or its postseason; the current year by name is always its regular season.
    /// Without a team it is always the mode's own record.
    static std::shared_ptr<PlayerStats> FindRecord(const PlayerData& player, eTeam team, int year);

    /// The figures of a row, which may be null, take the place of the record's. A player without a record shows an
    /// empty line.
    void UpdateData(const PlayerData* playerData, eTeam team, int year = -1,
                    const RosterRowInfo* rowInfo = nullptr) const;

private:
    ENGINE_DESCRIBED(StatsPanelVariables);

    /// Each has the children "Title" and "Value".
    std::vector<engine::Ref<engine::Node>> _lines;
    engine::Ref<engine::Label> _statsYearLabel;
};

/// A player's injury, shown only while he has one.
class InjuryPanelVariables : public engine::Component {
public:
    void SetData(const PlayerData* playerData) const;

private:
    ENGINE_DESCRIBED(InjuryPanelVariables);

    engine::Ref<engine::Node> _displayGroup;
    engine::Ref<engine::Label> _descriptionLabel;
    engine::Ref<engine::Label> _durationLabel;
};

/// The card with a player's ratings on one face and his statistics on the other. A template may lack any part.
class AttributesAndStatsPanelSegmentView : public TeamColoredSegment {
public:
    AttributesPanelVariables* AttributesPanel() const { return _attributesPanel; }
    StatsPanelVariables* StatsPanel() const { return _statsPanel; }
    InjuryPanelVariables* InjuryPanel() const { return _injuryPanel; }
    /// The key or button that turns the card over; the mouse clicks it.
    engine::Widget* AttributesButtonPrompt() const { return _attributesButtonPrompt; }
    engine::Widget* StatsButtonPrompt() const { return _statsButtonPrompt; }
    engine::Animator* AttributesAnimator() const { return _attributesAnimator; }
    engine::Button* CloseButton() const { return _closeButton; }

    void EnableCloseButton(bool enable) const;
    /// Fills all three panels.
    void ShowPlayer(const PlayerData* player, eTeam team, int year = -1, const RosterRowInfo* rowInfo = nullptr) const;
    bool AttributesActive() const { return _attributesActive; }
    void SetAttributesActive(bool isActive);
    /// Turns the card, with a sound, and tells whether the ratings are now showing.
    bool TogglePanel();

private:
    ENGINE_DESCRIBED(AttributesAndStatsPanelSegmentView);

    engine::Ref<AttributesPanelVariables> _attributesPanel;
    engine::Ref<StatsPanelVariables> _statsPanel;
    engine::Ref<InjuryPanelVariables> _injuryPanel;
    engine::Ref<engine::Widget> _attributesButtonPrompt;
    engine::Ref<engine::Widget> _statsButtonPrompt;
    engine::Ref<engine::Animator> _attributesAnimator;
    engine::Ref<engine::Button> _closeButton;
    bool _attributesActive = true;
};

/// The same card, for a template that holds it itself and starts without an injury. It turns with the animator on its
/// own object.
class AttributesAndStatsPanelView : public AttributesAndStatsPanelSegmentView {
public:
    void OnStart() override;
    /// Turns the card, with a sound, and tells whether the ratings are now showing.
    bool TogglePanel();

    AttributesPanelVariables* GetAttributesPanelVariables() const { return AttributesPanel(); }
    StatsPanelVariables* GetStatsPanelVariables() const { return StatsPanel(); }
    InjuryPanelVariables* GetInjuryPanelVariables() const { return InjuryPanel(); }
    engine::Animator* GetAnimator() const { return _animator; }

private:
    ENGINE_DESCRIBED(AttributesAndStatsPanelView);

    engine::Ref<engine::Animator> _animator;
    std::string _animateToAttributes = "Attributes";
    std::string _animateToStats = "Stats";
};

class AttributesAndStatsPanelModel : public Model {};

}  // namespace game
