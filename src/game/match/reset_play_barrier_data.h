#pragma once

namespace game {

/// What both devices must agree on before they tear down and build the field for the next play: whether a half
/// inning begins and whether a new batter comes to the plate.
class ResetPlayBarrierData {
public:
    ResetPlayBarrierData(bool newHalfInning, bool newBatter) : _newHalfInning(newHalfInning), _newBatter(newBatter) {}

    bool NewHalfInning() const { return _newHalfInning; }
    void SetNewHalfInning(bool newHalfInning) { _newHalfInning = newHalfInning; }
    bool NewBatter() const { return _newBatter; }
    void SetNewBatter(bool newBatter) { _newBatter = newBatter; }

private:
    bool _newHalfInning;
    bool _newBatter;
};

}  // namespace game
