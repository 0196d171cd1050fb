#pragma once

#include <memory>

#include "game/characters/figures/player.h"

namespace game {

class MovementManager;

/// A player who moves about the field under his own steering: the base of fielders and runners.
class ZarvoAgent : public Player {
public:
    ZarvoAgent();
    ~ZarvoAgent() override;

    game::MovementManager& MovementManager() const { return *_movementManager; }
    engine::Vec3 MoveDirection() const;
    void SetMoveDirection(const engine::Vec3& direction);
    /// The commanded speed.
    virtual float MovingSpeed() const;
    virtual void SetMovingSpeed(float value);
    float MaxMovingSpeed() const;
    virtual void SetMaxMovingSpeed(float value);
    bool IsMoving() const;
    float SteeringFactor() const { return _steeringFactor; }
    virtual engine::Vec2 SteeringForce() { return engine::Vec2(0.0f); }
    virtual float PourcentSteeringForce() { return 0.0f; }
    /// False for a class derived from Fielder too.
    bool IsFielder() const;

    float GetMoveSpeed() const override;
    bool IsReadyToEndPlay() const override { return true; }
    void SetAttachedItems(bool isSubstitution) override {}
    void SerializeNetworkView(BinaryWriter& writer) override;
    void DeserializeNetworkView(BinaryReader& reader, int number) override;
    static void FlushZarvoAgentStreamData(BinaryReader& reader);

    void OnCreate() override;

protected:
    std::unique_ptr<game::MovementManager> _movementManager;
    /// The weight of the steering; only its property reads it.
    float _steeringFactor = 1.0f;

private:
    ENGINE_DESCRIBED(ZarvoAgent);
};

}  // namespace game
