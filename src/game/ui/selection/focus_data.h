/*
 * Bundles a device's focus with its grid and sound settings, so that UIFocusController can park a
 * request or hand out a snapshot of the present state.
 */
#pragma once

#include <memory>

#include "engine/core/lifetime/ref.h"
#include "game/audio/ui_sound.h"
#include "game/ui/framework/elements/ui_input.h"

namespace engine {
class Node;
}  // namespace engine

namespace game {

class UINavigation;

/// One request for the focus.
struct FocusData {
    engine::Ref<engine::Node> Focus;
    std::shared_ptr<UINavigation> NavGroup;
    Device DeviceMapping = Device::Invalid;
    UISound::SoundEvent HighlightSound = UISound::SoundEvent::eGeneric;
    bool SyncSound = false;
};

}  // namespace game
