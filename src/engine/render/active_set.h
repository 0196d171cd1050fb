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
        MembersInto(members);
        return members;
    }
    /// Fills a list that is kept from one call to the next, in its room.
    void MembersInto(std::vector<T*>& members) const {
        members.clear();
        ForEachMember([&members](T* member) { members.push_back(member); });
    }
    template <typename Visit>
    void ForEachMember(const Visit& visit) const {
        for (const auto& [ticket, member] : _members) {
            if (T* live = member.Get()) {
                visit(live);
            }
        }
    }

private:
    std::map<Ticket, Ref<T>> _members;
    Ticket _lastTicket = 0;
};

}  // namespace engine
