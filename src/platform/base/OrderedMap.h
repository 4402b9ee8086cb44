#pragma once

#include "platform/base/List.h"
#include "platform/base/OrderedIndex.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

namespace platform {

/// A hash map that keeps its insertion order.
///
/// References to values stay valid until their entry is removed, and changing the map inside a loop over it never
/// leaves the loop dangling. A key type without a `std::hash` is found by comparing with every key.
template <typename K, typename V>
class OrderedMap {
    using Key = std::conditional_t<std::is_same_v<K, std::string>, std::string_view, const K&>;

public:
    using Entry = std::pair<const K, V>;
    using value_type = Entry;

    template <typename Map, typename Item>
    struct Cursor {
        using value_type = Entry;
        using difference_type = std::ptrdiff_t;

        Item& operator*() const { return map->entryAt(position); }
        Item* operator->() const { return &map->entryAt(position); }
        Cursor& operator++()
        {
            ++position;
            return *this;
        }
        bool operator==(const Cursor& other) const { return position == other.position || (atEnd() && other.atEnd()); }
        bool atEnd() const { return position < 0 || position >= map->count(); }

        Map* map;
        int position;
    };
    using iterator = Cursor<OrderedMap, Entry>;
    using const_iterator = Cursor<const OrderedMap, const Entry>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries)
    {
        for (const auto& [key, value] : entries)
            set(key, value);
    }
    OrderedMap(const OrderedMap& other)
    {
        for (const auto& [key, value] : other)
            append(key, value);
    }
    OrderedMap(OrderedMap&& other) noexcept { index.swap(other.index); }
    OrderedMap& operator=(OrderedMap other) noexcept
    {
        index.swap(other.index);
        return *this;
    }
    ~OrderedMap() { clear(); }

    int count() const { return static_cast<int>(index.size()); }
    std::size_t size() const { return index.size(); }
    bool empty() const { return index.size() == 0; }
    bool contains(Key key) const { return findNode(key) != nullptr; }

    /// The key's value, or null.
    V* find(Key key)
    {
        Node* node = findNode(key);
        return node ? &node->entry.second : nullptr;
    }
    const V* find(Key key) const { return const_cast<OrderedMap*>(this)->find(key); }

    /// The key's value. Throws a Fault when there is none.
    V& at(Key key)
    {
        V* value = find(key);
        if (!value)
            fail("The map has no such key", key);
        return *value;
    }
    const V& at(Key key) const { return const_cast<OrderedMap*>(this)->at(key); }

    /// A copy of the key's value, or the fallback.
    V valueOr(Key key, V fallback = V()) const
    {
        const V* value = find(key);
        return value ? *value : fallback;
    }

    /// The key's value, which is first added when there is none.
    V& operator[](Key key)
    {
        V* value = find(key);
        return value ? *value : append(key, V());
    }

    /// Adds or replaces. A replaced entry keeps its place in the order.
    V& set(Key key, V value)
    {
        V* existing = find(key);
        return existing ? (*existing = std::move(value)) : append(key, std::move(value));
    }

    /// Adds an entry. Throws a Fault when the key is taken.
    V& add(Key key, V value)
    {
        if (contains(key))
            fail("The map already has the key", key);
        return append(key, std::move(value));
    }

    /// Tells whether there was such an entry.
    bool remove(Key key)
    {
        Node* node = findNode(key);
        if (!node)
            return false;
        index.unlink(node);
        delete node;
        return true;
    }

    void clear()
    {
        // A value's destructor may look at this map, so the map is emptied first.
        OrderedIndex removed;
        removed.swap(index);
        for (std::size_t i = 0; i < removed.size(); ++i)
            delete static_cast<Node*>(removed.nodeAt(i));
    }

    Entry& entryAt(long long position) { return static_cast<Node*>(index.nodeAt(position))->entry; }
    const Entry& entryAt(long long position) const { return static_cast<Node*>(index.nodeAt(position))->entry; }

    List<K> keys() const
    {
        List<K> result;
        for (const Entry& entry : *this)
            result.push_back(entry.first);
        return result;
    }

    List<V> values() const
    {
        List<V> result;
        for (const Entry& entry : *this)
            result.push_back(entry.second);
        return result;
    }

    iterator begin() { return {this, 0}; }
    iterator end() { return {this, -1}; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, -1}; }

    /// Maps are equal when they hold the same entries, in any order.
    bool operator==(const OrderedMap& other) const
    {
        for (const auto& [key, value] : *this) {
            const V* theirs = other.find(key);
            if (!theirs || !(*theirs == value))
                return false;
        }
        return count() == other.count();
    }

private:
    struct Node : OrderedIndex::Node {
        Entry entry;
    };

    static std::size_t hashOf(Key key)
    {
        using Hash = std::hash<std::remove_cvref_t<Key>>;
        if constexpr (std::is_default_constructible_v<Hash>)
            return Hash()(key);
        else
            return 0;
    }

    [[noreturn]] static void fail(std::string message, Key key)
    {
        if constexpr (std::is_same_v<K, std::string>)
            message.append(": ").append(key);
        else if constexpr (std::is_integral_v<K> || std::is_enum_v<K>)
            message.append(": ").append(std::to_string(static_cast<long long>(key)));
        throw Fault(message);
    }

    Node* findNode(Key key) const
    {
        const std::size_t hash = hashOf(key);
        for (OrderedIndex::Node* node = index.bucketOf(hash); node; node = node->nextInBucket) {
            if (node->hash == hash && static_cast<Node*>(node)->entry.first == key)
                return static_cast<Node*>(node);
        }
        return nullptr;
    }

    V& append(Key key, V value)
    {
        Node* node = new Node{{hashOf(key)}, Entry(K(key), std::move(value))};
        index.append(node);
        return node->entry.second;
    }

    OrderedIndex index;
};

} // namespace platform
