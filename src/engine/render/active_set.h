#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/global.h"
#include "engine/core/lifetime/ref.h"

namespace engine {

/// The enabled components of one kind, in the order in which they were enabled: `Global<ActiveSet<Light>>()`.
template <typename T>
class ActiveSet {
public:
    using Ticket = std::uint64_t;

    Ticket Add(T* component) {
        _members.emplace(++_lastTicket, component);
        return _lastTicket;
    }
    void Remove(Ticket ticket) { _members.erase(ticket); }

    std::vector<T*> Members() const {
        std::vector<T*> members;
        members.reserve(_members.size());
        for (const auto& [ticket, member] : _members) {
            if (member) {
                members.push_back(member.Get());
            }
        }
        return members;
    }

private:
    std::map<Ticket, Ref<T>> _members;
    Ticket _lastTicket = 0;
};

}  // namespace engine
