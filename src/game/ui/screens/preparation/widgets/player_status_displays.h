#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace engine {
class Atlas;
class Label;
class Sprite;
}  // namespace engine

namespace game {

/// The plate that invites a second player to join, and then says whether he is ready.
class PlayerStateIndicator : public engine::Component {
public:
    void SetPlayerJoined(bool isJoined);
    /// At the end of the frame, unless the node is inactive.
    void SetPlayerReady(bool isReady);
    void Setup(bool isReady);
    /// Puts each plate's button beside its caption.
    void PositionIcons();
    void SetPlatformAtlas(const std::shared_ptr<engine::Atlas>& atlas) const;

    void OnCreate() override;

private:
    ENGINE_DESCRIBED(PlayerStateIndicator);

    engine::Routine SetupAtEndOfFrame(bool isReady);

    engine::Ref<engine::Node> _playerJoinedObj;
    engine::Ref<engine::Node> _playerNotJoinedObj;
    engine::Ref<engine::Label> _playerJoinedLabel;
    engine::Ref<engine::Label> _playerNotJoinedLabel;
    engine::Ref<engine::Sprite> _playerJoinedBacking;
    engine::Ref<engine::Sprite> _playerJoinedInputSprite;
    engine::Ref<engine::Sprite> _playerNotJoinedInputSprite;
};

/// Says that an online opponent is being looked or waited for.
class TeamSelectMultiplayerStatusDisplay : public engine::Component {
public:
    void SearchingFor_RankedOpponent();
    void SearchingFor_FriendlyOpponent();
    void StopSearchingFor_Opponent() { Show(false, false); }

private:
    ENGINE_DESCRIBED(TeamSelectMultiplayerStatusDisplay);

    void Show(bool isShown, bool withWheel) const;

    engine::Ref<engine::Node> _statusOverlay;
    engine::Ref<engine::Node> _loadingWheel;
    engine::Ref<engine::Sprite> _statusBacking;
    engine::Ref<engine::Label> _statusLabel;
};

}  // namespace game
