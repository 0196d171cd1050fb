#pragma once

#include <array>
#include <memory>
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
};

/// A batter's or a pitcher's five ratings, as a graph and as figures.
class AttributesPanelVariables : public engine::Component {
public:
    static constexpr std::size_t kNumAttributes = 5;

    /// The labels of one axis; each is optional.
    struct labelSet {
        ENGINE_DESCRIBED(labelSet);

        engine::Ref<engine::Label> fullName;
        engine::Ref<engine::Label> graphName;
        engine::Ref<engine::Label> value;
    };

    /// Null changes nothing.
    void UpdateAttributes(const PlayerData* playerData) const;

private:
    ENGINE_DESCRIBED(AttributesPanelVariables);

    engine::Ref<Spidergraph> spiderGraph;
    std::array<labelSet, kNumAttributes> _axes;
    std::vector<engine::Ref<AttributeDelta>> _attributeDeltas;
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

/// The same card, for a template that holds it itself and starts without an injury.
class AttributesAndStatsPanelView : public AttributesAndStatsPanelSegmentView {
public:
    void OnStart() override;

private:
    ENGINE_DESCRIBED(AttributesAndStatsPanelView);
};

class AttributesAndStatsPanelModel : public Model {};

}  // namespace game
