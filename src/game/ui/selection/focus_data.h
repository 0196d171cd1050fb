#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "game/ui/framework/ui_input.h"
#include "game/ui/framework/ui_sound.h"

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
