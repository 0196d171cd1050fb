#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "framework/core/game_hooks.h"

namespace framework {

class CustomMessageBase : public engine::Trackable {
public:
    virtual void Update() = 0;
    virtual void ClearMessage() = 0;
};

/// Updates a set of messages together, once per frame.
class CustomMessageManager {
public:
    void RegisterMessageReceiver(CustomMessageBase& message) { mto_CustomMessageReceivers.emplace_back(&message); }
    void Update();
    void ClearAll();

private:
    std::vector<engine::Ref<CustomMessageBase>> mto_CustomMessageReceivers;
};

/// A mailbox for one value: what is sent shows from the next update until the one after it.
template <class T>
class CustomMessage : public CustomMessageBase {
public:
    CustomMessage() = default;
    explicit CustomMessage(CustomMessageManager& owner) { owner.RegisterMessageReceiver(*this); }

    void Send(T message) { mo_MessageContentBuffer = std::move(message); }
    bool Has() const { return mb_HasMessage; }
    /// The last value that showed, also when there is no message now.
    const T& Get() const { return mo_MessageContent; }
    /// A value that has been sent and has not shown yet stays.
    void ClearMessage() override { mb_HasMessage = false; }

    void Update() override {
        if (IsGameFlowPaused()) {
            return;
        }
        mb_HasMessage = mo_MessageContentBuffer.has_value();
        if (mb_HasMessage) {
            mo_MessageContent = *std::exchange(mo_MessageContentBuffer, std::nullopt);
        }
    }

private:
    T mo_MessageContent{};
    bool mb_HasMessage = false;
    std::optional<T> mo_MessageContentBuffer;
};

/// The base of a message that travels between nodes through trigger zones. It is sent during the fixed steps, and
/// received once in the late update of a frame that had one.
class Kelm_CustomMessage : public engine::Component {
public:
    virtual void SendCustomMessage(Kelm_CustomMessage& message) = 0;
    virtual void ReceiveCustomMessage() = 0;
    virtual void Clear() = 0;
    /// Whether both are of exactly the same class.
    virtual bool IsEqual(const Kelm_CustomMessage& message) const { return typeid(*this) == typeid(message); }
    void TrySendCustomMessage(Kelm_CustomMessage& message);

    void OnFixedUpdate() override;
    void OnLateUpdate() override;

private:
    ENGINE_DESCRIBED(Kelm_CustomMessage);

    bool mb_IsReceiver = true;
    bool mb_DoReceive = false;
};

}  // namespace framework
