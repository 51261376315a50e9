/*
 * Keeps the entries in a linked list and finds them through a hash index from key to list
 * iterator. This works because list iterators stay valid while other entries come and go. Every
 * key must be in both containers, so insertions all pass through try_emplace, and both forms of
 * erase remove from the list and the index.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <stdexcept>
#include <unordered_map>
#include <utility>

// A map that is walked in the order its keys were first inserted, so that whatever a walk produces (a save, a list
// on screen, a sum of floats) comes out the same on every host. Lookups are hashed; erasing keeps the order of the
// rest, and re-assigning a key keeps its place.
namespace mw {

template <class Key, class Value, class Hash = std::hash<Key>, class Equal = std::equal_to<Key>>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<const Key, Value>;
    using Entries = std::list<value_type>;
    using iterator = typename Entries::iterator;
    using const_iterator = typename Entries::const_iterator;
    using size_type = std::size_t;

    OrderedMap() = default;
    // When a key is listed twice, the first entry wins.
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& entry : entries) insert(entry);
    }
    // Copied iterators would still point into the other map's list, so the index is rebuilt from
    // the new one.
    OrderedMap(const OrderedMap& other) : entries_(other.entries_) { Reindex(); }
    // Moving a list keeps iterators to its elements valid, so the index can move along unchanged.
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(const OrderedMap& other) {
        if (this == &other) return *this;
        entries_ = other.entries_;
        Reindex();
        return *this;
    }
    OrderedMap& operator=(OrderedMap&&) noexcept = default;

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    size_type size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() {
        index_.clear();
        entries_.clear();
    }

    iterator find(const Key& key) {
        const auto it = index_.find(key);
        return it == index_.end() ? end() : it->second;
    }
    const_iterator find(const Key& key) const {
        const auto it = index_.find(key);
        return it == index_.end() ? end() : const_iterator(it->second);
    }
    bool contains(const Key& key) const { return index_.contains(key); }
    size_type count(const Key& key) const { return index_.count(key); }

    /// Throws std::out_of_range for a missing key.
    Value& at(const Key& key) {
        const auto it = index_.find(key);
        if (it == index_.end()) throw std::out_of_range("OrderedMap has no such key");
        return it->second->second;
    }
    // The cast only borrows the lookup: at() modifies nothing, and the result goes back as const.
    const Value& at(const Key& key) const { return const_cast<OrderedMap&>(*this).at(key); }

    // A missing key is added at the end with a value-initialized value (0 for an int), so even
    // reading this way can grow the map.
    Value& operator[](const Key& key) { return try_emplace(key).first->second; }

    template <class... Args>
    std::pair<iterator, bool> try_emplace(const Key& key, Args&&... args) {
        // An existing key leaves `args` untouched; insert_or_assign relies on this.
        if (const auto it = index_.find(key); it != index_.end()) return {it->second, false};
        entries_.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                              std::forward_as_tuple(std::forward<Args>(args)...));
        const auto added = std::prev(entries_.end());
        index_.emplace(key, added);
        return {added, true};
    }
    std::pair<iterator, bool> insert(const value_type& entry) { return try_emplace(entry.first, entry.second); }
    template <class V>
    std::pair<iterator, bool> insert_or_assign(const Key& key, V&& value) {
        auto result = try_emplace(key, std::forward<V>(value));
        // Forwarding a second time is sound because try_emplace consumed `value` only if it added
        // the key.
        if (!result.second) result.first->second = std::forward<V>(value);
        return result;
    }

    size_type erase(const Key& key) {
        const auto it = index_.find(key);
        if (it == index_.end()) return 0;
        // `key` may refer to the key inside this entry, so it must not be used after this line;
        // the index is erased by iterator instead.
        entries_.erase(it->second);
        index_.erase(it);
        return 1;
    }
    iterator erase(const_iterator position) {
        // The index goes first because its key is read from the entry, which the next line
        // destroys. `position` must not be end().
        index_.erase(position->first);
        return entries_.erase(position);
    }

    // Order counts: the same pairs inserted in a different order compare unequal.
    bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

private:
    void Reindex() {
        index_.clear();
        for (auto it = entries_.begin(); it != entries_.end(); ++it) index_.emplace(it->first, it);
    }

    Entries entries_;
    std::unordered_map<Key, iterator, Hash, Equal> index_;
};

}  // namespace mw
