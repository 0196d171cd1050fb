#pragma once

#include "engine/core/lifetime/ref.h"
#include "engine/core/lifetime/trackable.h"

namespace game {

class BallGameModel;

/// Steers one participant of a play: for a person, for the computer, or from the online peer. It is made for one
/// match, which it is handed, and reads that match instead of looking one up.
class Controller : public engine::Trackable {
public:
    explicit Controller(BallGameModel& match);

    virtual void Reset() {}
    virtual void Dispose() {}

protected:
    /// The match that this controller serves.
    BallGameModel& Match() const { return *_match; }

private:
    engine::Ref<BallGameModel> _match;
};

}  // namespace game
