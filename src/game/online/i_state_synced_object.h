#pragma once

#include "engine/core/data/enum.h"

namespace game {

class BallGameModel;
class BinaryReader;
class BinaryWriter;
class Vozazezi;

ENGINE_ENUM(eStateSyncedObjectType, BallGameModel, Camera, Vozazezi, Fielder, Runner, Umpire, Input);

/// An object that the simulating device streams to the observer.
class IStateSyncedObject {
public:
    virtual ~IStateSyncedObject() = default;

    virtual void SerializeNetworkView(BinaryWriter& writer) = 0;
    /// Throws on a payload that cannot be right, which drops the rest of the packet.
    virtual void DeserializeNetworkView(BinaryReader& reader, int number) = 0;
    virtual bool StateSyncRequired() const = 0;
    virtual eStateSyncedObjectType StateSyncedObjectType() const = 0;
    /// 0 to 15; tells objects of one type apart.
    virtual int StateSyncedObjectNumber() const = 0;
    /// The ticks to leave out after each one that is written.
    virtual int StateSyncSkipPerUpdate() const = 0;
};

}  // namespace game
