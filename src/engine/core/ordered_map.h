/*
 * Keeps the entries in a linked list, in the order they were added, beside a hash index from each
 * key to its list node, so a look-up needs no walk. Additions go through try_emplace and single
 * removals through erase by position; these and clear must change list and index together. List
 * nodes do not move, so the iterators in the index stay good while other entries come and go.
 */
#pragma once

#include <initializer_list>
#include <list>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace engine {

/// A hash map that is walked in the order of insertion. It has the interface of std::map, and as there, only erasing
/// an entry invalidates references to it.
template <class Key, class Value, class Hash = std::hash<Key>>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<const Key, Value>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const value_type& entry : entries) {
            insert(entry);
        }
    }
    // The index holds iterators into its own list, so a copy is rebuilt entry by entry; a copied
    // index would still point into the other map.
    OrderedMap(const OrderedMap& other) {
        for (const value_type& entry : other) {
            insert(entry);
        }
    }
    OrderedMap(OrderedMap&&) noexcept = default;
    // The copy is complete before anything here changes, so assigning a map to itself works.
    OrderedMap& operator=(const OrderedMap& other) { return *this = OrderedMap(other); }
    OrderedMap& operator=(OrderedMap&&) noexcept = default;

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    bool contains(const Key& key) const { return _index.contains(key); }

    iterator find(const Key& key) {
        const auto found = _index.find(key);
        return found == _index.end() ? end() : found->second;
    }
    const_iterator find(const Key& key) const { return const_cast<OrderedMap*>(this)->find(key); }

    /// The value, or null.
    Value* Find(const Key& key) {
        const iterator found = find(key);
        return found == end() ? nullptr : &found->second;
    }
    const Value* Find(const Key& key) const { return const_cast<OrderedMap*>(this)->Find(key); }

    Value& at(const Key& key) { return _index.at(key)->second; }
    const Value& at(const Key& key) const { return _index.at(key)->second; }
    // A missing key is added at the end with a value-initialized Value, such as 0 for an int, so
    // even a read through this can grow the map.
    Value& operator[](const Key& key) { return try_emplace(key).first->second; }

    template <class... Args>
    std::pair<iterator, bool> try_emplace(const Key& key, Args&&... args) {
        // An existing entry keeps its value and its place, and the arguments go unused.
        if (const iterator found = find(key); found != end()) {
            return {found, false};
        }
        const iterator added = _entries.emplace(end(), std::piecewise_construct, std::forward_as_tuple(key),
                                                std::forward_as_tuple(std::forward<Args>(args)...));
        _index.emplace(key, added);
        return {added, true};
    }
    std::pair<iterator, bool> emplace(const Key& key, Value value) { return try_emplace(key, std::move(value)); }
    std::pair<iterator, bool> insert(const value_type& entry) { return try_emplace(entry.first, entry.second); }
    // A known key keeps its place in the order; only its value changes.
    void insert_or_assign(const Key& key, Value value) { (*this)[key] = std::move(value); }

    iterator erase(const_iterator position) {
        // The key is read out of the node, so the index entry has to go while the node still
        // exists.
        _index.erase(position->first);
        return _entries.erase(position);
    }
    size_t erase(const Key& key) {
        const iterator found = find(key);
        if (found == end()) {
            return 0;
        }
        erase(found);
        return 1;
    }
    void clear() {
        _index.clear();
        _entries.clear();
    }

private:
    std::list<value_type> _entries;
    std::unordered_map<Key, iterator, Hash> _index;
};

}  // namespace engine
