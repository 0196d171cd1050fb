#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace probe {

/// The base of the named things that a source adds to the probe by declaring a constant at namespace scope.
template <class T>
class Registered {
public:
    Registered(const Registered&) = delete;
    Registered& operator=(const Registered&) = delete;

    /// In name order.
    static const std::vector<const T*>& All() { return Entries(); }

    static const T* Find(std::string_view name) {
        const auto found = std::ranges::find(Entries(), name, &Registered::Name);
        return found != Entries().end() ? *found : nullptr;
    }

    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        std::ranges::transform(Entries(), std::back_inserter(names), &Registered::Name);
        return names;
    }

    const std::string& Name() const { return _name; }

protected:
    explicit Registered(std::string name) : _name(std::move(name)) {}

    /// For the end of T's constructor.
    static void Register(const T* entry) {
        Entries().insert(std::ranges::upper_bound(Entries(), entry->Name(), {}, &Registered::Name), entry);
    }

private:
    static std::vector<const T*>& Entries() {
        static std::vector<const T*> entries;
        return entries;
    }

    std::string _name;
};

}  // namespace probe
