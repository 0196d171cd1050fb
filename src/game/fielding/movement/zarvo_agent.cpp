/*
 * Gives a player a MovementManager of his own and forwards direction, speeds and the moving test
 * to it, so the agent holds no second copy of them. The same three values, direction, commanded
 * speed and maximum, travel over the network after the base player's data.
 */
#include "game/fielding/movement/zarvo_agent.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "game/fielding/fielder.h"
#include "game/fielding/movement/agent_stream_record.h"
#include "game/fielding/movement/movement_manager.h"
#include "game/online/stream_fields.h"

namespace game {

ENGINE_TYPE(ZarvoAgent, Player) {
    ENGINE_FIELD(_steeringFactor);
}

// The manager exists from construction on, so the forwarding methods work before OnCreate; its
// link back to the agent is set only there.
ZarvoAgent::ZarvoAgent() : _movementManager(std::make_unique<game::MovementManager>()) {}

// Defined here because the header only forward-declares MovementManager, and unique_ptr needs the
// complete type to delete it.
ZarvoAgent::~ZarvoAgent() = default;

void ZarvoAgent::OnCreate() {
    Player::OnCreate();
    _movementManager->SetPlayer(this);
}

engine::Vec3 ZarvoAgent::MoveDirection() const {
    return _movementManager->MoveDirection();
}

void ZarvoAgent::SetMoveDirection(const engine::Vec3& direction) {
    _movementManager->SetMoveDirection(direction);
}

float ZarvoAgent::MovingSpeed() const {
    return _movementManager->MoveSpeed();
}

void ZarvoAgent::SetMovingSpeed(float value) {
    _movementManager->SetMoveSpeed(value);
}

float ZarvoAgent::MaxMovingSpeed() const {
    return _movementManager->MaxMoveSpeed();
}

void ZarvoAgent::SetMaxMovingSpeed(float value) {
    _movementManager->SetMaxMoveSpeed(value);
}

bool ZarvoAgent::IsMoving() const {
    return _movementManager->IsMoving();
}

bool ZarvoAgent::IsFielder() const {
    return typeid(*this) == typeid(Fielder);
}

// As IsFielder compares the exact type, an object of a class derived from Fielder reports the
// commanded speed.
float ZarvoAgent::GetMoveSpeed() const {
    return IsFielder() ? _movementManager->ActualMoveSpeed() : _movementManager->MoveSpeed();
}

void ZarvoAgent::SerializeNetworkView(BinaryWriter& writer) {
    Player::SerializeNetworkView(writer);
    // The base data goes first and the reading side relies on that order. The speed sent is the
    // commanded one, not the actual one.
    WriteStreamRecord(
        writer, AgentStreamRecord{.direction = MoveDirection(), .speed = MovingSpeed(), .maxSpeed = MaxMovingSpeed()});
}

void ZarvoAgent::DeserializeNetworkView(BinaryReader& reader, int number) {
    Player::DeserializeNetworkView(reader, number);
    const auto record = ReadStreamRecord<AgentStreamRecord>(reader);
    SetMoveDirection(record.direction);
    SetMovingSpeed(record.speed);
    // Goes straight to the manager, so an override of SetMaxMovingSpeed does not run here, whereas
    // the speed above passes through its virtual setter.
    _movementManager->SetMaxMoveSpeed(record.maxSpeed);
}

// Reads and drops the record to move the reader past it, so it must consume exactly what
// DeserializeNetworkView does.
void ZarvoAgent::FlushZarvoAgentStreamData(BinaryReader& reader) {
    FlushPlayerStreamData(reader);
    ReadStreamRecord<AgentStreamRecord>(reader);
}

}  // namespace game
