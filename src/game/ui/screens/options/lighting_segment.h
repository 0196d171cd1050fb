#pragma once

#include "game/ui/widgets/segment_ui_view.h"

namespace engine {
class Camera;
}  // namespace engine

namespace game {

/// The lights for the figures of the team selection, and the camera that shows each player's.
class LightingSegment : public SegmentUIView {
public:
    engine::Ref<engine::Camera> P1Camera;
    engine::Ref<engine::Camera> P2Camera;

private:
    ENGINE_DESCRIBED(LightingSegment);
};

}  // namespace game
