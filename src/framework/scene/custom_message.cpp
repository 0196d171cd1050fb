/*
 * Advances registered messages as a group, and lets a message component receive in the late update
 * after a fixed step, with both standing still while the game flow is paused.
 */
#include "framework/scene/custom_message.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"

namespace framework {

void CustomMessageManager::Update() {
    if (IsGameFlowPaused()) {
        return;
    }
    for (CustomMessageBase* message : mto_CustomMessageReceivers) {
        if (message != nullptr) {
            message->Update();
        }
    }
}

void CustomMessageManager::ClearAll() {
    for (CustomMessageBase* message : mto_CustomMessageReceivers) {
        if (message != nullptr) {
            message->ClearMessage();
        }
    }
}

ENGINE_TYPE(Kelm_CustomMessage, engine::Component) {
    ENGINE_FIELD(mb_IsReceiver);
}

void Kelm_CustomMessage::TrySendCustomMessage(Kelm_CustomMessage& message) {
    if (IsEqual(message)) {
        SendCustomMessage(message);
    }
}

void Kelm_CustomMessage::OnFixedUpdate() {
    // The flag is only ever raised here, so three fixed steps before one late update still lead to
    // a single receive, and a later paused step does not cancel it.
    mb_DoReceive |= !IsGameFlowPaused();
}

void Kelm_CustomMessage::OnLateUpdate() {
    if (mb_DoReceive && mb_IsReceiver && !IsGameFlowPaused()) {
        Clear();
        ReceiveCustomMessage();
        mb_DoReceive = false;
    }
}

}  // namespace framework
