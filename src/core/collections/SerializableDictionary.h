/*
 * Holds the same data in two forms, an ordered map for lookups and a flat list of pairs that can
 * be read from a template. Reading fills the list first and builds the map from it; the opposite
 * conversion writes the map back into the list. Neither form follows a change to the other, so the
 * matching conversion has to be called after a change.
 */
#pragma once

#include "core/Prelude.h"
#include "platform/base/OrderedMap.h"
#include "platform/templates/Fields.h"

namespace casino {

// Has to stay an aggregate, as convertDictionaryToSerializedList builds pairs from a bare {key,
// value}.
template <typename K, typename V>
struct SerializableKeyValuePair {
    K key{};
    V value{};
};

/// A dictionary that a template can fill, as a list of pairs: `[[1, "a"], [2, "b"]]`.
template <typename K, typename V>
class SerializableDictionary : public OrderedMap<K, V> {
public:
    using OrderedMap<K, V>::OrderedMap;

    static SerializableDictionary fromData(const FieldSource& source)
    {
        SerializableDictionary dictionary;
        for (const FieldSource& item : source.items()) {
            // The count is checked before either half is read by index.
            const List<FieldSource> halves = item.items();
            if (halves.count() != 2)
                item.fail("expected a pair of a key and a value");
            auto& pair = dictionary.keyValuePairList.emplace_back();
            FieldType<K>::read(pair.key, halves[0]);
            FieldType<V>::read(pair.value, halves[1]);
        }
        // Building from the list gives template data the same handling of duplicates as any other
        // rebuild: [[1, "a"], [1, "b"]] leaves two pairs in the list, and "b" under 1 in the map.
        dictionary.rebuildFromList();
        return dictionary;
    }

    void convertDictionaryToSerializedList()
    {
        // Cleared first so that a second call does not append the pairs again. Duplicate pairs
        // left from a template are gone afterwards, as the map holds one value per key.
        keyValuePairList.clear();
        for (const auto& [key, value] : *this)
            keyValuePairList.push_back({key, value});
    }

    /// Of several pairs with one key, the last holds.
    void rebuildFromList()
    {
        // Entries that were set in the map alone are lost here. The base class depends on K and V,
        // so its members are found only through this->.
        this->clear();
        for (const auto& [key, value] : keyValuePairList) {
            if (this->contains(key)) {
                logError("keyValuePairList contains entries with duplicate Keys, a dictionary doesn't support this, so "
                         "just overwriting the value!");
            }
            this->set(key, value);
        }
    }

    List<SerializableKeyValuePair<K, V>> keyValuePairList;
};

using KeyValuePairOfStringToString = SerializableKeyValuePair<std::string, std::string>;
using KeyValuePairOfStringToInt = SerializableKeyValuePair<std::string, int>;
using KeyValuePairOfIntToInt = SerializableKeyValuePair<int, int>;
using KeyValuePairOfIntToIntList = SerializableKeyValuePair<int, List<int>>;
using KeyValuePairOfIntToStringList = SerializableKeyValuePair<int, List<std::string>>;

using SerializableDictionaryOfStringToString = SerializableDictionary<std::string, std::string>;
using SerializableDictionaryOfStringToInt = SerializableDictionary<std::string, int>;
using SerializableDictionaryOfIntToInt = SerializableDictionary<int, int>;
using SerializableDictionaryOfIntToIntList = SerializableDictionary<int, List<int>>;
using SerializableDictionaryOfIntToStringList = SerializableDictionary<int, List<std::string>>;

} // namespace casino
