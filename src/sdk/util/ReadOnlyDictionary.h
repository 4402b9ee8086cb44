#pragma once

#include "platform/base/OrderedMap.h"

#include <memory>

namespace sdk {

[[noreturn]] void throwReadOnlyDictionary();

/// A view through which a shared dictionary can be read but not changed.
template <typename TKey, typename TValue>
class ReadOnlyDictionary {
public:
    using Dictionary = platform::OrderedMap<TKey, TValue>;
    static constexpr bool IsReadOnly = true;

    explicit ReadOnlyDictionary(std::shared_ptr<const Dictionary> dictionary = std::make_shared<Dictionary>())
        : dictionary(std::move(dictionary))
    {
    }

    int Count() const { return dictionary->count(); }
    bool ContainsKey(const TKey& key) const { return dictionary->contains(key); }
    const TValue* TryGetValue(const TKey& key) const { return dictionary->find(key); }
    const TValue& operator[](const TKey& key) const { return dictionary->at(key); }
    platform::List<TKey> Keys() const { return dictionary->keys(); }
    platform::List<TValue> Values() const { return dictionary->values(); }
    auto begin() const { return dictionary->begin(); }
    auto end() const { return dictionary->end(); }

    bool Contains(const std::pair<TKey, TValue>& entry) const
    {
        const TValue* value = TryGetValue(entry.first);
        return value && *value == entry.second;
    }

    void CopyTo(platform::List<std::pair<TKey, TValue>>& target, int startIndex) const
    {
        for (const auto& entry : *dictionary)
            target[startIndex++] = entry;
    }

    void Add(const TKey&, const TValue&) { throwReadOnlyDictionary(); }
    void Set(const TKey&, const TValue&) { throwReadOnlyDictionary(); }
    void Remove(const TKey&) { throwReadOnlyDictionary(); }
    void Clear() { throwReadOnlyDictionary(); }

private:
    std::shared_ptr<const Dictionary> dictionary;
};

} // namespace sdk
