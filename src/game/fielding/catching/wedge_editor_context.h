#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/data/described.h"
#include "engine/core/math.h"
#include "game/data/players/positions.h"

namespace game {

class BallGameModel;
class Fielder;
class VozazeziSubTrajectory;

/// A sector of the field, of at most 90 degrees, and the positions that answer for a ball in it. Its edges are given as
/// seen from above with centre field straight down the editor's y axis.
class Wedge {
    ENGINE_DESCRIBED(Wedge);

public:
    Wedge() = default;
    Wedge(engine::Vec2 left, engine::Vec2 right);

    engine::Vec2 LeftEdge() const { return _leftEdge; }
    void SetLeftEdge(engine::Vec2 value) { _leftEdge = value; }
    engine::Vec2 RightEdge() const { return _rightEdge; }
    void SetRightEdge(engine::Vec2 value) { _rightEdge = value; }
    engine::Vec2 GameLeftEdge() const { return _gameLeftEdge; }
    engine::Vec2 GameRightEdge() const { return _gameRightEdge; }
    bool WasEdited() const { return _wasEdited; }
    void SetWasEdited(bool value) { _wasEdited = value; }
    const std::vector<eDefensePosition>& Positions() const { return _positions; }

    bool InBetween(engine::Vec2 point) const;
    bool CrossOver(engine::Vec2 startPos, engine::Vec2 endPos) const;
    void UpdateGameEdges();
    static engine::Vec2 ConvertEditorToField(engine::Vec2 edge);
    bool Equals(const Wedge& other) const { return _leftEdge == other._leftEdge && _rightEdge == other._rightEdge; }

private:
    /// The wedge's left edge as the editor draws it; the field's own comes from it.
    engine::Vec2 _leftEdge = engine::Vec2(0.0f);
    /// Its right edge.
    engine::Vec2 _rightEdge = engine::Vec2(0.0f);
    engine::Vec2 _gameLeftEdge = engine::Vec2(0.0f);
    bool _wasEdited = false;
    std::vector<eDefensePosition> _positions;
    engine::Vec2 _gameRightEdge{0.0f};
};

/// The sectors that narrow down who may play a ball. Together they must cover the whole circle.
class WedgeEditorContext : public engine::Asset {
    ENGINE_DESCRIBED(WedgeEditorContext);

public:
    bool DebugFieldWedges() const { return _debugFieldWedges; }
    float FirstBounceDistance() const { return _firstBounceDistance; }
    float MinWedgeAngle() const { return _minWedgeAngle; }
    float MaxNumOfWedges() const { return static_cast<float>(_maxNumOfWedges); }
    const std::vector<Wedge>& Wedges() const { return _wedges; }
    const std::vector<engine::Color>& Colors() const { return _colors; }

    static engine::Vec2 EditorToFieldVectorConversion(engine::Vec2 direction);
    /// Counter-clockwise, from 0 to 360.
    static float GetProperAngle(engine::Vec2 from, engine::Vec2 to);
    engine::Vec2 GetTrajBounceDistanceIntersection(engine::Vec2 firstBouncePoint, engine::Vec2 endPoint) const;
    void OnLoaded() override;

private:
    /// Whether the sectors are drawn.
    bool _debugFieldWedges = false;
    /// Metres: a ball that lands nearer to the plate belongs to the sector in which it gets this far.
    float _firstBounceDistance = 0.0f;
    /// Degrees: the narrowest sector that the editor makes.
    float _minWedgeAngle = 0.0f;
    /// The most sectors that the editor makes.
    int _maxNumOfWedges = 0;
    std::vector<Wedge> _wedges;
    /// The colour in which each sector is drawn.
    std::vector<engine::Color> _colors;
};

/// Picks candidates by sectors given as angles.
struct CatchFielderSelector {
    struct CatchWedge {
        float _angle = 0.0f;
        std::vector<eDefensePosition> _catchFieldersPosition;
    };

    static std::vector<Fielder*> GetFielderWithCatches(const BallGameModel& match);
    static std::vector<Fielder*> GetFielderListForCatches(const BallGameModel& match,
                                                          const std::vector<Fielder*>& fielders,
                                                          const VozazeziSubTrajectory& trajectory,
                                                          float catchableHeight);
};

}  // namespace game
