#pragma once

#include <optional>

#include "engine/core/lifetime/event.h"
#include "game/match/camera_mode.h"

namespace engine {
class Node;
class Subscriptions;
class VirtualCamera;
}  // namespace engine

namespace game {

/// What the cameras ask of the park that they film: how far its shadows reach from the view that they take, and the
/// rigs of lights that hold its sun. Any answer may be absent, as in a program without a park: a view then changes
/// nothing of the picture, and the park has no lights.
struct Scenery {
    /// The rigs of lights of a lit park: the one that it is lit by now, and those for a day and for a night game.
    struct LightRigs {
        const engine::Node* lit = nullptr;
        const engine::Node* day = nullptr;
        const engine::Node* night = nullptr;
    };

    /// The stadium's answers, one of each. The stadium installs them as the program starts.
    class Park {
    public:
        virtual ~Park() = default;

        virtual void FollowCameraModes(engine::Subscriptions& handlers, engine::Event<CameraMode>& modes) = 0;
        virtual void OnFieldingModeEnabled(bool enabled) = 0;
        virtual void OnVirtualCameraActivatedEvent(engine::VirtualCamera& camera) = 0;
        virtual std::optional<LightRigs> Lights() = 0;
    };

    static void Install(Park* park);

    /// The picture's quality follows the modes of a match's cameras, with handlers that end with `handlers`.
    static void FollowCameraModes(engine::Subscriptions& handlers, engine::Event<CameraMode>& modes);
    /// The match's view turns to the fielders (`enabled`) or back to the batter.
    static void OnFieldingModeEnabled(bool enabled);
    /// A shot of the match's camera has gone live.
    static void OnVirtualCameraActivatedEvent(engine::VirtualCamera& camera);
    /// The rigs of the park that the match is played in; none while the match holds no lighting of a park.
    static std::optional<LightRigs> Lights();
};

}  // namespace game
