#include "game/fielding/movement/zarvo_agent.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "game/fielding/fielder.h"
#include "game/fielding/movement/movement_manager.h"
#include "game/online/float_compression.h"

namespace game {

ENGINE_TYPE(ZarvoAgent, Player) {
    ENGINE_FIELD(_steeringFactor);
}

namespace {

constexpr int kMaxMoveDirection = 256;
constexpr int kMaxMoveSpeed = 256;

struct AgentRecord {
    static AgentRecord Read(BinaryReader& reader) {
        return {SerializeUtilities::DeserializeCompressedVector3(reader, kMaxMoveDirection),
                FloatCompression::ShortToFloat(reader.ReadInt16(), kMaxMoveSpeed),
                FloatCompression::ShortToFloat(reader.ReadInt16(), kMaxMoveSpeed)};
    }

    engine::Vec3 direction;
    float speed;
    float maxSpeed;
};

}  // namespace

ZarvoAgent::ZarvoAgent() : _movementManager(std::make_unique<game::MovementManager>()) {}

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

float ZarvoAgent::GetMoveSpeed() const {
    return IsFielder() ? _movementManager->ActualMoveSpeed() : _movementManager->MoveSpeed();
}

void ZarvoAgent::SerializeNetworkView(BinaryWriter& writer) {
    Player::SerializeNetworkView(writer);
    SerializeUtilities::SerializeCompressedVector3(writer, MoveDirection(), kMaxMoveDirection);
    writer.Write(FloatCompression::FloatToShort(MovingSpeed(), kMaxMoveSpeed));
    writer.Write(FloatCompression::FloatToShort(MaxMovingSpeed(), kMaxMoveSpeed));
}

void ZarvoAgent::DeserializeNetworkView(BinaryReader& reader, int number) {
    Player::DeserializeNetworkView(reader, number);
    const AgentRecord record = AgentRecord::Read(reader);
    SetMoveDirection(record.direction);
    SetMovingSpeed(record.speed);
    _movementManager->SetMaxMoveSpeed(record.maxSpeed);
}

void ZarvoAgent::FlushZarvoAgentStreamData(BinaryReader& reader) {
    FlushPlayerStreamData(reader);
    AgentRecord::Read(reader);
}

}  // namespace game
