#pragma once

#include <array>

#include "engine/core/data/enum.h"
#include "engine/core/math.h"
#include "framework/scene/custom_message.h"

namespace game {

/// A latch of virtual buttons: those pressed at any time in a frame show together at the next update.
class Buttons {
public:
    ENGINE_NESTED_ENUM(eButtonID, ke_None = -1, ke_A, ke_B, ke_C, ke_D, ke_Pause, ke_CycleControlScheme, ke_DisableAI,
                       ke_Back, ke_Next, ke_RestartLevel, ke_CycleMusic, ke_Count);

    void ButtonDown(eButtonID button);
    bool IsButtonDown(eButtonID button) const { return mtb_Buttons.at(static_cast<std::size_t>(button)); }
    void ResetButtons() { mtb_Buttons = {}; }
    void Update();

private:
    using Flags = std::array<bool, static_cast<std::size_t>(eButtonID::ke_Count)>;

    Flags mtb_ReceivedButtons{};
    Flags mtb_Buttons{};
};

/// The points of the world that touches have picked. Each can be read for one unpaused frame after it was sent.
class TouchTargets {
public:
    ENGINE_NESTED_ENUM(eTouchTargetID, ke_Default, ke_Jump, ke_Ring, Count);

    TouchTargets();

    void SendTouchTarget(eTouchTargetID id, engine::Vec3 target) { mto_TouchTargets.at(IndexOf(id)).Send(target); }
    bool HasTouchTarget(eTouchTargetID id) const { return mto_TouchTargets.at(IndexOf(id)).Has(); }
    engine::Vec3 GetTouchTarget(eTouchTargetID id) const { return mto_TouchTargets.at(IndexOf(id)).Get(); }
    void Reset() { mo_CustomMessageManager.ClearAll(); }
    void Update() { mo_CustomMessageManager.Update(); }

private:
    static std::size_t IndexOf(eTouchTargetID id) { return static_cast<std::size_t>(id); }

    framework::CustomMessageManager mo_CustomMessageManager;
    std::array<framework::CustomMessage<engine::Vec3>, static_cast<std::size_t>(eTouchTargetID::Count)>
        mto_TouchTargets;
};

}  // namespace game
