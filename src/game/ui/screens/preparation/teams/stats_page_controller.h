#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/core/lifetime/subscriptions.h"
#include "engine/scene/component.h"
#include "game/ui/models/team_model.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace game {

/// A ring and a number that grow to their value when they first appear.
class UpdateRadialGraph : public engine::Component {
public:
    void Initialize(float maxVal, float curVal, bool displayAsPct);
    float CurrentValue() const { return _currentValue; }
    void SetCurrentValue(float value);
    /// Shows "--" and an empty ring until a value is set.
    void Invalidate();

    void OnStart() override;
    void OnUpdate() override;

    engine::Ref<engine::Label> graphData;
    engine::Ref<engine::Sprite> graphCircle;

private:
    ENGINE_DESCRIBED(UpdateRadialGraph);

    float _currentValue = 0.0f;
    /// The value that fills the circle.
    float maxValue = 1.0f;
    /// For each frame.
    float rateOfChange = 0.3f;
    float _change = 0.0f;
    bool _displayAsPct = false;
    bool _invalid = false;
};

/// A page of gauges that rate a club. Each is stretched so that the league's best club reaches the top.
class StatsPageController : public engine::Component {
public:
    static constexpr float kTopRating = 99.0f;

    struct Stat {
        ENGINE_DESCRIBED(Stat);

        eTeamStat id = eTeamStat::Contact;
        /// The rating that the best club of the league is drawn at.
        float displayMax = kTopRating;
        engine::Ref<engine::Label> label;
        engine::Ref<UpdateRadialGraph> graph;
    };

    engine::Event<eTeam> OnTeamValueChanged;

    /// The gauge value of a club's rating when the league's ratings run from `min` to `max`: the weakest club shows
    /// its own rating, the strongest `displayMax`, and nothing goes past the top of the scale. A league whose clubs all
    /// share the rating shows it as it is.
    static float StretchRating(float rating, float min, float max, float displayMax);

    eTeam Team() const { return _team; }
    void SetTeam(eTeam team);
    void UpdateTeam(eTeam team);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    ENGINE_DESCRIBED(StatsPageController);

    struct Range {
        float min = kTopRating;
        float max = 0.0f;
    };

    void MeasureLeague();
    engine::Routine DrawAtEndOfFrame();

    std::vector<Stat> stats;
    eTeam _team = eTeam::None;
    std::map<eTeamStat, Range> _ranges;
    /// The handlers that OnDisable ends.
    engine::Subscriptions _subscriptions;
};

}  // namespace game
