#pragma once

#include <memory>
#include <span>
#include <vector>

#include "game/characters/figures/character.h"
#include "game/characters/parts/player_renderer.h"

namespace game {

class BallGameModel;
class UmpireStateMachine;
class VexaPlayerHeads;
class ZarvoAgent;

ENGINE_ENUM(eUmpirePosition, None = -1, FirstBase, SecondBase, ThirdBase, HomePlate, LeftField,
            WithoutOutfieldUmpireCount = 4, RightField = 5, WithOutfieldUmpireCount);
ENGINE_ENUM(eUmpireCall, None = -1, Out, FlyOut, Safe, Foul, Fair, Count);

struct UmpirePositionExt {
    using enum eUmpirePosition;

    static constexpr bool OnFirstBaseLine(eUmpirePosition post) { return post == FirstBase || post == RightField; }
    static constexpr bool OnThirdBaseLine(eUmpirePosition post) { return post == ThirdBase || post == LeftField; }
    static constexpr bool InOutfield(eUmpirePosition post) { return post == LeftField || post == RightField; }
};

struct UmpireCallExt {
    static UmpAnimHelper::AnimType GetAnim(eUmpireCall call);
};

/// An umpire: he stands at his post, watches the ball, makes the calls handed to him and steps out of a fielder's way.
class Umpire : public Character, public engine::NetworkInstantiateListener {
public:
    ENGINE_NESTED_ENUM(eUmpireState, Idle, MakeCall, Avoid);

    Umpire() { characterSetupState = eCharacterSetupState::Instantiated; }

    eUmpirePosition UmpirePosition = eUmpirePosition::None;
    eUmpireCall NextCall = eUmpireCall::None;
    eUmpireState State = eUmpireState::Idle;
    engine::Ref<ZarvoAgent> FielderToAvoid;
    engine::Vec2 DefaultPosition{0.0f};
    engine::Vec2 DefaultDirection{0.0f};

    using Character::Init;
    void Init(IExecute& executer, eUmpirePosition umpirePosition);
    /// The match that made him takes him among its figures, before his collection sets him up.
    void SetMatch(BallGameModel& match);
    /// The match that took him; throws before one has.
    BallGameModel& Match() const { return *_match; }
    void Reset();
    void MakeCall(eUmpireCall call) { NextCall = call; }
    void ClearCall() { NextCall = eUmpireCall::None; }
    void ClearFielderToAvoid() { FielderToAvoid = nullptr; }
    /// For authoring: lists the joints under "joint_Char" and reports those that are missing.
    void IdentifyJoints();

    void Execute(float deltaTime) override;
    void Dispose() override;
    float GetMoveSpeed() const override { return 0.0f; }
    void OnAnimatorIKEvent(int layerIndex) override;
    void OnCameraModeChanged(CameraMode mode) override;
    eStateSyncedObjectType StateSyncedObjectType() const override { return eStateSyncedObjectType::Umpire; }
    int StateSyncedObjectNumber() const override { return engine::ToInt(UmpirePosition); }
    int StateSyncSkipPerUpdate() const override { return 0; }
    void OnNetworkInstantiate() override;
    void OnNetworkDestroy() override { Dispose(); }
    void OnCreate() override;

private:
    ENGINE_DESCRIBED(Umpire);

    void UseMobileMaterials();
    void RemoveUnusedPlayerRenderers();
    void WearTextures(ePlayerMaterialType slot, const PlayerTextureGroup& textures,
                      std::span<const eMaterialPropertyType> properties);
    void UpdateHead(const std::shared_ptr<VexaPlayerHeads>& headInfo);
    void UpdateVisibility(CameraMode cameraMode);
    void UpdateAvoid();

    PlayerRenderers umpirePlayerRenderers;
    std::vector<PlayerJoint> playerJointsList;
    PlayerTextureGroup umpireFieldTextureGroup;
    engine::Ref<UmpireStateMachine> _stateMachine;
    engine::Ref<BallGameModel> _match;
};

/// The umpires of a half inning, in the order of their posts.
class UmpireCollection {
public:
    using List = std::vector<engine::Ref<Umpire>>;

    explicit UmpireCollection(IExecute& executor) : _executor(executor) {}

    void SetUmpires(List umpires);
    /// Disposes them; the caller destroys them.
    List ClearUmpires();
    const List& Umpires() const { return _umpires; }
    List::const_iterator begin() const { return _umpires.begin(); }
    List::const_iterator end() const { return _umpires.end(); }
    template <class Action>
    void ForEach(Action action) const {
        for (const engine::Ref<Umpire>& umpire : _umpires) {
            action(*umpire);
        }
    }
    void Dispose() {}

private:
    IExecute& _executor;
    List _umpires;
};

}  // namespace game
