#pragma once

#include <type_traits>
#include <typeinfo>

#include "engine/scene/component.h"
#include "utils/containers/flags.h"

namespace framework {

/// Names the enumeration whose members are the events of a node.
class Kelm_EventListBase : public engine::Component {
public:
    virtual const std::type_info& GetEventType() const = 0;

private:
    ENGINE_DESCRIBED(Kelm_EventListBase);
};

/// Derive one class for each enumeration, of at most 32 members, and describe it with Kelm_EventListBase as its base.
template <class T>
class Kelm_EventList : public Kelm_EventListBase {
public:
    using eEvents = T;

    const std::type_info& GetEventType() const override { return typeid(T); }
};

/// Collects the events raised during one step of its owner and shows them during the next. Events of another
/// enumeration than its list's are ignored. Without a list of its own it takes the one on its node.
class Kelm_EventReceiver : public engine::Component {
public:
    Kelm_EventListBase* po_EventList() const;
    const std::type_info& GetEventType() const;

    template <class T>
        requires std::is_enum_v<T>
    void SendEvent(T event) {
        if (typeid(T) == GetEventType()) {
            sendVal = static_cast<int>(event);
            mo_receivedEventFlags.SetFlag(sendVal);
        }
    }
    template <class T>
        requires std::is_enum_v<T>
    bool CheckEvent(T event) const {
        if (typeid(T) != GetEventType()) {
            checkVal = 0;
            return false;
        }
        checkVal = static_cast<int>(event);
        return mo_eventFlags.GetFlag(checkVal);
    }
    void SendEvent(int event, const std::type_info& type);
    bool CheckEvent(int event, const std::type_info& type) const;

    /// Makes what has been raised since the last call the current events.
    void ReceiveEvents();

private:
    ENGINE_DESCRIBED(Kelm_EventReceiver);

    engine::Ref<Kelm_EventListBase> mo_EventList;
    utils::Flags mo_eventFlags;
    utils::Flags mo_receivedEventFlags;
    /// For the debug pages: the number last raised, and the one last asked for (0 when asked of another enumeration).
    int sendVal = 0;
    mutable int checkVal = 0;
};

/// Sends one fixed event, chosen in content.
class Kelm_EventSender : public engine::Component {
public:
    Kelm_EventListBase* po_EventList() const { return mo_EventList; }
    void SetEventList(Kelm_EventListBase* list) { mo_EventList = list; }
    const std::type_info* GetEventType() const { return mo_EventList ? &mo_EventList->GetEventType() : nullptr; }

    /// The receiver takes the number as one of its own events, whatever this sender's list is.
    void SendEventToEventReceiver(Kelm_EventReceiver& receiver) const;

    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(Kelm_EventSender);

    int mi_EventToSend = 0;
    engine::Ref<Kelm_EventListBase> mo_EventList;
    /// When set, it gets the event in every frame.
    engine::Ref<Kelm_EventReceiver> mo_DebugEventReceiver;
};

}  // namespace framework
