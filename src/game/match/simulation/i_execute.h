#pragma once

#include "engine/core/lifetime/event.h"

namespace game {

/// The frame loop as the parts of a match see it. The phases run in this order, each with the frame's time.
class IExecute {
public:
    virtual ~IExecute() = default;

    virtual void SetPause(bool pause) = 0;
    virtual void ResetTime() = 0;
    virtual void ValidateRegistration(int maxRegistration) const = 0;

    engine::Event<float> OnPreLogic;
    engine::Event<float> OnLogic;
    engine::Event<float> OnCamera;
    /// The new value of the pause that changed, and whether a menu changed it.
    engine::Event<bool, bool> OnPauseChanged;
};

/// Something that has a say in when a play may end.
class ISimulationObject {
public:
    virtual ~ISimulationObject() = default;

    virtual bool IsReadyToEndPlay() const = 0;
};

}  // namespace game
